// The message-filter hook inside a modal dialog box: clicks outside an
// editor placed on a tree control, and Tab among the windows on the tree.
#include "library/hook_dialog.h"

namespace {

class DialogHookTest : public HookedTest {};

struct ClickCase {
    const char *name;
    DWORD notifyStyle;
    bool destroyEditOnQuery;
    int queries;          // BRXN_QUERYENDCHILD received
    bool clickReachesTree;
    bool editSurvives;
};

TEST_F(DialogHookTest, ClickOnTreeWhileEditorHasFocus)
{
    const ClickCase cases[] = {
        {"parent ends the editor", BRXTREESTYLE_NOTIFY, true, 1, true, false},
        {"parent keeps the editor", BRXTREESTYLE_NOTIFY, false, 1, false, true},
        {"no notify style", 0, false, 0, true, true},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        HookDialog box;
        box.treeStyle = WS_CHILD | WS_VISIBLE | c.notifyStyle;
        box.destroyEditOnQuery = c.destroyEditOnQuery;
        box.script = [](HookDialog &d) { postPress(d.tree); };
        ASSERT_TRUE(box.run());
        EXPECT_EQ(box.count(BRXN_QUERYENDCHILD), c.queries);
        if (c.queries) {
            EXPECT_EQ(box.codes.front(), BRXN_QUERYENDCHILD);
        }
        EXPECT_EQ(box.treeButtonDowns.size(), c.clickReachesTree ? 1u : 0u);
        EXPECT_EQ(box.editAliveAtEnd, c.editSurvives);
    }
}

// Tab in the last window on the tree: the tree, as the dialog of its own
// windows, wraps round to the first; the dialog box would move on to its
// OK button.
void pressTabInSecondEdit(HookDialog &d)
{
    SetFocus(d.secondEdit);
    PostMessageA(d.secondEdit, WM_KEYDOWN, VK_TAB, 1);
    PostMessageA(d.secondEdit, WM_KEYUP, VK_TAB, 0xC0000001);
}

TEST_F(DialogHookTest, TabInEditorMovesAmongWindowsOnTheTree)
{
    HookDialog box;
    box.script = pressTabInSecondEdit;
    ASSERT_TRUE(box.run());
    EXPECT_EQ(box.focusAtEnd, box.edit);
}

TEST(DialogWithoutHookTest, TabInEditorMovesOnInTheDialog)
{
    HookDialog box;
    box.script = pressTabInSecondEdit;
    ASSERT_TRUE(box.run());
    EXPECT_EQ(box.focusAtEnd, box.button);
}

}  // namespace
