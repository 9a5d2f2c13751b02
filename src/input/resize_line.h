// The feedback line of a column resize: a dotted vertical line across the
// whole client height (title row and rows), drawn as a focus rectangle on a
// window device context. The drawing is an XOR, so drawing the same
// rectangle again erases it; resizeLineRect holds the line on screen, and
// is empty when none is.
#ifndef BRXTREE_RESIZE_LINE_H
#define BRXTREE_RESIZE_LINE_H

#include "frame/tree_control.h"

// Erases the line on screen, if any, and draws it at client x.
void moveResizeLine(TreeControl *tc, int x);

// Erases the line on screen, if any.
void eraseResizeLine(TreeControl *tc);

#endif
