#include "items/item_array.h"

#include <string.h>

#include "automation/item_ids.h"
#include "automation/item_sets.h"
#include "frame/memory.h"
#include "frame/notify.h"
#include "items/held_index.h"

namespace {

void freeItemRecord(TreeControl *tc, TreeItem *item)
{
    automationRecordFreed(tc, item);
    for (int c = 0; c < tc->columnCount; ++c)
        itemTextFree(tc, item->texts[c]);
    itemBlockFree(tc, item, treeItemSize(tc->columnCount));
}

// Slots the array grows by and keeps spare: a fixed step, or an eighth of
// the items in a long list, so that growing to n items copies the array
// O(n) times in all rather than once every fixed step.
int arrayStep(int itemCount)
{
    return itemCount / 8 > ITEM_ARRAY_STEP ? itemCount / 8 : ITEM_ARRAY_STEP;
}

// One free slot at the end of the array, growing it by a step.
bool reserveSlot(TreeControl *tc)
{
    if (!tc->items) {
        TreeItem **array = (TreeItem **)heapAlloc(sizeof(TreeItem *) * ITEM_ARRAY_STEP);
        if (!array)
            return false;
        tc->items = array;
        tc->spareSlots = ITEM_ARRAY_STEP;
        return true;
    }
    if (tc->spareSlots > 0)
        return true;
    int step = arrayStep(tc->itemCount);
    size_t bytes;
    if (!memoryArrayBytes((size_t)tc->itemCount + (size_t)step, sizeof(TreeItem *), 0, &bytes))
        return false;
    TreeItem **array = (TreeItem **)heapResize(tc->items, bytes);
    if (!array)
        return false;
    tc->items = array;
    tc->spareSlots = step;
    return true;
}

// An index that names its item or -1 (none): it follows the item and
// becomes -1 when the item goes.
template <typename Index>
void followInsertion(Index *stored, int index)
{
    if (*stored >= index)
        ++*stored;
}

template <typename Index>
void followRemoval(Index *stored, int index)
{
    if (*stored == index)
        *stored = -1;
    else if (*stored > index)
        --*stored;
}

// The drag record's target follows its item while a press is tracked; once
// the press is over, and while the parent handles the drop, the record
// keeps the last move's values.
LONG *trackedDragTarget(TreeControl *tc)
{
    if (tc->dragInfo.mouseButtonState == 0 || tc->dropping)
        return nullptr;
    return &tc->dragInfo.dragTargetItem;
}

// The stored indexes before an item is inserted at index.
void shiftIndexesForInsertion(TreeControl *tc, int index)
{
    followInsertion(&tc->curSel, index);
    followInsertion(&tc->anchorIndex, index);
    followInsertion(&tc->downItem, index);
    followInsertion(&tc->pressedButtonItem, index);
    followInsertion(&tc->labelEdit.item, index);
    followInsertion(&tc->labelEdit.clickItem, index);
    followInsertion(&tc->hot.item, index);
    if (LONG *target = trackedDragTarget(tc))
        followInsertion(target, index);
    // In an empty control the caret stays 0 and so names the new item.
    if (tc->itemCount > 0) {
        if (tc->caretIndex >= index)
            ++tc->caretIndex;
        shiftHeldIndexesForInsertion(tc, index);
    }
}

// The stored indexes before the item at index is removed.
void shiftIndexesForRemoval(TreeControl *tc, int index)
{
    if (tc->topIndex >= tc->itemCount - 1 && tc->topIndex > 0)
        --tc->topIndex;
    followRemoval(&tc->curSel, index);
    followRemoval(&tc->anchorIndex, index);
    followRemoval(&tc->downItem, index);
    followRemoval(&tc->pressedButtonItem, index);
    followRemoval(&tc->labelEdit.item, index);
    followRemoval(&tc->labelEdit.clickItem, index);
    followRemoval(&tc->hot.item, index);
    if (LONG *target = trackedDragTarget(tc))
        followRemoval(target, index);
    // A caret on the removed item moves to the item before it.
    if (tc->caretIndex >= index && tc->caretIndex > 0)
        --tc->caretIndex;
    shiftHeldIndexesForRemoval(tc, index);
}

// The array and the item memory taken for an insertion that did not
// happen go again: a control without items keeps neither.
void dropEmptyArray(TreeControl *tc)
{
    if (tc->itemCount != 0)
        return;
    itemMemoryRelease(tc);
    if (tc->items) {
        heapFree(tc->items);
        tc->items = nullptr;
        tc->spareSlots = 0;
    }
}

// An index of the label editor that follows its item when a stretch of
// items takes a new order.
void followNewOrder(const TreeControl *tc, int *stored, int first, TreeItem *const *ordered, int count)
{
    if (*stored < first || *stored >= first + count)
        return;
    const TreeItem *item = tc->items[*stored];
    for (int k = 0; k < count; ++k) {
        if (ordered[k] == item) {
            *stored = first + k;
            return;
        }
    }
}

bool roomForOneMore(TreeControl *tc)
{
    return !(tc->win16Indexes && tc->itemCount >= WIN16_ITEM_LIMIT) && reserveSlot(tc);
}

}  // namespace

