/*
 * Splits a title-row press between column resizing and title pressing, testing for a separator
 * first, in horizontally scrolled content coordinates.
 */
#include "input/header_press.h"

#include "input/column_resize.h"
#include "input/title_press.h"
#include "input/title_row.h"

bool headerPress(TreeControl *tc, int x, int y)
{
    if (!inTitleRow(tc, x, y))
        return false;
    int column = resizableSeparatorAt(tc, x + tc->hScrollPos);
    if (column >= 0)
        beginColumnResize(tc, column);
    else
        beginTitlePress(tc);
    return true;
}
