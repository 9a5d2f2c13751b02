#include "items/structure.h"

#include "access/access_events.h"
#include "automation/automation_events.h"
#include "frame/notify.h"
#include "input/label_edit.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/level_search.h"
#include "items/navigation.h"
#include "paint/geometry.h"

namespace {

TreeItem newItemTemplate()
{
    TreeItem templ = {};
    templ.level = 0;
    templ.flags = ITEM_SHOWN | ITEM_ENABLED;
    return templ;
}

// After an insertion the previous sibling's tree line continues down to
// the new item, so its row is repainted together with everything below.
// The scroll bar that the new item may bring resizes the control, whose
// notifications give the parent the word: the result is the new item's
// index as the parent left it, and -1 when the parent deleted it.
int repaintAfterInsertion(TreeControl *tc, int index)
{
    if (canRedraw(tc) && validIndex(tc, index)) {
        int previous = findPreviousSibling(tc, index);
        invalidateRows(tc, previous != -1 ? previous : index, 1);
    }
    HeldIndex inserted(tc, index);
    updateVScrollBar(tc);
    return inserted.gone ? -1 : inserted.index;
}

// The rows whose tree lines change when an item moves from level from to
// level to: the item's own row, the rows above it up to and including the
// first one at the shallower level, and the rows below that lie deeper.
void repaintLevelChange(TreeControl *tc, int index, int from, int to)
{
    if (!canRedraw(tc))
        return;
    int edge = from < to ? from : to;
    // Up to and including the last item before it at the shallower level,
    // but not past an item above that level.
    int above = lastItemBelowLevel(tc, index, edge + 1);
    int first = above < 0 ? 0 : itemLevel(tc, above) == edge ? above : above + 1;
    int last = index;
    while (last + 1 < tc->itemCount && itemLevel(tc, last + 1) > edge)
        ++last;
    invalidateItemRange(tc, first, last);
}

// Moves the caret off an item that collapsing is about to hide: to the
// nearest shown item before it, else after it, else to item 0.
void moveCaretOffHiddenItem(TreeControl *tc, int hidden)
{
    int target = hidden > 0 ? previousShownItem(tc, hidden - 1) : -1;
    if (target < 0)
        target = nextShownItem(tc, hidden + 1);
    tc->caretIndex = target >= 0 ? target : 0;
    invalidateRows(tc, hidden, 0);
    invalidateRows(tc, tc->caretIndex, 0);
}

}  // namespace

int addItem(TreeControl *tc, const char *text)
{
    int index = insertItemRecord(tc, newItemTemplate(), tc->itemCount, text, 0);
    if (index < 0)
        return -1;
    index = repaintAfterInsertion(tc, index);
    accessStructureEvent(tc);
    automationItemInserted(tc, index);
    return index;
}

int insertItem(TreeControl *tc, int index, const char *text)
{
    // The memory comes first, so that an insertion that fails for want of
    // it has not expanded anything either.
    ItemReservation reservation;
    if (!reserveItem(tc, text, &reservation))
        return -1;
    if (validIndex(tc, index)) {
        // The item that will follow the new one must be shown, so that
        // the new item counts as expanded over it.
        HeldIndex following(tc, index);
        if (!showItem(tc, index, 1)) {
            releaseItemReservation(tc, &reservation);
            return -1;
        }
        if (!following.gone)
            index = following.index;
    } else {
        index = tc->itemCount;
    }
    endChildBeforeChange(tc);
    index = insertReservedItem(tc, newItemTemplate(), index, &reservation, 0);
    if (index < 0)
        return -1;
    index = repaintAfterInsertion(tc, index);
    accessStructureEvent(tc);
    automationItemInserted(tc, index);
    return index;
}

int deleteItem(TreeControl *tc, int index)
{
    if (!validIndex(tc, index))
        return -1;
    HeldIndex parent(tc, findParent(tc, index));
    int level = itemLevel(tc, index);
    // A collapsed item (or one that is itself hidden) takes its whole
    // subtree with it; an expanded one goes alone.
    bool withSubtree = hasChildren(tc, index) && !isExpanded(tc, index);
    int caret = tc->caretIndex, countBefore = tc->itemCount;
    HeldIndex item(tc, index, WhenGone::NEXT_ITEM);
    AutomationRemoval removal = automationRemovalBegins(tc, index);
    labelEditItemGoing(tc, index, withSubtree);
    // The parent may delete it itself, with its subtree, while it is asked
    // to end its child windows; otherwise the descendants follow up to
    // where it was.
    bool removed = removeItemRecord(tc, index);
    index = item.index;
    if (removed && withSubtree) {
        while (validIndex(tc, index) && itemLevel(tc, index) > level)
            removeItemRecord(tc, index);
    }
    invalidateRows(tc, parent.index >= 0 ? parent.index : 0, 1);
    updateVScrollBar(tc);
    accessStructureEvent(tc);
    automationRemovalEnds(tc, removal, parent.index, parent.gone);
    if (caret >= index && caret < index + countBefore - tc->itemCount)
        accessCaretEvent(tc);
    return tc->itemCount;
}

int getItemLevel(const TreeControl *tc, int index)
{
    return validIndex(tc, index) ? itemLevel(tc, index) : -1;
}