void forgetItemIndexes(TreeControl *tc)
{
    tc->topIndex = 0;
    tc->curSel = -1;
    tc->anchorIndex = -1;
    tc->caretIndex = 0;
    tc->downItem = -1;
    tc->pressedButtonItem = -1;
    tc->labelEdit.item = -1;
    tc->labelEdit.clickItem = -1;
    tc->hot.item = -1;
    if (LONG *target = trackedDragTarget(tc))
        *target = -1;
    dropHeldIndexes(tc);
}

bool reserveItem(TreeControl *tc, const char *text, ItemReservation *reservation)
{
    reservation->text = text;
    reservation->releases = tc->itemMemory.releases;
    reservation->columns = tc->columnCount;
    reservation->item = (TreeItem *)itemBlockAllocZeroed(tc, treeItemSize(tc->columnCount));
    if (!reservation->item) {
        dropEmptyArray(tc);
        return false;
    }
    if (text) {
        reservation->item->texts[0] = itemTextCopy(tc, text);
        if (!reservation->item->texts[0]) {
            releaseItemReservation(tc, reservation);
            return false;
        }
    }
    if (!roomForOneMore(tc)) {
        releaseItemReservation(tc, reservation);
        return false;
    }
    return true;
}

namespace {

// The parent emptied the control while it was asked, and the item memory
// with the reserved blocks went.
bool reservationGone(const TreeControl *tc, const ItemReservation *reservation)
{
    return reservation->releases != tc->itemMemory.releases;
}

}  // namespace

void releaseItemReservation(TreeControl *tc, ItemReservation *reservation)
{
    if (reservation->item && !reservationGone(tc, reservation)) {
        itemTextFree(tc, reservation->item->texts[0]);
        itemBlockFree(tc, reservation->item, treeItemSize(reservation->columns));
        reservation->item = nullptr;
    }
    dropEmptyArray(tc);
}

