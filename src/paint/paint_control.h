// The paint pipeline: WM_PAINT and WM_PRINT paint the title row and every
// visible row, each row composed off-screen and copied in one piece; the
// background is never erased separately.
#ifndef BRXTREE_PAINT_CONTROL_H
#define BRXTREE_PAINT_CONTROL_H

#include "frame/tree_control.h"

// WM_PAINT and WM_PRINT: a non-null dc is painted whole; null paints the
// window's update region between BeginPaint and EndPaint.
void paintMessage(TreeControl *tc, HDC dc);

// Paints into dc; with an update rectangle only the rows that meet it.
void paintControl(TreeControl *tc, HDC dc, const RECT *update);

// The focus rectangle of the caret item on its row (client coordinates).
void drawCaretFocus(const TreeControl *tc, HDC dc, RECT row);

#endif
