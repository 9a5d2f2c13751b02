// WM_SETCURSOR: the resize cursor over a separator of the title row, the
// arrow everywhere else.
#include "input/mouse.h"
#include "input/title_row.h"

LRESULT onSetCursor(TreeControl *tc)
{
    POINT point;
    GetCursorPos(&point);
    MapWindowPoints(nullptr, tc->hwnd, &point, 1);
    if (inTitleRow(tc, point.x, point.y) && resizableSeparatorAt(tc, point.x + tc->hScrollPos) >= 0) {
        SetCursor(tc->resizeCursor);
        return 1;
    }
    SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));
    return 0;
}
