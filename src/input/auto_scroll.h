// The auto-scroll timers that keep a mouse operation going while the
// pointer is held outside the rows: the vertical one (selection and drag
// tracking) moves the caret one shown item per tick, the horizontal one
// (column resize) scrolls by an eighth of the client width per tick. At
// most one runs; both use timer identifier 1 and the shortest interval.
#ifndef BRXTREE_AUTO_SCROLL_H
#define BRXTREE_AUTO_SCROLL_H

#include "frame/tree_control.h"

// Set the direction, then start the timer unless one runs already.
void startVerticalAutoScroll(TreeControl *tc, int down);
void startHorizontalAutoScroll(TreeControl *tc, int left);

// Stops the running timer, if any.
void stopAutoScroll(TreeControl *tc);

// One step of each timer.
void verticalAutoScrollTick(TreeControl *tc);
void horizontalAutoScrollTick(TreeControl *tc);

// WM_TIMER (the tooltip's delay, input/info_tips.h, and the second click
// that opens the label editor, input/label_edit_click.h, included): the timer
// callbacks hand their ticks to the window procedure
// (wParam the timer identifier, lParam the callback), so that a tick runs
// inside the window's message bookkeeping and its record outlives a
// parent that destroys the control during one of the tick's notifications.
void onTimer(TreeControl *tc, WPARAM timerId, LPARAM callback);

#endif
