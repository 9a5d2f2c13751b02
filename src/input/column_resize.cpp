#include "input/column_resize.h"

#include "frame/callouts.h"
#include "frame/notify.h"
#include "input/auto_scroll.h"
#include "input/resize_line.h"
#include "items/horizontal.h"
#include "paint/geometry.h"

namespace {

// Moves the right edge of the column to content position contentX: a
// column that grows takes the whole difference; where the edge lies left
// of the column's own left edge, the columns before it are narrowed too,
// from the right, down to width 0. True when a stored width changed.
bool moveColumnEdge(TreeControl *tc, int column, int contentX)
{
    TreeColumn *columns = tc->columns;
    bool changed = false;
    int remaining = contentX - tc->treeWidth;
    if (remaining < 0)
        remaining = 0;
    for (int k = 0; k <= column; ++k) {
        if (remaining < columns[k].width) {
            columns[k].width = remaining;
            changed = true;
        }
        remaining -= columns[k].width;
    }
    if (remaining > 0) {
        columns[column].width += remaining;
        changed = true;
    }
    return changed;
}

}  // namespace

void beginColumnResize(TreeControl *tc, int column)
{
    tc->resizeColumn = column;
    SetRectEmpty(&tc->resizeLineRect);
    takeCapture(tc->hwnd);
}

void trackColumnResize(TreeControl *tc, int x)
{
    RECT client;
    GetClientRect(tc->hwnd, &client);
    if (x < client.left)
        startHorizontalAutoScroll(tc, 1);
    else if (x >= client.right)
        startHorizontalAutoScroll(tc, 0);
    else
        stopAutoScroll(tc);
    moveResizeLine(tc, x);
}

void releaseColumnResize(TreeControl *tc, int x)
{
    // Erased first: a repaint during the notification paints over the
    // line, and erasing it after that would draw it again.
    eraseResizeLine(tc);
    // The columns may have been replaced while the separator was dragged.
    if (tc->resizeColumn >= tc->columnCount)
        return;
    if (!moveColumnEdge(tc, tc->resizeColumn, x + tc->hScrollPos))
        return;
    if (tc->hExtent != 0)
        calcHorizontalExtent(tc);
    invalidateHeader(tc);
    invalidateRows(tc, 0, 1);
    sendNotification(tc, BRXN_COLUMNRESIZED);
}
