// The sort mark: the column whose title shows an up or down arrow for the
// order the application sorted by. The control never sorts by it itself.
#ifndef BRXTREE_SORT_MARK_H
#define BRXTREE_SORT_MARK_H

#include "frame/tree_control.h"

// BRXM_SETSORTMARK: column -1 or BRXSORTMARK_NONE remove the mark. 0 and
// nothing changed for a column that does not exist or an unknown
// direction; else 1.
int setSortMark(TreeControl *tc, int column, LPARAM direction);

// BRXM_GETSORTMARK: MAKELONG(column, direction), column -1 for none.
LRESULT getSortMark(const TreeControl *tc);

// No title carries the mark (creation, and columns replaced).
void clearSortMark(TreeControl *tc);

#endif
