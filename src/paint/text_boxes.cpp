/*
 * Turns column edges into the boxes that texts are drawn in. A cell uses the edges for its item's
 * level and gets its margins from the inline helper. A title asks for level -1, sets its margin by
 * alignment, and then gives up room to the sort arrow if the cell can hold one.
 */
#include "paint/text_boxes.h"

#include "paint/geometry.h"
#include "paint/sort_arrow.h"

TextBox cellTextBox(const TreeControl *tc, int column, int level)
{
    int left = columnLeft(tc, column, level);
    return textBoxInCell(tc, left, columnRight(tc, column, level) - left, column == tc->columnCount - 1);
}

TitleLayout titleLayout(const TreeControl *tc, int column)
{
    TitleLayout layout = {};
    layout.cellLeft = columnLeft(tc, column, -1);
    layout.cellWidth = columnRight(tc, column, -1) - layout.cellLeft;
    TextBox &text = layout.text;
    text = {layout.cellLeft, layout.cellWidth};
    int margin = tc->indentWidth / 2;
    DWORD align = tc->columns[column].titleFormat & 3;
    if (align != BRXFORMAT_CENTER) {
        text.width -= margin;
        if (align != BRXFORMAT_RIGHT)
            text.left += margin;
    }
    layout.arrow = column == tc->sortMarkColumn && tc->sortMarkDirection != BRXSORTMARK_NONE;
    if (!layout.arrow)
        return layout;
    SortArrowSize arrow = sortArrowSize(tc);
    layout.arrow = layout.cellWidth >= arrow.minCell;
    if (layout.arrow) {
        layout.arrowLeft = layout.cellLeft + layout.cellWidth - arrow.rightGap - arrow.width;
        int textRight = layout.arrowLeft - arrow.textGap;
        // The box only shrinks here, and in a cell barely wide enough for the arrow its width can
        // drop to zero or below.
        if (text.left + text.width > textRight)
            text.width = textRight - text.left;
    }
    return layout;
}
