// The property values that clients read of the root, the items, the cells
// and the headers, taken from the accessibility server's own pieces where
// both say the same: names, descriptions (an item's status), rows.
#ifndef BRXTREE_AUTOMATION_PROPERTIES_H
#define BRXTREE_AUTOMATION_PROPERTIES_H

#include "automation/automation_tree.h"

// S_OK with VT_EMPTY for a property the node does not give (the root's
// window gives the rest of the root's), E_OUTOFMEMORY.
HRESULT nodeProperty(TreeControl *tc, const TreeNode &node, PROPERTYID property, VARIANT *value);

// Item states that properties and patterns share.
bool itemEnabled(const TreeControl *tc, int index);
bool itemHasFocus(const TreeControl *tc, int index);
ExpandCollapseState expandState(const TreeControl *tc, int index);
// The Toggle pattern's state of a check state: unchecked Off, checked On,
// mixed Indeterminate.
ToggleState toggleStateOf(int checkState);

// The node's runtime id, appended by the system to its window's: the
// root gives none (the window's own), an item [id], a cell [id, column+1],
// a header [0, column+1], each id in two 32-bit halves.
HRESULT nodeRuntimeId(TreeControl *tc, const TreeNode &node, SAFEARRAY **id);

// The same ints for events that name an element, without the array;
// returns their number (0 for the root or without memory for an id).
int nodeRuntimeIdInts(TreeControl *tc, const TreeNode &node, int ints[5]);

#endif
