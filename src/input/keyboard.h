// The keyboard interface: caret movement with selection in shown
// positions, Enter, Escape and the keypad '+' and '-', the tree keys of
// BRXTREE_EX_TREEKEYS, the WM_VKEYTOITEM hand-off to the parent, and the
// dialog code.
#ifndef BRXTREE_KEYBOARD_H
#define BRXTREE_KEYBOARD_H

#include "frame/tree_control.h"

void onKeyDown(TreeControl *tc, WPARAM key);

// WM_GETDLGCODE; message is the MSG being dispatched, or null.
LRESULT onGetDlgCode(const TreeControl *tc, const MSG *message);

// Offers a key (WM_VKEYTOITEM) or a character (WM_CHARTOITEM) to the
// parent under BRXTREESTYLE_WANTKEYBOARDINPUT, with code in the low word
// and the caret's in the high word. False when the control must not act
// (-2, or an answer that is no item); an item answer is stored in *index.
bool offerToParent(TreeControl *tc, UINT message, WORD code, int *index);

// Whether a move reads Shift and Ctrl: the arrow keys do; a typed
// character, for which Shift gives capitals, moves as a plain key.
enum class KeyMove { WITH_HELD_KEYS, PLAIN };

// Moves the caret to a shown item as a movement key moves it there: the
// caret alone during a drag, else the anchor and the selection as the
// selection style (and Shift and Ctrl) say, with the same notifications.
// An item without a row is not reached.
void moveCaretToItem(TreeControl *tc, int item, KeyMove how = KeyMove::WITH_HELD_KEYS);

#endif
