#include "input/label_editor_window.h"

#include "frame/callouts.h"
#include "frame/memory.h"
#include "frame/window_proc.h"
#include "input/label_edit.h"

namespace {

// The control an edit window belongs to, and the class's own procedure
// that the subclass hands every message on to.
const char *const CONTROL_PROPERTY = "BrixamTree32.LabelEditor";
const char *const PROCEDURE_PROPERTY = "BrixamTree32.LabelEditorProc";

LRESULT callOriginal(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC original = (WNDPROC)GetPropA(window, PROCEDURE_PROPERTY);
    bool wide = IsWindowUnicode(window) != FALSE;
    if (!original)
        return wide ? DefWindowProcW(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
    return wide ? CallWindowProcW(original, window, message, wParam, lParam)
                : CallWindowProcA(original, window, message, wParam, lParam);
}

bool isEndKey(WPARAM key)
{
    return key == VK_RETURN || key == VK_ESCAPE;
}

// The messages of the open edit's window; the record is held.
LRESULT editorMessage(TreeControl *tc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter and Escape end the edit, also in a dialog box; Tab stays
        // with the dialog manager.
        LRESULT code = callOriginal(window, message, wParam, lParam);
        const MSG *msg = (const MSG *)lParam;
        if (msg && msg->message == WM_KEYDOWN && isEndKey(msg->wParam))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_KEYDOWN:
        if (!isEndKey(wParam))
            break;
        endLabelEdit(tc, wParam == VK_ESCAPE ? EditEnd::CANCEL : EditEnd::ASKED_COMMIT);
        return 0;
    case WM_CHAR:
        // The characters of the two keys would only beep.
        if (wParam == '\r' || wParam == 0x1B)
            return 0;
        break;
    case WM_KILLFOCUS: {
        LRESULT result = callOriginal(window, message, wParam, lParam);
        // A window that is hidden loses the focus as it goes; when it is
        // destroyed, WM_DESTROY ends the edit.
        if (tc->labelEdit.window == window && IsWindowVisible(window))
            endLabelEdit(tc, EditEnd::COMMIT, true);
        return result;
    }
    case WM_DESTROY:
        // Someone else destroys the window (the parent ending the
        // control's child windows): its text is still there to commit.
        tc->labelEdit.windowGoing = 1;
        endLabelEdit(tc, EditEnd::COMMIT);
        break;
    default:
        break;
    }
    return callOriginal(window, message, wParam, lParam);
}

LRESULT CALLBACK editorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        // The window's last message; its properties go with it.
        LRESULT result = callOriginal(window, message, wParam, lParam);
        RemovePropA(window, CONTROL_PROPERTY);
        RemovePropA(window, PROCEDURE_PROPERTY);
        return result;
    }
    HWND control = (HWND)GetPropA(window, CONTROL_PROPERTY);
    TreeControl *tc = control ? treeRecordOf(control) : nullptr;
    if (!tc || tc->labelEdit.phase != LABEL_EDIT_OPEN || tc->labelEdit.window != window)
        return callOriginal(window, message, wParam, lParam);
    // The parent may destroy the control inside the notifications of the
    // edit's end: the record stays until this message is done.
    holdRecord(tc);
    LRESULT result = editorMessage(tc, window, message, wParam, lParam);
    releaseHeldRecord(tc);
    return result;
}

// The text as the window's encoding sets it.
void setWindowText(bool wide, HWND window, const char *text)
{
    static const wchar_t EMPTY[1] = {L'\0'};
    if (wide)
        SetWindowTextW(window, text ? (const wchar_t *)(const void *)text : EMPTY);
    else
        SetWindowTextA(window, text ? text : "");
}

}  // namespace

HWND createEditorWindow(TreeControl *tc, const RECT &rect, const char *text)
{
    bool wide = tc->wide != 0;
    const DWORD style = WS_CHILD | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HINSTANCE instance = (HINSTANCE)GetWindowLongPtrA(tc->hwnd, GWLP_HINSTANCE);
    HWND window = wide ? CreateWindowExW(0, L"EDIT", L"", style, rect.left, rect.top, width, height, tc->hwnd,
                                         nullptr, instance, nullptr)
                       : CreateWindowExA(0, "EDIT", "", style, rect.left, rect.top, width, height, tc->hwnd,
                                         nullptr, instance, nullptr);
    // The control has a child now, which it knew nothing of.
    noteCallout();
    if (!window)
        return nullptr;
    LONG_PTR original = wide ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
    if (!SetPropA(window, CONTROL_PROPERTY, (HANDLE)tc->hwnd) ||
        !SetPropA(window, PROCEDURE_PROPERTY, (HANDLE)original)) {
        RemovePropA(window, CONTROL_PROPERTY);
        DestroyWindow(window);
        return nullptr;
    }
    if (wide)
        SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)editorProc);
    else
        SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)editorProc);
    SendMessageA(window, WM_SETFONT, (WPARAM)tc->font, 0);
    // No limit but the class's own, and the text after it, which the
    // initial limit would have cut.
    SendMessageA(window, EM_SETLIMITTEXT, 0, 0);
    setWindowText(wide, window, text);
    SendMessageA(window, EM_SETSEL, 0, -1);
    return window;
}

void showEditorWindow(HWND window)
{
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
    noteCallout();
}

char *readEditorText(const TreeControl *tc, HWND window, int *units)
{
    bool wide = tc->wide != 0;
    int length = wide ? GetWindowTextLengthW(window) : GetWindowTextLengthA(window);
    if (length < 0)
        length = 0;
    size_t unit = wide ? sizeof(wchar_t) : 1;
    char *text = (char *)heapAlloc(unit * ((size_t)length + 1));
    if (!text)
        return nullptr;
    int copied = wide ? GetWindowTextW(window, (wchar_t *)(void *)text, length + 1)
                      : GetWindowTextA(window, text, length + 1);
    if (copied < 0)
        copied = 0;
    if (wide)
        ((wchar_t *)(void *)text)[copied] = L'\0';
    else
        text[copied] = '\0';
    *units = copied + 1;
    return text;
}
