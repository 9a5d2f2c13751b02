// A parent that changes the control, or destroys it, from inside a
// notification: afterwards every stored index points at an item, nothing
// leaks and nothing crashes.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"

#include <functional>

#include "frame/memory.h"

namespace {

class ReentryTest : public TreeTest {
protected:
    void addItems(int n)
    {
        send(WM_SETREDRAW, 0);
        for (int i = 0; i < n; ++i)
            add(std::string(1, (char)('z' - i % 26)), i % 3 == 2 ? 1 : 0);
        send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));
        send(WM_SETREDRAW, 1);
    }
};

struct Trigger {
    const char *name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int code;  // the notification during which the parent acts
};

// Every trigger sends its code in the fixture: ten rows high, 30 items
// with every third one a child, item 1 collapsed, the caret on item 27 and
// a child window on the control.
const Trigger TRIGGERS[] = {
    {"caret scrolled into view", BRXM_SETCARETINDEX, 5, 0, BRXN_TOPINDEXCHANGE},
    {"sort: top index", BRXM_SORTCHILDREN, (WPARAM)-1, 0, BRXN_TOPINDEXCHANGE},
    {"sort: caret", BRXM_SORTCHILDREN, (WPARAM)-1, 0, BRXN_CARETCHANGE},
    {"size", WM_SIZE, SIZE_RESTORED, 0, BRXN_TOPINDEXCHANGE},
    {"add", BRXM_ADDITEM, 0, (LPARAM) "new", BRXN_ENDCHILD},
    {"insert", BRXM_INSERTITEM, 20, (LPARAM) "new", BRXN_ENDCHILD},
    {"delete a subtree", BRXM_DELETEITEM, 28, 0, BRXN_ENDCHILD},
    {"delete the last", BRXM_DELETEITEM, 29, 0, BRXN_ENDCHILD},
    {"set level", BRXM_SETLEVEL, 27, 3, BRXN_ENDCHILD},
    {"show", BRXM_SHOWITEM, 26, 0, BRXN_ENDCHILD},
    {"expand", BRXM_EXPAND, 25, BRXEXPAND_PARAM(0, 0), BRXN_ENDCHILD},
    {"single selection", BRXM_SETCURSEL, 24, 0, BRXN_ENDCHILD},
    {"top index", BRXM_SETTOPINDEX, 22, 0, BRXN_ENDCHILD},
    {"caret", BRXM_SETCARETINDEX, 23, 0, BRXN_ENDCHILD},
    {"item bitmap", BRXM_SETITEMBITMAP, 29, 0, BRXN_ENDCHILD},
    {"label bitmap", BRXM_SETLABELBITMAP, 29, 0, BRXN_ENDCHILD},
    {"sort", BRXM_SORTCHILDREN, (WPARAM)-1, 0, BRXN_ENDCHILD},
    {"columns", BRXM_SETCOLUMNS, 0, 0, BRXN_ENDCHILD},
    {"title row", BRXM_SETSHOWHEADER, 1, 0, BRXN_ENDCHILD},
    {"extent", BRXM_SETHORIZONTALEXTENT, 600, 0, BRXN_ENDCHILD},
    {"calculated extent", BRXM_CALCHORIZONTALEXTENT, 0, 0, BRXN_ENDCHILD},
    {"reset", BRXM_RESETCONTENT, 0, 0, BRXN_ENDCHILD},
};

struct Reaction {
    const char *name;
    std::function<void(HWND)> act;
};

const Reaction REACTIONS[] = {
    {"deletes the last twenty items",
     [](HWND tree) {
         while (SendMessageA(tree, BRXM_GETCOUNT, 0, 0) > 10)
             SendMessageA(tree, BRXM_DELETEITEM, SendMessageA(tree, BRXM_GETCOUNT, 0, 0) - 1, 0);
     }},
    {"deletes the first twenty items",
     [](HWND tree) {
         for (int i = 0; i < 20 && SendMessageA(tree, BRXM_GETCOUNT, 0, 0) > 0; ++i)
             SendMessageA(tree, BRXM_DELETEITEM, 0, 0);
     }},
    {"resets the content", [](HWND tree) { SendMessageA(tree, BRXM_RESETCONTENT, 0, 0); }},
    {"selects another item",
     [](HWND tree) {
         SendMessageA(tree, BRXM_SETCURSEL, 3, 0);
         SendMessageA(tree, BRXM_SETCARETINDEX, 4, 0);
     }},
    {"collapses everything",
     [](HWND tree) {
         int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
         for (int i = 0; i < count; ++i)
             SendMessageA(tree, BRXM_EXPAND, i, BRXEXPAND_PARAM(0, 0));
     }},
};

