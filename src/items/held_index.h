// Item indexes that an operation keeps while the parent may change the
// items: while it handles a notification, or while it is asked to end its
// child windows. The item array moves a held index with its item, as it
// moves the stored indexes, so that the operation goes on with the item it
// meant and not with whatever now sits at the old index.
#ifndef BRXTREE_HELD_INDEX_H
#define BRXTREE_HELD_INDEX_H

#include "frame/tree_control.h"

// Where a held index goes when its item is deleted.
enum class WhenGone {
    PREVIOUS_ITEM,   // to the item before it (-1 at the front), as the caret
    NEXT_ITEM,       // stays, naming the item that followed
};

class HeldIndex {
public:
    HeldIndex(TreeControl *tc, int index, WhenGone rule = WhenGone::PREVIOUS_ITEM);
    ~HeldIndex();
    HeldIndex(const HeldIndex &) = delete;
    HeldIndex &operator=(const HeldIndex &) = delete;

    // The item's index now; once the item is gone, as the rule says (after
    // every item was freed: -1 and 0).
    int index;
    // The item was deleted, or every item was.
    bool gone;

private:
    friend void shiftHeldIndexesForInsertion(TreeControl *tc, int index);
    friend void shiftHeldIndexesForRemoval(TreeControl *tc, int index);
    friend void dropHeldIndexes(TreeControl *tc);

    WhenGone rule;
    TreeControl *owner;
    HeldIndex *next;
};

// Called by the item array: an item was inserted at index (of a control
// that held items before), the item at index was removed, every item was
// freed.
void shiftHeldIndexesForInsertion(TreeControl *tc, int index);
void shiftHeldIndexesForRemoval(TreeControl *tc, int index);
void dropHeldIndexes(TreeControl *tc);

// Runs endChildBeforeChange while holding *index: false when the parent
// deleted the item meanwhile, else *index names the item again.
bool endChildKeeping(TreeControl *tc, int *index);

// After a notification: whether the held item, whose record is item, is
// still there, its index found again when a sort moved it (sorting keeps
// every record but does not move held indexes).
bool findHeldItem(const TreeControl *tc, HeldIndex *held, const TreeItem *item);

#endif
