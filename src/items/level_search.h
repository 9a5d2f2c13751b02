// The last item before an index whose level lies below a given level: an
// item's parent, the item a level change will put an item under, and the
// first row whose tree lines a level change touches.
//
// Walking back item by item costs the number of siblings in between, so
// appending children to one parent would cost the square of their number.
// The control remembers one answer: an item, the last item before it with
// a lower level, and that every item in between lies at least as deep as
// the item itself. A search that passes the item, or starts from it,
// jumps over those items.
// Any change of the levels or the order of the items at or before the
// remembered item forgets it; appending after it does not.
#ifndef BRXTREE_LEVEL_SEARCH_H
#define BRXTREE_LEVEL_SEARCH_H

struct TreeControl;

struct LevelSearchMemo {
    int childPlusOne;   // the remembered item + 1; 0 when none
    int parent;         // the last item before it with a lower level, or -1
};

// The last item before index with a level below level; -1 when none.
int lastItemBelowLevel(const TreeControl *tc, int index, int level);

// Remembers that parent is the last item before child with a level below
// child's (-1: none).
void rememberParent(TreeControl *tc, int child, int parent);

// The items from index on changed: inserted, removed, moved or given
// another level.
void levelsChangedFrom(TreeControl *tc, int index);

#endif
