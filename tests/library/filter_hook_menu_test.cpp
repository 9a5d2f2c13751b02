// The message-filter hook inside a menu loop: every tree control around
// the focused editor is told to end it, and the menu keeps its keys.
#include <algorithm>

#include "support/tree_fixture.h"

namespace {

class MenuHookTest : public TreeTest {
protected:
    void SetUp() override { ASSERT_TRUE(BrxTree_RegisterApp2(GetModuleHandleA(nullptr))); }
    void TearDown() override
    {
        BrxTree_UnregisterApp2(GetModuleHandleA(nullptr));
        TreeTest::TearDown();
    }

    HWND placeEditor(HWND onto)
    {
        HWND editor = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 5, 5, 80, 20, onto, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        SetFocus(editor);
        return editor;
    }

    static void CALLBACK endMenu(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        menuEndedByTimer = true;
        EndMenu();
    }

    // Opens a popup menu on the parent; a timer ends it after the given
    // time unless the menu ends first.
    void runMenu(UINT timeout = 10)
    {
        HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 1, "Item");
        menuEndedByTimer = false;
        UINT_PTR timer = SetTimer(nullptr, 0, timeout, endMenu);
        TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, parent.hwnd(), nullptr);
        KillTimer(nullptr, timer);
        DestroyMenu(menu);
    }

    // BRXN_ENDCHILD codes from the given control, in order of arrival.
    int endChildFrom(HWND control) const
    {
        const std::vector<Notification> &all = parent.notifications();
        return (int)std::count_if(all.begin(), all.end(), [&](const Notification &n) {
            return n.code == BRXN_ENDCHILD && n.control == control;
        });
    }

    static bool menuEndedByTimer;
};

bool MenuHookTest::menuEndedByTimer;

TEST_F(MenuHookTest, ParentIsToldForEachMenuMessageWhileTheEditorLasts)
{
    const struct {
        const char *name;
        DWORD style;
        bool destroyOnEndChild;
        int postedMessages;
        int minimum, maximum;
    } cases[] = {
        {"parent ends the editor", TREE_STYLE, true, 3, 1, 1},
        {"parent keeps the editor", TREE_STYLE, false, 3, 4, 1000},
        {"no notify style", WS_CHILD | WS_VISIBLE, false, 3, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        create(c.style);
        HWND editor = placeEditor(tree);
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_ENDCHILD && c.destroyOnEndChild)
                DestroyWindow(editor);
        };
        for (int i = 0; i < c.postedMessages; ++i)
            PostMessageA(parent.hwnd(), WM_NULL, 0, 0);
        runMenu();
        parent.onNotification = nullptr;
        EXPECT_GE(endChildFrom(tree), c.minimum);
        EXPECT_LE(endChildFrom(tree), c.maximum);
        EXPECT_EQ(IsWindow(editor) != 0, !c.destroyOnEndChild);
    }
}

TEST_F(MenuHookTest, EveryTreeAroundTheEditorIsTold)
{
    create();
    HWND inner = CreateWindowExA(0, BRXTREE_CLASSNAME, "", TREE_STYLE, 0, 0, 150, 150, tree, (HMENU)7,
                                 GetModuleHandleA(nullptr), nullptr);
    HWND editor = placeEditor(inner);
    parent.clear();
    runMenu();
    EXPECT_GE(endChildFrom(inner), 1);
    EXPECT_EQ(endChildFrom(inner), endChildFrom(tree));
    // Inner first: the walk goes outwards from the editor.
    const std::vector<Notification> &all = parent.notifications();
    auto first = std::find_if(all.begin(), all.end(), [](const Notification &n) { return n.code == BRXN_ENDCHILD; });
    ASSERT_NE(first, all.end());
    EXPECT_EQ(first->control, inner);
    EXPECT_TRUE(IsWindow(editor));
}

TEST_F(MenuHookTest, EscapeStillEndsTheMenu)
{
    create(WS_CHILD | WS_VISIBLE);
    HWND editor = placeEditor(tree);
    PostMessageA(editor, WM_KEYDOWN, VK_ESCAPE, 1);
    runMenu(2000);
    EXPECT_FALSE(menuEndedByTimer);
    // The key was not taken as the tree's Cancel button.
    for (const ReceivedMessage &m : parent.messages())
        EXPECT_FALSE(m.message == WM_COMMAND && LOWORD(m.wParam) == IDCANCEL);
}

}  // namespace
