/*
 * Draws bitmaps with a transparent colour, cell texts, 3-D edges and dotted focus frames into a DC
 * that the caller has prepared. Plain fills end in fillWithBrush, so a brush that could not be
 * created leaves its area unpainted. Cell texts are measured, centred and then drawn with the font
 * and colours already in the DC; the fitted variant shortens the text first and then takes the
 * same path. Images are copied opaque, and brushes are then blitted through a monochrome mask.
 * Text and background colours changed on the way are put back, since rows and titles go on drawing
 * in the same DC.
 */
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
                           const BITMAP &info, COLORREF background, int enabled, int embossOffset)
{
    int height = info.bmHeight;
    COLORREF key;
    {
        // The inner block deselects the image as soon as the copy is done; the later steps need
        // only the pixels now in dc.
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
    // A blit from colour to monochrome sets a bit where the source pixel equals the source DC's
    // background colour, and clears the others. So the key goes into dc, and the opaque copy above
    // must come first.
    BitBlt(scratch2, 0, 0, width, height, dc, x, y, SRCCOPY);
    // In the blit back, 0 bits take the text colour and 1 bits the background colour. Only black
    // and white make the mask all zeros or all ones per pixel, which the raster operations rely
    // on.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));

    struct Pass {
        COLORREF color;
        int offset;
        DWORD rop;
    };
    const Pass transparent[] = {{background, 0, ROP_BRUSH_WHERE_MASK_SET}};
    // The order matters: shadow at offset 0 goes over the shifted highlight, so light remains only
    // where the shifted shape sticks out.
    const Pass embossed[] = {{background, 0, ROP_BRUSH_WHERE_MASK_SET},
                             {GetSysColor(COLOR_BTNHIGHLIGHT), embossOffset, ROP_BRUSH_WHERE_MASK_CLEAR},
                             {GetSysColor(COLOR_BTNSHADOW), 0, ROP_BRUSH_WHERE_MASK_CLEAR}};
    const Pass *passes = enabled ? transparent : embossed;
    int passCount = enabled ? 1 : 3;
    for (int i = 0; i < passCount; ++i) {
        const Pass &pass = passes[i];
        OwnedBrush brush(gdiCreateSolidBrush(pass.color));
        if (!brush.get())
            continue;
        Selection brushSelection(dc, brush.get());
        // The shifted pass is cut by its offset to stay inside the image: 16 x 16 with offset 1
        // blits 15 x 15 pixels.
        BitBlt(dc, x + pass.offset, y + pass.offset, width - pass.offset, height - pass.offset, scratch2, 0, 0,
               pass.rop);
    }

    SetTextColor(dc, savedText);
    SetBkColor(dc, savedBack);
}

UINT cellTextFlags(DWORD format)
{
    // Without DT_SINGLELINE, DrawText honours line breaks in the text.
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
    // DT_CALCRECT fits the right edge to the text; the cell's edge is restored so that alignment
    // and clipping use the full width.
    r.right = x + width;
    // A text 14 high in a cell of 20 moves down 3. One of 20 in a cell of 16 moves up 2 and
    // overhangs both ends.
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
    // Fitting measures with the font selected in dc, so that must be the font the text is drawn
    // with.
    FittedText fitted(dc, wide, text, width, (format & BRXFORMAT_MULTILINE) != 0);
    drawCellText(dc, fitted.text(), x, y, width, height, format, wide);
}

void drawFrame3D(HDC dc, int left, int top, int right, int bottom, int raised, int line)
{
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    COLORREF topLeft = raised ? light : dark;
    COLORREF bottomRight = raised ? dark : light;
    {
        OwnedBrush brush(gdiCreateSolidBrush(topLeft));
        RECT topEdge = {left, top, right, top + line};
        RECT leftEdge = {left, top, left + line, bottom};
        fillWithBrush(dc, topEdge, brush.get());
        fillWithBrush(dc, leftEdge, brush.get());
    }
    OwnedBrush brush(gdiCreateSolidBrush(bottomRight));
    RECT bottomEdge = {left, bottom - line, right, bottom};
    RECT rightEdge = {right - line, top, right, bottom};
    fillWithBrush(dc, bottomEdge, brush.get());
    fillWithBrush(dc, rightEdge, brush.get());
}

void fillSeparator(const TreeControl *tc, HDC dc, int x, int y, int width, int height)
{
    RECT line = {x, y, x + width, y + height};
    fillSolid(dc, line, GetSysColor(tc->threeDLook ? COLOR_BTNSHADOW : COLOR_BTNFACE));
}

namespace {

// A brush of line x line squares, every other one white: inverting with
// it (PATINVERT) turns the white squares' pixels over and keeps the others.
HBRUSH dottedBrush(int line)
{
    int side = 2 * line;
    int stride = (side + 15) / 16 * 2;   // bytes in a row of a monochrome bitmap, word aligned
    BYTE bits[64 * 16] = {};
    if (stride * side > (int)sizeof(bits))
        return nullptr;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((x / line + y / line) % 2 == 0)
                bits[y * stride + x / 8] |= (BYTE)(0x80 >> (x % 8));
    OwnedBitmap pattern(gdiCreateBitmap(side, side, 1, 1));
    if (!pattern.get() || !SetBitmapBits(pattern.get(), (DWORD)(stride * side), bits))
        return nullptr;
    // The brush keeps its own copy of the pattern, so the bitmap may go; the caller owns the
    // brush.
    return gdiCreatePatternBrush(pattern.get());
}

}  // namespace

void drawFocusFrame(HDC dc, const RECT &r, int line)
{
    if (line <= 1) {
        DrawFocusRect(dc, &r);
        return;
    }
    // In anything smaller, opposite edges would overlap and cancel out.
    if (r.right - r.left < 2 * line || r.bottom - r.top < 2 * line)
        return;
    OwnedBrush brush(dottedBrush(line));
    if (!brush.get())
        return;
    // The dots start at the rectangle's corner, so that drawing the same
    // rectangle again meets the same dots.
    POINT origin;
    SetBrushOrgEx(dc, r.left, r.top, &origin);
    COLORREF savedText = SetTextColor(dc, RGB(0, 0, 0));
    COLORREF savedBack = SetBkColor(dc, RGB(255, 255, 255));
    {
        Selection selected(dc, brush.get());
        int width = r.right - r.left, inner = r.bottom - r.top - 2 * line;
        // The four edges meet without overlapping: an overlap would be
        // inverted twice.
        PatBlt(dc, r.left, r.top, width, line, PATINVERT);
        PatBlt(dc, r.left, r.bottom - line, width, line, PATINVERT);
        PatBlt(dc, r.left, r.top + line, line, inner, PATINVERT);
        PatBlt(dc, r.right - line, r.top + line, line, inner, PATINVERT);
    }
    SetBkColor(dc, savedBack);
    SetTextColor(dc, savedText);
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
}
