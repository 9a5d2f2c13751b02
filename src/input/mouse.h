// The mouse front end: presses, releases and moves of the three buttons.
// One button at a time is tracked (the latch dragInfo.mouseButtonState);
// every tracking mode holds the capture and ends in EndMouseMode.
#ifndef BRXTREE_MOUSE_H
#define BRXTREE_MOUSE_H

#include "frame/tree_control.h"

enum MouseButton { BUTTON_LEFT = 1, BUTTON_MIDDLE = 2, BUTTON_RIGHT = 3 };

// WM_xBUTTONDOWN (isDouble 0) and WM_xBUTTONDBLCLK (isDouble 1).
void onButtonDown(TreeControl *tc, MouseButton button, int isDouble, WPARAM keys, LPARAM position);

// WM_xBUTTONUP: handled only for the latched button.
void onButtonUp(TreeControl *tc, MouseButton button, WPARAM keys, LPARAM position);

// WM_MOUSEMOVE: reaches the tracking modes only while the control holds
// the capture; without it, the hot parts of the visual styles.
void onMouseMove(TreeControl *tc, WPARAM keys, LPARAM position);

// WM_MOUSELEAVE: the tooltip of a cut text and the hot parts go.
void onMouseLeave(TreeControl *tc);

// WM_SETCURSOR: sets the cursor for the pointer's position, whatever the
// hit-test code; 1 when it set the resize cursor.
LRESULT onSetCursor(TreeControl *tc);

#endif
