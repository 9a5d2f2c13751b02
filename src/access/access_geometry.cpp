/*
 * Converts item indexes to screen rectangles and screen points back to item indexes, both through
 * the control's row height and list layout.
 */
#include "access/access_geometry.h"

#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

bool itemScreenRect(TreeControl *tc, int index, RECT *rect)
{
    if (!isShown(tc, index)) {
        SetRectEmpty(rect);
        return false;
    }
    if (getItemRect(tc, index, rect) != 0) {
        RECT client = {};
        GetClientRect(tc->hwnd, &client);
        // The row number is negative above the top item: shown position 3 with the top item at
        // position 5 gives row -2, a rectangle two row heights above the first row.
        int row = shownPosition(tc, index) - shownPosition(tc, tc->topIndex);
        rect->left = client.left;
        rect->right = client.right;
        rect->top = client.top + headerHeight(tc) + row * tc->rowHeight;
        rect->bottom = rect->top + tc->rowHeight;
    }
    MapWindowPoints(tc->hwnd, nullptr, (POINT *)rect, 2);
    return true;
}

RECT controlScreenRect(const TreeControl *tc)
{
    RECT rect = {};
    GetWindowRect(tc->hwnd, &rect);
    return rect;
}

int hitTestScreen(const TreeControl *tc, POINT screen)
{
    POINT point = screen;
    ScreenToClient(tc->hwnd, &point);
    RECT client = {};
    GetClientRect(tc->hwnd, &client);
    if (!PtInRect(&client, point))
        return HIT_OUTSIDE;
    RECT area = listArea(tc);
    // The row height test also keeps the division below from dividing by zero.
    if (!PtInRect(&area, point) || tc->rowHeight <= 0)
        return HIT_CONTROL;
    int row = (point.y - area.top) / tc->rowHeight;
    if (row >= tc->rowsVisible)
        return HIT_CONTROL;
    int item = itemInRow(tc, row);
    return item >= 0 ? item : HIT_CONTROL;
}
