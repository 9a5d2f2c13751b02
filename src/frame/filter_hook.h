// The message-filter hook: it ends windows placed on a tree control when
// the user clicks outside them or opens a menu, and gives such windows
// dialog-box navigation among themselves. It runs inside the dialog-box,
// message-box and menu loops of whatever thread it hooks, and finds tree
// controls by their window property.
#ifndef BRXTREE_FILTER_HOOK_H
#define BRXTREE_FILTER_HOOK_H

#include <windows.h>

// Filter codes that come with the asking mode besides MSGF_DIALOGBOX.
const int MSGF_ASKING_EXTRA = 8;

LRESULT CALLBACK filterHookProc(int code, WPARAM wParam, LPARAM lParam);

// 1 when the message is a click outside the focused window on a tree
// control whose parent kept that window: the click is to be discarded.
// In a menu loop it tells every tree control around the focus to end its
// child windows, and returns 0.
int outsideClickCheck(int code, const MSG *message);

// 1 when the nearest tree control among the message window's ancestors,
// acting as the dialog of its own child windows, handled the message with
// IsDialogMessageA. Dialog-box loops only.
int dialogNavigationCheck(int code, MSG *message);

#endif
