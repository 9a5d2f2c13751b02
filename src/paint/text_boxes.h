// Where the texts of cells and titles are drawn: the box each gets, in
// content positions (client x + hScrollPos). Painting draws into these
// boxes, and the tooltips of cut texts measure against them.
#ifndef BRXTREE_TEXT_BOXES_H
#define BRXTREE_TEXT_BOXES_H

#include "frame/tree_control.h"

struct TextBox {
    int left;
    int width;   // 0 or less in a column too narrow for its margins
};

// The box inside a row's cell that spans [left, left + width): a margin
// of half the maximum character width on the left, and on the right
// except in the last column.
inline TextBox textBoxInCell(const TreeControl *tc, int left, int width, bool lastColumn)
{
    int margin = tc->indentWidth / 2;
    return {left + margin, lastColumn ? width - margin : width - tc->indentWidth};
}

// The text box of a row's cell in column, for an item of the given level.
TextBox cellTextBox(const TreeControl *tc, int column, int level);

// The title of a column: its cell, and the box of its text (before a
// pressed title's shift of one pixel right and down). A left-aligned
// title keeps the margin on its left, a right-aligned one on its right, a
// centred one uses the whole width; a title with the sort arrow ends
// before the arrow.
struct TitleLayout {
    int cellLeft;
    int cellWidth;
    TextBox text;
    bool arrow;      // the sort arrow is drawn
    int arrowLeft;   // content x of its left edge
};
TitleLayout titleLayout(const TreeControl *tc, int column);

#endif
