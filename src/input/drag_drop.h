// Dragging the selected items: the control tracks the pointer, keeps the
// drag information record (BRXM_GETDRAGINFO) up to date, shows a drag
// cursor and tells the parent when the drag begins, at every move and at
// the drop. The parent does the moving or copying, may refuse the drag by
// clearing the selection at BRXN_BEGINDRAG and may store its own cursor
// in the record during a notification. EndMouseMode cancels.
#ifndef BRXTREE_DRAG_DROP_H
#define BRXTREE_DRAG_DROP_H

#include "frame/tree_control.h"

// A move to client (x, y) with the move's key flags while a drag is armed.
void trackDrag(TreeControl *tc, int x, int y, WPARAM keys);

// The release of the dragging button after the drag started; the caller
// ends the mouse mode afterwards. The capture is held during BRXN_DROP.
void dropDrag(TreeControl *tc);

#endif
