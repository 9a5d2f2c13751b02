/*
 * Keeps the item indexes that running operations hold in step with the item array. Each HeldIndex
 * links itself into the control's list when made and unlinks itself when destroyed; in between,
 * the shift and drop functions walk that list and adjust index and gone. A sort adjusts nothing
 * here, so findHeldItem looks the record up again.
 */
#include "items/held_index.h"

#include "frame/notify.h"

HeldIndex::HeldIndex(TreeControl *tc, int heldIndex, WhenGone whenGone)
    : index(heldIndex), gone(false), rule(whenGone), owner(tc), next(tc->heldIndexes)
{
    tc->heldIndexes = this;
}

// Held indexes live on the stack of the operations that hold them, so they
// go in the reverse order of their making; the walk serves any order.
HeldIndex::~HeldIndex()
{
    HeldIndex **link = &owner->heldIndexes;
    while (*link && *link != this)
        link = &(*link)->next;
    if (*link)
        *link = next;
}

void shiftHeldIndexesForInsertion(TreeControl *tc, int index)
{
    for (HeldIndex *held = tc->heldIndexes; held; held = held->next)
        if (held->index >= index)
            ++held->index;
}

void shiftHeldIndexesForRemoval(TreeControl *tc, int index)
{
    for (HeldIndex *held = tc->heldIndexes; held; held = held->next) {
        // Removing item 5 turns a held 7 into 6 and leaves a held 3; a held 5 becomes 4 or stays
        // 5, by its rule.
        if (held->index == index) {
            held->gone = true;
            if (held->rule == WhenGone::PREVIOUS_ITEM)
                --held->index;
        } else if (held->index > index) {
            --held->index;
        }
    }
}

void dropHeldIndexes(TreeControl *tc)
{
    for (HeldIndex *held = tc->heldIndexes; held; held = held->next) {
        held->gone = true;
        held->index = held->rule == WhenGone::PREVIOUS_ITEM ? -1 : 0;
    }
}

bool findHeldItem(const TreeControl *tc, HeldIndex *held, const TreeItem *item)
{
    // Must come first: a freed record's memory is used again, so a new item can have the same
    // address.
    if (held->gone)
        return false;
    if (validIndex(tc, held->index) && tc->items[held->index] == item)
        return true;
    for (int i = 0; i < tc->itemCount; ++i) {
        if (tc->items[i] == item) {
            held->index = i;
            return true;
        }
    }
    return false;
}

bool endChildKeeping(TreeControl *tc, int *index)
{
    HeldIndex held(tc, *index);
    endChildBeforeChange(tc);
    *index = held.index;
    return !held.gone;
}
