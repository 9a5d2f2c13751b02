// Label editing through the messages: the edit window over the cell, its
// end by Enter, Escape and every change of the control, the child-window
// protocol it takes part in, and a parent that changes the control inside
// both notifications.
#include "label_edit_test.h"

#include <functional>

#include "support/control_helpers.h"

namespace {

using Codes = std::vector<int>;

// Compares side by side, so that a failure names the side that is off.
void expectRect(const RECT &actual, const RECT &expected)
{
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

// Follows one edit from its start: the window's kind, its place, the selection in it and the
// notification the parent got. The edited item is a child with its own item data, so that a wrong
// index or a lost field shows.
TEST_F(LabelEditTest, OpensOverTheCellWithItsTextSelected)
{
    create();
    add("first");
    add("second", 1);
    add("third");
    // Set before the edit begins, so that the notification can be checked for carrying it.
    send(BRXM_SETITEMDATA, 1, 0x1234);
    focus();
    HWND window = editLabel(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(editor(), window);
    EXPECT_EQ(GetParent(window), tree);
    char className[16] = "";
    GetClassNameA(window, className, sizeof(className));
    EXPECT_EQ(lstrcmpiA(className, "Edit"), 0) << className;
    // The window follows the kind of the control: this ANSI control gets an ANSI edit window.
    EXPECT_FALSE(IsWindowUnicode(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetFocus(), window);
    // The same font handle as the control's, so the text looks the same while it is edited.
    EXPECT_EQ(SendMessageA(window, WM_GETFONT, 0, 0), send(WM_GETFONT));

    int column = 0;
    RECT cell = *(const RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column);
    RECT placed;
    GetWindowRect(window, &placed);
    // The window's screen rectangle becomes client coordinates of the control, which are those of
    // the cell rectangle.
    MapWindowPoints(nullptr, tree, (POINT *)&placed, 2);
    expectRect(placed, cell);

    EXPECT_EQ(windowText(window), "second");
    // Starting values that cannot be right, so that a query that writes nothing fails the checks.
    DWORD start = 99, end = 99;
    SendMessageA(window, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 0u);
    // 0 to 6 covers all of "second"; typing then replaces the old text.
    EXPECT_EQ(end, 6u);

    std::vector<ItemNotification> begun = notices(BRXN_BEGINLABELEDIT);
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].from, tree);
    EXPECT_EQ(begun[0].id, (UINT_PTR)TREE_ID);
    EXPECT_EQ(begun[0].item, 1);
    EXPECT_EQ(begun[0].column, 0);
    EXPECT_EQ(begun[0].itemData, 0x1234);
    EXPECT_EQ(begun[0].text, "second");
    // The 6 characters of "second" and the terminating null.
    EXPECT_EQ(begun[0].textMax, 7);
    EXPECT_TRUE(notices(BRXN_ENDLABELEDIT).empty());
}

// An edit that the parent agrees to brings its item into view; a refused
// one leaves the view alone.
TEST_F(LabelEditTest, ScrollsTheItemIntoViewOnceAgreed)
{
    // At the beginning of an edit, 1 from the parent refuses it and 0 agrees to it.
    for (LRESULT answer : {1, 0}) {
        SCOPED_TRACE(answer ? "refused" : "agreed");
        create(TREE_STYLE | WS_VSCROLL, 200, 100);
        for (int i = 0; i < 30; ++i)
            add(std::to_string(i));
        RECT row;
        // A nonzero answer means that the item is out of view. The test rests on this: if item 25
        // were visible from the start, there would be no scrolling to see.
        ASSERT_NE(send(BRXM_GETITEMRECT, 25, (LPARAM)&row), 0) << "out of view";
        focus();
        parent.itemAnswer = answer;
        HWND window = editLabel(25);
        // Put back at once, so that the answer meant for this notification does not reach a later
        // one.
        parent.itemAnswer = 0;
        EXPECT_EQ(window != nullptr, answer == 0);
        // The item is in view now exactly when the parent agreed.
        EXPECT_EQ(send(BRXM_GETITEMRECT, 25, (LPARAM)&row) == 0, answer == 0);
        // The order matters too: the parent is asked first, the list scrolls after that, and the
        // control loses the focus to the edit window last. A refusal leaves just the question.
        Codes expected = answer ? Codes{BEGIN_LABEL_EDIT}
                                : Codes{BEGIN_LABEL_EDIT, BRXN_TOPINDEXCHANGE, BRXN_KILLFOCUS};
        EXPECT_EQ(treeCodes(), expected) << describeCodes(treeCodes());
    }
}

TEST_F(LabelEditTest, EnterCommitsAndEscapeCancels)
{
    const struct {
        const char *name;
        WPARAM key;
        // The parent's answer to the end of the edit. Escape runs with 1, so that the text it
        // leaves unchanged cannot be put down to a refusal.
        LRESULT answer;
        const char *textAfter;
        bool endCarriesText;
    } cases[] = {
        {"Enter, the parent accepts", VK_RETURN, 1, "renamed", true},
        {"Enter, the parent refuses", VK_RETURN, 0, "second", true},
        {"Escape", VK_ESCAPE, 1, "second", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        create();
        build({0, 0, 0});
        send(BRXM_SETTEXT, 1, (LPARAM) "second");
        focus();
        HWND window = editLabel(1);
        ASSERT_NE(window, nullptr);
        type("renamed");
        EXPECT_EQ(windowText(window), "renamed");
        // Given after the edit has opened, since the same 1 would have refused the beginning.
        parent.itemAnswer = c.answer;
        keyInEditor(c.key);
        parent.itemAnswer = 0;
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(editor(), nullptr);
        // The focus must return to the control and not be lost with the destroyed window.
        EXPECT_EQ(GetFocus(), tree);
        std::vector<ItemNotification> ended = notices(BRXN_ENDLABELEDIT);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].item, 1);
        EXPECT_EQ(ended[0].column, 0);
        // The end after Enter carries the text even if the parent then refuses it; the end after
        // Escape carries none.
        EXPECT_EQ(ended[0].hasText, c.endCarriesText);
        EXPECT_EQ(ended[0].text, c.endCarriesText ? "renamed" : "");
        // "renamed" has 7 characters, so textMax is 8 with the null; without a text it is 0.
        EXPECT_EQ(ended[0].textMax, c.endCarriesText ? 8 : 0);
        EXPECT_EQ(text(1), c.textAfter);
    }
}

TEST_F(LabelEditTest, OpensNothingForABadCellOrARefusal)
{
    const struct {
        const char *name;
        int item;
        int column;
        LRESULT answer;
        // Whether the parent hears of the beginning. Cells that cannot be edited are turned away
        // before it is asked, so only the last case reaches it.
        bool asked;
    } cases[] = {
        {"item -1", -1, 0, 0, false},         {"item past the items", 3, 0, 0, false},
        {"column -1", 0, -1, 0, false},       {"column past the columns", 0, 1, 0, false},
        {"a hidden item", 1, 0, 0, false},    {"the parent refuses", 2, 0, 1, true},
    };
    create();
    build({0, 1, 0});
    // Collapses item 0 so that item 1 exists but is not shown. The control is built once for the
    // whole table, since no case changes it.
    send(BRXM_EXPAND, 0, MAKELPARAM(0, 0));
    ASSERT_EQ(send(BRXM_ISITEMSHOWN, 1), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the notifications of the case before, so that the counts below belong to this
        // one.
        clearCodes();
        parent.itemAnswer = c.answer;
        EXPECT_EQ(editLabel(c.item, c.column), nullptr);
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(GetWindow(tree, GW_CHILD), nullptr);
        EXPECT_EQ(notices(BRXN_BEGINLABELEDIT).size(), c.asked ? 1u : 0u);
        EXPECT_TRUE(notices(BRXN_ENDLABELEDIT).empty());
    }
    parent.itemAnswer = 0;
    // With no edit open the message answers 0; with one open it answers 1, as the cases of
    // EditEndingChange check.
    EXPECT_EQ(send(BRXM_ENDEDITLABEL, 0), 0) << "no edit to end";
}

// Items: 0 "apple", 1 "berry" over 2 "cherry", 3 "date", then enough for
// the list to scroll. The edit is on "cherry", its text typed as "zest".
class EditEndingChange : public LabelEditTest {
protected:
    // Returns void because the ASSERT_ macros leave the function they stand in by a plain return.
    void open()
    {
        create(TREE_STYLE | WS_VSCROLL, 200, 200);
        for (const char *name : {"apple", "berry", "cherry", "date"})
            add(name, name[0] == 'c' ? 1 : 0);
        // 30 more items in a window 200 pixels high, so that the scrolling case has somewhere to
        // go.
        for (int i = 0; i < 30; ++i)
            add("more " + std::to_string(i));
        focus();
        // A case before this one leaves the answer at 1, which would refuse the edit opened next.
        parent.itemAnswer = 0;
        window = editLabel(2);
        ASSERT_NE(window, nullptr);
        type("zest");
        // Drops the notifications of the opening, so that the tests see only what their change
        // causes.
        parent.clear();
        // From here on the parent accepts the text, so a missing "zest" means that the edit was
        // cancelled.
        parent.itemAnswer = 1;
    }

