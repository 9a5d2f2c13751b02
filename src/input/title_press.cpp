#include "input/title_press.h"

#include "frame/callouts.h"
#include "frame/notify.h"
#include "input/mouse.h"
#include "input/title_row.h"
#include "paint/geometry.h"

namespace {

void showPressedColumn(TreeControl *tc, int column)
{
    if (column == tc->pressedColumn)
        return;
    tc->pressedColumn = column;
    invalidateHeader(tc);
}

int titleClickCode(int button)
{
    switch (button) {
    case BUTTON_MIDDLE: return BRXN_MCLICKTITLE;
    case BUTTON_RIGHT:  return BRXN_RCLICKTITLE;
    default:            return BRXN_LCLICKTITLE;
    }
}

}  // namespace

void beginTitlePress(TreeControl *tc)
{
    int column = tc->hitColumn;
    // The pressed title takes a press again only when it carries the sort
    // mark: the application sorts that column the other way.
    bool refused = column == tc->pressedColumn && column != tc->sortMarkColumn;
    if (!tc->headerButtons || column == -1 || refused)
        return;
    tc->savedPressedColumn = tc->pressedColumn;
    tc->pressedColumn = column;
    tc->titleClickColumn = column;
    takeCapture(tc->hwnd);
    invalidateHeader(tc);
}

void trackTitlePress(TreeControl *tc, int x, int y)
{
    int column = tc->titleClickColumn;
    showPressedColumn(tc, inTitleCell(tc, column, x, y) ? column : tc->savedPressedColumn);
}

void releaseTitlePress(TreeControl *tc, int x, int y)
{
    int column = tc->titleClickColumn;
    if (!inTitleCell(tc, column, x, y)) {
        showPressedColumn(tc, tc->savedPressedColumn);
        return;
    }
    // The title stays pressed: the end of the mouse mode leaves it alone.
    showPressedColumn(tc, column);
    // Cleared before the notification, because EndMouseMode puts savedPressedColumn back while
    // this is set, even when the parent triggers it.
    tc->titleClickColumn = -1;
    sendGatedNotification(tc, titleClickCode(tc->dragInfo.mouseButtonState));
}
