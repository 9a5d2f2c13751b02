// Where an item stands among its siblings, as UI Automation clients read
// it: its parent (BRXM_GETPARENT), its position among the parent's
// children and their number, and the children in order.
//
// Finding these by walking the items costs the parent's whole subtree,
// and a client reads them for every item. The control keeps the children
// of the parents read last, one parent per level (a client that walks the
// tree goes down one path of ancestors, one at each level), and finds an
// item's place there by a binary search. Any change of the items' order or
// levels makes every kept list stale (automation/structure_changes.h);
// the next read builds the one it needs again. Without memory for a list the walk answers.
#ifndef BRXTREE_ITEM_SETS_H
#define BRXTREE_ITEM_SETS_H

#include "frame/tree_control.h"

struct ItemPlace {
    int parent;      // -1: the item has no parent
    int position;    // 0-based, among the parent's children
    int count;       // the parent's children
};

// The place of the item at index (a valid index).
ItemPlace itemPlace(TreeControl *tc, int index);

// The number of children of parent (-1: the items without a parent), and
// the child at a 0-based position (-1 outside them).
int childCountOf(TreeControl *tc, int parent);
int childAt(TreeControl *tc, int parent, int position);

// Frees the kept lists.
void releaseItemSets(TreeControl *tc);

#endif
