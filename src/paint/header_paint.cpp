/*
 * Paints the title row in layers: the face colour and bottom line, then all titles, then the
 * frames and separators over them. Titles and frames take their edges from columnLeft and
 * columnRight at level -1, where column 0 begins at 0 and covers the tree part. The column equal
 * to pressedColumn has its title moved by one pixel and, with header buttons, its frame sunken.
 */
#include "paint/header_paint.h"

#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/primitives.h"

namespace {

void drawTitle(const TreeControl *tc, HDC dc, const RECT &face, int column)
{
    const TreeColumn &col = tc->columns[column];
    if (!col.title)
        return;
    int left = columnLeft(tc, column, -1);
    int width = columnRight(tc, column, -1) - left;
    int pressed = column == tc->pressedColumn ? 1 : 0;
    int x = face.left + left + pressed;
    DWORD align = col.titleFormat & 3;
    // A left-aligned title keeps the margin on its left, a right-aligned
    // one on its right; a centred one uses the whole width.
    if (align != BRXFORMAT_CENTER) {
        // With left 100, width 80 and indentWidth 16, a left-aligned title gets x 108 and width
        // 72. A right-aligned one keeps x 100 with width 72 and so ends 8 pixels before the edge.
        width -= tc->indentWidth / 2;
        if (align != BRXFORMAT_RIGHT)
            x += tc->indentWidth / 2;
    }
    drawCellText(dc, col.title, x, face.top + pressed, width, face.bottom - face.top, col.titleFormat,
                 tc->wide != 0);
}

// A 2-pixel button with header buttons, else a 1-pixel sunken outline; then
// the separator on the column's last pixel.
void drawTitleFrame(const TreeControl *tc, HDC dc, const RECT &face, int column)
{
    int left = columnLeft(tc, column, -1);
    int width = columnRight(tc, column, -1) - left;
    int x = left - tc->hScrollPos;
    // The last pixel inside the column, since columnRight is where the next column starts.
    int xr = x + width - 1;
    if (tc->headerButtons) {
        int raised = column == tc->pressedColumn ? 0 : 1;
        drawFrame3D(dc, x, face.top, xr, face.bottom, raised);
        drawFrame3D(dc, x + 1, face.top + 1, x + width - 2, face.bottom - 1, raised);
    } else {
        drawFrame3D(dc, x, face.top, xr, face.bottom, 0);
    }
    MoveToEx(dc, xr, 0, nullptr);
    LineTo(dc, xr, face.bottom);
}

}  // namespace

void paintHeader(TreeControl *tc, HDC dc)
{
    if (!tc->headerShown)
        return;
    RECT face;
    GetClientRect(tc->hwnd, &face);
    // Moves bottom onto the row's last pixel line, where the dark line is drawn: a height of 19
    // gives y 18.
    face.bottom = face.top + headerHeight(tc) - 1;
    COLORREF faceColor = GetSysColor(COLOR_BTNFACE);
    fillSolid(dc, face, faceColor);
    MoveToEx(dc, 0, face.bottom, nullptr);
    LineTo(dc, face.right, face.bottom);

    {
        COLORREF savedBack = SetBkColor(dc, faceColor);
        COLORREF savedText = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        Selection font(dc, tc->headerFont);
        // Only the titles use the shifted rectangle. drawTitleFrame subtracts hScrollPos itself,
        // so passing it this one would scroll the frames twice.
        RECT shifted = face;
        OffsetRect(&shifted, -tc->hScrollPos, 0);
        for (int c = 0; c < tc->columnCount; ++c)
            drawTitle(tc, dc, shifted, c);
        SetTextColor(dc, savedText);
        SetBkColor(dc, savedBack);
    }
    for (int c = 0; c < tc->columnCount; ++c)
        drawTitleFrame(tc, dc, face, c);
}
