#include "input/tracking_target.h"

#include "input/auto_scroll.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

// The last item with the shown bit, or item 0 when none is shown.
int lastShownItem(const TreeControl *tc)
{
    int last = previousShownItem(tc, tc->itemCount - 1);
    return last >= 0 ? last : 0;
}

// The item after the last fully visible row, or the last shown item.
TrackingTarget itemBelowFullRows(const TreeControl *tc)
{
    if (tc->shownCount < 1)
        return {tc->topIndex, false};
    int position = shownPosition(tc, tc->topIndex) + tc->rowsFull;
    int last = tc->shownCount - 1;
    if (position > last)
        return {itemAtShownPosition(tc, last), true};
    return {itemAtShownPosition(tc, position), false};
}

}  // namespace

TrackingTarget trackingTarget(TreeControl *tc, int y)
{
    RECT area = listArea(tc);
    int row = y < area.top ? -1 : (y - area.top) / tc->rowHeight;
    if (row < 0) {
        startVerticalAutoScroll(tc, 0);
        return {tc->topIndex, false};
    }
    if (row < tc->rowsFull) {
        stopAutoScroll(tc);
        int item = itemInRow(tc, row);
        if (item < 0)
            return {lastShownItem(tc), true};
        return {item, false};
    }
    startVerticalAutoScroll(tc, 1);
    return itemBelowFullRows(tc);
}
