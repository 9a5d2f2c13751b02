// Sorting the children of one item, or the top-level items, with their
// subtrees, by the texts of column textColumn.
#ifndef BRXTREE_SORTING_H
#define BRXTREE_SORTING_H

#include "frame/tree_control.h"

int sortChildren(TreeControl *tc, int parent, TreeCompareProc compare);

LONG CALLBACK defaultCompare(HWND hwnd, LPCSTR first, LPCSTR second);

#endif
