// The default comparison (lstrcmpA) without k log k calls of it: each text
// is mapped once to its sort key, the keys are sorted by their bytes, and
// lstrcmpA checks each neighbouring pair of the result, so that the order
// is exactly the one that sorting with lstrcmpA itself gives. UTF-16
// texts (sort.wide) take LCMapStringW and lstrcmpW in the same way.
#ifndef BRXTREE_DEFAULT_SORT_ORDER_H
#define BRXTREE_DEFAULT_SORT_ORDER_H

#include "items/sibling_sort.h"

// Puts sort.order (the old order on entry) into the stable order of
// lstrcmpA: within each run, by text and, among equal texts, by number.
void sortInDefaultOrder(const SiblingSort &sort);

// True when every run of sort.order is in that order.
bool inDefaultOrder(const SiblingSort &sort);

// Sorts the runs of sort.order by the texts' sort keys; false, with
// sort.order untouched, when the keys cannot be made (memory, mapping).
bool sortBySortKeys(const SiblingSort &sort);

// Sorts the runs of sort.order, in whatever arrangement, with lstrcmpA.
void sortWithLstrcmp(const SiblingSort &sort);

#endif
