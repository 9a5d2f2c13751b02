// The user's toggles of the check boxes under BRXTREE_EX_CHECKBOXES: a
// press on an item's box, and the Space key on the caret item (with every
// selected item in multiple selection). Each toggle of an item goes
// BRXN_CHECKCHANGING (the parent may refuse), the change, the repainted
// row, BRXN_CHECKCHANGED.
#ifndef BRXTREE_CHECK_TOGGLE_H
#define BRXTREE_CHECK_TOGGLE_H

#include "frame/tree_control.h"

// A press on the box of item (and any other toggle of one item by the
// user, such as an assistive technology's).
void toggleCheckByUser(TreeControl *tc, int item);

// The Space key: true when the control acted on it (the style is on),
// which includes leaving it to a type-ahead prefix being typed.
bool toggleChecksByKey(TreeControl *tc, WPARAM key);

#endif
