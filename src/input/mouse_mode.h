// The one routine that ends every mouse tracking mode.
#ifndef BRXTREE_MOUSE_MODE_H
#define BRXTREE_MOUSE_MODE_H

#include "frame/tree_control.h"

// Releases the capture, stops the auto-scroll timer, restores a pressed
// title, releases a held button, erases the column-resize line, cancels a
// drag (BRXN_DRAGCANCEL when it had started) and clears the button latch.
void EndMouseMode(TreeControl *tc);

#endif
