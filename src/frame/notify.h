// Notification codes to the parent in WM_COMMAND, and the child-window
// protocol that asks the parent to end windows it placed on the control.
#ifndef BRXTREE_NOTIFY_H
#define BRXTREE_NOTIFY_H

#include "frame/tree_control.h"

// Sends code whatever the style (focus, drag, column-resize, key codes),
// with SendMessageW when wide.
void sendNotificationAs(HWND control, int code, bool wide);

// Sends code only while the window style has BRXTREESTYLE_NOTIFY.
void sendGatedNotificationAs(HWND control, int code, bool wide);

// For a control known only by its window: in the window's own encoding.
void sendNotification(HWND control, int code);

inline void sendNotification(const TreeControl *tc, int code) { sendNotificationAs(tc->hwnd, code, tc->wide != 0); }
inline void sendGatedNotification(const TreeControl *tc, int code)
{
    sendGatedNotificationAs(tc->hwnd, code, tc->wide != 0);
}

// Asks the parent to end its child windows before the control changes,
// while the control is visible and redraws; and ends the control's own
// label edit (input/label_edit.h), whatever its style and visibility.
void endChildBeforeChange(TreeControl *tc);

// BRXN_ENDCHILD when the control has the notify style, a parent and a child.
void notifyEndChild(HWND control);

// 1 when nothing stands in the way of a click outside the child window,
// 0 when the parent kept the child after BRXN_QUERYENDCHILD.
int queryEndChild(HWND control);

#endif
