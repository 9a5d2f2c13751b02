// The check box of a row under BRXTREE_EX_CHECKBOXES: its size and its
// drawing, each in one place, so that the size at the window's DPI and
// the themed look join there.
#ifndef BRXTREE_CHECK_BOX_H
#define BRXTREE_CHECK_BOX_H

#include "frame/tree_control.h"

// The side of the square box: the system's menu check mark size at the
// window's DPI, as last measured.
int checkBoxSize(const TreeControl *tc);

// Measures the side again (with every change of the row layout, and so at
// a DPI change); looks kept at another side are dropped.
void measureCheckBox(TreeControl *tc);

// The box is drawn with the BUTTON theme's BP_CHECKBOX part while the
// control holds that handle (paint/themes.h), else as the system's classic
// frame control.
inline bool themedCheckBoxes(const TreeControl *tc)
{
    return tc->themes.button != nullptr;
}

// The pointer is over the item's box (hot tracking of the themed parts).
bool checkBoxHot(const TreeControl *tc, int index);

// Draws the box of an item in the given check state (BRXCHECK_) with its
// left edge at x, centred in the row that starts at rowTop; greyed when
// the item is not enabled, hot (themed only) under the pointer. The looks
// are drawn once and copied.
void drawCheckBox(TreeControl *tc, HDC dc, int x, int rowTop, int state, int enabled, bool hot = false);

// Drops the kept looks when a system colour they were drawn in changed;
// once before each paint.
void dropStaleCheckBoxImages(TreeControl *tc);

// Deletes the kept looks (also whenever the theme handles are opened or
// closed, since themed looks belong to their handle).
void releaseCheckBoxImages(TreeControl *tc);

#endif
