#include "paint/check_box.h"

#include <vssym32.h>

#include "frame/system_entry.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/themes.h"

namespace {

// Each check state is drawn in three variants: normal, under the pointer
// (the classic look has no hot variant and draws it as normal) and
// disabled.
enum Variant { NORMAL, HOT, DISABLED, VARIANTS };
const int LOOK_COUNT = 3 * VARIANTS;
const int SYSTEM_COLORS[CHECK_BOX_COLORS] = {COLOR_WINDOW,     COLOR_WINDOWTEXT,   COLOR_BTNFACE, COLOR_BTNSHADOW,
                                             COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_GRAYTEXT};

typedef BOOL(WINAPI *AlphaBlendProc)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
FARPROC alphaBlendEntry;

// GDI's blend of a bitmap with per-pixel alpha, there wherever themes are.
AlphaBlendProc alphaBlend()
{
    return (AlphaBlendProc)systemEntry("gdi32.dll", "GdiAlphaBlend", &alphaBlendEntry);
}

int lookOf(int state, int variant)
{
    return state * VARIANTS + variant;
}

UINT frameControlFlags(int look)
{
    int state = look / VARIANTS;
    UINT flags = DFCS_BUTTONCHECK;
    if (state == BRXCHECK_CHECKED)
        flags |= DFCS_CHECKED;
    else if (state == BRXCHECK_MIXED)
        flags = DFCS_BUTTON3STATE | DFCS_CHECKED;
    if (look % VARIANTS == DISABLED)
        flags |= DFCS_INACTIVE;
    return flags;
}

// The state of the theme's BP_CHECKBOX part that shows a look.
int themeStateOf(int look)
{
    static const int normal[] = {CBS_UNCHECKEDNORMAL, CBS_CHECKEDNORMAL, CBS_MIXEDNORMAL};
    static const int offset[VARIANTS] = {0, CBS_UNCHECKEDHOT - CBS_UNCHECKEDNORMAL,
                                         CBS_UNCHECKEDDISABLED - CBS_UNCHECKEDNORMAL};
    return normal[look / VARIANTS] + offset[look % VARIANTS];
}

// The theme's part drawn into the square, or the system's frame control
// with the pattern of the mixed look from the box's corner, so that every
// box looks the same wherever it lies.
void drawLook(const TreeControl *tc, HDC dc, int x, int y, int size, int look)
{
    RECT box = {x, y, x + size, y + size};
    if (tc->themes.button) {
        tc->themes.api->drawThemeBackground(tc->themes.button, dc, BP_CHECKBOX, themeStateOf(look), &box, nullptr);
        return;
    }
    POINT origin;
    SetBrushOrgEx(dc, x, y, &origin);
    DrawFrameControl(dc, &box, DFC_BUTTON, frameControlFlags(look));
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
}

void drawEveryLook(const TreeControl *tc, HDC dc, int size)
{
    for (int look = 0; look < LOOK_COUNT; ++look)
        drawLook(tc, dc, look * size, 0, size, look);
}

bool colorsCurrent(const CheckBoxImages &images)
{
    for (int k = 0; k < CHECK_BOX_COLORS; ++k)
        if (images.colors[k] != GetSysColor(SYSTEM_COLORS[k]))
            return false;
    return true;
}

void keepImages(TreeControl *tc, HDC dc, HBITMAP strip, HGDIOBJ previous)
{
    CheckBoxImages &images = tc->checkBoxImages;
    images.dc = dc;
    images.strip = strip;
    images.previous = previous;
    for (int k = 0; k < CHECK_BOX_COLORS; ++k)
        images.colors[k] = GetSysColor(SYSTEM_COLORS[k]);
}

// The classic looks in a DIB section of 32-bit pixels: it selects into a
// DC made for a display of any depth, and copies from there without a loss
// into any device context.
bool drawClassicImages(TreeControl *tc, HDC like, int size)
{
    DWORD *bits = nullptr;
    HBITMAP strip = gdiCreateDIBSection32(size * LOOK_COUNT, size, &bits);
    HDC dc = strip ? gdiCreateCompatibleDC(like) : nullptr;
    HGDIOBJ previous = dc ? SelectObject(dc, strip) : nullptr;
    if (!previous) {
        gdiDeleteDC(dc);
        gdiDeleteObject(strip);
        return false;
    }
    drawEveryLook(tc, dc, size);
    keepImages(tc, dc, strip, previous);
    return true;
}

// A themed part may leave pixels of the square untouched or partly
// covered (a part of a fixed size, rounded corners). Drawn once on black
// and once on white, a pixel's covering is what the white shows through
// it, and the colour on black is the part's colour times its covering:
// premultiplied alpha, for GDI's blend.
void takeAlpha(DWORD *onBlack, const DWORD *onWhite, int count)
{
    for (int i = 0; i < count; ++i) {
        int shown = (int)((onWhite[i] >> 8) & 0xFF) - (int)((onBlack[i] >> 8) & 0xFF);
        DWORD alpha = (DWORD)(255 - (shown < 0 ? 0 : shown > 255 ? 255 : shown));
        DWORD pixel = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            DWORD channel = (onBlack[i] >> shift) & 0xFF;
            pixel |= (channel < alpha ? channel : alpha) << shift;
        }
        onBlack[i] = pixel | alpha << 24;
    }
}

