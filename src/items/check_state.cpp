/*
 * Reads and writes the check bits inside an item's flags; the two message functions test the index
 * first, because storeCheckState and itemCheckState use it on the item array unchecked.
 */
#include "items/check_state.h"

#include "access/access_events.h"
#include "automation/automation_events.h"
#include "items/extended_style.h"
#include "paint/geometry.h"

void storeCheckState(TreeControl *tc, int index, int state)
{
    TreeItem *item = tc->items[index];
    int before = itemCheckState(tc, index);
    if (before == state)
        return;
    item->flags = (item->flags & ~(DWORD)ITEM_CHECK_MASK) | ((DWORD)state << ITEM_CHECK_SHIFT);
    if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES)) {
        invalidateRows(tc, index, 0);
        accessItemEvent(tc, EVENT_OBJECT_STATECHANGE, index);
        automationCheckStateChanged(tc, index, before, state);
    }
}

int setCheckMessage(TreeControl *tc, int index, LPARAM state)
{
    // The state is tested at full LPARAM width before the cast to int, so that a 64-bit
    // 0x100000001 is refused, not cut down to 1.
    if (!validIndex(tc, index) || !validCheckState(state))
        return 0;
    storeCheckState(tc, index, (int)state);
    return 1;
}

int getCheckMessage(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? itemCheckState(tc, index) : -1;
}
