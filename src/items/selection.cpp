#include "items/selection.h"

#include <stdlib.h>

#include "access/access_events.h"
#include "frame/notify.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/structure.h"
#include "paint/geometry.h"

namespace {

bool multipleSelection(const TreeControl *tc)
{
    return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL);
}

bool hasFocus(const TreeControl *tc)
{
    return GetFocus() == tc->hwnd;
}

// Sets or clears the selected bit of one item, repainting its row when
// the bit changes; true when it changed.
bool markSelected(TreeControl *tc, int index, int select, bool announce = true)
{
    TreeItem *item = tc->items[index];
    if (isSelected(tc, index) == (select != 0))
        return false;
    item->flags ^= ITEM_SELECTED;
    invalidateRows(tc, index, 0);
    if (announce)
        accessSelectionEvent(tc, index, select != 0);
    return true;
}

void placeCaret(TreeControl *tc, int index)
{
    bool focused = hasFocus(tc);
    if (focused && tc->caretIndex >= 0)
        invalidateRows(tc, tc->caretIndex, 0);
    tc->caretIndex = index;
    if (focused)
        invalidateRows(tc, index, 0);
    accessCaretEvent(tc);
}

// Scrolls so that the shown item is in view: to the top when it lies above
// it, into the last fully visible row when it lies below.
void scrollCaretIntoView(TreeControl *tc, int index)
{
    if (index < tc->topIndex) {
        setTopIndexNotify(tc, index);
        return;
    }
    int position = shownPosition(tc, index);
    int top = shownPosition(tc, tc->topIndex);
    if (position - top >= tc->rowsFull) {
        int first = position - tc->rowsFull + 1;
        setTopIndexNotify(tc, itemAtShownPosition(tc, first > 0 ? first : 0));
    }
}

}  // namespace

int itemInRow(const TreeControl *tc, int row)
{
    if (row < 0 || !validIndex(tc, tc->topIndex))
        return -1;
    // Rows show the shown items from topIndex on, so the row's item has
    // as many shown items before it as the top row plus the row number.
    int position = shownPosition(tc, tc->topIndex) + row;
    return position < tc->shownCount ? itemAtShownPosition(tc, position) : -1;
}

int setCaretIndex(TreeControl *tc, int index)
{
    if (index < 0 || index > tc->itemCount)
        return 0;
    // Index 0 of an empty control counts as an item here.
    bool empty = index == tc->itemCount;
    if (empty && index != 0)
        return 0;
    // Making the item shown and scrolling give the parent the word.
    HeldIndex target(tc, index);
    int result = 0;
    if (!empty && !showItem(tc, index, 1)) {
        result = -1;
    } else if (!target.gone && target.index != tc->caretIndex) {
        scrollCaretIntoView(tc, target.index);
        if (!target.gone)
            placeCaret(tc, target.index);
    }
    // The selection operations take the caret off its item before they
    // move it. When the parent deleted the target meanwhile, the caret
    // settles where the item array's removal rules moved the target: on
    // the item before it, or on the first item.
    if (tc->caretIndex < 0)
        placeCaret(tc, target.index > 0 ? target.index : 0);
    return result;
}

int setCaretNotify(TreeControl *tc, int index)
{
    if (index == tc->caretIndex)
        return 0;
    int result = setCaretIndex(tc, index);
    sendGatedNotification(tc, BRXN_CARETCHANGE);
    return result;
}

int getCurSel(const TreeControl *tc)
{
    return multipleSelection(tc) ? -1 : tc->curSel;
}

int setCurSel(TreeControl *tc, int index)
{
    if (multipleSelection(tc))
        return -1;
    if (index < -1 || index >= tc->itemCount)
        return -1;
    if (index == tc->curSel)
        return 0;
    int previous = tc->curSel;
    if (tc->curSel >= 0) {
        tc->items[tc->curSel]->flags &= ~ITEM_SELECTED;
        invalidateRows(tc, tc->curSel, 0);
    }
    tc->curSel = -1;
    if (index == -1) {
        accessSelectionEvent(tc, previous, false);
        return 0;
    }
    HeldIndex item(tc, index);
    if (!showItem(tc, index, 1) || item.gone)
        return -1;
    index = item.index;
    // The parent may have selected an item while it was asked to end its
    // child windows; one item at most carries the selection.
    if (tc->curSel >= 0) {
        tc->items[tc->curSel]->flags &= ~ITEM_SELECTED;
        invalidateRows(tc, tc->curSel, 0);
    }
    tc->curSel = index;
    tc->items[index]->flags |= ITEM_SELECTED;
    invalidateRows(tc, index, 0);
    accessSelectionEvent(tc, index, true);
    return 0;
}

int setCurSelNotify(TreeControl *tc, int index)
{
    if (index == tc->curSel)
        return 0;
    int result = setCurSel(tc, index);
    if (result < 0)
        return result;
    sendGatedNotification(tc, index == -1 ? BRXN_SELCANCEL : BRXN_SELCHANGE);
    return result;
}