TEST_F(ReentryTest, ParentChangesTheControlInsideANotification)
{
    for (const Trigger &t : TRIGGERS) {
        for (const Reaction &r : REACTIONS) {
            SCOPED_TRACE(std::string(t.name) + ", parent " + r.name);
            create();
            create(TREE_STYLE, 200, 10 * record()->rowHeight);
            addItems(30);
            send(BRXM_SETCURSEL, 29);
            send(BRXM_SETTOPINDEX, 20);
            send(BRXM_SETCARETINDEX, 27);
            record()->anchorIndex = 27;
            addChildWindow(tree);
            bool acted = false;
            parent.onNotification = [&](const Notification &n) {
                if (n.code == t.code && !acted) {
                    acted = true;
                    r.act(tree);
                }
            };
            send(t.message, t.wParam, t.lParam);
            parent.onNotification = nullptr;
            EXPECT_TRUE(acted) << "the code was not sent";
            std::string problem;
            EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
        }
    }
}

// The record outlives a destruction inside one of its own messages; what
// the message still does afterwards touches no freed memory and leaks
// nothing.
TEST_F(ReentryTest, ParentDestroysTheControlInsideANotification)
{
    long live = memoryLiveBlocks();
    for (const Trigger &t : TRIGGERS) {
        SCOPED_TRACE(t.name);
        create();
        create(TREE_STYLE, 200, 10 * record()->rowHeight);
        addItems(30);
        send(BRXM_SETCARETINDEX, 27);
        send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "title");
        addChildWindow(tree);
        bool acted = false;
        HWND control = tree;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == t.code && !acted) {
                acted = true;
                DestroyWindow(control);
            }
        };
        SendMessageA(control, t.message, t.wParam, t.lParam);
        parent.onNotification = nullptr;
        EXPECT_TRUE(acted) << "the code was not sent";
        EXPECT_FALSE(IsWindow(control));
        tree = nullptr;
        EXPECT_EQ(memoryLiveBlocks(), live);
    }
}

TEST_F(ReentryTest, ParentDestroysTheControlWhenItGetsTheFocus)
{
    long live = memoryLiveBlocks();
    for (int code : {BRXN_SETFOCUS, BRXN_KILLFOCUS}) {
        create();
        add("x");
        HWND control = tree;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == code && IsWindow(control))
                DestroyWindow(control);
        };
        SetFocus(control);
        SetFocus(parent.hwnd());
        parent.onNotification = nullptr;
        EXPECT_FALSE(IsWindow(control)) << code;
        tree = nullptr;
        EXPECT_EQ(memoryLiveBlocks(), live) << code;
    }
}

// The parent deletes the first item while it is asked to end its child
// windows: the message still acts on the item it named, now one place
// further up, and not on the item that moved into the old place.
TEST_F(ReentryTest, MessageActsOnTheItemItNamedAfterTheParentDeletesItemsBefore)
{
    TestBitmap bitmap(4, 4);
    HBITMAP handle = bitmap.handle;
    struct Case {
        const char *name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::function<std::string()> outcome;
        std::string expected;
    };
    auto itemWithText = [this](const char *wanted) {
        for (int i = 0; i < send(BRXM_GETCOUNT); ++i)
            if (text(i) == wanted)
                return i;
        return -1;
    };
    // Items 0 to 7 at levels 0 0 0 1 1 0 1 0, texts "0" to "7".
    const Case cases[] = {
        {"delete", BRXM_DELETEITEM, 5, 0, [this] { return itemTexts(tree); }, "1 2 3 4 6 7"},
        {"insert", BRXM_INSERTITEM, 5, (LPARAM) "new", [this] { return itemTexts(tree); },
         "1 2 3 4 new 5 6 7"},
        {"set level", BRXM_SETLEVEL, 5, 2,
         [=] { return std::to_string(send(BRXM_GETLEVEL, itemWithText("5"))); }, "2"},
        {"collapse", BRXM_EXPAND, 2, BRXEXPAND_PARAM(0, 0),
         [=] { return std::to_string(send(BRXM_ISEXPANDED, itemWithText("2"))); }, "0"},
        {"hide", BRXM_SHOWITEM, 3, 0,
         [=] { return std::to_string(send(BRXM_ISITEMSHOWN, itemWithText("3"))); }, "0"},
        {"select", BRXM_SETCURSEL, 5, 0, [this] { return text((int)send(BRXM_GETCURSEL)); }, "5"},
        {"caret", BRXM_SETCARETINDEX, 5, 0, [this] { return text((int)send(BRXM_GETCARETINDEX)); },
         "5"},
        {"item bitmap", BRXM_SETITEMBITMAP, 5, (LPARAM)handle,
         [=] {
             return std::to_string(send(BRXM_GETITEMBITMAP, itemWithText("5")) == (LRESULT)handle);
         },
         "1"},
        {"label bitmap", BRXM_SETLABELBITMAP, 5, (LPARAM)handle,
         [=] {
             return std::to_string(send(BRXM_GETLABELBITMAP, itemWithText("5")) == (LRESULT)handle);
         },
         "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        create();
        build({0, 0, 0, 1, 1, 0, 1, 0});
        addChildWindow(tree);
        bool acted = false;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_ENDCHILD && !acted) {
                acted = true;
                send(BRXM_DELETEITEM, 0);
            }
        };
        send(c.message, c.wParam, c.lParam);
        parent.onNotification = nullptr;
        ASSERT_TRUE(acted);
        EXPECT_EQ(c.outcome(), c.expected);
        std::string problem;
        EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
    }
}