bool drawThemedImages(TreeControl *tc, HDC like, int size)
{
    if (!alphaBlend())
        return false;
    int width = size * LOOK_COUNT;
    DWORD *bits = nullptr, *whiteBits = nullptr;
    HBITMAP strip = gdiCreateDIBSection32(width, size, &bits);
    HBITMAP white = strip ? gdiCreateDIBSection32(width, size, &whiteBits) : nullptr;
    HDC dc = white ? gdiCreateCompatibleDC(like) : nullptr;
    HGDIOBJ previous = dc ? SelectObject(dc, white) : nullptr;
    if (!previous) {
        gdiDeleteDC(dc);
        gdiDeleteObject(white);
        gdiDeleteObject(strip);
        return false;
    }
    PatBlt(dc, 0, 0, width, size, WHITENESS);
    drawEveryLook(tc, dc, size);
    SelectObject(dc, strip);
    PatBlt(dc, 0, 0, width, size, BLACKNESS);
    drawEveryLook(tc, dc, size);
    GdiFlush();
    takeAlpha(bits, whiteBits, width * size);
    gdiDeleteObject(white);
    keepImages(tc, dc, strip, previous);
    return true;
}

// Every look drawn once and kept; false, with nothing kept, when the GDI
// objects cannot be made.
bool drawImages(TreeControl *tc, HDC like, int size)
{
    return tc->themes.button ? drawThemedImages(tc, like, size) : drawClassicImages(tc, like, size);
}

void copyLook(const TreeControl *tc, HDC dc, int x, int y, int size, int look)
{
    const CheckBoxImages &images = tc->checkBoxImages;
    if (!tc->themes.button) {
        BitBlt(dc, x, y, size, size, images.dc, look * size, 0, SRCCOPY);
        return;
    }
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    alphaBlend()(dc, x, y, size, size, images.dc, look * size, 0, size, size, blend);
}

// The one place that asks the system for the box's side.
int systemCheckBoxSide(const TreeControl *tc)
{
    return systemMetricAt(SM_CXMENUCHECK, tc->dpi);
}

}  // namespace

int checkBoxSize(const TreeControl *tc)
{
    int side = tc->checkBoxImages.side;
    return side > 0 ? side : systemCheckBoxSide(tc);
}

void measureCheckBox(TreeControl *tc)
{
    int side = systemCheckBoxSide(tc);
    // Looks of another size are of no more use.
    if (side != tc->checkBoxImages.side)
        releaseCheckBoxImages(tc);
    tc->checkBoxImages.side = side;
}

bool checkBoxHot(const TreeControl *tc, int index)
{
    return tc->hot.onCheckBox && index == tc->hot.item;
}

void dropStaleCheckBoxImages(TreeControl *tc)
{
    if (tc->checkBoxImages.dc && !colorsCurrent(tc->checkBoxImages))
        releaseCheckBoxImages(tc);
}

void drawCheckBox(TreeControl *tc, HDC dc, int x, int rowTop, int state, int enabled, bool hot)
{
    // Kept looks are of the measured side: measure before the first.
    if (tc->checkBoxImages.side <= 0)
        measureCheckBox(tc);
    int size = tc->checkBoxImages.side;
    int top = rowTop + (tc->rowHeight - size) / 2;
    int look = lookOf(state, !enabled ? DISABLED : hot ? HOT : NORMAL);
    if (tc->checkBoxImages.dc || drawImages(tc, dc, size)) {
        copyLook(tc, dc, x, top, size, look);
        return;
    }
    drawLook(tc, dc, x, top, size, look);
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