    // The item with this text, -1 for none.
    int find(const std::string &name)
    {
        // The changes move items, so they are looked up by text: after an insertion at 0 the
        // edited item 2 is at 3, after deleting item 0 it is at 1.
        for (int i = 0; i < (int)send(BRXM_GETCOUNT); ++i)
            if (text(i) == name)
                return i;
        return -1;
    }

    HWND window = nullptr;
};

// Applies each change to a freshly opened edit and checks that it ends the edit exactly once, with
// the text if the item stays and without it if the item goes.
TEST_F(EditEndingChange, CommitsWhereTheItemStaysAndCancelsWhereItGoes)
{
    const struct {
        const char *name;
        std::function<void()> change;
        // Collapsing the parent counts as staying, since the item still exists though it is
        // hidden. BRXM_ENDEDITLABEL with 1 cancels although the item stays.
        bool commits;
    } cases[] = {
        {"scrolling", [this] { send(WM_VSCROLL, SB_LINEDOWN); }, true},
        {"sorting", [this] { send(BRXM_SORTCHILDREN, (WPARAM)-1); }, true},
        {"inserting before it", [this] { send(BRXM_INSERTITEM, 0, (LPARAM) "new"); }, true},
        {"deleting another item", [this] { send(BRXM_DELETEITEM, 0); }, true},
        {"collapsing its parent", [this] { send(BRXM_EXPAND, 1, MAKELPARAM(0, 0)); }, true},
        {"a selection set by the application", [this] { send(BRXM_SETCURSEL, 3); }, true},
        {"redraw switched off", [this] { send(WM_SETREDRAW, 0); }, true},
        {"resizing", [this] { MoveWindow(tree, 0, 0, 180, 150, TRUE); }, true},
        {"the focus going to another window", [this] { SetFocus(parent.hwnd()); }, true},
        {"a click on another item", [this] { click(0); }, true},
        {"BRXM_ENDEDITLABEL 0", [this] { EXPECT_EQ(send(BRXM_ENDEDITLABEL, 0), 1); }, true},
        {"BRXM_ENDEDITLABEL 1", [this] { EXPECT_EQ(send(BRXM_ENDEDITLABEL, 1), 1); }, false},
        {"deleting the item", [this] { send(BRXM_DELETEITEM, 2); }, false},
        {"BRXM_RESETCONTENT", [this] { send(BRXM_RESETCONTENT); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.change();
        // Checked without dispatching messages first, so the edit must have ended inside the call
        // that made the change.
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(editor(), nullptr);
        std::vector<ItemNotification> ended = notices(BRXN_ENDLABELEDIT);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].hasText, c.commits);
        // The item, as it was when the edit ended: before the change.
        EXPECT_EQ(ended[0].item, 2);
        // An accepted text must be found on an item, and after a cancel on none.
        EXPECT_EQ(find("zest") >= 0, c.commits);
        if (c.commits) {
            // The text must have landed on the child item and not on the item that took over its
            // index, and the old name must be gone.
            EXPECT_EQ(send(BRXM_GETLEVEL, find("zest")), 1);
            EXPECT_EQ(find("cherry"), -1);
        }
    }
}

// A new text for the edited item ends the edit first: the edited text is
// committed, and the application's text follows it.
TEST_F(EditEndingChange, ANewTextForTheItemCommitsFirst)
{
    open();
    EXPECT_EQ(send(BRXM_SETTEXT, 2, (LPARAM) "from the application"), 1);
    std::vector<ItemNotification> ended = notices(BRXN_ENDLABELEDIT);
    ASSERT_EQ(ended.size(), 1u);
    // The end still carries the typed text. If the edit ended after the new text was set, "zest"
    // would overwrite it and the next check would fail.
    EXPECT_EQ(ended[0].text, "zest");
    EXPECT_EQ(text(2), "from the application");
    EXPECT_FALSE(IsWindow(window));
}

// The edit window is a child of the control like any other: under the
// notify style the parent hears BRXN_ENDCHILD before the change, and may
// end the window itself, which commits the edit as well.
TEST_F(LabelEditTest, ChildWindowProtocol)
{
    const struct {
        const char *name;
        DWORD style;
        bool parentDestroysChild;
        // Deleting item 0 leaves the edited item 1 in place and commits; deleting item 1 takes the
        // edited item away and cancels.
        int deleted;
        Codes codes;
        bool commits;
    } cases[] = {
        {"notify style", TREE_STYLE, false, 0, {BRXN_ENDCHILD, BRXN_SETFOCUS, END_LABEL_EDIT}, true},
        {"no notify style", WS_CHILD | WS_VISIBLE, false, 0, {BRXN_SETFOCUS, END_LABEL_EDIT}, true},
        {"the parent ends the child", TREE_STYLE, true, 0, {BRXN_ENDCHILD, BRXN_SETFOCUS, END_LABEL_EDIT}, true},
        {"the parent ends the child of an item that goes", TREE_STYLE, true, 1,
         {BRXN_ENDCHILD, BRXN_SETFOCUS, END_LABEL_EDIT}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        create(c.style);
        build({0, 0, 0});
        focus();
        HWND window = editLabel(1);
        ASSERT_NE(window, nullptr);
        type("renamed");
        parent.itemAnswer = 1;
        // Installed once the edit is open, so that it sees just the notifications of the deletion.
        // It destroys the edit window while the control is still in the middle of that deletion.
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_ENDCHILD && c.parentDestroysChild)
                DestroyWindow(GetWindow(tree, GW_CHILD));
        };
        clearCodes();
        send(BRXM_DELETEITEM, c.deleted);
        parent.onNotification = nullptr;
        parent.itemAnswer = 0;
        // The focus is back on the control before the parent hears of the end, and the parent
        // ending the child itself changes nothing in the order. Without the notify style only
        // BRXN_ENDCHILD drops out.
        EXPECT_EQ(treeCodes(), c.codes) << describeCodes(treeCodes());
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(GetFocus(), tree);
        std::vector<ItemNotification> ended = notices(BRXN_ENDLABELEDIT);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].hasText, c.commits);
        // After item 0 goes the list is the renamed item and "2"; after item 1 goes it is "0" and
        // "2", and the typed text is nowhere.
        EXPECT_EQ(itemTexts(tree), c.commits ? "renamed 2" : "0 2");
    }
}