int getSel(const TreeControl *tc, int index)
{
    if (!validIndex(tc, index))
        return -1;
    return isSelected(tc, index) ? 1 : 0;
}

int setSel(TreeControl *tc, int select, int index)
{
    if (!multipleSelection(tc))
        return -1;
    if (index < -1 || index >= tc->itemCount)
        return -1;
    if (index >= 0) {
        markSelected(tc, index, select);
        return 0;
    }
    // Many changes at once are one event.
    bool changed = false;
    for (int i = 0; i < tc->itemCount; ++i)
        changed |= markSelected(tc, i, select, false);
    if (changed)
        accessEvent(tc, EVENT_OBJECT_SELECTIONWITHIN, -1);
    return 0;
}

int selItemRange(TreeControl *tc, int select, int first, int last)
{
    if (!multipleSelection(tc))
        return -1;
    if (!validIndex(tc, first) || !validIndex(tc, last))
        return -1;
    for (int i = first; i <= last; ++i)
        markSelected(tc, i, select);
    return 0;
}

void scrollItemIntoView(TreeControl *tc, int index)
{
    scrollCaretIntoView(tc, index);
}

int getSelCount(const TreeControl *tc)
{
    if (!multipleSelection(tc))
        return -1;
    int count = 0;
    for (int i = 0; i < tc->itemCount; ++i)
        if (isSelected(tc, i))
            ++count;
    return count;
}

int getSelItems(const TreeControl *tc, int capacity, int *indexes)
{
    if (!multipleSelection(tc) || capacity <= 0)
        return -1;
    int stored = 0;
    for (int i = 0; i < tc->itemCount && stored < capacity; ++i)
        if (isSelected(tc, i))
            indexes[stored++] = i;
    return stored;
}

int getItemRect(TreeControl *tc, int index, RECT *rect)
{
    SetRectEmpty(rect);
    if (!validIndex(tc, index) || !isShown(tc, index))
        return -1;
    int row = shownPosition(tc, index) - shownPosition(tc, tc->topIndex);
    if (row < 0 || row >= tc->rowsVisible)
        return -1;
    RECT client = {};
    GetClientRect(tc->hwnd, &client);
    client.top += headerHeight(tc) + row * tc->rowHeight;
    int bottom = client.top + tc->rowHeight;
    client.bottom = bottom < client.bottom ? bottom : client.bottom;
    *rect = client;
    return 0;
}

int itemFromPoint(const TreeControl *tc, POINT point)
{
    RECT area = listArea(tc);
    if (point.x < area.left || point.x >= area.right || point.y < area.top || point.y >= area.bottom)
        return -1;
    int row = (point.y - area.top) / tc->rowHeight;
    if (row >= tc->rowsFull)
        return -1;
    int item = itemInRow(tc, row);
    if (item >= 0)
        return item;
    return tc->itemCount > 1 ? tc->itemCount - 1 : 0;
}

int setTopIndex(TreeControl *tc, int index)
{
    if (!validIndex(tc, index))
        return -1;
    HeldIndex item(tc, index);
    endChildBeforeChange(tc);
    if (item.gone || !showItem(tc, item.index, 1) || item.gone)
        return -1;
    index = item.index;

    int target = shownPosition(tc, index);
    int lastTop = tc->shownCount - tc->rowsFull;
    if (target > lastTop)
        target = lastTop;
    if (target < 0)
        target = 0;
    int newTop = itemAtShownPosition(tc, target);
    int current = shownPosition(tc, tc->topIndex);
    if (target == current)
        return 0;

    if (abs(target - current) >= tc->rowsVisible || !canRedraw(tc)) {
        invalidateRows(tc, 0, 1);
        tc->topIndex = newTop;
    } else {
        // Pending painting first. The paint callback may change the items
        // meanwhile: the rows then move by the distance there is afterwards,
        // and a new top item that went leaves the top where the removal
        // rules put it.
        HeldIndex top(tc, newTop);
        UpdateWindow(tc->hwnd);
        if (top.gone) {
            invalidateRows(tc, 0, 1);
        } else {
            int distance = shownPosition(tc, tc->topIndex) - shownPosition(tc, top.index);
            RECT area = listArea(tc);
            if (abs(distance) < tc->rowsVisible)
                ScrollWindow(tc->hwnd, 0, tc->rowHeight * distance, &area, &area);
            else
                invalidateRows(tc, 0, 1);
            tc->topIndex = top.index;
        }
    }
    updateVScrollBar(tc);
    return 0;
}

int setTopIndexNotify(TreeControl *tc, int index)
{
    int result = setTopIndex(tc, index);
    sendGatedNotification(tc, BRXN_TOPINDEXCHANGE);
    return result;
}
