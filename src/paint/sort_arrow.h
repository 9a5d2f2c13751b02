// The sort arrow that BRXM_SETSORTMARK puts at the right end of a column
// title: its lengths, in pixels at 96 DPI, scaled to the window's DPI, or
// the theme's own arrow (HP_HEADERSORTARROW) where the visual styles draw
// the title row and the theme has one; and the one function that draws it.
#ifndef BRXTREE_SORT_ARROW_H
#define BRXTREE_SORT_ARROW_H

#include "frame/tree_control.h"

// The classic arrow: a triangle SORT_ARROW_HEIGHT high and 2 x height - 1
// wide at its base, so that each row is two pixels narrower than the one
// before and the point is one pixel.
const int SORT_ARROW_HEIGHT = 5;
// From the arrow's right edge to the column's right edge, which leaves the
// title's frame and separator clear.
const int SORT_ARROW_RIGHT_GAP = 6;
// Between the end of the title's text and the arrow.
const int SORT_ARROW_TEXT_GAP = 4;

// The arrow's lengths at the control's DPI: the classic triangle's height
// scaled and its width 2 x height - 1, or the theme's part size; the
// narrowest title that shows it (minCell) holds it and its gap inside the
// two-line frame on the left.
struct SortArrowSize {
    int width;
    int height;
    int rightGap;
    int textGap;
    int minCell;
};
SortArrowSize sortArrowSize(const TreeControl *tc);

// The arrow with its bounding box's top-left corner at (x, y): pointing up
// for BRXSORTMARK_ASCENDING, down for BRXSORTMARK_DESCENDING; the classic
// one in the button shadow colour.
void drawSortArrow(const TreeControl *tc, HDC dc, int x, int y, int direction);

#endif
