#include "automation/automation_tree.h"

#include <limits.h>

#include "access/access_geometry.h"
#include "automation/item_sets.h"
#include "input/hit_test.h"
#include "input/title_row.h"
#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

bool itemOrNone(int index, TreeNode *to)
{
    if (index < 0)
        return false;
    *to = itemNode(index);
    return true;
}

bool navigateFromRoot(TreeControl *tc, NavigateDirection direction, TreeNode *to)
{
    switch (direction) {
    case NavigateDirection_FirstChild: return itemOrNone(childAt(tc, -1, 0), to);
    case NavigateDirection_LastChild:  return itemOrNone(childAt(tc, -1, childCountOf(tc, -1) - 1), to);
    default:                           return false;   // the window's neighbours
    }
}

bool navigateFromItem(TreeControl *tc, int index, NavigateDirection direction, TreeNode *to)
{
    bool cells = showsTable(tc);
    switch (direction) {
    case NavigateDirection_Parent:
        *to = parentNode(itemPlace(tc, index).parent);
        return true;
    case NavigateDirection_NextSibling: {
        ItemPlace place = itemPlace(tc, index);
        return itemOrNone(childAt(tc, place.parent, place.position + 1), to);
    }
    case NavigateDirection_PreviousSibling: {
        ItemPlace place = itemPlace(tc, index);
        if (place.position > 0)
            return itemOrNone(childAt(tc, place.parent, place.position - 1), to);
        if (place.parent < 0 || !cells)
            return false;
        *to = cellNode(place.parent, tc->columnCount - 1);
        return true;
    }
    case NavigateDirection_FirstChild:
        if (cells) {
            *to = cellNode(index, 0);
            return true;
        }
        return itemOrNone(hasChildren(tc, index) ? index + 1 : -1, to);
    case NavigateDirection_LastChild:
        if (hasChildren(tc, index))
            return itemOrNone(childAt(tc, index, childCountOf(tc, index) - 1), to);
        if (!cells)
            return false;
        *to = cellNode(index, tc->columnCount - 1);
        return true;
    }
    return false;
}

bool navigateFromCell(TreeControl *tc, const TreeNode &cell, NavigateDirection direction, TreeNode *to)
{
    switch (direction) {
    case NavigateDirection_Parent:
        *to = itemNode(cell.index);
        return true;
    case NavigateDirection_NextSibling:
        if (cell.column + 1 < tc->columnCount) {
            *to = cellNode(cell.index, cell.column + 1);
            return true;
        }
        return itemOrNone(hasChildren(tc, cell.index) ? cell.index + 1 : -1, to);
    case NavigateDirection_PreviousSibling:
        if (cell.column == 0)
            return false;
        *to = cellNode(cell.index, cell.column - 1);
        return true;
    default:
        return false;
    }
}

// Client x of a content position.
long long clientX(const TreeControl *tc, int contentX)
{
    return (long long)contentX - tc->hScrollPos;
}

// A screen coordinate of a client one: columns and extents may reach
// the end of the int range, and the offset must not wrap past it.
LONG onScreen(long long client, LONG offset)
{
    long long screen = client + offset;
    return screen > INT_MAX ? INT_MAX : screen < INT_MIN ? INT_MIN : (LONG)screen;
}

RECT columnSpan(const TreeControl *tc, int column, int level, int top, int bottom)
{
    POINT origin = {0, 0};
    MapWindowPoints(tc->hwnd, nullptr, &origin, 1);
    RECT rect = {onScreen(clientX(tc, columnLeft(tc, column, level)), origin.x), onScreen(top, origin.y),
                 onScreen(clientX(tc, columnRight(tc, column, level)), origin.x), onScreen(bottom, origin.y)};
    return rect;
}

}  // namespace

bool showsTable(const TreeControl *tc)
{
    return tc->headerShown || tc->columnCount > 1;
}

bool navigateFrom(TreeControl *tc, const TreeNode &from, NavigateDirection direction, TreeNode *to)
{
    switch (from.kind) {
    case NodeKind::ROOT: return navigateFromRoot(tc, direction, to);
    case NodeKind::ITEM: return navigateFromItem(tc, from.index, direction, to);
    case NodeKind::CELL: return navigateFromCell(tc, from, direction, to);
    case NodeKind::HEADER:
        // Headers hang off the table, not among the root's children.
        if (direction != NavigateDirection_Parent)
            return false;
        *to = rootNode();
        return true;
    }
    return false;
}

bool nodeAtPoint(TreeControl *tc, POINT screen, TreeNode *node)
{
    int hit = hitTestScreen(tc, screen);
    if (hit == HIT_OUTSIDE)
        return false;
    POINT point = screen;
    ScreenToClient(tc->hwnd, &point);
    int column = showsTable(tc) ? hitTestColumn(tc, point.x + tc->hScrollPos) : -1;
    if (hit >= 0) {
        *node = column >= 0 ? cellNode(hit, column) : itemNode(hit);
        return true;
    }
    if (column < 0 || !inTitleRow(tc, point.x, point.y))
        return false;
    *node = headerNode(column);
    return true;
}

bool nodeScreenRect(TreeControl *tc, const TreeNode &node, RECT *rect)
{
    SetRectEmpty(rect);
    switch (node.kind) {
    case NodeKind::ITEM:
        return itemScreenRect(tc, node.index, rect);
    case NodeKind::CELL: {
        RECT row;
        if (!itemScreenRect(tc, node.index, &row))
            return false;
        POINT origin = {0, 0};
        MapWindowPoints(nullptr, tc->hwnd, &origin, 1);
        *rect = columnSpan(tc, node.column, itemLevel(tc, node.index), row.top + origin.y, row.bottom + origin.y);
        return true;
    }
    case NodeKind::HEADER:
        if (!tc->headerShown)
            return false;
        *rect = columnSpan(tc, node.column, -1, 0, headerHeight(tc));
        return true;
    default:
        return false;
    }
}
