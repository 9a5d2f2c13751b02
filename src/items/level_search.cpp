#include "items/level_search.h"

#include "automation/structure_changes.h"
#include "frame/tree_control.h"
#include "items/item_array.h"

int lastItemBelowLevel(const TreeControl *tc, int index, int level)
{
    if (level <= 0)
        return -1;
    const LevelSearchMemo &memo = tc->levelSearch;
    int child = memo.childPlusOne - 1;
    int j = index - 1;
    // A search from the remembered item itself, for a level no deeper than
    // its own, starts at its parent.
    if (index == child && level <= itemLevel(tc, child))
        j = memo.parent;
    for (; j >= 0; --j) {
        int found = itemLevel(tc, j);
        if (found < level)
            return j;
        // Everything between the remembered item and its parent lies at
        // least as deep as the item, so no lower than level either.
        if (j == child)
            j = memo.parent + 1;
    }
    return -1;
}

void rememberParent(TreeControl *tc, int child, int parent)
{
    tc->levelSearch.childPlusOne = child + 1;
    tc->levelSearch.parent = parent;
}

void levelsChangedFrom(TreeControl *tc, int index)
{
    automationStructureChanged(tc);
    if (index < tc->levelSearch.childPlusOne)
        tc->levelSearch.childPlusOne = 0;
}
