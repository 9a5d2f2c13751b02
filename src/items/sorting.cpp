#include "items/sorting.h"

#include "access/access_events.h"
#include "automation/automation_events.h"
#include "frame/memory.h"
#include "frame/notify.h"
#include "items/default_sort_order.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/navigation.h"
#include "items/selection.h"
#include "items/sibling_sort.h"
#include "items/text_encoding.h"
#include "paint/geometry.h"

namespace {

// The siblings at first..end-1 with their subtrees, and where the items
// go: sibling s owns the items starts[s] .. starts[s + 1] - 1.
struct SubtreeSort {
    SiblingSort siblings;
    int        *starts;   // siblings.count + 1
    TreeItem  **ordered;  // end - first: the items in their new order
    int         first;
    int         end;
};

int countSiblings(const TreeControl *tc, int first, int end)
{
    int level = itemLevel(tc, first);
    int count = 0;
    for (int i = first; i < end; ++i)
        if (itemLevel(tc, i) == level)
            ++count;
    return count;
}

// One block for everything the sort needs, so that a failure comes
// before anything changes. Null when it cannot be allocated.
void *allocateSort(const TreeControl *tc, int first, int end, SubtreeSort *sort)
{
    int count = countSiblings(tc, first, end);
    size_t itemSlots = (size_t)(end - first);
    size_t pointers = itemSlots + (size_t)count;
    size_t ints = (size_t)count + 1 + (size_t)count + (size_t)count / 2 + 1;
    size_t intBytes, bytes;
    if (!memoryArrayBytes(ints, sizeof(int), 0, &intBytes) ||
        !memoryArrayBytes(pointers, sizeof(void *), intBytes, &bytes))
        return nullptr;
    // The pointers come first; the ints after them may leave the size a
    // multiple of 4 only.
    void *block = heapAllocAligned(bytes, alignof(void *));
    if (!block)
        return nullptr;
    sort->first = first;
    sort->end = end;
    sort->ordered = (TreeItem **)block;
    sort->siblings.count = count;
    sort->siblings.wide = tc->wide != 0;
    sort->siblings.texts = (const char **)(sort->ordered + itemSlots);
    sort->starts = (int *)(sort->siblings.texts + count);
    sort->siblings.order = sort->starts + count + 1;
    sort->siblings.mergeScratch = sort->siblings.order + count;
    return block;
}

void readSiblings(const TreeControl *tc, const SubtreeSort &sort)
{
    int level = itemLevel(tc, sort.first);
    int s = 0;
    for (int i = sort.first; i < sort.end; ++i) {
        if (itemLevel(tc, i) != level)
            continue;
        sort.starts[s] = i;
        sort.siblings.texts[s] = tc->items[i]->texts[tc->textColumn];
        sort.siblings.order[s] = s;
        ++s;
    }
    sort.starts[s] = sort.end;
}

void orderSiblings(const TreeControl *tc, const SiblingSort &siblings, TreeCompareProc compare)
{
    if (!compare) {
        sortInDefaultOrder(siblings);
        return;
    }
    HWND hwnd = tc->hwnd;
    sortSiblingRuns(siblings, [&](int a, int b) {
        return compareTextsWith(siblings.wide, compare, hwnd, siblings.texts[a], siblings.texts[b]) > 0;
    });
}

// Each sibling's subtree, whole, in the siblings' new order.
void storeNewOrder(TreeControl *tc, const SubtreeSort &sort)
{
    TreeItem **out = sort.ordered;
    for (int p = 0; p < sort.siblings.count; ++p) {
        int s = sort.siblings.order[p];
        for (int i = sort.starts[s]; i < sort.starts[s + 1]; ++i)
            *out++ = tc->items[i];
    }
    storeItemOrder(tc, sort.first, sort.ordered, sort.end - sort.first);
}

}  // namespace

int sortChildren(TreeControl *tc, int parent, TreeCompareProc compare)
{
    if (validIndex(tc, parent)) {
        if (!endChildKeeping(tc, &parent))
            return 0;
    } else {
        endChildBeforeChange(tc);
    }
    if (parent < -1 || parent >= tc->itemCount)
        return 0;
    int first;
    if (parent == -1) {
        if (tc->itemCount == 0)
            return 1;
        first = 0;
    } else {
        first = findFirstChild(tc, parent);
        if (first < 0)
            return 1;
    }
    int last = findLastSibling(tc, first);
    if (last <= first)
        return 1;
    int lastDescendant = findLastDescendant(tc, last);
    int end = (lastDescendant >= 0 ? lastDescendant : last) + 1;

    // Allocated before anything changes, so that a failure leaves the
    // selection and the items as they were.
    SubtreeSort sort;
    void *block = allocateSort(tc, first, end, &sort);
    if (!block)
        return 0;

    int topRow = shownPosition(tc, tc->topIndex);
    int caretRow = shownPosition(tc, tc->caretIndex);
    setCurSel(tc, -1);

    // Every sibling up to the last one takes part, and each run between
    // siblings without a text ends in order: the stable order of the
    // comparison, which adjacent swaps of whole subtrees also reach.
    readSiblings(tc, sort);
    orderSiblings(tc, sort.siblings, compare);
    storeNewOrder(tc, sort);
    heapFree(block);
    // Announced before the caret's and the view's notifications, which may
    // change the items.
    automationChildrenReordered(tc, parent);

    tc->anchorIndex = -1;
    setTopIndexNotify(tc, itemAtShownPosition(tc, topRow));
    setCaretNotify(tc, itemAtShownPosition(tc, caretRow));
    invalidateRows(tc, first, 1);
    accessStructureEvent(tc);
    return 1;
}
