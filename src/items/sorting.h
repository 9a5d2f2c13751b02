// Sorting the children of one item, or the top-level items, with their
// subtrees, by the texts of column textColumn.
#ifndef BRXTREE_SORTING_H
#define BRXTREE_SORTING_H

#include "frame/tree_control.h"

// compare is a TreeCompareProcW in a wide control; null sorts by the
// default comparison of the control's encoding.
int sortChildren(TreeControl *tc, int parent, TreeCompareProc compare);

#endif
