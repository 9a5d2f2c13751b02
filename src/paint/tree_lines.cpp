#include "paint/tree_lines.h"

#include <initializer_list>

#include "items/item_array.h"
#include "items/navigation.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/primitives.h"
#include "paint/themed_parts.h"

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

// What the lines of a row are drawn with. At the 96-DPI lengths (lines of
// one pixel, dashes of three) and with the paint callback's pen, a pen
// draws them, end points left out; otherwise a line is a band one line
// wide centred on it, as long as the pen's line, in dashes of the scaled
// length where the pen would be dotted, and a corner is filled with a
// square of the line's width.
class LineInk {
public:
    LineInk(const TreeControl *tc, const TreeLineRow &row)
        : dc(row.dc), width(lineWidth(tc)), dash(row.windowEnabled ? 0 : scaled(tc, TREE_LINE_DASH_96))
    {
        bands = !row.linePen && !(width == LINE_96 && (dash == 0 || dash == TREE_LINE_DASH_96));
        if (bands) {
            brush.reset(gdiCreateSolidBrush(row.lineColor));
            return;
        }
        if (!row.linePen)
            ownPen.reset(gdiCreatePen(row.windowEnabled ? PS_SOLID : PS_DOT, 1, row.lineColor));
        previousPen = SelectObject(dc, row.linePen ? (HGDIOBJ)row.linePen : (HGDIOBJ)ownPen.get());
        // The gaps of a dotted line show the tree background.
        savedMode = SetBkMode(dc, TRANSPARENT);
    }
    ~LineInk()
    {
        if (bands)
            return;
        SetBkMode(dc, savedMode);
        if (previousPen)
            SelectObject(dc, previousPen);
    }
    LineInk(const LineInk &) = delete;
    LineInk &operator=(const LineInk &) = delete;

    bool drawsWithPen() const { return !bands; }

    // Joined segments, each along x or y; a dotted pattern runs on across
    // the corners.
    void polyline(std::initializer_list<POINT> points)
    {
        const POINT *p = points.begin();
        if (!bands) {
            MoveToEx(dc, p[0].x, p[0].y, nullptr);
            for (size_t i = 1; i < points.size(); ++i)
                LineTo(dc, p[i].x, p[i].y);
            return;
        }
        int phase = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            if (i > 1 && isOn(phase))
                fillBand(p[i - 1].x, p[i - 1].y, p[i - 1].x + 1, p[i - 1].y + 1, true, true);
            phase = segmentBands(p[i - 1], p[i], phase);
        }
    }
    void line(int x1, int y1, int x2, int y2) { polyline({{x1, y1}, {x2, y2}}); }

private:
    bool isOn(int phase) const { return dash == 0 || (phase / dash) % 2 == 0; }

    // The pixels from a towards b (b left out) whose place in the pattern
    // is on, as bands; returns the phase after them.
    int segmentBands(POINT a, POINT b, int phase)
    {
        int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
        int dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
        int length = dx ? (b.x - a.x) * dx : (b.y - a.y) * dy;
        for (int k = 0; k < length;) {
            int run = dash == 0 ? length - k : dash - (phase + k) % dash;
            if (run > length - k)
                run = length - k;
            if (isOn(phase + k)) {
                int x1 = a.x + dx * k, y1 = a.y + dy * k;
                int x2 = a.x + dx * (k + run - 1), y2 = a.y + dy * (k + run - 1);
                fillBand(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, (x1 > x2 ? x1 : x2) + 1, (y1 > y2 ? y1 : y2) + 1,
                         dy != 0, dx != 0);
            }
            k += run;
        }
        return phase + length;
    }
    // The pixels [left, right) x [top, bottom) of a one-pixel line, made
    // one line wide across it (a run along x widens in y, one along y in
    // x, a corner both ways).
    void fillBand(int left, int top, int right, int bottom, bool widenX, bool widenY)
    {
        int half = width / 2;
        RECT band = {left, top, right, bottom};
        if (widenX) {
            band.left -= half;
            band.right = band.left + width;
        }
        if (widenY) {
            band.top -= half;
            band.bottom = band.top + width;
        }
        fillWithBrush(dc, band, brush.get());
    }

    HDC dc;
    int width;
    int dash;   // 0: solid
    bool bands;
    OwnedPen ownPen;
    OwnedBrush brush;
    HGDIOBJ previousPen = nullptr;
    int savedMode = 0;
};

}  // namespace

void drawExpandButton(const TreeControl *tc, const TreeLineRow &row, int x)
{
    if (!tc->buttonBitmap)
        return;
    int stripWidth = tc->buttonBitmapInfo.bmWidth;
    // Images: collapsed, expanded, and both again held down.
    const int sourceX[] = {0, stripWidth / 4, stripWidth / 2, stripWidth / 2 + stripWidth / 4};
    bool held = row.index == tc->pressedButtonItem;
    int image = (row.expanded ? 1 : 0) + (held ? 2 : 0);
    int y = row.R.top + (tc->rowHeight - buttonHeight(tc)) / 2;
    if (themedGlyphs(tc)) {
        bool hot = held || (row.index == tc->hot.item && tc->hot.onButton);
        drawThemedGlyph(tc, row.dc, x, y, row.expanded != 0, hot);
        return;
    }
    drawTransparentBitmap(row.scratch1, row.scratch2, row.dc, tc->buttonBitmap, sourceX[image], imageWidth(tc), x, y,
                          tc->buttonBitmapInfo, row.treeBackColor, row.windowEnabled, lineWidth(tc));
}

void drawTreeLines(const TreeControl *tc, const TreeLineRow &row, AncestorPath *path)
{
    const RECT &R = row.R;
    int T = R.left + treeOrigin(tc);
    int s = indentStep(tc);
    int mid = R.top + (R.bottom - R.top) / 2;
    auto cx = [&](int level) { return T + level * s + s / 2; };

    LineInk ink(tc, row);
    followPath(tc, path, row.index);
    int self = path->depth - 1;
    int level = itemLevel(tc, row.index);
    int P = parentLevelAt(tc, path, self);

    if (level > 0) {
        int junction = T + (P + 1) * s;
        if (continuesAt(tc, path, self)) {
            ink.line(cx(P), R.top, cx(P), R.bottom);
            ink.line(cx(P), mid, junction, mid);
            // Bands start with a dash, which the top pixel already shows.
            if (ink.drawsWithPen())
                SetPixel(row.dc, cx(P), R.top, GetPixel(row.dc, cx(P), R.top + 1));
        } else {
            ink.polyline({{cx(P), R.top}, {cx(P), mid}, {junction, mid}});
        }
        if (level > P + 1)
            ink.line(junction, mid, T + level * s, mid);
        if (tc->showButtons && row.hasChildren)
            drawExpandButton(tc, row, T + P * s + (s - imageWidth(tc)) / 2);
    }
    if (row.hasChildren && row.expanded && tc->showLabelBitmaps)
        ink.line(cx(level), mid, cx(level), R.bottom);
    for (int k = self - 1; k >= 0 && itemLevel(tc, path->entries[k]) > 0; --k)
        if (continuesAt(tc, path, k))
            ink.line(cx(parentLevelAt(tc, path, k)), R.top, cx(parentLevelAt(tc, path, k)), R.bottom);
}
