#include "items/sorting.h"

#include <string.h>

#include "frame/memory.h"
#include "frame/notify.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/navigation.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

int subtreeEnd(const TreeControl *tc, int index)
{
    int last = findLastDescendant(tc, index);
    return last >= 0 ? last : index;
}

// Swaps the adjacent subtrees first..firstEnd and second..secondEnd
// (second == firstEnd + 1) with three block moves through scratch.
void swapSubtrees(TreeControl *tc, TreeItem **scratch, int first, int firstEnd, int second, int secondEnd)
{
    size_t firstCount = (size_t)(firstEnd - first + 1);
    size_t secondCount = (size_t)(secondEnd - second + 1);
    memcpy(scratch, &tc->items[first], sizeof(TreeItem *) * firstCount);
    memmove(&tc->items[first], &tc->items[second], sizeof(TreeItem *) * secondCount);
    memcpy(&tc->items[first + secondCount], scratch, sizeof(TreeItem *) * firstCount);
}

}  // namespace

LONG CALLBACK defaultCompare(HWND, LPCSTR first, LPCSTR second)
{
    return lstrcmpA(first, second);
}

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
    int bound = findLastSibling(tc, first);
    if (bound <= first)
        return 1;
    if (!compare)
        compare = defaultCompare;

    // Allocated before anything changes, so that a failure leaves the
    // selection and the items as they were.
    TreeItem **scratch = (TreeItem **)heapAlloc(sizeof(TreeItem *) * (size_t)(bound - first + 1));
    if (!scratch)
        return 0;

    int topRow = shownPosition(tc, tc->topIndex);
    int caretRow = shownPosition(tc, tc->caretIndex);
    setCurSel(tc, -1);

    int column = tc->textColumn;
    bool swapped = true;
    while (swapped && bound > first) {
        swapped = false;
        int d = first;
        while (d < bound) {
            int e = findNextSibling(tc, d);
            if (e == -1 || e > bound)
                break;
            const char *s = tc->items[d]->texts[column];
            const char *t = tc->items[e]->texts[column];
            if (s && t && compare(tc->hwnd, s, t) > 0) {
                int dEnd = subtreeEnd(tc, d);
                int eEnd = subtreeEnd(tc, e);
                swapSubtrees(tc, scratch, d, dEnd, e, eEnd);
                swapped = true;
                d = d + (eEnd - e) + 1;
            } else {
                d = e;
            }
        }
        --bound;
    }
    heapFree(scratch);

    tc->anchorIndex = -1;
    setTopIndexNotify(tc, itemAtShownPosition(tc, topRow));
    setCaretNotify(tc, itemAtShownPosition(tc, caretRow));
    invalidateRows(tc, first, 1);
    return 1;
}
