// Calls out of the control and calls into it: a message the control sends
// or hands to default processing, a callback of the application, an event
// for assistive technology, a change of focus or capture, and every
// message or client call that reaches the control. Only then can
// application code run and place a child window on the control, so what
// the control learnt of its children holds until the next one.
#ifndef BRXTREE_CALLOUTS_H
#define BRXTREE_CALLOUTS_H

#include <windows.h>

void noteCallout();

// Changes with every call noted, on any thread.
LONG calloutsNoted();

// Takes the mouse capture; the window that loses it hears of it.
inline void takeCapture(HWND hwnd)
{
    SetCapture(hwnd);
    noteCallout();
}

#endif
