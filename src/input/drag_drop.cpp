#include "input/drag_drop.h"

#include "frame/library.h"
#include "frame/notify.h"
#include "input/auto_scroll.h"
#include "input/label_edit_click.h"
#include "input/mouse_mode.h"
#include "input/tracking_target.h"
#include "items/held_index.h"
#include "items/selection.h"
#include "paint/geometry.h"
#include "res/resource_ids.h"

namespace {

HCURSOR libraryCursor(int resource)
{
    return LoadCursorA(libraryInstance, MAKEINTRESOURCEA(resource));
}

// The list area widened by one row height above and below, across the
// client width.
bool inDragZone(const TreeControl *tc, int x, int y)
{
    RECT client;
    GetClientRect(tc->hwnd, &client);
    int top = listArea(tc).top - tc->rowHeight;
    int bottom = client.bottom + tc->rowHeight;
    return x >= client.left && x < client.right && y >= top && y < bottom;
}

// Sends BRXN_BEGINDRAG and checks what the parent left: a drag whose
// selection it cleared is cancelled. False when the drag did not start.
bool beginDrag(TreeControl *tc)
{
    tc->dragging = 1;
    // A press that becomes a drag is no second click.
    cancelSecondClick(tc);
    tc->dragInfo.dragMultiple = getSelCount(tc) > 1 ? 1 : 0;
    sendNotification(tc, BRXN_BEGINDRAG);
    if (!tc->dragArmed)
        return false;   // the parent ended the mouse mode meanwhile
    bool refused;
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL)) {
        int selected = getSelCount(tc);
        refused = selected == 0;
        tc->dragInfo.dragMultiple = selected > 1 ? 1 : 0;
    } else {
        refused = tc->curSel == -1;
        tc->dragInfo.dragMultiple = 0;
    }
    if (refused) {
        EndMouseMode(tc);
        return false;
    }
    SetCursor(tc->dragInfo.dragCursor);
    return true;
}

}  // namespace

void trackDrag(TreeControl *tc, int x, int y, WPARAM keys)
{
    bool outside = !inDragZone(tc, x, y);
    TrackingTarget target = {tc->caretIndex, false};
    if (outside)
        stopAutoScroll(tc);
    else
        target = trackingTarget(tc, y);
    // The caret shows where a drop inside the control would land. The
    // parent may change the items during the caret notifications; a target
    // it deleted leaves no item under the pointer.
    HeldIndex held(tc, target.item);
    setCaretNotify(tc, target.item);
    if (!tc->dragArmed)
        return;   // the parent ended the mouse mode meanwhile
    target.item = held.gone || !validIndex(tc, held.index) ? -1 : held.index;

    TreeDragInfo &info = tc->dragInfo;
    POINT screen = {x, y};
    ClientToScreen(tc->hwnd, &screen);
    info.dragPoint = screen;
    info.dragShift = (LONG)(keys & MK_SHIFT);
    info.dragCtrl = (LONG)(keys & MK_CONTROL);
    if (outside) {
        info.dragTargetWindow = WindowFromPoint(screen);
        info.dragTargetItem = -1;
        info.dragCursor = libraryCursor(IDC_DRAG_OUTSIDE);
    } else {
        info.dragTargetWindow = tc->hwnd;
        info.dragTargetItem = target.item;
        info.dragCursor = libraryCursor(IDC_DRAG_INSIDE);
    }
    if (!info.dragTargetWindow || !GetParent(tc->hwnd)) {
        SetCursor(info.dragCursor);
        return;
    }
    if (!tc->dragging) {
        // Still on the pressed item: the drag has not begun.
        if (!target.pastEnd && info.dragTargetItem == tc->downItem)
            return;
        if (!beginDrag(tc))
            return;
    }
    sendNotification(tc, BRXN_DRAGGING);
    // The parent may have stored a cursor of its own during the notification.
    if (tc->dragArmed)
        SetCursor(info.dragCursor);
}

void dropDrag(TreeControl *tc)
{
    stopAutoScroll(tc);
    tc->dropping = 1;
    sendNotification(tc, BRXN_DROP);
    tc->dropping = 0;
    // Disarmed, so that the end of the mouse mode does not cancel it.
    tc->downItem = -1;
    tc->dragArmed = 0;
}
