// Dragging the separator at a column's right edge in the title row: the
// press takes the capture, the moves draw the feedback line and scroll
// horizontally while the pointer is beside the window, and the release
// moves the column's right edge to the release position.
#ifndef BRXTREE_COLUMN_RESIZE_H
#define BRXTREE_COLUMN_RESIZE_H

#include "frame/tree_control.h"

void beginColumnResize(TreeControl *tc, int column);

// A move to client x.
void trackColumnResize(TreeControl *tc, int x);

// The release at client x; the caller ends the mouse mode afterwards.
void releaseColumnResize(TreeControl *tc, int x);

#endif
