#include "items/check_state.h"

#include "access/access_events.h"
#include "items/extended_style.h"
#include "paint/geometry.h"

void storeCheckState(TreeControl *tc, int index, int state)
{
    TreeItem *item = tc->items[index];
    if (itemCheckState(tc, index) == state)
        return;
    item->flags = (item->flags & ~(DWORD)ITEM_CHECK_MASK) | ((DWORD)state << ITEM_CHECK_SHIFT);
    if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES)) {
        invalidateRows(tc, index, 0);
        accessItemEvent(tc, EVENT_OBJECT_STATECHANGE, index);
    }
}

int setCheckMessage(TreeControl *tc, int index, LPARAM state)
{
    if (!validIndex(tc, index) || !validCheckState(state))
        return 0;
    storeCheckState(tc, index, (int)state);
    return 1;
}

int getCheckMessage(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? itemCheckState(tc, index) : -1;
}
