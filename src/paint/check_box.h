// The check box of a row under BRXTREE_EX_CHECKBOXES: its size and its
// drawing, each in one place, so that the size at the window's DPI and
// the themed look join there.
#ifndef BRXTREE_CHECK_BOX_H
#define BRXTREE_CHECK_BOX_H

#include "frame/tree_control.h"

// The side of the square box: the system's menu check mark size, as last
// measured.
int checkBoxSize(const TreeControl *tc);

// Measures the side again (with every change of the row layout).
void measureCheckBox(TreeControl *tc);

// Draws the box of an item in the given check state (BRXCHECK_) with its
// left edge at x, centred in the row that starts at rowTop; greyed when
// the item is not enabled. The looks are drawn once and copied.
void drawCheckBox(TreeControl *tc, HDC dc, int x, int rowTop, int state, int enabled);

// Deletes the kept looks.
void releaseCheckBoxImages(TreeControl *tc);

#endif