int setItemLevel(TreeControl *tc, int index, int level)
{
    if (level < 0)
        level = 0;
    if (level > MAX_ITEM_LEVEL)
        level = MAX_ITEM_LEVEL;
    if (!validIndex(tc, index))
        return 0;
    // Every step below may give the parent the word.
    HeldIndex item(tc, index);
    endChildBeforeChange(tc);

    if (item.gone || !showItem(tc, item.index, 1) || item.gone)
        return 0;
    index = item.index;
    // The item's children stay shown under their new arrangement.
    if (hasChildren(tc, index) && !isExpanded(tc, index)) {
        if (!expandItem(tc, index, 1, 0) || item.gone)
            return 0;
        index = item.index;
    }
    int current = itemLevel(tc, index);
    if (level > current) {
        // The future parent must be shown and expanded so that the item
        // stays shown under it.
        int parent = lastItemBelowLevel(tc, index, level);
        if (parent >= 0) {
            bool parentHasChildren = hasChildren(tc, parent);
            HeldIndex futureParent(tc, parent);
            if (!showItem(tc, parent, 1) || item.gone)
                return 0;
            if (parentHasChildren && !futureParent.gone) {
                if (!expandItem(tc, futureParent.index, 1, 0) || item.gone)
                    return 0;
            }
        }
        index = item.index;
        current = itemLevel(tc, index);
    }
    if (level == current)
        return 1;

    tc->items[index]->level = (WORD)level;
    levelsChangedFrom(tc, index);
    rememberParent(tc, index, lastItemBelowLevel(tc, index, level));
    if (tc->maxLevel < level) {
        tc->maxLevel = level;
        recalcTreeWidth(tc);
        invalidateHeader(tc);
        if (tc->columnCount > 1)
            invalidateRows(tc, 0, 1);
    }
    repaintLevelChange(tc, index, current, level);
    accessStructureEvent(tc);
    // Every change lies under the parent at the shallower of the two levels.
    automationChildrenInvalidated(tc, lastItemBelowLevel(tc, index, level < current ? level : current));
    return 1;
}

int isItemShown(const TreeControl *tc, int index)
{
    return validIndex(tc, index) && isShown(tc, index) ? 1 : 0;
}

int showItem(TreeControl *tc, int index, int show)
{
    if (!validIndex(tc, index) || !endChildKeeping(tc, &index))
        return 0;
    show = show ? 1 : 0;
    if ((isShown(tc, index) ? 1 : 0) == show)
        return 1;
    if (itemLevel(tc, index) == 0)
        return 0;
    if (show)
        return makeItemShown(tc, index);
    // Hiding an item collapses its parent: its siblings go with it.
    return expandItem(tc, findParent(tc, index), 0, 0) ? 1 : 0;
}

int makeItemShown(TreeControl *tc, int index)
{
    if (!validIndex(tc, index))
        return 0;
    if (isShown(tc, index))
        return 1;
    int parent = findParent(tc, index);
    if (parent < 0)
        return 0;
    HeldIndex heldParent(tc, parent);
    if (!makeItemShown(tc, parent) || heldParent.gone)
        return 0;
    return expandItem(tc, heldParent.index, 1, 0);
}

int isItemExpanded(const TreeControl *tc, int index)
{
    return validIndex(tc, index) && isExpanded(tc, index) ? 1 : 0;
}

int expandItem(TreeControl *tc, int index, int expand, int allLevels)
{
    if (!validIndex(tc, index) || !endChildKeeping(tc, &index))
        return 0;
    if (!isShown(tc, index) || !hasChildren(tc, index))
        return 0;
    if (expand ? isExpanded(tc, index) : !isExpanded(tc, index))
        return 1;

    int level = itemLevel(tc, index);
    int childLevel = itemLevel(tc, index + 1);
    int caret = tc->caretIndex;
    for (int j = index + 1; j < tc->itemCount && itemLevel(tc, j) > level; ++j) {
        TreeItem *item = tc->items[j];
        if (expand && !allLevels && item->level > childLevel)
            continue;
        bool shown = (item->flags & ITEM_SHOWN) != 0;
        if (expand && !shown) {
            item->flags |= ITEM_SHOWN;
            ++tc->shownCount;
            rowsShownChanged(tc, j);
        } else if (!expand && shown) {
            if (j == tc->caretIndex)
                moveCaretOffHiddenItem(tc, j);
            item->flags &= ~ITEM_SHOWN;
            --tc->shownCount;
            rowsShownChanged(tc, j);
        }
        // A shallower child met later (levels may jump) lowers the depth
        // that a one-level expansion shows.
        if (expand && hasChildren(tc, j) && item->level < childLevel)
            childLevel = item->level;
    }
    invalidateRows(tc, index, 1);
    updateVScrollBar(tc);
    accessItemEvent(tc, EVENT_OBJECT_STATECHANGE, index);
    automationExpandStateChanged(tc, index);
    if (tc->caretIndex != caret)
        accessCaretEvent(tc);
    return 1;
}

int isItemEnabled(const TreeControl *tc, int index)
{
    return validIndex(tc, index) && (tc->items[index]->flags & ITEM_ENABLED) ? 1 : 0;
}

int enableItem(TreeControl *tc, int index, int enable)
{
    if (!validIndex(tc, index))
        return 0;
    TreeItem *item = tc->items[index];
    bool enabled = (item->flags & ITEM_ENABLED) != 0;
    if (enabled != (enable != 0)) {
        item->flags ^= ITEM_ENABLED;
        invalidateRows(tc, index, 0);
        accessItemEvent(tc, EVENT_OBJECT_STATECHANGE, index);
        automationEnabledChanged(tc, index);
    }
    return 1;
}

void resetContent(TreeControl *tc)
{
    labelEditAllItemsGoing(tc);
    endChildBeforeChange(tc);
    freeAllItems(tc);
    forgetItemIndexes(tc);
    tc->shownCount = 0;
    tc->itemCount = 0;
    tc->spareSlots = 0;
    tc->maxLevel = 0;
    tc->hScrollPos = 0;
    tc->textColumn = 0;
    tc->treeWidth = 0;
    invalidateHeader(tc);
    invalidateRows(tc, 0, 1);
    updateVScrollBar(tc);
    updateHScrollBar(tc);
}
