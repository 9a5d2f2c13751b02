#include "items/item_array.h"

#include <string.h>

#include "frame/memory.h"
#include "frame/notify.h"

namespace {

void freeItemRecord(TreeControl *tc, TreeItem *item)
{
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
    size_t slots = (size_t)tc->itemCount + (size_t)step;
    TreeItem **array = (TreeItem **)heapResize(tc->items, sizeof(TreeItem *) * slots);
    if (!array)
        return false;
    tc->items = array;
    tc->spareSlots = step;
    return true;
}

}  // namespace

int insertItemRecord(TreeControl *tc, const TreeItem &templ, int index, const char *text, LPARAM data)
{
    endChildBeforeChange(tc);
    // The parent may have changed the items while it was asked.
    if (index > tc->itemCount)
        index = tc->itemCount;

    TreeItem *item = (TreeItem *)itemBlockAllocZeroed(tc, treeItemSize(tc->columnCount));
    if (!item)
        return -1;
    item->level = templ.level;
    item->flags = templ.flags;
    item->itemBitmap = templ.itemBitmap;
    item->labelBitmap = templ.labelBitmap;
    item->data = data;
    if (text) {
        item->texts[0] = itemTextCopy(tc, text);
        if (!item->texts[0]) {
            itemBlockFree(tc, item, treeItemSize(tc->columnCount));
            return -1;
        }
    }
    if ((tc->win16Indexes && tc->itemCount >= WIN16_ITEM_LIMIT) || !reserveSlot(tc)) {
        freeItemRecord(tc, item);
        // An empty control keeps no item memory.
        if (tc->itemCount == 0)
            itemMemoryRelease(tc);
        return -1;
    }

    if (tc->curSel >= index)
        ++tc->curSel;
    if (tc->anchorIndex >= index)
        ++tc->anchorIndex;
    if (tc->itemCount > 0 && tc->caretIndex >= index)
        ++tc->caretIndex;

    --tc->spareSlots;
    ++tc->itemCount;
    if (item->flags & ITEM_SHOWN)
        ++tc->shownCount;
    memmove(&tc->items[index + 1], &tc->items[index],
            sizeof(TreeItem *) * (size_t)(tc->itemCount - 1 - index));
    tc->items[index] = item;
    rowsItemInserted(tc, index);
    return index;
}

void removeItemRecord(TreeControl *tc, int index)
{
    endChildBeforeChange(tc);
    if (!validIndex(tc, index))
        return;

    TreeItem *item = tc->items[index];
    if (tc->topIndex >= tc->itemCount - 1 && tc->topIndex > 0)
        --tc->topIndex;
    if (tc->curSel >= 0) {
        if (tc->curSel == index)
            tc->curSel = -1;
        else if (tc->curSel > index)
            --tc->curSel;
    }
    if (tc->anchorIndex >= 0) {
        if (tc->anchorIndex == index)
            tc->anchorIndex = -1;
        else if (tc->anchorIndex > index)
            --tc->anchorIndex;
    }
    if (tc->caretIndex >= index && tc->caretIndex > 0)
        --tc->caretIndex;

    --tc->itemCount;
    ++tc->spareSlots;
    if (item->flags & ITEM_SHOWN)
        --tc->shownCount;
    freeItemRecord(tc, item);
    memmove(&tc->items[index], &tc->items[index + 1],
            sizeof(TreeItem *) * (size_t)(tc->itemCount - index));
    rowsItemRemoved(tc, index);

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
}

void freeAllItems(TreeControl *tc)
{
    // Every record and text lives in the control's item memory, which goes
    // as a whole.
    itemMemoryRelease(tc);
    heapFree(tc->items);
    tc->items = nullptr;
    rowsRelease(tc);
}

void storeItemOrder(TreeControl *tc, int first, TreeItem *const *ordered, int count)
{
    memcpy(&tc->items[first], ordered, sizeof(TreeItem *) * (size_t)count);
    rowsItemsMoved(tc, first, first + count - 1);
}
