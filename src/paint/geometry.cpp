// Row height, visible rows, the layout of the tree part of a row and the
// column cells.
#include "paint/geometry.h"

#include "frame/notify.h"
#include "items/extended_style.h"
#include "paint/check_box.h"
#include "paint/dpi.h"
#include "paint/themed_parts.h"

namespace {

int maxOf(int a, int b)
{
    return a > b ? a : b;
}

// Sum of the stored widths of columns 0 to last (inclusive).
int widthsThrough(const TreeControl *tc, int last)
{
    int sum = 0;
    // A last of -1 gives 0, and a last past the end stops at the final column.
    for (int c = 0; c <= last && c < tc->columnCount; ++c)
        sum += tc->columns[c].width;
    return sum;
}

}  // namespace

int headerHeight(const TreeControl *tc)
{
    if (!tc->headerShown)
        return 0;
    // One and a half text heights, rounded down: 17 gives 25.
    int height = tc->headerMetrics.tmHeight * 3 / 2;
    // A themed title item that needs more room gets it.
    return themedHeader(tc) ? maxOf(height, tc->themes.headerHeight) : height;
}

RECT listArea(const TreeControl *tc)
{
    RECT area = {};
    GetClientRect(tc->hwnd, &area);
    // In a very low window the top can pass the bottom, so a caller must expect a negative height.
    area.top += headerHeight(tc);
    return area;
}

int clientWidth(const TreeControl *tc)
{
    RECT client = {};
    GetClientRect(tc->hwnd, &client);
    return client.right - client.left;
}

int imageWidth(const TreeControl *tc)
{
    // The button bitmap holds four images side by side, so 64 pixels make images of 16.
    int width = tc->buttonBitmapInfo.bmWidth / 4;
    return themedGlyphs(tc) ? maxOf(width, tc->themes.glyph.cx) : width;
}

int buttonHeight(const TreeControl *tc)
{
    int height = tc->buttonBitmapInfo.bmHeight;
    return themedGlyphs(tc) ? maxOf(height, tc->themes.glyph.cy) : height;
}

int itemBitmapSpan(const TreeControl *tc)
{
    return tc->showItemBitmaps ? tc->itemBitmapInfo.bmWidth + tc->gap : 0;
}

int stateBitmapSpan(const TreeControl *tc)
{
    return tc->showStateBitmaps ? tc->stateBitmapInfo.bmWidth + tc->gap : 0;
}

int rootButtonSpan(const TreeControl *tc)
{
    return tc->showRootButtons ? imageWidth(tc) + tc->gap : 0;
}

int labelBitmapSpan(const TreeControl *tc)
{
    return tc->showLabelBitmaps ? tc->labelBitmapInfo.bmWidth + tc->gap : 0;
}

int treeOrigin(const TreeControl *tc)
{
    // Parts that are not shown add 0, so only the leading gap is always there.
    return tc->gap + itemBitmapSpan(tc) + stateBitmapSpan(tc) + rootButtonSpan(tc);
}

int indentStep(const TreeControl *tc)
{
    // With lines a step is at least as wide as the button image when buttons are shown: base 16
    // and image 20 give 20. Without lines it is half the label bitmap, or the indent width when
    // there are no label bitmaps.
    if (tc->showLines) {
        int base = tc->showLabelBitmaps ? tc->labelBitmapInfo.bmWidth : tc->indentWidth;
        int image = imageWidth(tc);
        return tc->showButtons && image >= base ? image : base;
    }
    return tc->showLabelBitmaps ? tc->labelBitmapInfo.bmWidth / 2 : tc->indentWidth;
}

int checkBoxLeft(const TreeControl *tc, int level)
{
    return treeOrigin(tc) + level * indentStep(tc);
}

int checkBoxSpan(const TreeControl *tc)
{
    return hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES) ? checkBoxSize(tc) + tc->gap : 0;
}

int textStart(const TreeControl *tc, int level)
{
    // The tree part runs from left to right as indentation, check box, label bitmap, text.
    // Painting and hit-testing agree only if both take their positions from these functions.
    return checkBoxLeft(tc, level) + checkBoxSpan(tc) + labelBitmapSpan(tc);
}

int columnLeft(const TreeControl *tc, int column, int level)
{
    // A negative level asks for the left edge of the whole cell instead of the text. The other
    // columns ignore the level.
    if (column == 0)
        return level >= 0 ? textStart(tc, level) : 0;
    return tc->treeWidth + widthsThrough(tc, column - 1);
}

int columnRight(const TreeControl *tc, int column, int level)
{
    bool last = column == tc->columnCount - 1;
    // Equals columnLeft of the next column, so cells meet without a gap: tree width 60 and a first
    // column of 100 put both edges at 160.
    if (!last)
        return tc->treeWidth + widthsThrough(tc, column);
    int width = tc->columns[column].width;
    // A width of -1 lets the last column fill the rest, up to the larger of the horizontal extent
    // and the client width.
    if (width == -1)
        return maxOf(tc->hExtent, clientWidth(tc));
    return columnLeft(tc, column, level) + width;
}

void recalcRowHeight(TreeControl *tc)
{
    // Must come first, since the box's size is used below for the row height and, through
    // textStart, for the tree width.
    if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
        measureCheckBox(tc);
    int h = tc->fontMetrics.tmHeight * tc->linesPerItem;
    // Two lines above and two below: 4 pixels at 96 DPI, 8 at 192.
    if (tc->threeDLook)
        h += 2 * FRAME_3D_LINES * lineWidth(tc);
    if (tc->showItemBitmaps)
        h = maxOf(h, tc->itemBitmapInfo.bmHeight);
    if (tc->showStateBitmaps)
        h = maxOf(h, tc->stateBitmapInfo.bmHeight);
    if (tc->showLabelBitmaps)
        h = maxOf(h, tc->labelBitmapInfo.bmHeight);
    if (tc->showButtons || tc->showRootButtons)
        h = maxOf(h, buttonHeight(tc));
    if (checkBoxSpan(tc) > 0)
        h = maxOf(h, checkBoxSize(tc));
    // Added after the maxima, so the separator gets its own pixels below even the tallest part.
    if (tc->rowSeparators && !tc->threeDLook)
        h += lineWidth(tc);
    // Every division by the row height needs at least one pixel.
    tc->rowHeight = maxOf(h, 1);
    // These follow the new row height, and the scroll bars come last, when the row counts and the
    // tree width are up to date.
    recalcVisibleRows(tc);
    recalcTreeWidth(tc);
    updateVScrollBar(tc);
    updateHScrollBar(tc);
}

void recalcVisibleRows(TreeControl *tc)
{
    RECT area = listArea(tc);
    int height = area.bottom - area.top;
    int row = tc->rowHeight > 0 ? tc->rowHeight : 1;
    // Rounded up to count a partly visible last row, while rowsFull rounds down: height 100 with
    // rows of 30 gives 4 and 3. Both are at least 1, even when the title row leaves no height.
    tc->rowsVisible = maxOf(1, (height + row - 1) / row);
    tc->rowsFull = maxOf(1, height / row);
    endChildBeforeChange(tc);
}

void recalcTreeWidth(TreeControl *tc)
{
    // Taken at the deepest level, so the later columns start at the same x in every row. It must
    // be computed again whenever maxLevel or a span before the text changes.
    tc->treeWidth = textStart(tc, tc->maxLevel);
}
