/*
 * Measures and draws the arrow of a sorted column title, either as the theme's part or as a
 * triangle filled row by row. The drawing function repeats the size function's choice of look and
 * builds its shape from the same lengths. Title layout reserves room from those lengths too, so
 * the space kept and the pixels painted agree.
 */
#include "paint/sort_arrow.h"

#include <vssym32.h>

#include "brxtree.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/primitives.h"
#include "paint/themed_parts.h"
#include "paint/themes.h"

namespace {

bool themedArrow(const TreeControl *tc)
{
    // A theme without the part leaves the size at 0 x 0, which selects the triangle.
    return themedHeader(tc) && tc->themes.sortArrow.cx > 0 && tc->themes.sortArrow.cy > 0;
}

}  // namespace

SortArrowSize sortArrowSize(const TreeControl *tc)
{
    SortArrowSize size;
    if (themedArrow(tc)) {
        size.width = tc->themes.sortArrow.cx;
        size.height = tc->themes.sortArrow.cy;
    } else {
        size.height = scaled(tc, SORT_ARROW_HEIGHT);
        size.width = 2 * size.height - 1;
    }
    size.rightGap = scaled(tc, SORT_ARROW_RIGHT_GAP);
    size.textGap = scaled(tc, SORT_ARROW_TEXT_GAP);
    size.minCell = 2 * lineWidth(tc) + size.width + size.rightGap;
    return size;
}

void drawSortArrow(const TreeControl *tc, HDC dc, int x, int y, int direction)
{
    bool up = direction == BRXSORTMARK_ASCENDING;
    SortArrowSize size = sortArrowSize(tc);
    if (themedArrow(tc)) {
        RECT box = {x, y, x + size.width, y + size.height};
        tc->themes.api->drawThemeBackground(tc->themes.header, dc, HP_HEADERSORTARROW,
                                            up ? HSAS_SORTEDUP : HSAS_SORTEDDOWN, &box, nullptr);
        return;
    }
    OwnedBrush brush(gdiCreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
    // One row of pixels at a time, from the top row down.
    for (int row = 0; row < size.height; ++row) {
        // At height 5 and width 9, an upward arrow starts with inset 4, one pixel wide, and ends
        // with inset 0, all nine.
        int inset = up ? size.height - 1 - row : row;
        RECT line = {x + inset, y + row, x + size.width - inset, y + row + 1};
        fillWithBrush(dc, line, brush.get());
    }
}
