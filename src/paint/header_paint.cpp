#include "paint/header_paint.h"

#include "items/extended_style.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/primitives.h"
#include "paint/sort_arrow.h"
#include "paint/text_boxes.h"
#include "paint/themed_parts.h"

namespace {

// The title's text and the sort arrow (shifted by hScrollPos in the
// face); a pressed title moves shift pixels right and down.
void drawTitle(const TreeControl *tc, HDC dc, const RECT &face, int column, int shift)
{
    TitleLayout layout = titleLayout(tc, column);
    int pressed = column == tc->pressedColumn ? shift : 0;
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
        drawSortArrow(tc, dc, face.left + layout.arrowLeft + pressed,
                      face.top + (height - sortArrowSize(tc).height) / 2 + pressed, tc->sortMarkDirection);
}

// Lines of the pen that dc holds, one line wide: across from (x1, y) to
// (x2, y), or down from (x, y1) to (x, y2), widening right or down.
void horizontalLines(HDC dc, int x1, int x2, int y, int line)
{
    for (int i = 0; i < line; ++i) {
        MoveToEx(dc, x1, y + i, nullptr);
        LineTo(dc, x2, y + i);
    }
}

void verticalLines(HDC dc, int x, int y1, int y2, int line)
{
    for (int i = 0; i < line; ++i) {
        MoveToEx(dc, x + i, y1, nullptr);
        LineTo(dc, x + i, y2);
    }
}

// A button of two frames with header buttons, else a sunken outline, one
// line each; then the separator on the column's last line.
void drawTitleFrame(const TreeControl *tc, HDC dc, const RECT &face, int column)
{
    int line = lineWidth(tc);
    int left = columnLeft(tc, column, -1);
    int width = columnRight(tc, column, -1) - left;
    int x = left - tc->hScrollPos;
    int xr = x + width - line;
    if (tc->headerButtons) {
        int raised = column == tc->pressedColumn ? 0 : 1;
        drawFrame3D(dc, x, face.top, xr, face.bottom, raised, line);
        drawFrame3D(dc, x + line, face.top + line, xr - line, face.bottom - line, raised, line);
    } else {
        drawFrame3D(dc, x, face.top, xr, face.bottom, 0, line);
    }
    verticalLines(dc, xr, 0, face.bottom, line);
}

void paintClassicHeader(TreeControl *tc, HDC dc)
{
    int line = lineWidth(tc);
    RECT face;
    GetClientRect(tc->hwnd, &face);
    face.bottom = face.top + headerHeight(tc) - line;
    COLORREF faceColor = GetSysColor(COLOR_BTNFACE);
    fillSolid(dc, face, faceColor);
    horizontalLines(dc, 0, face.right, face.bottom, line);

    {
        COLORREF savedBack = SetBkColor(dc, faceColor);
        COLORREF savedText = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        Selection font(dc, tc->headerFont);
        RECT shifted = face;
        OffsetRect(&shifted, -tc->hScrollPos, 0);
        for (int c = 0; c < tc->columnCount; ++c)
            drawTitle(tc, dc, shifted, c, line);
        SetTextColor(dc, savedText);
        SetBkColor(dc, savedBack);
    }
    for (int c = 0; c < tc->columnCount; ++c)
        drawTitleFrame(tc, dc, face, c);
}

// Each title on a header item of the theme in its state (pressed, hot or
// normal), the row right of the last column on a normal one. The item
// draws its own edges and divider.
void paintThemedHeader(TreeControl *tc, HDC dc)
{
    RECT row;
    GetClientRect(tc->hwnd, &row);
    row.bottom = row.top + headerHeight(tc);
    // Under the parts of an item that the theme leaves transparent.
    fillSolid(dc, row, GetSysColor(COLOR_BTNFACE));
    RECT shifted = row;
    OffsetRect(&shifted, -tc->hScrollPos, 0);
    int savedMode = SetBkMode(dc, TRANSPARENT);
    COLORREF savedText = GetTextColor(dc);
    Selection font(dc, tc->headerFont);
    int end = 0;
    for (int c = 0; c < tc->columnCount; ++c) {
        RECT cell = {shifted.left + columnLeft(tc, c, -1), row.top, shifted.left + columnRight(tc, c, -1), row.bottom};
        int state = titleItemState(tc, c);
        drawTitleItem(tc, dc, cell, state);
        SetTextColor(dc, titleTextColor(tc, state));
        drawTitle(tc, dc, shifted, c, 0);
        end = cell.right;
    }
    RECT filler = {end, row.top, row.right, row.bottom};
    if (filler.left < filler.right)
        drawTitleItem(tc, dc, filler, titleItemState(tc, -1));
    SetTextColor(dc, savedText);
    SetBkMode(dc, savedMode);
}

}  // namespace

void paintHeader(TreeControl *tc, HDC dc)
{
    if (!tc->headerShown)
        return;
    if (themedHeader(tc))
        paintThemedHeader(tc, dc);
    else
        paintClassicHeader(tc, dc);
}
