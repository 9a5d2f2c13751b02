// The mouse wheel: WM_MOUSEWHEEL scrolls the rows as that many scroll-bar
// line (or page) scrolls would, Shift+wheel and WM_MOUSEHWHEEL scroll
// horizontally; small deltas add up. A wheel the control cannot use goes to
// default processing, which hands it to the parent.
#ifndef BRXTREE_MOUSE_WHEEL_H
#define BRXTREE_MOUSE_WHEEL_H

#include "frame/tree_control.h"

// WM_MOUSEWHEEL and WM_MOUSEHWHEEL (message tells which).
LRESULT onMouseWheel(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam);

#endif
