// Sorting a tree by one of its columns, the way an application asks the
// control to: the column becomes the text column for the time of the
// sort, and the children of every parent are sorted, each child with its
// whole subtree.
#ifndef BRXTREE_DEMO_SORTING_H
#define BRXTREE_DEMO_SORTING_H

#include "brxtree.hpp"

// An order of two texts: above 0 when first comes after second.
using TextOrder = int (*)(const char *first, const char *second);

// Sizes such as "12 KB" or "2.1 MB"; an empty size (a folder) comes first.
int compareSizes(const char *first, const char *second);

// Dates such as "12 May 09:14", oldest first; an empty date comes first.
int compareDates(const char *first, const char *second);

// Sorts the top-level items and the children of every item by their texts
// in column, in order (null: the control's own text order), or the other
// way when descending. The item that was selected stays selected. Returns
// false when the control refused a sort.
bool sortTreeByColumn(brxtree::Tree tree, int column, TextOrder order, bool descending = false);

#endif
