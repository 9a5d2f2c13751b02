#include "paint/header_paint.h"

#include "items/extended_style.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/primitives.h"
#include "paint/sort_arrow.h"
#include "paint/text_boxes.h"

namespace {

// The title's text and the sort arrow; a pressed title moves one pixel
// right and down.
void drawTitle(const TreeControl *tc, HDC dc, const RECT &face, int column)
{
    TitleLayout layout = titleLayout(tc, column);
    int pressed = column == tc->pressedColumn ? 1 : 0;
    int height = face.bottom - face.top;
    const TreeColumn &col = tc->columns[column];
    if (col.title) {
        int x = face.left + layout.text.left + pressed;
        bool wide = tc->wide != 0;
        if (hasExtendedStyle(tc, BRXTREE_EX_ELLIPSIS))
            drawFittedCellText(dc, col.title, x, face.top + pressed, layout.text.width, height, col.titleFormat, wide);
        else
            drawCellText(dc, col.title, x, face.top + pressed, layout.text.width, height, col.titleFormat, wide);
    }
    if (layout.arrow)
        drawSortArrow(dc, face.left + layout.arrowLeft + pressed, face.top + (height - SORT_ARROW_HEIGHT) / 2 + pressed,
                      tc->sortMarkDirection);
}

// A 2-pixel button with header buttons, else a 1-pixel sunken outline; then
// the separator on the column's last pixel.
void drawTitleFrame(const TreeControl *tc, HDC dc, const RECT &face, int column)
{
    int left = columnLeft(tc, column, -1);
    int width = columnRight(tc, column, -1) - left;
    int x = left - tc->hScrollPos;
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
    face.bottom = face.top + headerHeight(tc) - 1;
    COLORREF faceColor = GetSysColor(COLOR_BTNFACE);
    fillSolid(dc, face, faceColor);
    MoveToEx(dc, 0, face.bottom, nullptr);
    LineTo(dc, face.right, face.bottom);

    {
        COLORREF savedBack = SetBkColor(dc, faceColor);
        COLORREF savedText = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        Selection font(dc, tc->headerFont);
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
