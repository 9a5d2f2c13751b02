// The two user-selection operations that the mouse, the keyboard and the
// auto-scroll timer share. Both move the anchor and the caret; the
// selection follows the window style's model, read at every call.
#ifndef BRXTREE_APPLY_SELECTION_H
#define BRXTREE_APPLY_SELECTION_H

#include "frame/tree_control.h"

// Moves the anchor (unless shift holds one) and the caret to item; in
// single-selection mode the selection follows the caret.
void ApplyCaretSelection(TreeControl *tc, int item, int shift);

// Multiple-selection mode only: selects (select 1) or deselects the item,
// or the range from the anchor with shift, keeping the other items with
// ctrl and clearing them without; moves the caret; then BRXN_SELCHANGE.
void ApplyMultipleSelection(TreeControl *tc, int item, int select, int shift, int ctrl);

#endif
