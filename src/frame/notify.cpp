/*
 * Packs a control's identifier and a notification code into WM_COMMAND for its parent, with the
 * control's handle in lParam. The child-window requests go out only when the notify style, a
 * parent and a child are all present.
 */
#include "frame/notify.h"

namespace {

bool notifyStyle(HWND control)
{
    return (GetWindowLongA(control, GWL_STYLE) & BRXTREESTYLE_NOTIFY) != 0;
}

}  // namespace

void sendNotificationAs(HWND control, int code, bool wide)
{
    HWND parent = GetParent(control);
    if (!parent)
        return;
    WORD id = LOWORD(GetDlgCtrlID(control));
    sendMessageAs(wide, parent, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)control);
}

void sendGatedNotificationAs(HWND control, int code, bool wide)
{
    if (notifyStyle(control))
        sendNotificationAs(control, code, wide);
}

void sendNotification(HWND control, int code)
{
    sendNotificationAs(control, code, IsWindowUnicode(control) != FALSE);
}

void endChildBeforeChange(TreeControl *tc)
{
    if (tc->isVisible && tc->redrawEnabled)
        notifyEndChild(tc->hwnd);
}

void notifyEndChild(HWND control)
{
    if (!notifyStyle(control) || !GetParent(control))
        return;
    if (GetWindow(control, GW_CHILD))
        sendNotification(control, BRXN_ENDCHILD);
}

int queryEndChild(HWND control)
{
    if (!notifyStyle(control) || !GetParent(control))
        return 1;
    HWND child = GetWindow(control, GW_CHILD);
    if (!child)
        return 1;
    sendNotification(control, BRXN_QUERYENDCHILD);
    // The parent's answer is what it did to the child: the handle taken before the send gives 1 if
    // that window is gone, 0 if it remains.
    return IsWindow(child) ? 0 : 1;
}
