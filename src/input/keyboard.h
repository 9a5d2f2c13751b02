// The keyboard interface: caret movement with selection in shown
// positions, Enter, Escape and the keypad '+' and '-', the WM_VKEYTOITEM
// hand-off to the parent, and the dialog code.
#ifndef BRXTREE_KEYBOARD_H
#define BRXTREE_KEYBOARD_H

#include "frame/tree_control.h"

void onKeyDown(TreeControl *tc, WPARAM key);

// WM_GETDLGCODE; message is the MSG being dispatched, or null.
LRESULT onGetDlgCode(const TreeControl *tc, const MSG *message);

#endif
