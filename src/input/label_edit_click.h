// The user's ways of opening the label editor under BRXTREE_EX_EDITLABELS:
// F2 on the caret item, and a second click on the caret item's text that
// is no double click. The second click opens the editor once the
// double-click time has passed after it, unless another press came
// meanwhile, so that the first half of a double click opens nothing.
#ifndef BRXTREE_LABEL_EDIT_CLICK_H
#define BRXTREE_LABEL_EDIT_CLICK_H

#include "frame/tree_control.h"
#include "input/hit_test.h"
#include "input/mouse.h"

// Every press of a mouse button, before it acts: true when it is a second
// click that may open the editor on item. hadFocus: the control had the
// focus before the press.
bool pressMayOpenEditor(TreeControl *tc, MouseButton button, int isDouble, WPARAM keys, bool hadFocus, int item,
                        RowRegion region);

// After the press acted: the editor opens on the cell once the
// double-click time has passed, if the item is still the caret item then.
void awaitSecondClickEnd(TreeControl *tc, int item, int column);

// Stops a second click from opening the editor.
void cancelSecondClick(TreeControl *tc);

// WM_TIMER: true for the second click's timer, which it handled.
bool onSecondClickTimer(TreeControl *tc, WPARAM timerId, LPARAM callback);

// F2: true when the control acted on it (the style is on).
bool editLabelByKey(TreeControl *tc, WPARAM key);

#endif
