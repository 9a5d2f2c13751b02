// Width of an item's last-column text, for the horizontal extent.
#ifndef BRXTREE_MEASURE_H
#define BRXTREE_MEASURE_H

#include "frame/tree_control.h"

// The x where the last column starts for an item of the given level, plus
// the width of its last-column text, plus the text margin. The caller has
// selected the item font into dc.
int measureLastColumn(const TreeControl *tc, HDC dc, int level, char *const *texts);

#endif
