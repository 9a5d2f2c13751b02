// Reading a tree control as any application does, through brxtree::Tree:
// texts of a column, finding items by text, the extent of a subtree.
#ifndef BRXTREE_DEMO_TREE_QUERIES_H
#define BRXTREE_DEMO_TREE_QUERIES_H

#include <string>

#include "brxtree.hpp"

// The item's text in a column (empty for none or a bad index). The
// control's text column is left as it was.
std::string itemText(brxtree::Tree tree, int index, int column = 0);

// The item's column-0 text in quotes, for messages to the user.
std::string quotedText(brxtree::Tree tree, int index);

// The column's title.
std::string columnTitle(brxtree::Tree tree, int column);

// The first item whose column-0 text is text, or -1.
int findItem(brxtree::Tree tree, const char *text);

// The last item of the subtree that index heads (index itself for a leaf).
int subtreeEnd(brxtree::Tree tree, int index);

#endif