int insertReservedItem(TreeControl *tc, const TreeItem &templ, int index, ItemReservation *reservation,
                       LPARAM data)
{
    // The parent may have changed the items, and with an empty control the
    // columns, since the memory was reserved: the record must have a text
    // slot for every column there is now, and the array a free slot.
    if (index > tc->itemCount)
        index = tc->itemCount;
    if (reservationGone(tc, reservation)) {
        reservation->item = nullptr;
        if (!reserveItem(tc, reservation->text, reservation))
            return -1;
    }
    if (reservation->columns != tc->columnCount) {
        char *text = reservation->item->texts[0];
        itemBlockFree(tc, reservation->item, treeItemSize(reservation->columns));
        reservation->item = (TreeItem *)itemBlockAllocZeroed(tc, treeItemSize(tc->columnCount));
        reservation->columns = tc->columnCount;
        if (reservation->item)
            reservation->item->texts[0] = text;
        else
            itemTextFree(tc, text);
    }
    if (!reservation->item || !roomForOneMore(tc)) {
        releaseItemReservation(tc, reservation);
        return -1;
    }

    TreeItem *item = reservation->item;
    reservation->item = nullptr;
    item->level = templ.level;
    item->flags = templ.flags;
    item->itemBitmap = templ.itemBitmap;
    item->labelBitmap = templ.labelBitmap;
    item->data = data;
    shiftIndexesForInsertion(tc, index);
    --tc->spareSlots;
    ++tc->itemCount;
    if (item->flags & ITEM_SHOWN)
        ++tc->shownCount;
    memmove(&tc->items[index + 1], &tc->items[index],
            sizeof(TreeItem *) * (size_t)(tc->itemCount - 1 - index));
    tc->items[index] = item;
    rowsItemInserted(tc, index);
    levelsChangedFrom(tc, index);
    return index;
}

int insertItemRecord(TreeControl *tc, const TreeItem &templ, int index, const char *text, LPARAM data)
{
    endChildBeforeChange(tc);
    ItemReservation reservation;
    if (!reserveItem(tc, text, &reservation))
        return -1;
    return insertReservedItem(tc, templ, index, &reservation, data);
}

bool removeItemRecord(TreeControl *tc, int index)
{
    // The parent may delete the item itself while it is asked.
    if (!validIndex(tc, index) || !endChildKeeping(tc, &index))
        return false;

    TreeItem *item = tc->items[index];
    shiftIndexesForRemoval(tc, index);
    --tc->itemCount;
    ++tc->spareSlots;
    if (item->flags & ITEM_SHOWN)
        --tc->shownCount;
    freeItemRecord(tc, item);
    memmove(&tc->items[index], &tc->items[index + 1],
            sizeof(TreeItem *) * (size_t)(tc->itemCount - index));
    rowsItemRemoved(tc, index);
    levelsChangedFrom(tc, index);

    if (tc->itemCount == 0) {
        rowsRelease(tc);
        itemMemoryRelease(tc);
        heapFree(tc->items);
        tc->items = nullptr;
        tc->spareSlots = 0;
    } else if (tc->spareSlots > 2 * arrayStep(tc->itemCount)) {
        // Shrinking keeps one step spare, so that insertions and removals
        // that alternate around the point do not resize every time.
        int step = arrayStep(tc->itemCount);
        size_t slots = (size_t)tc->itemCount + (size_t)step;
        TreeItem **array = (TreeItem **)heapResize(tc->items, sizeof(TreeItem *) * slots);
        if (array) {
            tc->items = array;
            tc->spareSlots = step;
        }
    }
    return true;
}

void freeAllItems(TreeControl *tc)
{
    // Every record and text lives in the control's item memory, which goes
    // as a whole.
    itemMemoryRelease(tc);
    heapFree(tc->items);
    tc->items = nullptr;
    rowsRelease(tc);
    forgetAllAutomationIds(tc);
    releaseItemSets(tc);
    levelsChangedFrom(tc, 0);
}

void storeItemOrder(TreeControl *tc, int first, TreeItem *const *ordered, int count)
{
    // A sort ends the edit first: one is open here only when the parent
    // began it while it was asked to end its child windows, or from the
    // comparison callback. A second click waiting to open the editor may
    // be pending too.
    if (tc->labelEdit.phase != LABEL_EDIT_NONE)
        followNewOrder(tc, &tc->labelEdit.item, first, ordered, count);
    if (tc->labelEdit.clickTimer)
        followNewOrder(tc, &tc->labelEdit.clickItem, first, ordered, count);
    memcpy(&tc->items[first], ordered, sizeof(TreeItem *) * (size_t)count);
    rowsItemsMoved(tc, first, first + count - 1);
    levelsChangedFrom(tc, first);
}
