// What clients do through the patterns, with the control's own operations
// and the notifications the user's input sends: the parent hears a client
// as it hears the keyboard and the mouse, and acts as it does for them.
// After each notification the item is found again, as the parent may have
// changed the items.
#ifndef BRXTREE_AUTOMATION_ACTIONS_H
#define BRXTREE_AUTOMATION_ACTIONS_H

#include "automation/automation_tree.h"

// ExpandCollapse: the item becomes the caret and the parent hears
// BRXN_LCLICKBUTTON, the click on its button, unless the parent already
// brought it to the state on the caret's notification. The control never
// expands by itself.
HRESULT expandOrCollapse(TreeControl *tc, int index, bool expand);

// SelectionItem, through the accessibility server's selection.
HRESULT selectItem(TreeControl *tc, int index);
HRESULT addItemToSelection(TreeControl *tc, int index);
HRESULT removeItemFromSelection(TreeControl *tc, int index);

// Invoke: the default action, a double click on the item's text.
HRESULT invokeItem(TreeControl *tc, int index);

// Toggle, under BRXTREE_EX_CHECKBOXES: the user's toggle of the item's
// box, which the parent may refuse. UIA_E_ELEMENTNOTAVAILABLE when the
// parent deleted the item (or destroyed the control) meanwhile.
HRESULT toggleItem(TreeControl *tc, int index);

// ScrollItem: a hidden item is made shown first, as BRXM_SETCARETINDEX
// does, and the view scrolls as for the caret.
HRESULT bringItemIntoView(TreeControl *tc, int index);

// The fragment's SetFocus: the control takes the focus, an item the caret.
HRESULT focusNode(TreeControl *tc, const TreeNode &node);

// The Scroll pattern: the view as the scroll bars give it, and scrolling
// through the scroll operations (BRXN_TOPINDEXCHANGE).
struct ScrollFigures {
    double percent[2];     // horizontal, vertical; UIA_SCROLL_NO_SCROLL when unscrollable
    double viewSize[2];
    bool scrollable[2];
};
ScrollFigures scrollFigures(const TreeControl *tc);
HRESULT scrollView(TreeControl *tc, ScrollAmount horizontal, ScrollAmount vertical);
HRESULT setScrollPercent(TreeControl *tc, double horizontal, double vertical);

#endif
