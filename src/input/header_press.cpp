#include "input/header_press.h"

#include "paint/geometry.h"

bool headerPress(TreeControl *tc, int x, int y)
{
    if (!tc->headerShown)
        return false;
    RECT titleRow;
    GetClientRect(tc->hwnd, &titleRow);
    titleRow.bottom = titleRow.top + headerHeight(tc);
    POINT point = {x, y};
    return PtInRect(&titleRow, point) != 0;
}
