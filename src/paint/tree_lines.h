// The tree lines and expand/collapse buttons in the indentation of a row.
#ifndef BRXTREE_TREE_LINES_H
#define BRXTREE_TREE_LINES_H

#include "frame/tree_control.h"

// Levels strictly grow along a chain of ancestors, so a chain holds at
// most one item per level.
const int ANCESTOR_PATH_CAPACITY = MAX_ITEM_LEVEL + 1;

// The chain of ancestors of the row being painted, root-most first and
// ending in the row's item, with whether each of them continues (has a
// later sibling below it). A paint carries it from row to row, so that
// neither the parents nor the sibling scans start from scratch for every
// row. Valid only while the items do not change.
struct AncestorPath {
    int depth;                                       // 0: not built
    int entries[ANCESTOR_PATH_CAPACITY];             // item indexes
    signed char continues[ANCESTOR_PATH_CAPACITY];   // -1: not known yet
};

inline void resetAncestorPath(AncestorPath *path)
{
    path->depth = 0;
}

// What the lines of one row are drawn with. R is the row rectangle moved
// left by hScrollPos.
struct TreeLineRow {
    HDC      dc;
    HDC      scratch1;
    HDC      scratch2;
    RECT     R;
    int      index;
    int      hasChildren;
    int      expanded;
    int      windowEnabled;
    COLORREF lineColor;
    COLORREF treeBackColor;
    HPEN     linePen;   // the paint callback's pen, or null
};

// Tee or elbow to the parent's line, the line across skipped levels, the
// button, the line from an expanded parent's label bitmap down, and the
// lines of the ancestors that continue below this row.
void drawTreeLines(const TreeControl *tc, const TreeLineRow &row, AncestorPath *path);

// One button image of the strip at content x (already shifted), centred
// vertically in the row: pressed for pressedButtonItem, expanded or not.
void drawExpandButton(const TreeControl *tc, const TreeLineRow &row, int x);

#endif
