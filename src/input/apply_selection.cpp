#include "input/apply_selection.h"

#include "frame/notify.h"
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
// erased before the list may scroll, then moves it to item. False when the
// item is gone after the notifications.
bool moveCaret(TreeControl *tc, int item)
{
    if (tc->caretIndex >= 0 && tc->caretIndex != item && GetFocus() == tc->hwnd) {
        invalidateRows(tc, tc->caretIndex, 0);
        tc->caretIndex = -1;
    }
    if (canRedraw(tc))
        UpdateWindow(tc->hwnd);
    setCaretNotify(tc, item);
    return validIndex(tc, item);
}

}  // namespace

void ApplyCaretSelection(TreeControl *tc, int item, int shift)
{
    moveAnchor(tc, item, shift);
    bool single = !multipleSelection(tc);
    if (single && item != tc->curSel) {
        setCurSelNotify(tc, -1);
        // The parent may have changed the items during BRXN_SELCANCEL.
        if (!validIndex(tc, item))
            return;
    }
    if (!moveCaret(tc, item))
        return;
    if (single && item != tc->curSel)
        setCurSelNotify(tc, item);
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
    moveCaret(tc, item);
    // The notifications may have changed the items: the range is applied
    // to the items that still exist.
    for (int i = low; i <= high && i < tc->itemCount; ++i)
        setSel(tc, select, i);
    sendGatedNotification(tc, BRXN_SELCHANGE);
}
