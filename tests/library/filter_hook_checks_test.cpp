// The two checks of the message-filter hook and its recursion guard,
// called directly with the messages a filtered loop would hand them.
#include "frame/filter_hook.h"
#include "frame/library.h"
#include "support/tree_fixture.h"

namespace {

// A tree control with an editor on it that has the focus; the parent keeps
// the editor unless a test says otherwise.
class FilterCheckTest : public TreeTest {
protected:
    // The checks depend on which window has the focus, so setup stops if the editor did not get
    // it. Codes gathered during creation and the focus change are cleared last, so that a test
    // sees just its own.
    void SetUp() override
    {
        create();
        editor = child("EDIT", tree);
        SetFocus(editor);
        ASSERT_EQ(GetFocus(), editor);
        clearCodes();
    }

    // WS_TABSTOP in the default style lets Tab reach the window, which the navigation test relies
    // on.
    HWND child(const char *windowClass, HWND onto, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP)
    {
        return CreateWindowExA(0, windowClass, "", style, 5, 5, 80, 20, onto, nullptr, GetModuleHandleA(nullptr),
                               nullptr);
    }

    // Fields other than the window and number stay zero, so two messages built from the same
    // arguments compare equal.
    static MSG message(HWND window, UINT number)
    {
        MSG m = {};
        m.hwnd = window;
        m.message = number;
        return m;
    }

    HWND editor = nullptr;
};

TEST_F(FilterCheckTest, ModeAndMessageDecideWhatCounts)
{
    // Result 1 means the message is to be withheld from the loop, 0 that it goes on. A button
    // press in a dialog loop asks with BRXN_QUERYENDCHILD and is withheld here because the editor
    // survives. In a menu loop BRXN_ENDCHILD merely tells the parent and the result stays 0, even
    // for a mouse move; WM_PAINT sends nothing in either mode.
    const struct {
        int code;
        UINT message;
        int result;
        std::vector<int> codes;
    } cases[] = {
        {MSGF_DIALOGBOX, WM_LBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_DIALOGBOX, WM_RBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_DIALOGBOX, WM_MBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_DIALOGBOX, WM_NCLBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_DIALOGBOX, WM_NCRBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_DIALOGBOX, WM_NCMBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_ASKING_EXTRA, WM_LBUTTONDOWN, 1, {BRXN_QUERYENDCHILD}},
        {MSGF_DIALOGBOX, WM_LBUTTONUP, 0, {}},
        {MSGF_DIALOGBOX, WM_LBUTTONDBLCLK, 0, {}},
        {MSGF_DIALOGBOX, WM_MOUSEMOVE, 0, {}},
        {MSGF_DIALOGBOX, WM_PAINT, 0, {}},
        {MSGF_MENU, WM_MOUSEMOVE, 0, {BRXN_ENDCHILD}},
        {MSGF_MENU, WM_LBUTTONDOWN, 0, {BRXN_ENDCHILD}},
        {MSGF_MENU, WM_PAINT, 0, {}},
        {MSGF_MESSAGEBOX, WM_LBUTTONDOWN, 0, {}},
        {MSGF_SCROLLBAR, WM_LBUTTONDOWN, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " message " << c.message);
        clearCodes();
        MSG m = message(tree, c.message);
        EXPECT_EQ(outsideClickCheck(c.code, &m), c.result);
        EXPECT_EQ(codes(), c.codes);
    }
}

TEST_F(FilterCheckTest, ClicksInsideTheFocusOrItsPopupsAreNotOutside)
{
    HWND insideEditor = child("STATIC", editor);
    HWND sibling = child("EDIT", tree);
    // A child of the desktop, as a combo box's drop-down list is; it is not below the tree and so
    // needs its own DestroyWindow at the end.
    HWND dropDown = child("STATIC", GetDesktopWindow(), WS_CHILD);
    const struct {
        const char *name;
        HWND target;
        int result;
    } cases[] = {
        {"the editor", editor, 0},
        {"a window inside the editor", insideEditor, 0},
        {"a drop-down child of the desktop", dropDown, 0},
        {"the tree", tree, 1},
        {"another window on the tree", sibling, 1},
        {"the tree's parent", parent.hwnd(), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearCodes();
        MSG m = message(c.target, WM_LBUTTONDOWN);
        EXPECT_EQ(outsideClickCheck(MSGF_DIALOGBOX, &m), c.result);
        // Result 1 must come with exactly one notification and result 0 with none.
        EXPECT_EQ(codes().size(), (size_t)c.result);
    }
    DestroyWindow(dropDown);
}

// A window between the editor and the tree ends the walk when it is the
// one clicked: the click is inside the editor's own group.
TEST_F(FilterCheckTest, ClickOnAWindowBetweenEditorAndTree)
{
    HWND group = child("STATIC", tree);
    HWND inner = child("EDIT", group);
    // The focus now has the parent chain inner, group, tree. A click on the group is met before
    // the tree is reached and asks nothing; a click on the tree itself does ask.
    SetFocus(inner);
    clearCodes();
    MSG onGroup = message(group, WM_LBUTTONDOWN);
    EXPECT_EQ(outsideClickCheck(MSGF_DIALOGBOX, &onGroup), 0);
    EXPECT_TRUE(codes().empty());
    MSG onTree = message(tree, WM_LBUTTONDOWN);
    EXPECT_EQ(outsideClickCheck(MSGF_DIALOGBOX, &onTree), 1);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_QUERYENDCHILD});
}

