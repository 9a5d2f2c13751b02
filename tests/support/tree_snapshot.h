// A readable picture of everything a failed or refused operation must
// leave as it was: counters, stored indexes, the item array and every
// item with its texts, the columns with their titles, and the number of
// live memory blocks. Two snapshots compare as strings, so a difference
// shows line by line in the failure message.
#ifndef BRXTREE_TEST_TREE_SNAPSHOT_H
#define BRXTREE_TEST_TREE_SNAPSHOT_H

#include <string>

#include "frame/tree_control.h"

std::string treeSnapshot(const TreeControl *tc);

// True when every stored index points at an item or a column (or is -1
// where that is allowed), the counters match the items, and in
// single-selection mode at most the item curSel carries the selected bit. Describes the first
// broken rule in *problem.
bool indexesConsistent(const TreeControl *tc, std::string *problem);

#endif
