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
    layout.arrow = column == tc->sortMarkColumn && tc->sortMarkDirection != BRXSORTMARK_NONE &&
                   layout.cellWidth >= SORT_ARROW_MIN_CELL;
    if (layout.arrow) {
        layout.arrowLeft = layout.cellLeft + layout.cellWidth - SORT_ARROW_RIGHT_GAP - SORT_ARROW_WIDTH;
        int textRight = layout.arrowLeft - SORT_ARROW_TEXT_GAP;
        if (text.left + text.width > textRight)
            text.width = textRight - text.left;
    }
    return layout;
}
