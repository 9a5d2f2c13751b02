// The keyboard: movement in shown positions with Shift and Ctrl, the
// WM_VKEYTOITEM hand-off, Enter and the keypad keys, Escape during a drag,
// and the dialog code.
#include "input_test.h"

namespace {

class Keyboard : public InputTest {
protected:
    int caret() const { return (int)send(BRXM_GETCARETINDEX); }
    // Whether the control has painting pending.
    bool dirty() const { return GetUpdateRect(tree, nullptr, FALSE) != 0; }
};

using Codes = std::vector<int>;
using Items = std::vector<int>;

// The cases start from a shown position, and shown[] maps it to an item index. Position 1 is item
// 3, for example, because items 1 and 2 are hidden under item 0.
TEST_F(Keyboard, MovementKeysMoveOverShownItems)
{
    create();
    // Item 0 collapsed over 1 and 2, item 20 collapsed over 21 and 22.
    add("0");
    add("1", 1);
    add("2", 1);
    for (int i = 3; i < 30; ++i)
        add(std::to_string(i), i >= 21 && i <= 22 ? 1 : 0);
    // A zero lParam collapses. Two children vanish under item 0 and two under item 20, leaving 26
    // of the 30 items.
    send(BRXM_EXPAND, 0, MAKELPARAM(0, 0));
    send(BRXM_EXPAND, 20, MAKELPARAM(0, 0));
    std::vector<int> shown = shownItems();
    ASSERT_EQ(shown.size(), 26u);
    int last = (int)shown.size() - 1;
    int page = record()->rowsFull;
    // With last at 25 this limits a page to 12 rows, so Page Up from 12 and Page Down from 5 move
    // a full page without being cut off at an end.
    ASSERT_GT(last, 12 + page);

    struct {
        const char *name;
        WPARAM key;
        int from;   // shown positions
        int to;
    } cases[] = {
        {"Page Up", VK_PRIOR, 12, 12 - page},   {"Page Up at the start", VK_PRIOR, 3, 0},
        {"Page Down", VK_NEXT, 5, 5 + page},    {"Page Down at the end", VK_NEXT, last - 3, last},
        {"End", VK_END, 5, last},               {"Home", VK_HOME, 12, 0},
        {"Left", VK_LEFT, 12, 11},              {"Up", VK_UP, 1, 0},
        {"Up at the top", VK_UP, 0, 0},         {"Right", VK_RIGHT, 12, 13},
        {"Down over a collapsed subtree", VK_DOWN, 0, 1},
        {"Down at the bottom", VK_DOWN, last, last},
    };
    focus();
    for (const auto &c : cases) {
        send(BRXM_SETCARETINDEX, shown[c.from]);
        send(BRXM_SETCURSEL, shown[c.from]);
        clearCodes();
        key(c.key);
        EXPECT_EQ(caret(), shown[c.to]) << c.name;
        EXPECT_EQ(send(BRXM_GETCURSEL), shown[c.to]) << c.name;
        if (c.from != c.to) {
            EXPECT_EQ(codes().back(), BRXN_SELCHANGE) << c.name << " " << describeCodes(codes());
        } else {
            // A key that cannot move at the top or bottom must send nothing, not a selection
            // change to the same item.
            EXPECT_TRUE(codes().empty()) << c.name << " " << describeCodes(codes());
        }
    }
}

TEST_F(Keyboard, PageDownStopsAtTheLastShownItem)
{
    create();
    int rowHeight = record()->rowHeight;
    create(TREE_STYLE, 200, 10 * rowHeight);
    build({0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(record()->rowsFull, 10);
    send(BRXM_SETCARETINDEX, 3);
    // A full page from item 3 would pass the last of the eight items, so the caret stops at index
    // 7.
    key(VK_NEXT);
    EXPECT_EQ(caret(), 7);
}

TEST_F(Keyboard, ShiftAndCtrlInMultipleSelection)
{
    // Before the key, items 2, 4 and 8 are selected, the caret is 4 and the anchor 2. Down moves
    // the caret to 5: alone it selects just 5, Shift replaces the selection with the range 2 to 5,
    // Ctrl adds 5, and both together add the range.
    struct {
        const char *keys;
        std::vector<int> held;
        Items selected;
    } cases[] = {
        {"none", {}, {5}},
        {"Shift", {VK_SHIFT}, {2, 3, 4, 5}},
        {"Ctrl", {VK_CONTROL}, {2, 4, 5, 8}},
        {"Ctrl+Shift", {VK_CONTROL, VK_SHIFT}, {2, 3, 4, 5, 8}},
    };
    for (const auto &c : cases) {
        create(MULTI_STYLE);
        build({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        focus();
        click(2);
        click(4, MK_CONTROL);   // anchor 4
        // Written straight into the record because the Shift range from the anchor left by the
        // Ctrl click would be just 4 and 5.
        record()->anchorIndex = 2;
        select({8});
        clearCodes();
        // Held from here to the end of the pass, so the clicks that set up the next case see the
        // previous key state again.
        HeldKeys keys(c.held);
        key(VK_DOWN);
        EXPECT_EQ(caret(), 5) << c.keys;
        EXPECT_EQ(selection(), c.selected) << c.keys;
        EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_SELCHANGE})) << c.keys << " " << describeCodes(codes());
    }
}

TEST_F(Keyboard, MovementKeysInAnEmptyListDoNothing)
{
    create();
    for (WPARAM k : {VK_DOWN, VK_UP, VK_HOME, VK_END, VK_NEXT, VK_PRIOR})
        key(k);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(caret(), 0);
}

TEST_F(Keyboard, ParentAnswersToVKeyToItem)
{
    create(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
    build({0, 1, 0, 0});   // item 0 expanded over item 1
    send(BRXM_SETCARETINDEX, 2);
    focus();
    // The answers -2, -3 and 4 (one past the last index) stop the key, -1 asks for the default
    // action, and a valid index names the item that '+' and '-' test. For '+' on the expanded item
    // 0 nothing is sent, yet the pending painting is still done.
    struct {
        const char *answer;
        LRESULT value;
        WPARAM key;
        int caret;
        Codes codes;
        bool painted;
    } cases[] = {
        {"handled", -2, VK_DOWN, 2, {}, false},
        {"out of range", 4, VK_DOWN, 2, {}, false},
        {"below -2", -3, VK_RETURN, 2, {}, false},
        {"default", -1, VK_DOWN, 3, {BRXN_CARETCHANGE, BRXN_SELCHANGE}, true},
        // An item answer: Up still moves from the caret...
        {"item for Up", 0, VK_UP, 1, {BRXN_CARETCHANGE, BRXN_SELCHANGE}, true},
        // ...while '-' tests the answered item (expanded) instead of the
        // caret (a leaf).
        {"item for '-'", 0, VK_SUBTRACT, 2, {BRXN_LCLICKBUTTON}, true},
        {"item for '+'", 0, VK_ADD, 2, {}, true},
    };
    for (const auto &c : cases) {
        send(BRXM_SETCARETINDEX, 2);
        send(BRXM_SETCURSEL, (WPARAM)-1);
        parent.vkeyAnswer = c.value;
        clearCodes();
        // The area is invalidated by hand so that the check below can tell whether the key made
        // the control paint at once, since the test pumps no messages in between.
        InvalidateRect(tree, nullptr, FALSE);
        key(c.key);
        ASSERT_EQ(parent.vkeyRequests.size(), 1u) << c.answer;
        EXPECT_EQ(parent.vkeyRequests[0], MAKEWPARAM(c.key, 2)) << c.answer;
        EXPECT_EQ(caret(), c.caret) << c.answer;
        EXPECT_EQ(codes(), c.codes) << c.answer << " " << describeCodes(codes());
        EXPECT_EQ(!dirty(), c.painted) << c.answer;
    }
}

TEST_F(Keyboard, VKeyToItemNeedsTheStyle)
{
    create();
    build({0, 0});
    key(VK_DOWN);
    EXPECT_TRUE(parent.vkeyRequests.empty());
    EXPECT_EQ(caret(), 1);
}

TEST_F(Keyboard, EnterAndKeypadKeysAreSentWhateverTheStyle)
{
    create(WS_CHILD | WS_VISIBLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
    key(VK_RETURN);
    EXPECT_EQ(codes(), (Codes{BRXN_LDBLCLKTEXT})) << "empty list";

    // 0 collapsed parent over hidden 1 and 2, 3 expanded parent over 4, 5 leaf.
    build({0, 1, 2, 0, 1, 0});
    send(BRXM_EXPAND, 0, MAKELPARAM(0, 0));
    ASSERT_EQ(send(BRXM_ISITEMSHOWN, 1), 0);
    struct {
        const char *what;
        int item;   // the item the parent answers
        bool plusSends;
    } cases[] = {
        {"collapsed parent", 0, true},
        {"hidden item", 1, true},
        {"expanded parent", 3, false},
        {"leaf", 5, true},
    };
    // For each item exactly one of the two keys sends the button code: '-' for the expanded
    // parent, '+' for the rest. Item 1 counts as not expanded although it has a child, because
    // that child is hidden too.
    for (const auto &c : cases) {
        parent.vkeyAnswer = c.item;
        clearCodes();
        key(VK_ADD);
        EXPECT_EQ(codes(), c.plusSends ? Codes{BRXN_LCLICKBUTTON} : Codes{}) << "'+' on " << c.what;
        clearCodes();
        key(VK_SUBTRACT);
        EXPECT_EQ(codes(), c.plusSends ? Codes{} : Codes{BRXN_LCLICKBUTTON}) << "'-' on " << c.what;
    }
    parent.vkeyAnswer = -1;
    clearCodes();
    key(VK_RETURN);
    key('A');
    send(WM_CHAR, 'A', 1);
    EXPECT_EQ(codes(), (Codes{BRXN_LDBLCLKTEXT}));
}

TEST_F(Keyboard, DuringADragKeysMoveOnlyTheCaretAndEscapeEndsIt)
{
    create(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
    build({0, 0, 0, 0});
    send(BRXM_SETCURSEL, 1);
    focus();
    pressText(1);
    ASSERT_EQ(record()->dragArmed, 1);
    clearCodes();
    {
        // The scope lets Shift go before Escape is tested.
        HeldKeys shift({VK_SHIFT});
        key(VK_DOWN);
    }
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE})) << describeCodes(codes());
    EXPECT_EQ(caret(), 2);
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);

    MSG escape = {tree, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    // While the drag is armed the control claims Escape, which a dialog would otherwise take as
    // Cancel; once the drag has ended, Escape is left to the dialog.
    EXPECT_EQ(send(WM_GETDLGCODE, 0, (LPARAM)&escape), DLGC_WANTARROWS | DLGC_WANTALLKEYS);
    key(VK_ESCAPE);
    EXPECT_FALSE(holdsCapture());
    EXPECT_EQ(record()->dragArmed, 0);
    EXPECT_EQ(send(WM_GETDLGCODE, 0, (LPARAM)&escape), DLGC_WANTARROWS);
    clearCodes();
    // The late release belongs to the cancelled drag, so it must not select or send anything.
    mouse(WM_LBUTTONUP, textX(1), rowY(1));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
}

TEST_F(Keyboard, DialogCodeOfEachKey)
{
    create();
    const LRESULT arrows = DLGC_WANTARROWS;
    const LRESULT all = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    EXPECT_EQ(send(WM_GETDLGCODE), arrows) << "no message";
    // VK_SPACE (0x20) and VK_PRINT (0x2A) lie one below VK_PRIOR and one above VK_SELECT, which
    // are both claimed, so they check the ends of that range. VK_DOWN sent as WM_CHAR is the
    // character '(' and is not claimed, since key codes and characters are judged separately.
    struct {
        UINT message;
        WPARAM key;
        LRESULT code;
    } cases[] = {
        {WM_KEYDOWN, VK_RETURN, all}, {WM_KEYDOWN, VK_SPACE, arrows}, {WM_KEYDOWN, VK_PRIOR, all},
        {WM_KEYDOWN, VK_DOWN, all},   {WM_KEYDOWN, VK_SELECT, all},   {WM_KEYDOWN, VK_PRINT, arrows},
        {WM_KEYDOWN, VK_ADD, all},    {WM_KEYDOWN, VK_SUBTRACT, all}, {WM_KEYDOWN, VK_TAB, arrows},
        {WM_KEYDOWN, VK_ESCAPE, arrows}, {WM_KEYUP, VK_RETURN, arrows}, {WM_CHAR, '\n', all},
        {WM_CHAR, '\r', all},         {WM_CHAR, '+', all},            {WM_CHAR, '-', all},
        {WM_CHAR, 'a', arrows},       {WM_CHAR, VK_DOWN, arrows},
    };
    for (const auto &c : cases) {
        MSG m = {tree, c.message, c.key, 0, 0, {0, 0}};
        EXPECT_EQ(send(WM_GETDLGCODE, 0, (LPARAM)&m), c.code) << "message " << c.message << " key " << c.key;
    }
}

}  // namespace
