/*
 * Provides a top-level window to act as a control's parent, recording what reaches it so that
 * tests can compare it afterwards. The window procedure finds its object in the window's user data
 * and hands the message to handle, which sorts it into the lists. Item records go into both items
 * and received, so received keeps them in order with the WM_COMMAND notifications. Replies come
 * from preset values or, for item records, from a callback if one is set.
 */
#include "support/recording_parent.h"

namespace {

const char *const PARENT_CLASS = "BrxTreeTestParent";

void registerParentClass(WNDPROC proc)
{
    static bool registered = false;
    // The class lasts as long as the process, so only the first call's proc is used and later
    // parents share it.
    if (registered)
        return;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = PARENT_CLASS;
    RegisterClassA(&wc);
    registered = true;
}

}  // namespace

RecordingParent::RecordingParent(int width, int height)
{
    registerParentClass(windowProc);
    window = CreateWindowExA(0, PARENT_CLASS, "test parent", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             0, 0, width, height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    ShowWindow(window, SW_SHOW);
    pumpMessages();
}

RecordingParent::~RecordingParent()
{
    // DestroyWindow sends messages that still arrive in handle, so the callbacks are dropped
    // first: they may refer to locals of the test that are already gone.
    onNotification = nullptr;
    onVKey = nullptr;
    onItemNotification = nullptr;
    DestroyWindow(window);
    pumpMessages();
}

std::vector<int> RecordingParent::codes() const
{
    std::vector<int> result;
    for (const Notification &n : received)
        result.push_back(n.code);
    return result;
}

// A change of item 3 from state 1 to 2 reads "CHANGED 3 1>2"; other item codes are skipped.
std::vector<std::string> RecordingParent::checkToggles() const
{
    std::vector<std::string> out;
    for (const ItemNotification &n : items)
        if (n.code == BRXN_CHECKCHANGING || n.code == BRXN_CHECKCHANGED)
            out.push_back(std::string(n.code == BRXN_CHECKCHANGING ? "CHANGING " : "CHANGED ") +
                          std::to_string(n.item) + " " + std::to_string(n.oldState) + ">" +
                          std::to_string(n.newState));
    return out;
}

// Forgets the records only; callbacks and preset answers stay in force.
void RecordingParent::clear()
{
    received.clear();
    items.clear();
    other.clear();
    vkeyRequests.clear();
    charRequests.clear();
    ctlColorRequests = 0;
}

namespace {

// A WM_NOTIFY of a tree control with its record, not one passed on from a
// child window with whatever it carries.
BRXNMITEM *itemRecordOf(LPARAM lParam)
{
    const NMHDR *header = (const NMHDR *)lParam;
    // The whole record must be readable before its code is looked at, and the sender must be a
    // live window before its property is asked for. Whatever fails is treated by handle as a plain
    // WM_NOTIFY.
    if (!header || IsBadReadPtr(header, sizeof(BRXNMITEM)) || !BRXTREE_ISITEMCODE(header->code) ||
        !IsWindow(header->hwndFrom) || !GetPropA(header->hwndFrom, BRXTREE_PROPERTY))
        return nullptr;
    return (BRXNMITEM *)lParam;
}

}  // namespace

LRESULT RecordingParent::itemNotification(BRXNMITEM *record)
{
    ItemNotification n = {};
    n.code = record->hdr.code;
    n.from = record->hdr.hwndFrom;
    n.id = record->hdr.idFrom;
    n.item = record->item;
    n.column = record->column;
    n.oldState = record->oldState;
    n.newState = record->newState;
    n.itemData = record->itemData;
    n.hasText = record->text != nullptr;
    n.textMax = record->textMax;
    // The field is declared as narrow text, but a Unicode sender puts wide characters there, so
    // the sender's window decides how it is read. The text is copied, so the entry does not depend
    // on the sender's buffer.
    if (record->text && IsWindowUnicode(n.from))
        n.wideText = (const wchar_t *)(const void *)record->text;
    else if (record->text)
        n.text = record->text;
    // Recorded before the callback runs, so notifications that the callback itself sets off come
    // after this one. The callback also gets the original record and can write to it.
    items.push_back(n);
    received.push_back({(int)record->hdr.idFrom, (int)n.code, n.from});
    return onItemNotification ? onItemNotification(n, record) : itemAnswer;
}

LRESULT CALLBACK RecordingParent::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object's pointer arrives with this message; any earlier one finds no user data and gets
    // the default handling.
    if (message == WM_NCCREATE) {
        const CREATESTRUCTA *create = (const CREATESTRUCTA *)lParam;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)create->lpCreateParams);
    }
    RecordingParent *self = (RecordingParent *)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    // The member window is set once CreateWindowExA has returned, so messages sent during creation
    // go to the default procedure and are not recorded.
    if (self && self->window == hwnd)
        return self->handle(message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT RecordingParent::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        if (BRXNMITEM *record = itemRecordOf(lParam))
            return itemNotification(record);
    }
    switch (message) {
    case WM_COMMAND:
        // A control sends its window in lParam, its id in the low word of wParam and the code in
        // the high word: 0x00010064 is code 1 from id 100. Without a window it is a menu or
        // accelerator command, kept in other.
        if (lParam) {
            Notification n = {LOWORD(wParam), HIWORD(wParam), (HWND)lParam};
            received.push_back(n);
            if (onNotification)
                onNotification(n);
        } else {
            other.push_back({message, wParam, lParam, {}});
        }
        return 0;
    case WM_CTLCOLORLISTBOX:
        ++ctlColorRequests;
        // Without a brush the preset colours are not used either, and the system's defaults apply.
        if (ctlColorBrush) {
            SetTextColor((HDC)wParam, ctlColorText);
            SetBkColor((HDC)wParam, ctlColorBack);
            return (LRESULT)ctlColorBrush;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_VKEYTOITEM:
        vkeyRequests.push_back(wParam);
        if (onVKey)
            onVKey();
        // Read after the callback, which can therefore still change the answer.
        return vkeyAnswer;
    case WM_CHARTOITEM:
        // Also among the messages passed on, where tests that expect none
        // have always looked for it.
        other.push_back({message, wParam, lParam, {}});
        charRequests.push_back(wParam);
        return charAnswer;
    default:
        break;
    }
    // These are recorded and answered with passedOnAnswer instead of reaching the default
    // procedure. WM_NOTIFY gets here only when itemRecordOf has turned it down.
    switch (message) {
    case 0x0019:  // WM_CTLCOLOR
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        other.push_back({message, wParam, lParam, {}});
        // Copied only on request, because lParam need not point to a readable header when a test
        // sends a made-up value.
        if (message == WM_NOTIFY && lParam && recordNotifyHeaders)
            other.back().header = *(const NMHDR *)lParam;
        return passedOnAnswer;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void pumpMessages()
{
    MSG msg;
    // The null window takes in messages of every window of this thread. The loop ends when the
    // queue is empty, so a window that never validates its paint area would keep it running.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void pumpMessagesFor(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    do {
        pumpMessages();
        Sleep(1);
    } while (GetTickCount() - start < milliseconds);
}
