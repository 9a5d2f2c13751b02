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

void invalidateHeader(TreeControl *tc)
{
    if (!canRedraw(tc) || !tc->headerShown)
        return;
    RECT header = {};
    GetClientRect(tc->hwnd, &header);
    header.bottom = header.top + headerHeight(tc);
    InvalidateRect(tc->hwnd, &header, FALSE);
}
