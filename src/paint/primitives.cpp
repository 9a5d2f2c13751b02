#include "paint/primitives.h"

#include "items/text_encoding.h"
#include "paint/fit_text.h"
#include "paint/gdi_objects.h"

// FillRect takes small handle values for system colours, so it never gets
// null; and an inverted rectangle (a cell pushed past the row's right edge)
// fills nothing.
void fillWithBrush(HDC dc, const RECT &area, HBRUSH brush)
{
    if (brush && !IsRectEmpty(&area))
        FillRect(dc, &area, brush);
}

void fillSolid(HDC dc, const RECT &area, COLORREF color)
{
    OwnedBrush brush(gdiCreateSolidBrush(color));
    fillWithBrush(dc, area, brush.get());
}

void drawTransparentBitmap(HDC scratch1, HDC scratch2, HDC dc, HBITMAP bitmap, int sourceX, int width, int x, int y,
                           const BITMAP &info, COLORREF background, int enabled)
{
    int height = info.bmHeight;
    COLORREF key;
    {
        Selection image(scratch1, bitmap);
        if (!image.selected())
            return;
        key = GetPixel(scratch1, sourceX, 0);
        BitBlt(dc, x, y, width, height, scratch1, sourceX, 0, SRCCOPY);
    }

    OwnedBitmap mask(gdiCreateBitmap(width, height, 1, 1));
    if (!mask.get())
        return;  // the image stays drawn opaque
    Selection maskSelection(scratch2, mask.get());
    COLORREF savedText = GetTextColor(dc);
    COLORREF savedBack = GetBkColor(dc);

    // The mask is 1 where the drawn pixel has the key colour.
    SetBkColor(dc, key);
    BitBlt(scratch2, 0, 0, width, height, dc, x, y, SRCCOPY);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));

    struct Pass {
        COLORREF color;
        int offset;
        DWORD rop;
    };
    const Pass transparent[] = {{background, 0, ROP_BRUSH_WHERE_MASK_SET}};
    const Pass embossed[] = {{background, 0, ROP_BRUSH_WHERE_MASK_SET},
                             {GetSysColor(COLOR_BTNHIGHLIGHT), 1, ROP_BRUSH_WHERE_MASK_CLEAR},
                             {GetSysColor(COLOR_BTNSHADOW), 0, ROP_BRUSH_WHERE_MASK_CLEAR}};
    const Pass *passes = enabled ? transparent : embossed;
    int passCount = enabled ? 1 : 3;
    for (int i = 0; i < passCount; ++i) {
        const Pass &pass = passes[i];
        OwnedBrush brush(gdiCreateSolidBrush(pass.color));
        if (!brush.get())
            continue;
        Selection brushSelection(dc, brush.get());
        BitBlt(dc, x + pass.offset, y + pass.offset, width - pass.offset, height - pass.offset, scratch2, 0, 0,
               pass.rop);
    }

    SetTextColor(dc, savedText);
    SetBkColor(dc, savedBack);
}

UINT cellTextFlags(DWORD format)
{
    UINT flags = (format & BRXFORMAT_MULTILINE) ? 0 : DT_SINGLELINE;
    switch (format & 3) {
    case BRXFORMAT_CENTER: return flags | DT_CENTER;
    case BRXFORMAT_RIGHT:  return flags | DT_RIGHT;
    default:               return flags | DT_LEFT;
    }
}

RECT cellTextRect(HDC dc, const char *text, int x, int y, int width, int height, DWORD format, bool wide)
{
    RECT r = {x, y, x + width, y + height};
    drawTextIn(wide, dc, text, &r, cellTextFlags(format) | DT_CALCRECT | DT_NOPREFIX);
    r.right = x + width;
    int shift = (height - (r.bottom - r.top)) / 2;
    r.top += shift;
    r.bottom += shift;
    return r;
}

void drawCellText(HDC dc, const char *text, int x, int y, int width, int height, DWORD format, bool wide)
{
    if (textIsEmpty(wide, text))
        return;
    RECT r = cellTextRect(dc, text, x, y, width, height, format, wide);
    drawTextIn(wide, dc, text, &r, cellTextFlags(format) | DT_NOPREFIX);
}

void drawFittedCellText(HDC dc, const char *text, int x, int y, int width, int height, DWORD format, bool wide)
{
    if (textIsEmpty(wide, text))
        return;
    FittedText fitted(dc, wide, text, width, (format & BRXFORMAT_MULTILINE) != 0);
    drawCellText(dc, fitted.text(), x, y, width, height, format, wide);
}

void drawFrame3D(HDC dc, int left, int top, int right, int bottom, int raised)
{
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    COLORREF topLeft = raised ? light : dark;
    COLORREF bottomRight = raised ? dark : light;
    {
        OwnedBrush brush(gdiCreateSolidBrush(topLeft));
        RECT topEdge = {left, top, right, top + 1};
        RECT leftEdge = {left, top, left + 1, bottom};
        fillWithBrush(dc, topEdge, brush.get());
        fillWithBrush(dc, leftEdge, brush.get());
    }
    OwnedBrush brush(gdiCreateSolidBrush(bottomRight));
    RECT bottomEdge = {left, bottom - 1, right, bottom};
    RECT rightEdge = {right - 1, top, right, bottom};
    fillWithBrush(dc, bottomEdge, brush.get());
    fillWithBrush(dc, rightEdge, brush.get());
}

void fillSeparator(const TreeControl *tc, HDC dc, int x, int y, int width, int height)
{
    RECT line = {x, y, x + width, y + height};
    fillSolid(dc, line, GetSysColor(tc->threeDLook ? COLOR_BTNSHADOW : COLOR_BTNFACE));
}
