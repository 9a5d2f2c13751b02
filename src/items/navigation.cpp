/*
 * Answers questions about parents, siblings and children from the levels of a flat item array, in
 * which the descendants of an item follow it directly with higher levels. The searches for the
 * parent and the previous sibling go through lastItemBelowLevel and profit from its remembered
 * answer; the others scan item by item. The find functions read the level at index without
 * checking it, so the message functions at the end test the index first.
 */
#include "items/navigation.h"

#include "items/item_array.h"
#include "items/level_search.h"

int findParent(const TreeControl *tc, int index)
{
    int level = itemLevel(tc, index);
    // Nothing can lie below level 0, so the search is skipped.
    if (level == 0)
        return -1;
    return lastItemBelowLevel(tc, index, level);
}

int findTopLevelAncestor(const TreeControl *tc, int index)
{
    int level = itemLevel(tc, index);
    int result = -1;
    // Walks back to the nearest item of level 0. With levels 0, 1, 2 and index 2, item 1 is noted
    // first and item 0 then ends the search. An item at level 0 itself yields -1.
    for (int j = index - 1; j >= 0; --j) {
        int lj = itemLevel(tc, j);
        if (lj < level) {
            result = j;
            if (lj == 0)
                return j;
        }
    }
    return result;
}

int findPreviousSibling(const TreeControl *tc, int index)
{
    // The last item before it that is no deeper: a sibling, or the parent.
    int level = itemLevel(tc, index);
    // Searching below level + 1 accepts the item's own level too. With levels 0, 1, 2, 1 and index
    // 3, item 2 is passed and item 1 is found at the same level. From index 1 the search stops at
    // item 0, the parent, and the answer is -1.
    int found = lastItemBelowLevel(tc, index, level + 1);
    return found >= 0 && itemLevel(tc, found) == level ? found : -1;
}

int findNextSibling(const TreeControl *tc, int index)
{
    int level = itemLevel(tc, index);
    for (int j = index + 1; j < tc->itemCount; ++j) {
        int lj = itemLevel(tc, j);
        if (lj == level)
            return j;
        // A lower level ends the parent's subtree; a later item of the same level would belong to
        // another parent.
        if (lj < level)
            return -1;
    }
    return -1;
}

int findFirstSibling(const TreeControl *tc, int index)
{
    int level = itemLevel(tc, index);
    int result = -1;
    // The scan starts at the item itself, so an item without earlier siblings is its own first
    // sibling.
    for (int j = index; j >= 0; --j) {
        int lj = itemLevel(tc, j);
        if (lj == level)
            result = j;
        else if (lj < level)
            break;
    }
    return result;
}

int findLastSibling(const TreeControl *tc, int index)
{
    int level = itemLevel(tc, index);
    int result = -1;
    for (int j = index; j < tc->itemCount; ++j) {
        int lj = itemLevel(tc, j);
        if (lj == level)
            result = j;
        else if (lj < level)
            break;
    }
    return result;
}

int findFirstChild(const TreeControl *tc, int index)
{
    // The first child needs no search, because it directly follows its parent.
    return hasChildren(tc, index) ? index + 1 : -1;
}

int findLastDescendant(const TreeControl *tc, int index)
{
    int level = itemLevel(tc, index);
    int result = -1;
    // The subtree is one unbroken run of deeper items, so the last one before the run ends is the
    // answer.
    for (int j = index + 1; j < tc->itemCount && itemLevel(tc, j) > level; ++j)
        result = j;
    return result;
}

int countChildren(const TreeControl *tc, int index, bool allLevels)
{
    int level = itemLevel(tc, index);
    int count = 0;
    for (int j = index + 1; j < tc->itemCount; ++j) {
        int lj = itemLevel(tc, j);
        if (lj <= level)
            break;
        // With levels 0, 1, 2, 1, item 0 has two direct children and three descendants.
        if (allLevels || lj - level == 1)
            ++count;
    }
    return count;
}

int findFollowingAtLevels(const TreeControl *tc, int index, int low, int high)
{
    for (int j = index + 1; j < tc->itemCount; ++j) {
        int lj = itemLevel(tc, j);
        // An item below low ends the search, while items deeper than high are passed over.
        if (lj < low)
            return -1;
        if (lj <= high)
            return j;
    }
    return -1;
}

LRESULT getParentMessage(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? findParent(tc, index) : -1;
}

LRESULT getRootMessage(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? findTopLevelAncestor(tc, index) : -1;
}

LRESULT getSiblingMessage(const TreeControl *tc, int index, LPARAM relation)
{
    if (!validIndex(tc, index))
        return -1;
    switch (relation) {
    case BRXSIBLING_FIRST:    return findFirstSibling(tc, index);
    case BRXSIBLING_LAST:     return findLastSibling(tc, index);
    case BRXSIBLING_PREVIOUS: return findPreviousSibling(tc, index);
    case BRXSIBLING_NEXT:     return findNextSibling(tc, index);
    default:                  return -1;
    }
}

LRESULT getChildCountMessage(const TreeControl *tc, int index, LPARAM allLevels)
{
    return validIndex(tc, index) ? countChildren(tc, index, allLevels != 0) : -1;
}

LRESULT getChildMessage(const TreeControl *tc, int index, LPARAM relation)
{
    if (!validIndex(tc, index))
        return -1;
    switch (relation) {
    case BRXCHILD_FIRST:          return findFirstChild(tc, index);
    case BRXCHILD_LASTDESCENDANT: return findLastDescendant(tc, index);
    default:                      return -1;
    }
}
