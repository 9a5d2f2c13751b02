#include "paint/sort_arrow.h"

#include "brxtree.h"
#include "paint/gdi_objects.h"
#include "paint/primitives.h"

void drawSortArrow(HDC dc, int x, int y, int direction)
{
    bool up = direction == BRXSORTMARK_ASCENDING;
    OwnedBrush brush(gdiCreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
    // One row of pixels at a time, from the top row down.
    for (int row = 0; row < SORT_ARROW_HEIGHT; ++row) {
        int inset = up ? SORT_ARROW_HEIGHT - 1 - row : row;
        RECT line = {x + inset, y + row, x + SORT_ARROW_WIDTH - inset, y + row + 1};
        fillWithBrush(dc, line, brush.get());
    }
}
