// The check state of each item (BRXCHECK_UNCHECKED, _CHECKED, _MIXED),
// kept in two bits of the item's flags, so that it moves with the item
// through insertions, deletions and sorting and goes with it. New items
// are unchecked. The application sets and reads it whatever the extended
// style; the boxes are drawn, and the user toggles them, only under
// BRXTREE_EX_CHECKBOXES.
#ifndef BRXTREE_CHECK_STATE_H
#define BRXTREE_CHECK_STATE_H

#include "frame/tree_control.h"

inline int itemCheckState(const TreeControl *tc, int index)
{
    return (int)((tc->items[index]->flags & ITEM_CHECK_MASK) >> ITEM_CHECK_SHIFT);
}

inline bool validCheckState(LPARAM state)
{
    return state >= BRXCHECK_UNCHECKED && state <= BRXCHECK_MIXED;
}

// The state a user's toggle gives: checked becomes unchecked, unchecked
// and mixed become checked.
inline int toggledCheckState(int state)
{
    return state == BRXCHECK_CHECKED ? BRXCHECK_UNCHECKED : BRXCHECK_CHECKED;
}

// Stores a valid state; when it changes, the row is marked for repainting
// (while the boxes are shown) and assistive technology hears of it.
void storeCheckState(TreeControl *tc, int index, int state);

// BRXM_SETCHECK: 1, or 0 for a bad index or state with nothing changed.
// No notification.
int setCheckMessage(TreeControl *tc, int index, LPARAM state);

// BRXM_GETCHECK: the state, -1 for a bad index.
int getCheckMessage(const TreeControl *tc, int index);

#endif
