#include "input/check_toggle.h"

#include "frame/item_notify.h"
#include "input/type_ahead.h"
#include "items/check_state.h"
#include "items/extended_style.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

LRESULT notifyCheck(TreeControl *tc, UINT code, int item, int oldState, int newState)
{
    ItemNotice notice;
    notice.item = item;
    notice.oldState = oldState;
    notice.newState = newState;
    return sendItemNotification(tc, code, notice);
}

// One item to the state the user gave it. The parent may change or delete
// items while it is told, and the item is re-read after each notification.
void userSetCheck(TreeControl *tc, int index, int state)
{
    HeldIndex item(tc, index);
    const TreeItem *record = tc->items[index];
    if (notifyCheck(tc, BRXN_CHECKCHANGING, index, itemCheckState(tc, index), state) != 0)
        return;
    if (tc->destroyed || !findHeldItem(tc, &item, record))
        return;
    int old = itemCheckState(tc, item.index);
    storeCheckState(tc, item.index, state);
    // The parent hears of the change once the row shows it.
    UpdateWindow(tc->hwnd);
    if (!tc->destroyed && findHeldItem(tc, &item, record))
        notifyCheck(tc, BRXN_CHECKCHANGED, item.index, old, state);
}

}  // namespace

void toggleCheckByUser(TreeControl *tc, int item)
{
    userSetCheck(tc, item, toggledCheckState(itemCheckState(tc, item)));
}

bool toggleChecksByKey(TreeControl *tc, WPARAM key)
{
    if (key != VK_SPACE || !hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
        return false;
    if (typeAheadTakesSpace(tc))
        return true;
    if (!validIndex(tc, tc->caretIndex))
        return true;
    HeldIndex caret(tc, tc->caretIndex);
    int state = toggledCheckState(itemCheckState(tc, caret.index));
    userSetCheck(tc, caret.index, state);
    if (!hasStyle(tc, BRXTREESTYLE_MULTIPLESEL) || tc->destroyed)
        return true;
    // The other selected items take the caret's new state, whether or not
    // the parent let the caret item change. Items already in that state
    // are left alone, so an item reached twice (the parent moved the
    // items meanwhile) is not toggled back.
    // A parent that empties the control ends the walk.
    unsigned long emptied = tc->itemMemory.releases;
    HeldIndex at(tc, 0, WhenGone::NEXT_ITEM);
    while (validIndex(tc, at.index) && !tc->destroyed && tc->itemMemory.releases == emptied) {
        int i = at.index;
        bool isCaret = !caret.gone && i == caret.index;
        if (!isCaret && isSelected(tc, i) && itemCheckState(tc, i) != state)
            userSetCheck(tc, i, state);
        if (at.gone)
            at.gone = false;   // the item went: the index names the one after it
        else
            ++at.index;
    }
    return true;
}
