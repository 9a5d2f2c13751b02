// The elements below the root: an item, a cell of an item, or a column
// header. An element names its item by the item's record and id, never by
// index, so that it follows the item wherever it moves; once the item is
// deleted (or the cell's column, or the table, is gone) every method
// answers UIA_E_ELEMENTNOTAVAILABLE. Elements are made for each request
// and compared by clients through their runtime ids.
#ifndef BRXTREE_AUTOMATION_ELEMENT_H
#define BRXTREE_AUTOMATION_ELEMENT_H

#include "automation/automation_tree.h"

class AutomationRoot;

// The provider of a node (the root itself for the root), as the interface
// asked for; E_OUTOFMEMORY without memory for it or for the item's id.
HRESULT createElement(AutomationRoot *root, TreeControl *tc, const TreeNode &node, REFIID riid, void **element);

// What the root and the elements share: navigation, rectangles and the
// node a point falls on, as providers.
HRESULT navigateElement(AutomationRoot *root, TreeControl *tc, const TreeNode &from, NavigateDirection direction,
                        IRawElementProviderFragment **to);
HRESULT elementRect(TreeControl *tc, const TreeNode &node, UiaRect *rect);

// Arrays of element providers (VT_UNKNOWN), as the patterns hand them out.
HRESULT createElementArray(AutomationRoot *root, TreeControl *tc, const TreeNode *nodes, int count, SAFEARRAY **array);

// Outputs are cleared before anything can fail, and a missing one is a
// bad argument.
template <typename T>
bool clearOutput(T **out)
{
    if (!out)
        return false;
    *out = nullptr;
    return true;
}

#endif
