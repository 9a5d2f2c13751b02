// The column-title row's share of a mouse press.
#ifndef BRXTREE_HEADER_PRESS_H
#define BRXTREE_HEADER_PRESS_H

#include "frame/tree_control.h"

// True when the press at client (x, y) lies in the shown title row: the
// press is the title row's and never reaches the rows, so it changes no
// caret or selection and sends no click code of a row. A press on a
// separator starts a column resize; elsewhere it may press a title
// (hitColumn, which the caller has set).
bool headerPress(TreeControl *tc, int x, int y);

#endif
