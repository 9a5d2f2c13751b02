// Where the items lie on the screen for assistive technology: locations
// and hit tests.
#ifndef BRXTREE_ACCESS_GEOMETRY_H
#define BRXTREE_ACCESS_GEOMETRY_H

#include "frame/tree_control.h"

// An item's row rectangle in screen coordinates: the rectangle of
// BRXM_GETITEMRECT for a row in view, the same row continued above or
// below the list area for a shown item scrolled out of view. False for an
// item that is not shown.
bool itemScreenRect(TreeControl *tc, int index, RECT *rect);

// The control's window rectangle in screen coordinates.
RECT controlScreenRect(const TreeControl *tc);

// Results of hitTestScreen besides an item index.
const int HIT_CONTROL = -1;   // the client area outside every item row
const int HIT_OUTSIDE = -2;   // outside the client area

int hitTestScreen(const TreeControl *tc, POINT screen);

#endif
