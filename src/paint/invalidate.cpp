// Marking rows and the title row for repainting. Nothing is erased: the
// control paints every pixel itself.
#include "paint/geometry.h"

#include "items/row_positions.h"

namespace {

void invalidateBand(HWND hwnd, const RECT &area, int top, int bottom)
{
    RECT band = {area.left, top, area.right, bottom < area.bottom ? bottom : area.bottom};
    InvalidateRect(hwnd, &band, FALSE);
}

}  // namespace

void invalidateRows(TreeControl *tc, int index, int toEnd)
{
    if (!canRedraw(tc))
        return;
    RECT area = listArea(tc);
    if (index == 0 && toEnd) {
        InvalidateRect(tc->hwnd, &area, FALSE);
        return;
    }
    if (index >= tc->itemCount) {
        invalidateBand(tc->hwnd, area, area.top, area.top + tc->rowHeight);
        return;
    }
    if (index >= 0 && !(tc->items[index]->flags & ITEM_SHOWN) && !toEnd)
        return;
    if (index < tc->topIndex) {
        if (toEnd)
            InvalidateRect(tc->hwnd, &area, FALSE);
        return;
    }
    // Only a shown item from topIndex on has a row; it is visible when it
    // lies within rowsVisible rows of the top.
    if (index < 0 || !(tc->items[index]->flags & ITEM_SHOWN))
        return;
    int row = shownPosition(tc, index) - shownPosition(tc, tc->topIndex);
    if (row >= tc->rowsVisible)
        return;
    int y = area.top + row * tc->rowHeight;
    invalidateBand(tc->hwnd, area, y, toEnd ? area.bottom : y + tc->rowHeight);
}

void invalidateItemRange(TreeControl *tc, int first, int last)
{
    if (!canRedraw(tc) || tc->itemCount == 0)
        return;
    // Items above the top row have no row in view.
    if (first < tc->topIndex)
        first = tc->topIndex;
    if (last >= tc->itemCount)
        last = tc->itemCount - 1;
    int from = first <= last ? nextShownItem(tc, first) : -1;
    if (from < 0 || from > last)
        return;
    int to = previousShownItem(tc, last);
    int top = shownPosition(tc, tc->topIndex);
    int firstRow = shownPosition(tc, from) - top;
    if (firstRow >= tc->rowsVisible)
        return;
    int rows = shownPosition(tc, to) - top + 1;
    if (rows > tc->rowsVisible)
        rows = tc->rowsVisible;
    RECT area = listArea(tc);
    invalidateBand(tc->hwnd, area, area.top + firstRow * tc->rowHeight, area.top + rows * tc->rowHeight);
}

void invalidateHeader(TreeControl *tc)
{
    if (!canRedraw(tc) || !tc->headerShown)
        return;
    RECT header = {};
    GetClientRect(tc->hwnd, &header);
    header.bottom = header.top + headerHeight(tc);
    InvalidateRect(tc->hwnd, &header, FALSE);
}
