// The one call that every change of the items' order or levels makes
// (the item array's insertions, deletions and moves, and level changes):
// elements find their items again, and the kept sibling lists are stale.
#ifndef BRXTREE_STRUCTURE_CHANGES_H
#define BRXTREE_STRUCTURE_CHANGES_H

#include "frame/tree_control.h"

inline void automationStructureChanged(TreeControl *tc)
{
    ++tc->automation.structureChanges;
}

#endif
