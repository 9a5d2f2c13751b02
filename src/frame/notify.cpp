#include "frame/notify.h"

#include "frame/callouts.h"
#include "input/label_edit.h"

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

namespace {

// BRXN_ENDCHILD while the control is visible and redraws.
void askParentToEndChildren(TreeControl *tc)
{
    if (!tc->isVisible || !tc->redrawEnabled)
        return;
    HWND control = tc->hwnd;
    if (!notifyStyle(control) || !GetParent(control))
        return;
    // One change of a message often runs several steps that each ask; in
    // between, only the control's own code ran, so none of them finds a
    // child that the first did not.
    if (tc->childlessKnown && tc->childlessAt == calloutsNoted())
        return;
    if (GetWindow(control, GW_CHILD)) {
        sendNotification(tc, BRXN_ENDCHILD);
        return;
    }
    tc->childlessKnown = 1;
    tc->childlessAt = calloutsNoted();
}

}  // namespace

void endChildBeforeChange(TreeControl *tc)
{
    askParentToEndChildren(tc);
    // The control's own edit window ends as a parent that heeds the
    // protocol ends its windows, whatever the style.
    endLabelEditBeforeChange(tc);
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
