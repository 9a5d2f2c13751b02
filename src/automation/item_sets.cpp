#include "automation/item_sets.h"

#include <limits.h>

#include "frame/memory.h"
#include "items/item_array.h"
#include "items/navigation.h"

namespace {

// One parent's children, valid until the structure changes.
struct ItemSet {
    int parent;
    int end;             // the first index after the parent's subtree
    int *children;       // ascending indexes
    int count;
    int capacity;
    int lastFound;                // the position found last: a walk asks for it or the next
    unsigned long long builtAt;   // structureChanges when built
    bool built;
};

// Slot 0 holds the items without a parent, slot level + 1 a parent of
// that level.
const int SET_SLOTS = MAX_ITEM_LEVEL + 2;

int slotFor(const TreeControl *tc, int parent)
{
    return parent < 0 ? 0 : itemLevel(tc, parent) + 1;
}

}  // namespace

struct ItemSets {
    ItemSet slots[SET_SLOTS];
};

namespace {

ItemSets *setsOf(TreeControl *tc)
{
    if (!tc->automation.sets)
        tc->automation.sets = (ItemSets *)heapAllocZeroed(sizeof(ItemSets));
    return tc->automation.sets;
}

bool fresh(const TreeControl *tc, const ItemSet &set)
{
    return set.built && set.builtAt == tc->automation.structureChanges;
}

// Walks the parent's subtree: an item is a child when no item between the
// parent and it lies above its level. Calls child(index) for each and
// returns the first index after the subtree, or -1 when child refuses.
template <typename Child>
int walkChildren(const TreeControl *tc, int parent, Child child)
{
    int parentLevel = parent < 0 ? -1 : itemLevel(tc, parent);
    int lowest = INT_MAX;
    int j = parent + 1;
    for (; j < tc->itemCount; ++j) {
        int level = itemLevel(tc, j);
        if (level <= parentLevel)
            break;
        if (level <= lowest) {
            lowest = level;
            if (!child(j))
                return -1;
        }
    }
    return j;
}

ItemSet *buildSet(TreeControl *tc, ItemSets *sets, int parent)
{
    ItemSet &set = sets->slots[slotFor(tc, parent)];
    set.built = false;
    set.count = 0;
    int end = walkChildren(tc, parent, [&](int index) {
        if (set.count == set.capacity) {
            int capacity = set.capacity ? set.capacity * 2 : 16;
            int *children = (int *)heapResize(set.children, sizeof(int) * (size_t)capacity);
            if (!children)
                return false;
            set.children = children;
            set.capacity = capacity;
        }
        set.children[set.count++] = index;
        return true;
    });
    if (end < 0)
        return nullptr;
    set.parent = parent;
    set.end = end;
    set.builtAt = tc->automation.structureChanges;
    set.built = true;
    return &set;
}

// The kept list of the parent's children, built when it is stale; null
// without memory for it.
ItemSet *childrenOf(TreeControl *tc, int parent)
{
    ItemSets *sets = setsOf(tc);
    if (!sets)
        return nullptr;
    ItemSet &set = sets->slots[slotFor(tc, parent)];
    if (fresh(tc, set) && set.parent == parent)
        return &set;
    return buildSet(tc, sets, parent);
}

int positionIn(ItemSet &set, int index)
{
    for (int guess = set.lastFound; guess <= set.lastFound + 1; ++guess)
        if (guess >= 0 && guess < set.count && set.children[guess] == index)
            return set.lastFound = guess;
    int low = 0, high = set.count - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        if (set.children[middle] == index)
            return set.lastFound = middle;
        if (set.children[middle] < index)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

// The deepest kept ancestor list that holds the item; null when none does.
ItemSet *keptSetHolding(TreeControl *tc, int index)
{
    ItemSets *sets = tc->automation.sets;
    if (!sets)
        return nullptr;
    // An ancestor's subtree holds the item; the deepest one kept is the
    // parent when the item is among its children.
    for (int slot = itemLevel(tc, index); slot >= 0; --slot) {
        ItemSet &set = sets->slots[slot];
        if (fresh(tc, set) && set.parent < index && index < set.end)
            return positionIn(set, index) >= 0 ? &set : nullptr;
    }
    return nullptr;
}

}  // namespace

ItemPlace itemPlace(TreeControl *tc, int index)
{
    ItemSet *set = keptSetHolding(tc, index);
    int parent = set ? set->parent : findParent(tc, index);
    if (!set)
        set = childrenOf(tc, parent);
    if (set)
        return ItemPlace{parent, positionIn(*set, index), set->count};
    ItemPlace place = {parent, 0, 0};
    walkChildren(tc, parent, [&](int child) {
        if (child < index)
            ++place.position;
        ++place.count;
        return true;
    });
    return place;
}

int childCountOf(TreeControl *tc, int parent)
{
    if (ItemSet *set = childrenOf(tc, parent))
        return set->count;
    int count = 0;
    walkChildren(tc, parent, [&](int) {
        ++count;
        return true;
    });
    return count;
}

int childAt(TreeControl *tc, int parent, int position)
{
    if (position < 0)
        return -1;
    if (ItemSet *set = childrenOf(tc, parent))
        return position < set->count ? set->children[position] : -1;
    int found = -1, seen = 0;
    walkChildren(tc, parent, [&](int child) {
        if (seen++ == position)
            found = child;
        return found < 0;
    });
    return found;
}

void releaseItemSets(TreeControl *tc)
{
    ItemSets *sets = tc->automation.sets;
    if (!sets)
        return;
    for (ItemSet &set : sets->slots)
        heapFree(set.children);
    heapFree(sets);
    tc->automation.sets = nullptr;
}