TEST_F(FilterCheckTest, ParentEndingTheEditorLetsTheClickThrough)
{
    // The editor is destroyed while the check is still waiting for the parent's answer, so the
    // check must look at the state after the notification: with the editor gone the same click
    // yields 0 instead of 1.
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_QUERYENDCHILD)
            DestroyWindow(editor);
    };
    MSG m = message(tree, WM_LBUTTONDOWN);
    EXPECT_EQ(outsideClickCheck(MSGF_DIALOGBOX, &m), 0);
    EXPECT_FALSE(IsWindow(editor));
    // Removes the handler so that later notifications no longer run it against the destroyed
    // editor.
    parent.onNotification = nullptr;
}

TEST_F(FilterCheckTest, NoFocusNoQuestion)
{
    // Without a focus window there is no editor to end, so the click passes and the parent is not
    // asked.
    SetFocus(nullptr);
    clearCodes();
    MSG m = message(tree, WM_LBUTTONDOWN);
    EXPECT_EQ(outsideClickCheck(MSGF_DIALOGBOX, &m), 0);
    EXPECT_TRUE(codes().empty());
}

TEST_F(FilterCheckTest, NavigationIsOfferedToTheNearestTreeOnly)
{
    // Created after the editor, so it follows it in the tab order and is where Tab must lead.
    HWND second = child("EDIT", tree);
    const struct {
        const char *name;
        int code;
        HWND target;
        int result;
    } cases[] = {
        {"a window on the tree", MSGF_DIALOGBOX, editor, 1},
        {"the tree itself", MSGF_DIALOGBOX, tree, 0},
        {"no window", MSGF_DIALOGBOX, nullptr, 0},
        {"a menu loop", MSGF_MENU, editor, 0},
        {"a message box code", MSGF_MESSAGEBOX, editor, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A handled Tab moves the focus to the second window, so each case has to put it back
        // first.
        SetFocus(editor);
        MSG m = message(c.target, WM_KEYDOWN);
        m.wParam = VK_TAB;
        EXPECT_EQ(dialogNavigationCheck(c.code, &m), c.result);
        // Tab handled by the tree as a dialog moves on to the next window on it.
        EXPECT_EQ(GetFocus(), c.result ? second : editor);
    }
}

TEST_F(FilterCheckTest, HookSkipsTheMessageItIsFiltering)
{
    // The copy has another address but equal contents, and the other message differs in its number
    // alone. Together they show that the guard compares contents, not pointers.
    MSG click = message(tree, WM_LBUTTONDOWN);
    MSG copy = click;
    MSG other = message(tree, WM_RBUTTONDOWN);
    const struct {
        const char *name;
        MSG *filtering;
        MSG *next;
        LRESULT result;
        size_t queries;
    } cases[] = {
        {"the same message", &click, &click, 0, 0},
        {"its copy", &click, &copy, 0, 0},
        {"another message", &other, &click, 1, 1},
        {"idle", nullptr, &click, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearCodes();
        // Set by hand to stand for a hook call already in progress. When the incoming message
        // equals this one the hook returns 0 without asking; otherwise the click is checked as
        // usual and withheld.
        filteringMessage = c.filtering;
        EXPECT_EQ(filterHookProc(MSGF_DIALOGBOX, 0, (LPARAM)c.next), c.result);
        EXPECT_EQ(codes().size(), c.queries);
        // Back to idle, so that the pointer to a local message does not outlive the test.
        filteringMessage = nullptr;
    }
}

TEST_F(FilterCheckTest, HookIsIdleAfterEachMessage)
{
    MSG click = message(tree, WM_LBUTTONDOWN);
    EXPECT_EQ(filterHookProc(MSGF_DIALOGBOX, 0, (LPARAM)&click), 1);
    // If the guard stayed set, an identical later click would be skipped as if it were still being
    // filtered.
    EXPECT_EQ(filteringMessage, nullptr);
    // Negative codes go straight down the chain.
    clearCodes();
    // The same click that gave 1 above now gives 0 and causes no notification, so the code is
    // examined before the message.
    EXPECT_EQ(filterHookProc(-1, 0, (LPARAM)&click), 0);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
