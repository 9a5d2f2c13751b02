// The column-title row: the top headerHeight pixels of the client area.
#ifndef BRXTREE_HEADER_PAINT_H
#define BRXTREE_HEADER_PAINT_H

#include "frame/tree_control.h"

// Paints the title row straight into dc (nothing when it is hidden). The
// dark lines take the pen that dc holds.
void paintHeader(TreeControl *tc, HDC dc);

#endif
