// The style dialog. Its procedure comes in two layers: styleDialogProc is
// what the dialog manager calls; it runs styleDialogWndProc, which handles
// messages like a window procedure and hands the others to DefDlgProcA.
// DefDlgProcA calls the dialog procedure back first; the pending flag makes
// that call return 0 so that the default processing happens once.
#include "frame/style_dialog.h"

#include <stddef.h>

#include "brxtree.h"
#include "frame/library.h"
#include "frame/memory.h"
#include "res/resource_ids.h"

LONG styleDialogDefaultPending;

namespace {

struct StyleCheck {
    int   id;
    DWORD bit;
};

// The check boxes and the bits they show, in the order they are filled
// and read; the first five are the standard bits that decide whether
// "Disable No-Scroll" applies.
const StyleCheck STYLE_CHECKS[] = {
    {ID_STYLE_BORDER, WS_BORDER},
    {ID_STYLE_VISIBLE, WS_VISIBLE},
    {ID_STYLE_DISABLED, WS_DISABLED},
    {ID_STYLE_VSCROLL, WS_VSCROLL},
    {ID_STYLE_HSCROLL, WS_HSCROLL},
    {ID_STYLE_GROUP, WS_GROUP},
    {ID_STYLE_TABSTOP, WS_TABSTOP},
    {ID_STYLE_DISABLENOSCROLL, BRXTREESTYLE_DISABLENOSCROLL},
    {ID_STYLE_WANTKEYBOARDINPUT, BRXTREESTYLE_WANTKEYBOARDINPUT},
    {ID_STYLE_NOTIFY, BRXTREESTYLE_NOTIFY},
    {ID_STYLE_MULTIPLESEL, BRXTREESTYLE_MULTIPLESEL},
    {ID_STYLE_DRAGDROP, BRXTREESTYLE_DRAGDROP},
};
const int SCROLL_DEPENDENT_CHECKS = 5;
const int STYLE_CHECK_COUNT = (int)(sizeof(STYLE_CHECKS) / sizeof(STYLE_CHECKS[0]));

const DWORD HELP_CONTEXT_STYLES = 1000;

StyleDialogState *dialogState(HWND dialog)
{
    return (StyleDialogState *)GetWindowLongPtrA(dialog, DWLP_USER);
}

StyleDialogState *createState(HWND dialog)
{
    StyleDialogState *state = (StyleDialogState *)localAllocZeroed(sizeof(StyleDialogState));
    if (!state)
        return nullptr;
    state->dialog = dialog;
    SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)state);
    return state;
}

void setCheck(HWND dialog, const StyleCheck &check, DWORD style)
{
    SendDlgItemMessageA(dialog, check.id, BM_SETCHECK, (style & check.bit) ? BST_CHECKED : BST_UNCHECKED, 0);
}

LRESULT defaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    styleDialogDefaultPending = 1;
    return DefDlgProcA(dialog, message, wParam, lParam);
}

// BRXTREE.HLP in the library's own directory.
void helpFilePath(char *path, DWORD size)
{
    static const char HELP_FILE[] = "BRXTREE.HLP";
    DWORD length = GetModuleFileNameA(libraryInstance, path, size);
    if (length >= size)
        length = 0;
    while (length > 0 && path[length - 1] != '\\' && path[length - 1] != '/' && path[length - 1] != ':')
        --length;
    if (length + sizeof(HELP_FILE) > size)
        length = 0;
    lstrcpyA(path + length, HELP_FILE);
}

void runCommand(StyleDialogState *state, int id, HWND control, int notification)
{
    HWND dialog = state->dialog;
    if (control) {
        switch (id) {
        case IDOK:
        case IDCANCEL:
        case ID_STYLE_HELP:
            // A button click runs as the command without a control.
            if (notification == BN_CLICKED)
                SendMessageA(dialog, WM_COMMAND, (WPARAM)id, 0);
            break;
        case ID_STYLE_VSCROLL:
        case ID_STYLE_HSCROLL:
            // "Disable No-Scroll" follows the scroll-bar boxes at once.
            readStyleChecks(state);
            fillStyleChecks(state);
            break;
        default:
            break;  // read at OK
        }
        return;
    }
    switch (id) {
    case IDOK:
        readStyleChecks(state);
        state->styleRecord->flStyle = state->workingStyle;
        EndDialog(dialog, 1);
        break;
    case IDCANCEL:
        EndDialog(dialog, 0);
        break;
    case ID_STYLE_HELP: {
        char path[MAX_PATH];
        helpFilePath(path, sizeof(path));
        WinHelpA(dialog, path, HELP_CONTEXT, HELP_CONTEXT_STYLES);
        break;
    }
    default:
        break;
    }
}

