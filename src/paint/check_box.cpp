#include "paint/check_box.h"

#include "paint/gdi_objects.h"

namespace {

const int LOOK_COUNT = 6;   // the three states, enabled and not
const int SYSTEM_COLORS[CHECK_BOX_COLORS] = {COLOR_WINDOW,     COLOR_WINDOWTEXT,   COLOR_BTNFACE, COLOR_BTNSHADOW,
                                             COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_GRAYTEXT};

int lookOf(int state, int enabled)
{
    return state * 2 + (enabled ? 0 : 1);
}

UINT frameControlFlags(int look)
{
    int state = look / 2;
    UINT flags = DFCS_BUTTONCHECK;
    if (state == BRXCHECK_CHECKED)
        flags |= DFCS_CHECKED;
    else if (state == BRXCHECK_MIXED)
        flags = DFCS_BUTTON3STATE | DFCS_CHECKED;
    if (look % 2)
        flags |= DFCS_INACTIVE;
    return flags;
}

// The pattern of the mixed look starts at the box's corner, so that every
// box looks the same wherever it lies.
void drawLook(HDC dc, int x, int y, int size, int look)
{
    POINT origin;
    SetBrushOrgEx(dc, x, y, &origin);
    RECT box = {x, y, x + size, y + size};
    DrawFrameControl(dc, &box, DFC_BUTTON, frameControlFlags(look));
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
}

bool imagesCurrent(const CheckBoxImages &images, int size)
{
    if (!images.dc || images.size != size)
        return false;
    for (int k = 0; k < CHECK_BOX_COLORS; ++k)
        if (images.colors[k] != GetSysColor(SYSTEM_COLORS[k]))
            return false;
    return true;
}

// Every look drawn into a strip of 32-bit pixels, which copies without a
// loss into any device context. False, with nothing kept, when the GDI
// objects cannot be made.
bool drawImages(TreeControl *tc, HDC like, int size)
{
    releaseCheckBoxImages(tc);
    CheckBoxImages &images = tc->checkBoxImages;
    HBITMAP strip = gdiCreateBitmap(size * LOOK_COUNT, size, 1, 32);
    HDC dc = strip ? gdiCreateCompatibleDC(like) : nullptr;
    HGDIOBJ previous = dc ? SelectObject(dc, strip) : nullptr;
    if (!previous) {
        gdiDeleteDC(dc);
        gdiDeleteObject(strip);
        return false;
    }
    for (int look = 0; look < LOOK_COUNT; ++look)
        drawLook(dc, look * size, 0, size, look);
    images.dc = dc;
    images.strip = strip;
    images.previous = previous;
    images.size = size;
    for (int k = 0; k < CHECK_BOX_COLORS; ++k)
        images.colors[k] = GetSysColor(SYSTEM_COLORS[k]);
    return true;
}

// The one place that asks the system for the box's side.
int systemCheckBoxSide(const TreeControl *)
{
    return GetSystemMetrics(SM_CXMENUCHECK);
}

}  // namespace

int checkBoxSize(const TreeControl *tc)
{
    int side = tc->checkBoxImages.side;
    return side > 0 ? side : systemCheckBoxSide(tc);
}

void measureCheckBox(TreeControl *tc)
{
    tc->checkBoxImages.side = systemCheckBoxSide(tc);
}

void drawCheckBox(TreeControl *tc, HDC dc, int x, int rowTop, int state, int enabled)
{
    int size = checkBoxSize(tc);
    int top = rowTop + (tc->rowHeight - size) / 2;
    int look = lookOf(state, enabled);
    if (imagesCurrent(tc->checkBoxImages, size) || drawImages(tc, dc, size)) {
        BitBlt(dc, x, top, size, size, tc->checkBoxImages.dc, look * size, 0, SRCCOPY);
        return;
    }
    drawLook(dc, x, top, size, look);
}

void releaseCheckBoxImages(TreeControl *tc)
{
    CheckBoxImages &images = tc->checkBoxImages;
    if (!images.dc)
        return;
    SelectObject(images.dc, images.previous);
    gdiDeleteDC(images.dc);
    gdiDeleteObject(images.strip);
    images.dc = nullptr;
    images.strip = nullptr;
    images.previous = nullptr;
}
