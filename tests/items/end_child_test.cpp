// Which operations ask the parent to end its child windows first.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

#include <algorithm>

namespace {

class EndChildTest : public TreeTest {};

LONG CALLBACK paintNothing(HWND, TreeRowPaintInfo *, LPARAM)
{
    return 0;
}

// A parent that ends the child window when asked gets the request once,
// before anything the operation itself reports; operations that change
// neither items nor layout do not ask.
TEST_F(EndChildTest, OperationsThatChangeItemsOrLayoutAskFirst)
{
    TestBitmap bitmap(16, 16);
    TreeBitmapSet set = {bitmap.handle, bitmap.handle, bitmap.handle};
    TreePaintCallback callback = {paintNothing, 0};
    TreeColumn columns[1] = {{80, 0, 0, nullptr}};
    HFONT font = (HFONT)GetStockObject(SYSTEM_FONT);
    struct Case {
        const char *name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool asks;
    };
    const Case cases[] = {
        {"add", BRXM_ADDITEM, 0, (LPARAM) "new", true},
        {"insert", BRXM_INSERTITEM, 1, (LPARAM) "new", true},
        {"delete", BRXM_DELETEITEM, 3, 0, true},
        {"set level", BRXM_SETLEVEL, 3, 1, true},
        {"show item", BRXM_SHOWITEM, 1, 0, true},
        {"expand", BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0), true},
        {"reset content", BRXM_RESETCONTENT, 0, 0, true},
        {"item bitmap", BRXM_SETITEMBITMAP, 1, (LPARAM)bitmap.handle, true},
        {"label bitmap", BRXM_SETLABELBITMAP, 1, (LPARAM)bitmap.handle, true},
        {"top index", BRXM_SETTOPINDEX, 2, 0, true},
        {"caret index", BRXM_SETCARETINDEX, 2, 0, true},
        {"single selection", BRXM_SETCURSEL, 2, 0, true},
        {"state bitmaps", BRXM_SETSTATEBITMAPS, 0, (LPARAM)&set, true},
        {"label bitmaps", BRXM_SETLABELBITMAPS, 0, (LPARAM)&set, true},
        {"show lines", BRXM_SETSHOWLINES, 0, 0, true},
        {"disable no scroll", BRXM_SETDISABLENOSCROLL, 1, 0, true},
        {"columns", BRXM_SETCOLUMNS, 1, (LPARAM)columns, true},
        {"button strip", BRXM_SETBUTTONBITMAP, 0, (LPARAM)bitmap.handle, true},
        {"show buttons", BRXM_SETSHOWBUTTONS, 0, 0, true},
        {"root buttons", BRXM_SETSHOWROOTBUTTONS, 1, 0, true},
        {"horizontal extent", BRXM_SETHORIZONTALEXTENT, 500, 0, true},
        {"horizontal position", BRXM_SETHORIZONTALPOS, 0, 0, true},
        {"item lines", BRXM_SETITEMLINES, 2, 0, true},
        {"title font", BRXM_SETHEADERFONT, (WPARAM)font, 0, true},
        {"show header", BRXM_SETSHOWHEADER, 1, 0, true},
        {"3-D look", BRXM_SET3DLOOK, 1, 0, true},
        {"row separators", BRXM_SETROWSEPARATORS, 1, 0, true},
        {"paint callback", BRXM_SETPAINTCALLBACK, 0, (LPARAM)&callback, true},
        {"header buttons", BRXM_SETHEADERBUTTONS, 1, 0, true},
        {"sort", BRXM_SORTCHILDREN, (WPARAM)-1, 0, true},
        {"enable window", WM_ENABLE, 0, 0, true},
        {"redraw off", WM_SETREDRAW, 0, 0, true},
        {"hide", WM_SHOWWINDOW, 0, 0, true},
        {"size", WM_SIZE, SIZE_RESTORED, 0, true},
        {"text", BRXM_SETTEXT, 1, (LPARAM) "text", false},
        {"data", BRXM_SETITEMDATA, 1, 5, false},
        {"enable item", BRXM_ENABLEITEM, 1, 0, false},
        {"highlight text only", BRXM_SETHIGHLIGHTTEXTONLY, 1, 0, false},
        {"column resizing", BRXM_SETCOLUMNRESIZING, 0, 0, false},
        {"column title", BRXM_SETCOLUMNTITLE, 0, (LPARAM) "title", false},
        {"text column", BRXM_SETTEXTCOLUMN, 0, 0, false},
        {"pressed column", BRXM_SETPRESSEDCOLUMN, 0, 0, false},
        {"count", BRXM_GETCOUNT, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        create(TREE_STYLE, 200, 40);
        build({0, 1, 1, 0, 0, 0});
        HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, tree, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_ENDCHILD)
                DestroyWindow(child);
        };
        clearCodes();
        send(c.message, c.wParam, c.lParam);
        parent.onNotification = nullptr;
        std::vector<int> received = codes();
        if (c.asks) {
            ASSERT_FALSE(received.empty());
            EXPECT_EQ(received[0], BRXN_ENDCHILD) << describeCodes(received);
            EXPECT_EQ(std::count(received.begin(), received.end(), BRXN_ENDCHILD), 1) << describeCodes(received);
        } else {
            EXPECT_EQ(std::count(received.begin(), received.end(), BRXN_ENDCHILD), 0) << describeCodes(received);
        }
    }
}

// An operation asks before each of its changes. A control found without
// a child window is not asked again until the parent has had a chance to
// place one: a child placed while the parent handles a notification in
// the middle of the operation is asked about at the next change.
TEST_F(EndChildTest, AChildPlacedDuringANotificationIsSeenAtTheNextChange)
{
    create(TREE_STYLE, 200, 40);
    add("b");
    add("b1", 1);
    add("b2", 1);
    add("a");
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_SETCARETINDEX, 3);  // row 1, which the sort gives to item 1
    HWND child = nullptr;
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_TOPINDEXCHANGE && !child)
            // Without WM_PARENTNOTIFY: the control hears nothing of it.
            child = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, tree,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
        if (n.code == BRXN_ENDCHILD && child) {
            DestroyWindow(child);
            child = (HWND)1;  // ended; none is placed again
        }
    };
    clearCodes();
    // The sort restores the top row (a change, then the notification in
    // which the parent places its child), then the caret's row, where
    // another item is now (a change).
    ASSERT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    parent.onNotification = nullptr;
    std::vector<int> received = codes();
    auto top = std::find(received.begin(), received.end(), BRXN_TOPINDEXCHANGE);
    ASSERT_NE(top, received.end()) << describeCodes(received);
    EXPECT_NE(std::find(top, received.end(), BRXN_ENDCHILD), received.end()) << describeCodes(received);
    EXPECT_EQ(child, (HWND)1) << "the parent ended its child when asked";
}

}  // namespace
