// The tree that UI Automation clients see. The root (the control) has as
// children the items without a parent; an item has as children, in order,
// the items whose parent (BRXM_GETPARENT) it is, so that every item is in
// the tree exactly once, shown or not. While the control shows a table (a
// title row, or more than one column) each item's children begin with one
// cell per column, and every column has a header, which clients reach
// through the table patterns.
#ifndef BRXTREE_AUTOMATION_TREE_H
#define BRXTREE_AUTOMATION_TREE_H

#include "automation/uia_api.h"
#include "frame/tree_control.h"

enum class NodeKind { ROOT, ITEM, CELL, HEADER };

struct TreeNode {
    NodeKind kind;
    int index;     // the item of ITEM and CELL
    int column;    // the column of CELL and HEADER
};

inline TreeNode rootNode() { return TreeNode{NodeKind::ROOT, -1, -1}; }
inline TreeNode itemNode(int index) { return TreeNode{NodeKind::ITEM, index, -1}; }
inline TreeNode cellNode(int index, int column) { return TreeNode{NodeKind::CELL, index, column}; }
inline TreeNode headerNode(int column) { return TreeNode{NodeKind::HEADER, -1, column}; }

// The root or the parent item.
inline TreeNode parentNode(int parent) { return parent < 0 ? rootNode() : itemNode(parent); }

// A title row, or more than one column: cells, headers and the table
// patterns exist.
bool showsTable(const TreeControl *tc);

// The node in the direction from a node; false when there is none.
bool navigateFrom(TreeControl *tc, const TreeNode &from, NavigateDirection direction, TreeNode *to);

// The item, cell or header under a screen point; false for none.
bool nodeAtPoint(TreeControl *tc, POINT screen, TreeNode *node);

// The node's rectangle on the screen: an item's row as the accessibility
// server places it, a cell's part of it, a header's title cell; false with
// an empty rectangle for the root (its window gives it), an item that is
// not shown and headers without a title row.
bool nodeScreenRect(TreeControl *tc, const TreeNode &node, RECT *rect);

#endif