// Inside both notifications the parent may change or delete items, or
// destroy the control; the edit follows its item or does not open.
TEST_F(LabelEditTest, ParentChangesTheControlInsideTheNotifications)
{
    const struct {
        const char *name;
        UINT code;
        std::function<void()> reaction;
        bool opens;
        const char *textsAfter;
        int editedAfter;   // the item of the edit open at the end, -1 for none
    } cases[] = {
        {"deletes the item at the beginning", BRXN_BEGINLABELEDIT, [this] { send(BRXM_DELETEITEM, 1); }, false,
         "0 2", -1},
        {"inserts before it at the beginning", BRXN_BEGINLABELEDIT,
         [this] { send(BRXM_INSERTITEM, 0, (LPARAM) "new"); }, true, "new 0 renamed 2", -1},
        {"resets at the beginning", BRXN_BEGINLABELEDIT, [this] { send(BRXM_RESETCONTENT); }, false, "", -1},
        {"deletes the item at the end", BRXN_ENDLABELEDIT, [this] { send(BRXM_DELETEITEM, 1); }, true, "0 2", -1},
        {"inserts before it at the end", BRXN_ENDLABELEDIT, [this] { send(BRXM_INSERTITEM, 0, (LPARAM) "new"); },
         true, "new 0 renamed 2", -1},
        {"edits the next item at the end", BRXN_ENDLABELEDIT, [this] { editLabel(2); }, true, "0 renamed 2", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        create();
        build({0, 0, 0});
        focus();
        bool reacted = false;
        parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
            // The flag is set before the reaction runs, since a reaction such as opening another
            // edit raises notifications that come back into this handler.
            if (n.code == c.code && !reacted) {
                reacted = true;
                c.reaction();
            }
            // One handler serves both notifications: 0 agrees to the beginning, 1 accepts the text
            // at the end.
            return n.code == BRXN_ENDLABELEDIT ? 1 : 0;
        };
        HWND window = editLabel(1);
        EXPECT_EQ(window != nullptr, c.opens);
        if (window) {
            type("renamed");
            keyInEditor(VK_RETURN);
        }
        parent.onItemNotification = nullptr;
        EXPECT_EQ(itemTexts(tree), c.textsAfter);
        std::vector<ItemNotification> begun = notices(BRXN_BEGINLABELEDIT);
        std::vector<ItemNotification> ended = notices(BRXN_ENDLABELEDIT);
        // Every edit the parent agreed to ends once, or is the one open.
        EXPECT_EQ(begun.size(), ended.size() + (editor() ? 1u : 0u));
        EXPECT_EQ(editor() != nullptr, c.editedAfter >= 0);
        if (c.editedAfter >= 0) {
            EXPECT_EQ(begun.back().item, c.editedAfter);
        }
        // The parent agreed but its own reaction removed the item. The edit still gets its end,
        // with item -1 and no text, so that the parent can pair each beginning with an end.
        if (!c.opens) {
            ASSERT_EQ(ended.size(), 1u);
            EXPECT_EQ(ended[0].item, -1);
            EXPECT_FALSE(ended[0].hasText);
        }
    }
}