// The item that an insertion adds brings the vertical scroll bar, which
// resizes the client area: the parent hears of the top index from inside
// the insertion. The result names the new item where the parent's changes
// left it, and is -1 when the parent deleted it.
TEST_F(ReentryTest, InsertionResultFollowsTheNewItemThroughTheScrollBarsResize)
{
    struct Case {
        const char *name;
        std::function<void(HWND)> act;
        bool survives;
    };
    const Case cases[] = {
        {"parent deletes the first item", [](HWND t) { SendMessageA(t, BRXM_DELETEITEM, 0, 0); }, true},
        {"parent empties the list", [](HWND t) { SendMessageA(t, BRXM_RESETCONTENT, 0, 0); }, false},
    };
    for (UINT message : {(UINT)BRXM_ADDITEM, (UINT)BRXM_INSERTITEM}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (message == BRXM_ADDITEM ? ", add" : ", insert"));
            create();
            create(TREE_STYLE | WS_VSCROLL, 200, 3 * record()->rowHeight);
            build({0, 0, 0});
            bool acted = false;
            parent.onNotification = [&](const Notification &n) {
                if (n.code == BRXN_TOPINDEXCHANGE && !acted) {
                    acted = true;
                    c.act(tree);
                }
            };
            LRESULT index = send(message, (WPARAM)-1, (LPARAM) "new");
            parent.onNotification = nullptr;
            ASSERT_TRUE(acted) << "the scroll bar did not resize the control";
            if (c.survives)
                EXPECT_EQ(text((int)index), "new");
            else
                EXPECT_EQ(index, -1);
        }
    }
}

// The paint callback may change the items. When it deletes them while
// the list scrolls by a few rows (the pending paint comes first), the top
// row is one of the items that are left.
LONG CALLBACK deleteAllButFive(HWND tree, TreeRowPaintInfo *, LPARAM)
{
    while (SendMessageA(tree, BRXM_GETCOUNT, 0, 0) > 5)
        SendMessageA(tree, BRXM_DELETEITEM, SendMessageA(tree, BRXM_GETCOUNT, 0, 0) - 1, 0);
    return 0;
}

TEST_F(ReentryTest, PaintCallbackThatDeletesItemsWhileTheListScrolls)
{
    create();
    create(TREE_STYLE, 200, 10 * record()->rowHeight);
    addItems(30);
    TreePaintCallback callback = {deleteAllButFive, 0};
    send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&callback);
    InvalidateRect(tree, nullptr, FALSE);
    send(BRXM_SETTOPINDEX, 6);
    EXPECT_EQ(send(BRXM_GETCOUNT), 5);
    std::string problem;
    EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
}

// The parent empties the control and fills it again while an insertion
// asks it to end its child windows: the memory the insertion took before
// asking went with the old items, and the new items keep theirs.
TEST_F(ReentryTest, InsertionAfterTheParentRefilledTheControl)
{
    struct Case {
        WPARAM before;      // the item to insert before, or -1 to append
        LRESULT result;
        const char *texts;
    };
    const Case cases[] = {
        {1, -1, "a b c after"},          // the item to insert before is gone
        {(WPARAM)-1, 3, "a b c new after"},
    };
    long live = memoryLiveBlocks();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string((int)c.before));
        create();
        build({0, 1, 0});
        addChildWindow(tree);
        bool acted = false;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_ENDCHILD && !acted) {
                acted = true;
                send(BRXM_RESETCONTENT);
                for (const char *t : {"a", "b", "c"})
                    send(BRXM_ADDITEM, 0, (LPARAM)t);
            }
        };
        EXPECT_EQ(send(BRXM_INSERTITEM, c.before, (LPARAM) "new"), c.result);
        parent.onNotification = nullptr;
        ASSERT_TRUE(acted);
        // Memory handed out afterwards is no item's yet.
        send(BRXM_ADDITEM, 0, (LPARAM) "after");
        EXPECT_EQ(itemTexts(tree), c.texts);
        std::string problem;
        EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
        DestroyWindow(tree);
        tree = nullptr;
        EXPECT_EQ(memoryLiveBlocks(), live);
    }
}

}  // namespace
