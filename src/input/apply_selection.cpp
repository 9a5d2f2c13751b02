#include "input/apply_selection.h"

#include "frame/notify.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

bool multipleSelection(const TreeControl *tc)
{
    return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL);
}

void moveAnchor(TreeControl *tc, int item, int shift)
{
    if (tc->anchorIndex < 0 || !shift)
        tc->anchorIndex = item;
}

// Takes the caret off its old item first, so that its focus rectangle is
// erased before the list may scroll, then moves it to the item. False when
// the parent deleted the item meanwhile: the caret then settles on the
// item before it.
bool moveCaret(TreeControl *tc, const HeldIndex &item)
{
    if (tc->caretIndex >= 0 && tc->caretIndex != item.index && GetFocus() == tc->hwnd) {
        invalidateRows(tc, tc->caretIndex, 0);
        tc->caretIndex = -1;
    }
    if (canRedraw(tc))
        UpdateWindow(tc->hwnd);
    setCaretNotify(tc, item.index > 0 ? item.index : 0);
    return !item.gone;
}

}  // namespace

// The parent may change the items during every notification: the item is
// held, and an item it deleted is neither selected nor reported.
void ApplyCaretSelection(TreeControl *tc, int item, int shift)
{
    moveAnchor(tc, item, shift);
    HeldIndex target(tc, item);
    bool single = !multipleSelection(tc);
    if (single && item != tc->curSel) {
        setCurSelNotify(tc, -1);
        if (target.gone)
            return;
    }
    if (!moveCaret(tc, target))
        return;
    if (single && target.index != tc->curSel)
        setCurSelNotify(tc, target.index);
}

void ApplyMultipleSelection(TreeControl *tc, int item, int select, int shift, int ctrl)
{
    if (!multipleSelection(tc))
        return;
    bool anchored = tc->anchorIndex >= 0 && tc->caretIndex >= 0;
    bool range = anchored && shift;
    bool keepOthers = ctrl && (anchored || !shift);
    int low = item, high = item;
    if (range) {
        low = tc->anchorIndex < item ? tc->anchorIndex : item;
        high = tc->anchorIndex < item ? item : tc->anchorIndex;
    }
    moveAnchor(tc, item, shift);

    if (!keepOthers) {
        for (int i = 0; i < tc->itemCount; ++i)
            if ((i < low || i > high) && isSelected(tc, i))
                setSel(tc, 0, i);
    }
    // The notifications may change the items: the range is applied to
    // those of its items that still exist.
    HeldIndex target(tc, item), first(tc, low, WhenGone::NEXT_ITEM), last(tc, high);
    moveCaret(tc, target);
    for (int i = first.index; i <= last.index && i < tc->itemCount; ++i)
        setSel(tc, select, i);
    sendGatedNotification(tc, BRXN_SELCHANGE);
}
