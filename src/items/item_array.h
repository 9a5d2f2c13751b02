// The item array: the two primitives that put an item record in and take
// one out, and the tree terms that every part of the control uses.
#ifndef BRXTREE_ITEM_ARRAY_H
#define BRXTREE_ITEM_ARRAY_H

#include "frame/tree_control.h"

// Inserts a copy of the template's level, flags and bitmaps at index
// (0..itemCount) with text in column 0 and the data word. Returns the
// index, or -1 with nothing changed.
int  insertItemRecord(TreeControl *tc, const TreeItem &templ, int index, const char *text, LPARAM data);

// The memory of one insertion, taken before anything changes: the record
// with a text slot for every column, its text in column 0, and a free slot
// of the array. False with nothing taken.
struct ItemReservation {
    TreeItem *item = nullptr;
    int columns = 0;
    const char *text = nullptr;    // the caller's, to copy again
    unsigned long releases = 0;    // of the item memory the blocks are in
};
bool reserveItem(TreeControl *tc, const char *text, ItemReservation *reservation);
void releaseItemReservation(TreeControl *tc, ItemReservation *reservation);

// The insertion of insertItemRecord after its endChildBeforeChange, with
// the memory reserved; the reservation is used up or released either way.
int insertReservedItem(TreeControl *tc, const TreeItem &templ, int index, ItemReservation *reservation, LPARAM data);

// Removes the item at index (0..itemCount-1) with its texts. False when
// the parent deleted the item itself while it was asked to end its child
// windows.
bool removeItemRecord(TreeControl *tc, int index);

// Frees every item, every text and the array; the counters are the caller's.
void freeAllItems(TreeControl *tc);

// The stored item indexes of a control whose items are all gone: top and
// caret 0, the others none.
void forgetItemIndexes(TreeControl *tc);

// Writes count item pointers, a new order of the items at first..first+count-1,
// over that stretch of the array: the one place where items change places
// without being inserted or removed.
void storeItemOrder(TreeControl *tc, int first, TreeItem *const *ordered, int count);

// Shown positions: shownPosition, itemAtShownPosition and the nearest
// shown items.
#include "items/row_positions.h"

inline int itemLevel(const TreeControl *tc, int index)
{
    return tc->items[index]->level;
}

inline bool isShown(const TreeControl *tc, int index)
{
    return (tc->items[index]->flags & ITEM_SHOWN) != 0;
}

inline bool isSelected(const TreeControl *tc, int index)
{
    return (tc->items[index]->flags & ITEM_SELECTED) != 0;
}

// The item is not the last one and the next item lies deeper.
inline bool hasChildren(const TreeControl *tc, int index)
{
    return index < tc->itemCount - 1 && itemLevel(tc, index + 1) > itemLevel(tc, index);
}

// Shown, with children, and its first child shown.
inline bool isExpanded(const TreeControl *tc, int index)
{
    return isShown(tc, index) && hasChildren(tc, index) && isShown(tc, index + 1);
}

#endif
