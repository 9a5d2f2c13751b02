// The column-title row as the mouse meets it: the row, the title cells
// and the separators that can be dragged. x and y are client coordinates;
// contentX is a content position (client x + hScrollPos).
#ifndef BRXTREE_TITLE_ROW_H
#define BRXTREE_TITLE_ROW_H

#include "frame/tree_control.h"

// The point lies in the shown title row, across the whole client width.
bool inTitleRow(const TreeControl *tc, int x, int y);

// The point lies in the title cell of the column (false for a column that
// does not exist).
bool inTitleCell(const TreeControl *tc, int column, int x, int y);

// The resizable column whose separator zone (SEPARATOR_HALF_WIDTH_96 at
// the control's DPI either side of its right edge) holds contentX, the higher
// index winning where zones overlap; -1 when there is none, when column
// resizing is off or when there is only one column. A last column of
// stored width -1 fills the rest and has no separator.
int resizableSeparatorAt(const TreeControl *tc, int contentX);

#endif
