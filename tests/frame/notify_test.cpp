// Notification packing and gating, and the child-window protocol.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

#include "frame/notify.h"

namespace {

// Puts a tree control through size, focus, style and child-window changes and checks which
// notification codes its parent window receives. The parent records what it is sent, and a test
// compares the recorded codes as a whole list, so an extra code fails as surely as a missing one.
// That record grows until it is cleared, so the clear has to sit between the setup and the action
// being measured.
class NotifyTest : public TreeTest {};

TEST_F(NotifyTest, CodeAndIdentifierArePackedIntoWParam)
{
    // The menu argument of a child window carries its identifier. 0x12345 needs 17 bits, but the
    // low word of wParam has room for 16, so 0x2345 arrives; the high word holds the code.
    HWND control = CreateWindowExA(0, BRXTREE_CLASSNAME, "", TREE_STYLE, 0, 0, 100, 100, parent.hwnd(),
                                   (HMENU)(INT_PTR)0x12345, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    parent.clear();
    SendMessageA(control, WM_SIZE, SIZE_RESTORED, 0);
    ASSERT_EQ(parent.notifications().size(), 1u);
    const Notification &n = parent.notifications()[0];
    EXPECT_EQ(n.id, 0x2345) << "identifiers above 65535 are cut to 16 bits";
    EXPECT_EQ(n.code, BRXN_TOPINDEXCHANGE);
    EXPECT_EQ(n.control, control);
    DestroyWindow(control);
}

// The notify style is read when the action happens: a style change
// takes effect at once, and the ungated codes do not depend on it.
TEST_F(NotifyTest, GateIsReadAtTheTimeOfTheAction)
{
    create(TREE_STYLE);
    send(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE});

    SetWindowLongA(tree, GWL_STYLE, GetWindowLongA(tree, GWL_STYLE) & ~BRXTREESTYLE_NOTIFY);
    clearCodes();
    send(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_TRUE(codes().empty());
    SetFocus(tree);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_SETFOCUS});

    SetWindowLongA(tree, GWL_STYLE, GetWindowLongA(tree, GWL_STYLE) | BRXTREESTYLE_NOTIFY);
    clearCodes();
    send(WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE});
}

TEST_F(NotifyTest, ControlWithoutParentSendsNothing)
{
    HWND alone = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | BRXTREESTYLE_NOTIFY,
                                 0, 0, 100, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(alone, nullptr);
    // Without this child window queryEndChild would return 1 for want of anything to end, and the
    // missing parent would not be tested.
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, alone, nullptr,
                    GetModuleHandleA(nullptr), nullptr);
    SendMessageA(alone, WM_SIZE, SIZE_RESTORED, 0);
    SendMessageA(alone, BRXM_SETSHOWLINES, 0, 0);
    EXPECT_EQ(queryEndChild(alone), 1);
    EXPECT_TRUE(parent.notifications().empty());
    DestroyWindow(alone);
}

// One row of a truth table. The first row meets every condition and each later row breaks exactly
// one, so a failing row names the condition that was ignored.
struct EndChildCase {
    const char *name;
    bool notifyStyle;
    bool child;
    bool hidden;
    bool redrawOff;
    bool sent;
};

// BRXN_ENDCHILD before a change: only with the notify style, a child
// window, and the control visible with redraw on.
TEST_F(NotifyTest, EndChildBeforeAChangeNeedsStyleChildVisibilityAndRedraw)
{
    const EndChildCase cases[] = {
        {"all conditions", true, true, false, false, true},
        {"no notify style", false, true, false, false, false},
        {"no child window", true, false, false, false, false},
        {"hidden", true, true, true, false, false},
        {"redraw off", true, true, false, true, false},
    };
    for (const EndChildCase &c : cases) {
        SCOPED_TRACE(c.name);
        create(WS_CHILD | (c.hidden ? 0 : WS_VISIBLE) | (c.notifyStyle ? BRXTREESTYLE_NOTIFY : 0));
        if (c.child)
            addChildWindow(tree);
        if (c.redrawOff)
            send(WM_SETREDRAW, 0);
        // Cleared after the setup, so that only codes caused by the change itself are compared.
        clearCodes();
        send(BRXM_SETSHOWLINES, 1);  // unchanged: the request still comes first
        EXPECT_EQ(codes(), c.sent ? std::vector<int>{BRXN_ENDCHILD} : std::vector<int>{});
    }
}

// The menu path asks whatever the control's visibility.
TEST_F(NotifyTest, NotifyEndChildIgnoresVisibility)
{
    // Created without WS_VISIBLE, the state in which the change in the test above sends nothing.
    create(WS_CHILD | BRXTREESTYLE_NOTIFY);
    addChildWindow(tree);
    clearCodes();
    notifyEndChild(tree);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_ENDCHILD});
}

TEST_F(NotifyTest, QueryEndChildAsksTheParent)
{
    create();
    EXPECT_EQ(queryEndChild(tree), 1) << "no child window";
    EXPECT_TRUE(codes().empty());

    HWND child = addChildWindow(tree);
    EXPECT_EQ(queryEndChild(tree), 0) << "the parent kept the child";
    EXPECT_EQ(codes(), std::vector<int>{BRXN_QUERYENDCHILD});
    EXPECT_TRUE(IsWindow(child));

    clearCodes();
    // The handler returns no value, so the answer 1 can come only from the child window being gone
    // once the notification has returned.
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_QUERYENDCHILD)
            DestroyWindow(child);
    };
    EXPECT_EQ(queryEndChild(tree), 1) << "the parent ended the child";
    EXPECT_EQ(codes(), std::vector<int>{BRXN_QUERYENDCHILD});
    // The handler holds a reference to the local child, so it is removed before the next control
    // can trigger it.
    parent.onNotification = nullptr;

    create(WS_CHILD | WS_VISIBLE);
    addChildWindow(tree);
    // The child window still exists here and the parent was not asked: 1 means the caller may go
    // on, not that the child has ended.
    EXPECT_EQ(queryEndChild(tree), 1) << "no notify style";
    EXPECT_TRUE(codes().empty());
}

}  // namespace
