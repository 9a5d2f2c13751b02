#include "paint/tree_lines.h"

#include "items/item_array.h"
#include "items/navigation.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/primitives.h"

namespace {

void pushEntry(AncestorPath *path, int index)
{
    if (path->depth >= ANCESTOR_PATH_CAPACITY)
        return;
    path->entries[path->depth] = index;
    path->continues[path->depth] = -1;
    ++path->depth;
}

int lastEntry(const AncestorPath *path)
{
    return path->entries[path->depth - 1];
}

void buildPath(const TreeControl *tc, AncestorPath *path, int index)
{
    int chain[ANCESTOR_PATH_CAPACITY];
    int n = 0;
    for (int v = index; v >= 0 && n < ANCESTOR_PATH_CAPACITY; v = findParent(tc, v))
        chain[n++] = v;
    path->depth = 0;
    while (n > 0)
        pushEntry(path, chain[--n]);
}

// The path of index: from the items after the path's end when it ends at
// an earlier item (the parent of each item is the nearest earlier entry of
// a smaller level), else walked up from index.
void followPath(const TreeControl *tc, AncestorPath *path, int index)
{
    if (path->depth > 0 && lastEntry(path) == index)
        return;
    if (path->depth == 0 || lastEntry(path) > index) {
        buildPath(tc, path, index);
        return;
    }
    for (int j = lastEntry(path) + 1; j <= index; ++j) {
        int level = itemLevel(tc, j);
        while (path->depth > 0 && itemLevel(tc, lastEntry(path)) >= level)
            --path->depth;
        pushEntry(path, j);
    }
}

int parentLevelAt(const TreeControl *tc, const AncestorPath *path, int k)
{
    return k > 0 ? itemLevel(tc, path->entries[k - 1]) : 0;
}

// Entry k continues when a later item, before the first one that is not
// deeper than its parent, is not deeper than the entry itself. Every item
// between the entry and the path's end lies deeper than the entry, so the
// scan starts after the path's end.
bool continuesAt(const TreeControl *tc, AncestorPath *path, int k)
{
    if (path->continues[k] < 0) {
        int level = itemLevel(tc, path->entries[k]);
        int low = parentLevelAt(tc, path, k) + 1;
        bool found = findFollowingAtLevels(tc, lastEntry(path), low, level) >= 0;
        path->continues[k] = found ? 1 : 0;
    }
    return path->continues[k] != 0;
}

void line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

}  // namespace

void drawExpandButton(const TreeControl *tc, const TreeLineRow &row, int x)
{
    if (!tc->buttonBitmap)
        return;
    int stripWidth = tc->buttonBitmapInfo.bmWidth;
    // Images: collapsed, expanded, and both again held down.
    const int sourceX[] = {0, stripWidth / 4, stripWidth / 2, stripWidth / 2 + stripWidth / 4};
    int image = (row.expanded ? 1 : 0) + (row.index == tc->pressedButtonItem ? 2 : 0);
    int y = row.R.top + (tc->rowHeight - tc->buttonBitmapInfo.bmHeight) / 2;
    drawTransparentBitmap(row.scratch1, row.scratch2, row.dc, tc->buttonBitmap, sourceX[image], imageWidth(tc), x, y,
                          tc->buttonBitmapInfo, row.treeBackColor, row.windowEnabled);
}

void drawTreeLines(const TreeControl *tc, const TreeLineRow &row, AncestorPath *path)
{
    HDC dc = row.dc;
    const RECT &R = row.R;
    int T = R.left + treeOrigin(tc);
    int s = indentStep(tc);
    int mid = R.top + (R.bottom - R.top) / 2;
    auto cx = [&](int level) { return T + level * s + s / 2; };

    OwnedPen ownPen(row.linePen ? nullptr
                                : gdiCreatePen(row.windowEnabled ? PS_SOLID : PS_DOT, 1, row.lineColor));
    Selection pen(dc, row.linePen ? (HGDIOBJ)row.linePen : (HGDIOBJ)ownPen.get());
    // The gaps of a dotted line show the tree background.
    int savedMode = SetBkMode(dc, TRANSPARENT);

    followPath(tc, path, row.index);
    int self = path->depth - 1;
    int level = itemLevel(tc, row.index);
    int P = parentLevelAt(tc, path, self);

    if (level > 0) {
        int junction = T + (P + 1) * s;
        if (continuesAt(tc, path, self)) {
            line(dc, cx(P), R.top, cx(P), R.bottom);
            line(dc, cx(P), mid, junction, mid);
            SetPixel(dc, cx(P), R.top, GetPixel(dc, cx(P), R.top + 1));
        } else {
            MoveToEx(dc, cx(P), R.top, nullptr);
            LineTo(dc, cx(P), mid);
            LineTo(dc, junction, mid);
        }
        if (level > P + 1)
            line(dc, junction, mid, T + level * s, mid);
        if (tc->showButtons && row.hasChildren)
            drawExpandButton(tc, row, T + P * s + (s - imageWidth(tc)) / 2);
    }
    if (row.hasChildren && row.expanded && tc->showLabelBitmaps)
        line(dc, cx(level), mid, cx(level), R.bottom);
    for (int k = self - 1; k >= 0 && itemLevel(tc, path->entries[k]) > 0; --k)
        if (continuesAt(tc, path, k))
            line(dc, cx(parentLevelAt(tc, path, k)), R.top, cx(parentLevelAt(tc, path, k)), R.bottom);

    SetBkMode(dc, savedMode);
}
