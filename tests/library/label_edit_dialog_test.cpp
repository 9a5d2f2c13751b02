// The label editor in a modal dialog box, where it meets the dialog
// manager and the message-filter hook as an editor of the application's
// own would: Enter and Escape reach it, a click outside asks the parent,
// and Tab moves among the windows on the tree.
#include "library/hook_dialog.h"

namespace {

// The dialog's own editors go; the control's editor opens on the one item
// with its text replaced, and takes the place of the first of them.
void openLabelEditor(HookDialog &d)
{
    DestroyWindow(d.edit);
    DestroyWindow(d.secondEdit);
    SendMessageA(d.tree, BRXM_ADDITEM, 0, (LPARAM) "item");
    d.edit = (HWND)SendMessageA(d.tree, BRXM_EDITLABEL, 0, 0);
    ASSERT_NE(d.edit, nullptr);
    SetWindowTextA(d.edit, "renamed");
}

void postKey(HWND window, WPARAM key)
{
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

struct KeyCase {
    const char *name;
    WPARAM key;
    const char *edited;   // BRXN_ENDLABELEDIT's text
};

const KeyCase KEY_CASES[] = {
    {"Enter", VK_RETURN, "renamed"},
    {"Escape", VK_ESCAPE, "<none>"},
};

void expectKeysReachTheEditor(bool hooked)
{
    for (const KeyCase &c : KEY_CASES) {
        SCOPED_TRACE(c.name);
        HookDialog box;
        box.script = [&](HookDialog &d) {
            openLabelEditor(d);
            postKey(d.edit, c.key);
        };
        ASSERT_TRUE(box.run()) << (hooked ? "hooked" : "not hooked");
        ASSERT_EQ(box.editedTexts.size(), 1u);
        EXPECT_EQ(box.editedTexts[0], c.edited);
        EXPECT_EQ(box.focusAtEnd, box.tree);
        EXPECT_FALSE(box.editAliveAtEnd);
    }
}

class LabelEditDialogTest : public HookedTest {};

TEST_F(LabelEditDialogTest, EnterAndEscapeReachTheEditor)
{
    expectKeysReachTheEditor(true);
}

TEST(LabelEditDialogWithoutHookTest, EnterAndEscapeReachTheEditor)
{
    expectKeysReachTheEditor(false);
}

// A click on the dialog's button while the editor has the focus: the hook
// asks the parent, which ends the editor (the edit is committed and the
// click goes through) or keeps it (the click is discarded).
TEST_F(LabelEditDialogTest, ClickOutsideAsksTheParent)
{
    for (bool parentEnds : {true, false}) {
        SCOPED_TRACE(parentEnds ? "the parent ends the editor" : "the parent keeps it");
        HookDialog box;
        box.destroyEditOnQuery = parentEnds;
        box.script = [](HookDialog &d) {
            openLabelEditor(d);
            PostMessageA(d.button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            PostMessageA(d.button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        };
        ASSERT_TRUE(box.run());
        EXPECT_EQ(box.count(BRXN_QUERYENDCHILD), 1);
        EXPECT_EQ(box.editAliveAtEnd, !parentEnds);
        if (parentEnds) {
            ASSERT_EQ(box.editedTexts.size(), 1u);
            EXPECT_EQ(box.editedTexts[0], "renamed");
            EXPECT_EQ(box.focusAtEnd, box.button);
        } else {
            EXPECT_EQ(box.focusAtEnd, box.edit);
        }
    }
}

void pressTabInLabelEditor(HookDialog &d)
{
    openLabelEditor(d);
    postKey(d.edit, VK_TAB);
}

// Tab with the hook stays among the windows on the tree, the editor
// alone here; without it the dialog moves the focus on, which commits.
TEST_F(LabelEditDialogTest, TabStaysAmongTheWindowsOnTheTree)
{
    HookDialog box;
    box.script = pressTabInLabelEditor;
    ASSERT_TRUE(box.run());
    EXPECT_EQ(box.focusAtEnd, box.edit);
    EXPECT_TRUE(box.editAliveAtEnd);
}

TEST(LabelEditDialogWithoutHookTest, TabMovesOnAndCommits)
{
    HookDialog box;
    box.script = pressTabInLabelEditor;
    ASSERT_TRUE(box.run());
    EXPECT_EQ(box.focusAtEnd, box.button);
    ASSERT_EQ(box.editedTexts.size(), 1u);
    EXPECT_EQ(box.editedTexts[0], "renamed");
}

}  // namespace
