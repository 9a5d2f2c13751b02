// The application's side of the title row: it tells the column widths
// after the user dragged a separator, and sorts by a title the user
// pressed.
#ifndef BRXTREE_DEMO_COLUMNS_H
#define BRXTREE_DEMO_COLUMNS_H

#include <string>

#include "brxtree.hpp"
#include "demo_sorting.h"

// "Name 158, Size 64, Type 100, Modified: the rest", read from the
// control's own column array.
std::string describeColumnWidths(brxtree::Tree tree);

// Sorts the tree by the column whose title is pressed, in order, and
// shows the order with the title's sort arrow; a press on the title that
// already shows the arrow sorts that column the other way. Returns what
// was done, for the status line.
std::string sortByPressedTitle(brxtree::Tree tree, TextOrder order);

#endif
