// Builds a small tree in a control with the control's messages and prints
// what the control reports back: the items with their levels and states,
// and the notifications its parent received.
#include <windows.h>

#include <stdio.h>

#include "brxtree.h"

namespace {

// Stays null until CreateWindowA returns, so parentProc prints nothing for notifications sent
// while the control is being created.
HWND tree;

const char *notificationName(int code)
{
    switch (code) {
    case BRXN_SETFOCUS:       return "BRXN_SETFOCUS";
    case BRXN_KILLFOCUS:      return "BRXN_KILLFOCUS";
    case BRXN_SELCANCEL:      return "BRXN_SELCANCEL";
    case BRXN_SELCHANGE:      return "BRXN_SELCHANGE";
    case BRXN_CARETCHANGE:    return "BRXN_CARETCHANGE";
    case BRXN_TOPINDEXCHANGE: return "BRXN_TOPINDEXCHANGE";
    default:                  return "other";
    }
}

LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && (HWND)lParam == tree)
        printf("  notification %d (%s)\n", HIWORD(wParam), notificationName(HIWORD(wParam)));
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Adds an item, then sets its level. Level 0 sends no second message and relies on new items
// starting there.
int add(const char *text, int level)
{
    int index = (int)SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
    if (level)
        SendMessageA(tree, BRXM_SETLEVEL, index, level);
    return index;
}

void printItems(const char *title)
{
    printf("%s\n", title);
    int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        // BRXM_GETTEXT is given no buffer size, so item texts must stay within 63 characters plus
        // the terminating null.
        char text[64];
        SendMessageA(tree, BRXM_GETTEXT, i, (LPARAM)text);
        int level = (int)SendMessageA(tree, BRXM_GETLEVEL, i, 0);
        // An empty string padded to level * 2 makes the indent: level 1 gives two spaces, level 0
        // none.
        printf("  %2d %*s%-12s shown=%d expanded=%d selected=%d\n", i, level * 2, "", text,
               (int)SendMessageA(tree, BRXM_ISITEMSHOWN, i, 0), (int)SendMessageA(tree, BRXM_ISEXPANDED, i, 0),
               (int)SendMessageA(tree, BRXM_GETSEL, i, 0));
    }
    printf("  caret %d, selection %d, top %d\n", (int)SendMessageA(tree, BRXM_GETCARETINDEX, 0, 0),
           (int)SendMessageA(tree, BRXM_GETCURSEL, 0, 0), (int)SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0));
}

}  // namespace

// Needs no message loop: the control belongs to this thread, so SendMessageA runs its window
// procedure directly, and notifications sent meanwhile print before the call returns.
int main()
{
    // Loading the library registers the control's window class.
    HMODULE library = LoadLibraryA("BRXTR32.DLL");
    if (!library) {
        printf("BRXTR32.DLL could not be loaded (error %lu)\n", GetLastError());
        return 1;
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = parentProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SampleReportParent";
    RegisterClassA(&wc);
    HWND parent = CreateWindowA("SampleReportParent", "sample", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr,
                                nullptr, wc.hInstance, nullptr);
    tree = CreateWindowA(BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_NOTIFY, 0, 0,
                         280, 260, parent, (HMENU)1, wc.hInstance, nullptr);
    if (!tree) {
        printf("the tree control could not be created (error %lu)\n", GetLastError());
        return 1;
    }

    add("Fruit", 0);
    add("Pear", 1);
    add("Apple", 1);
    add("Cherry", 1);
    add("Vegetables", 0);
    add("Leek", 1);
    add("Carrot", 1);
    add("Herbs", 0);
    printItems("After adding eight items:");

    printf("Collapse 'Fruit':\n");
    // Item 0 is 'Fruit'; the low word 0 collapses it and the high word 0 limits this to one level.
    SendMessageA(tree, BRXM_EXPAND, 0, MAKELPARAM(0, 0));
    printItems("After collapsing:");

    printf("Expand 'Fruit', select 'Leek', sort the fruits:\n");
    SendMessageA(tree, BRXM_EXPAND, 0, MAKELPARAM(1, 0));
    // Indexes follow the order of the add calls, whatever the level: 'Fruit' is 0, its children
    // are 1 to 3, 'Vegetables' is 4 and 'Leek' 5.
    SendMessageA(tree, BRXM_SETCURSEL, 5, 0);
    SendMessageA(tree, BRXM_SORTCHILDREN, 0, 0);
    printItems("After sorting:");

    // Destroying the parent destroys the control too. This must come before FreeLibrary, because
    // the control's window procedure lives in the library and still runs during destruction.
    DestroyWindow(parent);
    FreeLibrary(library);
    return 0;
}
