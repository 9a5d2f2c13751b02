#include "frame/filter_hook.h"

#include "frame/library.h"
#include "frame/notify.h"
#include "brxtree.h"

namespace {

enum FilterMode {
    MODE_IGNORE,
    MODE_ASK,    // dialog boxes: the parent may keep its window and lose the click
    MODE_TELL,   // menus: the parent is told to end its windows
};

FilterMode modeForCode(int code)
{
    switch (code) {
    case MSGF_DIALOGBOX:
    case MSGF_ASKING_EXTRA:
        return MODE_ASK;
    case MSGF_MENU:
        return MODE_TELL;
    default:
        return MODE_IGNORE;
    }
}

bool isButtonDown(UINT message)
{
    switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

bool isTreeControl(HWND window)
{
    return GetPropA(window, BRXTREE_PROPERTY) != nullptr;
}

// A child window whose parent is the desktop, such as the drop-down list
// of a combo box, belongs to the window that opened it.
bool isDesktopChild(HWND window)
{
    return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && GetParent(window) == GetDesktopWindow();
}

// IsDialogMessageA calls the message filter again for the message being
// filtered, under its own copy of it.
bool isMessageBeingFiltered(const MSG *message)
{
    if (filteringMessage == message)
        return true;
    return filteringMessage && filteringMessage->hwnd == message->hwnd
        && filteringMessage->message == message->message;
}

}  // namespace

int outsideClickCheck(int code, const MSG *message)
{
    FilterMode mode = modeForCode(code);
    if (mode == MODE_IGNORE || message->message == WM_PAINT)
        return 0;
    if (mode == MODE_ASK && !isButtonDown(message->message))
        return 0;
    HWND focus = GetFocus();
    if (!focus)
        return 0;
    if (message->hwnd == focus || IsChild(focus, message->hwnd))
        return 0;
    if (mode == MODE_ASK && isDesktopChild(message->hwnd))
        return 0;
    for (HWND ancestor = GetParent(focus); ancestor; ancestor = GetParent(ancestor)) {
        if (isTreeControl(ancestor)) {
            if (mode == MODE_TELL) {
                notifyEndChild(ancestor);
                continue;
            }
            return queryEndChild(ancestor) ? 0 : 1;
        }
        if (ancestor == message->hwnd)
            return 0;
    }
    return 0;
}

// Not in menu loops: there the keys belong to the menu, and a tree taking
// them as its dialog would keep Escape and the arrows from the menu (and
// turn Escape into a Cancel command to the tree's parent).
int dialogNavigationCheck(int code, MSG *message)
{
    if (code != MSGF_DIALOGBOX && code != MSGF_ASKING_EXTRA)
        return 0;
    for (HWND current = message->hwnd; current;) {
        if (!IsWindow(current))
            return 0;
        HWND parent = GetParent(current);
        if (parent && IsWindow(parent) && isTreeControl(parent))
            return IsDialogMessageA(parent, message) ? 1 : 0;
        current = parent;
    }
    return 0;
}

LRESULT CALLBACK filterHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code < 0)
        return CallNextHookEx(filterHook, code, wParam, lParam);
    MSG *message = (MSG *)lParam;
    if (isMessageBeingFiltered(message))
        return 0;
    filteringMessage = message;
    LRESULT result = outsideClickCheck(code, message);
    if (!result)
        result = dialogNavigationCheck(code, message);
    if (!result)
        result = CallNextHookEx(filterHook, code, wParam, lParam);
    filteringMessage = nullptr;
    return result;
}