// A text accepted after the parent sorted the items goes to the item that
// was edited, wherever the sort put it.
TEST_F(LabelEditTest, AnAcceptedTextFollowsItsItemThroughASort)
{
    create();
    for (const char *name : {"c", "b", "a"})
        add(name);
    focus();
    parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
        if (n.code != BRXN_ENDLABELEDIT)
            return 0;
        // Sorts while the control waits for the answer. The item still has its old text "c", so
        // the order becomes a, b, c and the edited item moves from index 0 to 2.
        send(BRXM_SORTCHILDREN, (WPARAM)-1);
        return 1;
    };
    ASSERT_NE(editLabel(0), nullptr);
    type("zzz");
    keyInEditor(VK_RETURN);
    parent.onItemNotification = nullptr;
    // A text stored by the old index would have replaced "a" and given "zzz b c".
    EXPECT_EQ(itemTexts(tree), "a b zzz");
}

// The control and its edit window go while the edit window's key message is still being handled,
// so the code returning from the notification finds both windows destroyed.
TEST_F(LabelEditTest, TheParentMayDestroyTheControlAtTheEnd)
{
    create();
    build({0, 0});
    focus();
    parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
        if (n.code != BRXN_ENDLABELEDIT)
            return 0;
        DestroyWindow(tree);
        // Accepts a text that no longer has an item to go to; the control must cope with that
        // answer too.
        return 1;
    };
    HWND window = editLabel(1);
    ASSERT_NE(window, nullptr);
    keyInEditor(VK_RETURN);
    parent.onItemNotification = nullptr;
    EXPECT_FALSE(IsWindow(tree));
    EXPECT_FALSE(IsWindow(window));
    // The handle is dead, so it is cleared to keep later code from using it.
    tree = nullptr;
}

