#include "input/title_row.h"

#include "paint/dpi.h"
#include "paint/geometry.h"

bool inTitleRow(const TreeControl *tc, int x, int y)
{
    if (!tc->headerShown)
        return false;
    RECT row;
    GetClientRect(tc->hwnd, &row);
    row.bottom = row.top + headerHeight(tc);
    POINT point = {x, y};
    return PtInRect(&row, point) != 0;
}

bool inTitleCell(const TreeControl *tc, int column, int x, int y)
{
    if (column < 0 || column >= tc->columnCount || !inTitleRow(tc, x, y))
        return false;
    int contentX = x + tc->hScrollPos;
    return contentX >= columnLeft(tc, column, -1) && contentX < columnRight(tc, column, -1);
}

int resizableSeparatorAt(const TreeControl *tc, int contentX)
{
    if (!tc->columnResizing || tc->columnCount < 2)
        return -1;
    int last = tc->columnCount - 1;
    if (tc->columns[last].width == -1)
        --last;
    int half = scaled(tc, SEPARATOR_HALF_WIDTH_96);
    for (int c = last; c >= 0; --c) {
        int edge = columnRight(tc, c, -1);
        if (contentX >= edge - half && contentX < edge + half)
            return c;
    }
    return -1;
}
