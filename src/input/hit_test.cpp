#include "input/hit_test.h"

#include "items/item_array.h"
#include "items/navigation.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

// The vertical extent of a button inside its row: the button cell's
// height centred on the row, as the row painting places it.
bool inButtonBand(const TreeControl *tc, int yInRow)
{
    int h = buttonHeight(tc);
    int top = (tc->rowHeight - h) / 2;
    int bottom = tc->rowHeight + (h - tc->rowHeight) / 2;
    return yInRow >= top && yInRow < bottom;
}

bool inSpan(int x, int left, int width)
{
    return x >= left && x < left + width;
}

// The root button of a level-0 parent, in its own column left of the
// indentation.
bool onRootButton(const TreeControl *tc, int item, int contentX, int yInRow)
{
    if (!tc->showRootButtons || itemLevel(tc, item) != 0 || !hasChildren(tc, item))
        return false;
    int left = tc->gap + itemBitmapSpan(tc) + stateBitmapSpan(tc);
    return inSpan(contentX, left, imageWidth(tc)) && inButtonBand(tc, yInRow);
}

// The button of a deeper parent, centred in its parent's indentation cell.
bool onTreeButton(const TreeControl *tc, int item, int contentX, int yInRow)
{
    int level = itemLevel(tc, item);
    if (!tc->showButtons || level == 0 || !hasChildren(tc, item))
        return false;
    int parent = findParent(tc, item);
    int parentLevel = parent >= 0 ? itemLevel(tc, parent) : 0;
    int step = indentStep(tc);
    int image = imageWidth(tc);
    int left = treeOrigin(tc) + parentLevel * step + (step - image) / 2;
    return inSpan(contentX, left, image) && inButtonBand(tc, yInRow);
}

}  // namespace

int hitTestColumn(const TreeControl *tc, int contentX)
{
    for (int c = 0; c < tc->columnCount; ++c)
        if (contentX < columnRight(tc, c, -1))
            return c;
    return -1;
}

int hitTestRow(const TreeControl *tc, int y, int *yInRow)
{
    RECT area = listArea(tc);
    if (y < area.top)
        return -1;
    int offset = y - area.top;
    int row = offset / tc->rowHeight;
    if (row >= tc->rowsVisible)
        return -1;
    *yInRow = offset % tc->rowHeight;
    return itemInRow(tc, row);
}

RowRegion classifyRegion(const TreeControl *tc, int item, int contentX, int yInRow)
{
    // Each region runs from the end of the previous piece of the row's
    // layout to the end of its own, so a piece's leading gap belongs to it.
    if (tc->showItemBitmaps && contentX < itemBitmapSpan(tc))
        return REGION_ITEM_BITMAP;
    if (tc->showStateBitmaps && contentX < itemBitmapSpan(tc) + stateBitmapSpan(tc))
        return REGION_STATE_BITMAP;
    if (onRootButton(tc, item, contentX, yInRow))
        return REGION_BUTTON;
    int level = itemLevel(tc, item);
    if (tc->showLines && contentX < treeOrigin(tc) + level * indentStep(tc))
        return onTreeButton(tc, item, contentX, yInRow) ? REGION_BUTTON : REGION_LINES;
    int box = checkBoxLeft(tc, level);
    if (contentX >= box && contentX < box + checkBoxSpan(tc))
        return REGION_CHECK_BOX;
    if (tc->showLabelBitmaps && contentX < textStart(tc, level))
        return REGION_LABEL_BITMAP;
    return REGION_TEXT;
}