// A control destroyed while an edit is open ends it, and the parent hears
// of the end once: the system hides a shown control first, which commits
// the edit as hiding it always does; a hidden control cancels it.
TEST_F(LabelEditTest, DestroyingTheControlEndsTheEdit)
{
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        create();
        build({0, 0});
        focus();
        HWND window = editLabel(0);
        ASSERT_NE(window, nullptr);
        if (!shown) {
            // Hiding ends the first edit by itself. A second one is opened on item 1, so that its
            // end can be told from the first by the item.
            ShowWindow(tree, SW_HIDE);
            ASSERT_EQ(notices(BRXN_ENDLABELEDIT).size(), 1u) << "hiding commits";
            ASSERT_NE(editLabel(1), nullptr) << "a hidden control edits too";
            // Forgets the end of the first edit, or the count below would be 2.
            clearCodes();
        }
        // The parent would accept a text in both cases, so the difference below comes from how the
        // edit ended.
        parent.itemAnswer = 1;
        DestroyWindow(tree);
        parent.itemAnswer = 0;
        tree = nullptr;
        // No window may be left behind under the parent.
        EXPECT_EQ(GetWindow(parent.hwnd(), GW_CHILD), nullptr);
        std::vector<ItemNotification> ended = notices(BRXN_ENDLABELEDIT);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].item, shown ? 0 : 1);
        // With the control shown, item 0 ends with its text; with it hidden, item 1 ends without
        // one.
        EXPECT_EQ(ended[0].hasText, shown);
    }
}

}  // namespace