bool returnsResultDirectly(UINT message)
{
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return true;
    switch (message) {
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

}  // namespace

void fillStyleChecks(StyleDialogState *state)
{
    HWND dialog = state->dialog;
    for (int i = 0; i < SCROLL_DEPENDENT_CHECKS; ++i)
        setCheck(dialog, STYLE_CHECKS[i], state->workingStyle);
    bool scrolls = (state->workingStyle & (WS_VSCROLL | WS_HSCROLL)) != 0;
    if (!scrolls)
        state->workingStyle &= ~(DWORD)BRXTREESTYLE_DISABLENOSCROLL;
    EnableWindow(GetDlgItem(dialog, ID_STYLE_DISABLENOSCROLL), scrolls);
    for (int i = SCROLL_DEPENDENT_CHECKS; i < STYLE_CHECK_COUNT; ++i)
        setCheck(dialog, STYLE_CHECKS[i], state->workingStyle);
}

// Only the bits the dialog shows change; WS_CHILD and the rest stay.
void readStyleChecks(StyleDialogState *state)
{
    for (const StyleCheck &check : STYLE_CHECKS) {
        state->workingStyle &= ~check.bit;
        if (SendDlgItemMessageA(state->dialog, check.id, BM_GETCHECK, 0, 0))
            state->workingStyle |= check.bit;
    }
}

LRESULT styleDialogWndProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    StyleDialogState *state = dialogState(dialog);
    if (!state) {
        if (message == WM_SETFONT || message == WM_INITDIALOG)
            state = createState(dialog);
        if (!state) {
            // Without a state nothing can be edited: a dialog that cannot
            // get one ends as one that could not be created.
            if (message == WM_INITDIALOG) {
                EndDialog(dialog, -1);
                return 0;
            }
            if (message == WM_SETFONT)
                return 0;
            return defaultProcessing(dialog, message, wParam, lParam);
        }
    }

    switch (message) {
    case WM_INITDIALOG:
        state->styleRecord = (CCSTYLEA *)lParam;
        state->workingStyle = state->styleRecord->flStyle;
        fillStyleChecks(state);
        state->faceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        centerDialog(dialog);
        return 1;
    case WM_COMMAND:
        runCommand(state, LOWORD(wParam), (HWND)lParam, HIWORD(wParam));
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        SetBkColor((HDC)wParam, GetSysColor(COLOR_BTNFACE));
        return (LRESULT)state->faceBrush;
    case WM_DESTROY:
        if (state->faceBrush) {
            DeleteObject(state->faceBrush);
            state->faceBrush = nullptr;
        }
        WinHelpA(dialog, "", HELP_QUIT, 0);
        return 0;
    case WM_NCDESTROY:
        localFree(state);
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        return defaultProcessing(dialog, message, wParam, lParam);
    default:
        return defaultProcessing(dialog, message, wParam, lParam);
    }
}

INT_PTR CALLBACK styleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (styleDialogDefaultPending) {
        styleDialogDefaultPending = 0;
        return 0;
    }
    LRESULT result = styleDialogWndProc(dialog, message, wParam, lParam);
    if (!IsWindow(dialog))
        return 1;
    if (returnsResultDirectly(message))
        return result;
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
    return 1;
}

BOOL CALLBACK showStyleDialog(HWND parent, LPCCSTYLEA style)
{
    return (BOOL)DialogBoxParamA(libraryInstance, MAKEINTRESOURCEA(IDD_STYLE_DIALOG), parent,
                                 styleDialogProc, (LPARAM)style);
}

// The dialog reads and writes only the style, which both records keep
// first; the text of the record is not the dialog's concern.
BOOL CALLBACK showStyleDialogW(HWND parent, LPCCSTYLEW style)
{
    static_assert(offsetof(CCSTYLEW, flStyle) == offsetof(CCSTYLEA, flStyle), "the style comes first in both");
    return showStyleDialog(parent, (LPCCSTYLEA)(void *)style);
}
