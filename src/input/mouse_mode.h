// The one routine that ends every mouse tracking mode.
#ifndef BRXTREE_MOUSE_MODE_H
#define BRXTREE_MOUSE_MODE_H

#include "frame/tree_control.h"

// Releases the capture, stops the auto-scroll timer, restores a pressed
// title, releases a held button, erases the column-resize line, cancels a
// drag (BRXN_DRAGCANCEL when it had started) and clears the button latch.
void EndMouseMode(TreeControl *tc);

// WM_CAPTURECHANGED: another window took the capture (a pop-up menu, a
// drag in another control), which ends the mouse mode as WM_CANCELMODE
// does. The control's own release and capture are no loss.
void onCaptureChanged(TreeControl *tc, HWND gainingCapture);

#endif
