/*
 * Reads and changes what single items hold, and computes cell rectangles. The getters check the
 * index and read the item directly. The setters for texts and bitmaps first end an open label edit
 * or child window, and go on with the index which that step leaves; then they store the value and
 * mark the row for repainting. Texts are copied and belong to the item, while bitmap handles are
 * kept as given and never deleted here.
 */
#include "items/contents.h"

#include "access/access_events.h"
#include "frame/memory.h"
#include "frame/notify.h"
#include "input/label_edit.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "items/text_encoding.h"
#include "paint/geometry.h"

namespace {

const char *columnText(const TreeControl *tc, int index)
{
    return tc->items[index]->texts[tc->textColumn];
}

}  // namespace

int getItemText(const TreeControl *tc, int index, char *buffer)
{
    bool wide = tc->wide != 0;
    clearTextBuffer(wide, buffer);
    if (!validIndex(tc, index))
        return -1;
    const char *text = columnText(tc, index);
    return text ? copyWholeText(wide, buffer, text) : 0;
}

int setItemText(TreeControl *tc, int index, const char *text)
{
    // The index goes by address and may come back changed, so the lines after must use it as it is
    // then.
    if (!validIndex(tc, index) || !endLabelEditOfItem(tc, &index))
        return 0;
    return setCellText(tc, index, tc->textColumn, text);
}

int setCellText(TreeControl *tc, int index, int column, const char *text)
{
    char *copy = nullptr;
    if (text) {
        copy = itemTextCopy(tc, text);
        if (!copy)
            return 0;
    }
    // The old text is freed only once the copy exists: a failed allocation leaves the cell
    // unchanged, and text may point into the old one.
    char *&slot = tc->items[index]->texts[column];
    itemTextFree(tc, slot);
    slot = copy;
    invalidateRows(tc, index, 0);
    accessItemEvent(tc, column == 0 ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_DESCRIPTIONCHANGE, index);
    return 1;
}

int getItemTextLength(const TreeControl *tc, int index)
{
    if (!validIndex(tc, index))
        return -1;
    const char *text = columnText(tc, index);
    return text ? (int)textLength(tc->wide != 0, text) : 0;
}

LRESULT getItemData(const TreeControl *tc, int index)
{
    // A stored data word of -1 reads the same as a bad index.
    return validIndex(tc, index) ? tc->items[index]->data : -1;
}

int setItemData(TreeControl *tc, int index, LPARAM data)
{
    if (!validIndex(tc, index))
        return -1;
    tc->items[index]->data = data;
    return 0;
}

HBITMAP getItemBitmap(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? tc->items[index]->itemBitmap : nullptr;
}

int setItemBitmap(TreeControl *tc, int index, HBITMAP bitmap)
{
    // Index -1 is accepted here and means the whole column, not an item.
    if (index < -1 || index >= tc->itemCount)
        return 0;
    if (index == -1)
        endChildBeforeChange(tc);
    else if (!endChildKeeping(tc, &index))
        return 0;
    if (bitmap) {
        BITMAP info;
        // A handle that GetObjectA cannot describe is refused before anything is stored. The
        // control keeps one description, that of the bitmap set last; a null bitmap leaves it
        // standing.
        if (!GetObjectA(bitmap, sizeof(info), &info))
            return 0;
        tc->itemBitmapInfo = info;
    }
    if (index == -1) {
        // The whole item-bitmap column goes on or off; the handle itself
        // is not stored.
        int show = bitmap ? 1 : 0;
        if (show != tc->showItemBitmaps) {
            tc->showItemBitmaps = show;
            invalidateRows(tc, 0, 1);
            invalidateHeader(tc);
        }
    } else {
        tc->items[index]->itemBitmap = bitmap;
        invalidateRows(tc, index, 0);
    }
    recalcRowHeight(tc);
    return 1;
}

HBITMAP getLabelBitmap(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? tc->items[index]->labelBitmap : nullptr;
}

int setLabelBitmap(TreeControl *tc, int index, HBITMAP bitmap)
{
    if (!validIndex(tc, index) || !endChildKeeping(tc, &index))
        return 0;
    if (bitmap) {
        BITMAP info;
        if (!GetObjectA(bitmap, sizeof(info), &info))
            return 0;
        tc->labelBitmapInfo = info;
    }
    tc->items[index]->labelBitmap = bitmap;
    invalidateRows(tc, index, 0);
    return 1;
}

// The result points into the control and is overwritten by the next successful call. A negative
// column is replaced by hitColumn in the caller's variable too.
RECT *getCellRect(TreeControl *tc, int index, int *column)
{
    if (index < 0)
        index = tc->caretIndex;
    if (*column < 0)
        *column = tc->hitColumn;
    int c = *column;
    // Checked after the substitutions, since the caret or hit column may itself be no valid one.
    if (!validIndex(tc, index) || c < 0 || c >= tc->columnCount)
        return nullptr;
    RECT row;
    if (getItemRect(tc, index, &row) != 0)
        return nullptr;

    int left;
    if (c == 0) {
        left = textStart(tc, itemLevel(tc, index));
    } else {
        // Later columns start after the tree and the columns before: with treeWidth 100 and widths
        // 80 and 60, column 1 starts at 180.
        left = tc->treeWidth;
        for (int k = 0; k < c; ++k)
            left += tc->columns[k].width;
    }
    int width;
    bool last = c == tc->columnCount - 1;
    if (last && tc->columns[c].width != -1) {
        width = tc->columns[c].width;
    } else if (last) {
        // A last column of width -1 fills the rest: left 180, client 300 and extent 250 give 120.
        int client = clientWidth(tc);
        int extent = tc->hExtent > client ? tc->hExtent : client;
        width = extent - left;
    } else {
        // Measured from the column's right edge, because column 0 starts at its indented text:
        // with text at 40, treeWidth 100 and width 80, it is 140 wide.
        int right = tc->treeWidth;
        for (int k = 0; k <= c; ++k)
            right += tc->columns[k].width;
        width = right - left;
    }
    tc->cellRect.left = left - tc->hScrollPos;
    tc->cellRect.right = left - tc->hScrollPos + width;
    tc->cellRect.top = row.top;
    tc->cellRect.bottom = row.bottom;
    return &tc->cellRect;
}
