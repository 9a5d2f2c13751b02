// Speed of keyboard navigation and scroll-bar paging in long lists.
// Each step walks the items up to the top row and to the caret, so the time
// per key and per page grows with the position in the list; the ratio
// between the two sizes shows that growth. Then the pointer moving within
// one cut cell while its tooltip waits (BRXTREE_EX_INFOTIPS), for a short
// and a long text: only a move to another cell needs the text measured.
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include <windows.h>

#include "brxtree.h"
#include "bench/bench_support.h"

namespace {

const int CLIENT_WIDTH = 300;
const int CLIENT_HEIGHT = 600;
const int KEY_PRESSES = 2000;
const int POINTER_MOVES = 200;

HWND createTree(HWND parent, int items)
{
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_NOTIFY, 0, 0, CLIENT_WIDTH,
                                CLIENT_HEIGHT, parent, (HMENU)1, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(tree, WM_SETREDRAW, 0, 0);
    char text[32];
    for (int i = 0; i < items; ++i) {
        wsprintfA(text, "item %d", i);
        SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
    }
    SendMessageA(tree, WM_SETREDRAW, 1, 0);
    InvalidateRect(tree, nullptr, FALSE);
    SetFocus(tree);
    benchPumpMessages();
    return tree;
}

// Seconds per Down key, starting with the caret (and selection) on item
// start.
double timeDownKeys(HWND tree, int start)
{
    SendMessageA(tree, BRXM_SETCARETINDEX, (WPARAM)start, 0);
    SendMessageA(tree, BRXM_SETCURSEL, (WPARAM)start, 0);
    benchPumpMessages();
    double begin = benchSeconds();
    for (int i = 0; i < KEY_PRESSES; ++i)
        SendMessageA(tree, WM_KEYDOWN, VK_DOWN, 1);
    double elapsed = benchSeconds() - begin;
    int caret = (int)SendMessageA(tree, BRXM_GETCARETINDEX, 0, 0);
    if (caret != start + KEY_PRESSES)
        printf("  (caret ended on %d instead of %d)\n", caret, start + KEY_PRESSES);
    return elapsed / KEY_PRESSES;
}

// Seconds per page of a sweep from the top to the bottom of the list.
double timePageSweep(HWND tree, int *pages)
{
    SendMessageA(tree, BRXM_SETTOPINDEX, 0, 0);
    benchPumpMessages();
    *pages = 0;
    double begin = benchSeconds();
    for (;;) {
        LRESULT before = SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0);
        SendMessageA(tree, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
        if (SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0) == before)
            break;
        ++*pages;
    }
    double elapsed = benchSeconds() - begin;
    return *pages ? elapsed / *pages : 0.0;
}

struct Figures {
    double keyAtTop;
    double keyInMiddle;
    double page;
};

Figures measure(HWND parent, int items, bool shown)
{
    HWND tree = createTree(parent, items);
    if (!shown) {
        ShowWindow(tree, SW_HIDE);
        benchPumpMessages();
    }
    Figures f;
    f.keyAtTop = timeDownKeys(tree, 0);
    f.keyInMiddle = timeDownKeys(tree, items / 2);
    int pages = 0;
    f.page = timePageSweep(tree, &pages);
    printf("%7d items, %s: Down key %8.1f us near the top, %8.1f us in the middle; "
           "%d pages of WM_VSCROLL, %8.1f us per page\n",
           items, shown ? "shown" : "hidden", f.keyAtTop * 1e6, f.keyInMiddle * 1e6, pages, f.page * 1e6);
    DestroyWindow(tree);
    benchPumpMessages();
    return f;
}

// Seconds per WM_MOUSEMOVE within the first cell of a narrow column
// whose text of the given length is cut; the first move finds the cut
// text and starts the tooltip's delay, which never ends here (no message
// is pumped meanwhile).
double timeMovesInCutCell(HWND parent, int length)
{
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY, 0, 0,
                                CLIENT_WIDTH, CLIENT_HEIGHT, parent, (HMENU)1, GetModuleHandleA(nullptr), nullptr);
    TreeColumn columns[] = {{CLIENT_WIDTH / 2, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr},
                            {-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr}};
    SendMessageA(tree, BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, 0, BRXTREE_EX_INFOTIPS);
    char *text = (char *)HeapAlloc(GetProcessHeap(), 0, (SIZE_T)length + 1);
    for (int i = 0; i < length; ++i)
        text[i] = (char)('a' + i % 26);
    text[length] = 0;
    SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
    HeapFree(GetProcessHeap(), 0, text);
    benchPumpMessages();
    int c = 0;
    RECT cell = *(const RECT *)SendMessageA(tree, BRXM_GETCELLRECT, 0, (LPARAM)&c);
    int y = (cell.top + cell.bottom) / 2;
    int span = cell.right - cell.left - 4;
    SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 2, y));
    double begin = benchSeconds();
    for (int i = 0; i < POINTER_MOVES; ++i)
        SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 2 + i % span, y));
    double elapsed = benchSeconds() - begin;
    DestroyWindow(tree);
    benchPumpMessages();
    return elapsed / POINTER_MOVES;
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 2;
    HWND parent = benchCreateParent("input bench", CLIENT_WIDTH + 100, CLIENT_HEIGHT + 100);
    benchPumpMessages();
    // Shown, each step also scrolls and repaints the window; hidden, only
    // the control's own work remains.
    for (bool shown : {true, false}) {
        Figures small = measure(parent, 10000, shown);
        Figures large = measure(parent, 100000, shown);
        printf("ratio 100,000 / 10,000 items, %s: Down key %.2f near the top, %.2f in the middle; page %.2f\n\n",
               shown ? "shown" : "hidden", large.keyAtTop / small.keyAtTop, large.keyInMiddle / small.keyInMiddle,
               large.page / small.page);
    }
    double shortText = timeMovesInCutCell(parent, 100);
    double longText = timeMovesInCutCell(parent, 100000);
    printf("pointer moves in one cut cell, tooltip waiting: %8.1f us per move with 100 characters, "
           "%8.1f us with 100,000; ratio %.2f\n",
           shortText * 1e6, longText * 1e6, longText / shortText);
    DestroyWindow(parent);
    return 0;
}
