// Sorting a tree by one of its columns, the way an application asks the
// control to: the column becomes the text column for the time of the
// sort, and the children of every parent are sorted, each child with its
// whole subtree.
#ifndef BRXTREE_DEMO_SORTING_H
#define BRXTREE_DEMO_SORTING_H

#include "brxtree.h"

// Sizes such as "12 KB" or "2.1 MB"; an empty size (a folder) comes first.
LONG CALLBACK compareSizes(HWND tree, LPCSTR first, LPCSTR second);

// Dates such as "12 May 09:14", oldest first; an empty date comes first.
LONG CALLBACK compareDates(HWND tree, LPCSTR first, LPCSTR second);

// Sorts the top-level items and the children of every item by their texts
// in column, with compare (null: the control's own text order). The item
// that was selected stays selected. Returns false when the control
// refused a sort.
bool sortTreeByColumn(HWND tree, int column, TreeCompareProc compare);

#endif
