/*
 * Keeps the horizontal extent and scroll position in step with the items and columns.
 * calcHorizontalExtent finds the extent, from measured texts or from column widths, and stores the
 * deepest level on the way. It then passes the extent to setHorizontalExtent and the present
 * position to setHorizontalPos, in that order, because the position is limited by the stored
 * extent.
 */
#include "items/horizontal.h"

#include "frame/notify.h"
#include "items/item_array.h"
#include "paint/geometry.h"
#include "paint/measure.h"

namespace {

int deepestLevel(const TreeControl *tc)
{
    int deepest = 0;
    for (int i = 0; i < tc->itemCount; ++i)
        if (itemLevel(tc, i) > deepest)
            deepest = itemLevel(tc, i);
    return deepest;
}

// The only place besides emptying the control where the deepest level
// can go down.
void storeMaxLevel(TreeControl *tc, int level)
{
    if (level == tc->maxLevel)
        return;
    tc->maxLevel = level;
    recalcTreeWidth(tc);
    invalidateHeader(tc);
    if (tc->columnCount > 1)
        invalidateRows(tc, 0, 1);
}

}  // namespace

void setHorizontalExtent(TreeControl *tc, int extent)
{
    if (extent < 0)
        return;
    endChildBeforeChange(tc);
    int columnsWidth = 0;
    for (int c = 0; c < tc->columnCount; ++c)
        columnsWidth += tc->columns[c].width;
    // An extent narrower than the columns together is ignored, not raised to fit.
    if (extent < columnsWidth)
        return;
    if (extent != tc->hExtent) {
        tc->hExtent = extent;
        updateHScrollBar(tc);
    }
}

void setHorizontalPos(TreeControl *tc, int position)
{
    if (position < 0)
        return;
    endChildBeforeChange(tc);
    // The furthest position shows the content's right end: extent 500 and client width 300 allow 0
    // to 200.
    int limit = tc->hExtent - clientWidth(tc);
    if (limit < 0)
        limit = 0;
    if (position > limit)
        position = limit;
    if (position == tc->hScrollPos)
        return;
    if (canRedraw(tc)) {
        // Pending painting is finished while hScrollPos still has the old value, before the pixels
        // move. Going from 30 to 50 scrolls by -20, to the left.
        UpdateWindow(tc->hwnd);
        ScrollWindow(tc->hwnd, tc->hScrollPos - position, 0, nullptr, nullptr);
    }
    tc->hScrollPos = position;
    updateHScrollBar(tc);
}

void calcHorizontalExtent(TreeControl *tc)
{
    int extent = 0;
    if (tc->columns[tc->columnCount - 1].width == -1) {
        // The last column's texts decide the extent.
        HDC dc = GetDC(tc->hwnd);
        HGDIOBJ previous = SelectObject(dc, tc->font);
        int deepest = 0;
        for (int i = 0; i < tc->itemCount; ++i) {
            int level = itemLevel(tc, i);
            int width = measureLastColumn(tc, dc, level, tc->items[i]->texts);
            if (width > extent)
                extent = width;
            if (level > deepest)
                deepest = level;
        }
        SelectObject(dc, previous);
        ReleaseDC(tc->hwnd, dc);
        storeMaxLevel(tc, deepest);
    } else {
        // This must come before treeWidth is read, since a new deepest level recalculates it.
        storeMaxLevel(tc, deepestLevel(tc));
        extent = tc->treeWidth;
        for (int c = 0; c < tc->columnCount; ++c)
            extent += tc->columns[c].width;
    }
    setHorizontalExtent(tc, extent);
    // Setting the same position again pulls it back when the content has become narrower than
    // before.
    setHorizontalPos(tc, tc->hScrollPos);
}
