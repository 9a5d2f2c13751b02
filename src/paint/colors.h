// The control's colours and background brush, taken before every paint
// from the system colours and the parent's WM_CTLCOLORLISTBOX answer.
#ifndef BRXTREE_COLORS_H
#define BRXTREE_COLORS_H

#include "frame/tree_control.h"

// 1: colours unchanged, go on painting. 0: colours changed during a
// paint (dc given); the whole window was invalidated and this paint stops.
int refreshColors(TreeControl *tc, HDC dc);

// The colours in use are not the defaults: the parent chose its own.
bool parentColorsInUse(const TreeControl *tc);

// Deletes backBrush unless it is borrowed from the parent, and clears it.
void releaseBackBrush(TreeControl *tc);

#endif
