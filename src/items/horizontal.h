// The horizontal extent of the content and the horizontal scroll position.
#ifndef BRXTREE_HORIZONTAL_H
#define BRXTREE_HORIZONTAL_H

#include "frame/tree_control.h"

void setHorizontalExtent(TreeControl *tc, int extent);
void setHorizontalPos(TreeControl *tc, int position);
void calcHorizontalExtent(TreeControl *tc);

#endif
