// Moving an item with its whole subtree by drag and drop. The control
// only reports the drag; the application reads the dragged subtree with
// the control's messages, deletes it and inserts copies under the item
// it was dropped on.
#ifndef BRXTREE_DEMO_DRAG_MOVE_H
#define BRXTREE_DEMO_DRAG_MOVE_H

#include <string>

#include "brxtree.hpp"

// Why the selected item may not go under target, or empty when it may.
std::string dropRefusal(brxtree::Tree tree, int source, int target);

// Moves source and its subtree under target, as target's first child,
// and leaves the moved item selected, shown and at the caret. Returns
// what was done (or why not), for the status line.
std::string moveSubtree(brxtree::Tree tree, int source, int target);

#endif
