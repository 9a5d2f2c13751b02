// The mouse's use of the selection operations while a button is held:
// selection tracking at every move, and the selection settled at the
// release of a press on an already selected item.
#ifndef BRXTREE_MOUSE_SELECTION_H
#define BRXTREE_MOUSE_SELECTION_H

#include "frame/tree_control.h"

// Selects from the anchor to the item under client y (the item after the
// last fully visible row, or the top item, while the pointer is outside
// the fully visible rows, where the auto-scroll timer runs).
void trackSelection(TreeControl *tc, int y, WPARAM keys);

// The release of a press on a selected item that did not turn into a
// drag: without Ctrl only the item (or the anchor range with Shift) stays
// selected, with Ctrl it is deselected.
void applyDeferredSelection(TreeControl *tc, WPARAM keys);

#endif
