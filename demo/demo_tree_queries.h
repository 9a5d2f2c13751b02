// Reading a tree control with its messages, as any application does:
// texts of a column, finding items by text, the extent of a subtree.
#ifndef BRXTREE_DEMO_TREE_QUERIES_H
#define BRXTREE_DEMO_TREE_QUERIES_H

#include <windows.h>

#include <string>

LRESULT send(HWND tree, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The item's text in a column (empty for none or a bad index). The
// control's text column is left as it was.
std::string itemText(HWND tree, int index, int column = 0);

// The item's column-0 text in quotes, for messages to the user.
std::string quotedText(HWND tree, int index);

// The column's title.
std::string columnTitle(HWND tree, int column);

// The first item whose column-0 text is text, or -1.
int findItem(HWND tree, const char *text);

// The last item of the subtree that index heads (index itself for a leaf).
int subtreeEnd(HWND tree, int index);

int itemCount(HWND tree);
int columnCount(HWND tree);

#endif
