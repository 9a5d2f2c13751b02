#include "input/mouse_selection.h"

#include "input/apply_selection.h"
#include "input/auto_scroll.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

bool multipleSelection(const TreeControl *tc)
{
    return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL);
}

// The last item with the shown bit, or item 0 when none is shown.
int lastShownItem(const TreeControl *tc)
{
    for (int i = tc->itemCount - 1; i >= 0; --i)
        if (isShown(tc, i))
            return i;
    return 0;
}

// The item after the last fully visible row, or the last shown item.
int itemBelowFullRows(const TreeControl *tc)
{
    if (tc->shownCount < 1)
        return tc->topIndex;
    int position = shownPosition(tc, tc->topIndex) + tc->rowsFull;
    if (position > tc->shownCount - 1)
        position = tc->shownCount - 1;
    return itemAtShownPosition(tc, position);
}

}  // namespace

void trackSelection(TreeControl *tc, int y, WPARAM keys)
{
    RECT area = listArea(tc);
    int row = y < area.top ? -1 : (y - area.top) / tc->rowHeight;
    int target;
    if (row < 0) {
        startVerticalAutoScroll(tc, 0);
        target = tc->topIndex;
    } else if (row < tc->rowsFull) {
        stopAutoScroll(tc);
        target = itemInRow(tc, row);
        if (target < 0)
            target = lastShownItem(tc);
    } else {
        startVerticalAutoScroll(tc, 1);
        target = itemBelowFullRows(tc);
    }
    if (target == tc->caretIndex)
        return;
    if (multipleSelection(tc))
        ApplyMultipleSelection(tc, target, 1, 1, (keys & MK_CONTROL) != 0);
    else
        ApplyCaretSelection(tc, target, 1);
    tc->dragInfo.dragTargetItem = target;
}

void applyDeferredSelection(TreeControl *tc, WPARAM keys)
{
    int item = tc->downItem;
    tc->downItem = -1;
    if (!validIndex(tc, item))
        return;
    int shift = (keys & MK_SHIFT) != 0;
    bool ctrl = (keys & MK_CONTROL) != 0;
    if (!multipleSelection(tc))
        ApplyCaretSelection(tc, item, shift);
    else if (ctrl)
        ApplyMultipleSelection(tc, item, 0, shift, 1);
    else
        ApplyMultipleSelection(tc, item, 1, shift, 0);
}
