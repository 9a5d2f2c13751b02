// The tree keys of BRXTREE_EX_TREEKEYS: Right opens a folder or enters it,
// Left closes it or goes to the parent, Backspace goes to the parent; the
// moves select exactly as Up and Down do, the opening and closing send the
// keypad keys' code, and the parent hears of the key first.
#include "input_test.h"

namespace {

using Codes = std::vector<int>;
using Items = std::vector<int>;

// The outcome of one key: where the caret went, what is selected and what
// the parent heard.
struct Outcome {
    int caret;
    Items selected;
    Codes codes;

    bool operator==(const Outcome &other) const
    {
        return caret == other.caret && selected == other.selected && codes == other.codes;
    }
};

std::ostream &operator<<(std::ostream &out, const Outcome &o)
{
    out << "caret " << o.caret << ", selected {";
    for (int i : o.selected)
        out << " " << i;
    return out << " }, codes " << describeCodes(o.codes);
}

class TreeKeys : public InputTest {
protected:
    // 0 Docs expanded over 1 a, 2 Sub (expanded over 3 deep) and 4 Old
    // (collapsed over 5 older over 6 oldest); 7 Music collapsed over
    // 8 song; 9 readme.
    void folders(DWORD style = TREE_STYLE, bool treeKeys = true)
    {
        create(style);
        const struct {
            const char *text;
            int level;
        } rows[] = {{"Docs", 0},  {"a", 1},     {"Sub", 1},  {"deep", 2},  {"Old", 1},
                    {"older", 2}, {"oldest", 3}, {"Music", 0}, {"song", 1}, {"readme", 0}};
        for (const auto &r : rows)
            add(r.text, r.level);
        send(BRXM_EXPAND, 4, MAKELPARAM(0, 0));
        send(BRXM_EXPAND, 7, MAKELPARAM(0, 0));
        ASSERT_EQ(shownItems(), (Items{0, 1, 2, 3, 4, 7, 9}));
        if (treeKeys)
            send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TREEKEYS, BRXTREE_EX_TREEKEYS);
        focus();
    }

    // The caret (and in single selection the selection) on item, then key.
    Outcome press(WPARAM virtualKey, int item, std::initializer_list<int> selected = {})
    {
        bool multiple = (GetWindowLongA(tree, GWL_STYLE) & BRXTREESTYLE_MULTIPLESEL) != 0;
        if (multiple) {
            send(BRXM_SETSEL, 0, -1);
            select(selected);
        } else {
            send(BRXM_SETCURSEL, item);
        }
        send(BRXM_SETCARETINDEX, item);
        record()->anchorIndex = selected.size() ? *selected.begin() : item;
        clearCodes();
        key(virtualKey);
        return {(int)send(BRXM_GETCARETINDEX), multiple ? selection() : Items{(int)send(BRXM_GETCURSEL)}, codes()};
    }
};

TEST_F(TreeKeys, RightOpensOrEntersLeftClosesOrLeavesBackspaceLeaves)
{
    folders();
    // What a Down key from an item to the next one tells the parent.
    Codes moved = press(VK_DOWN, 1).codes;
    ASSERT_FALSE(moved.empty());
    const Codes none, button = {BRXN_LCLICKBUTTON};
    struct {
        const char *name;
        WPARAM key;
        int from;
        int to;
        const Codes &codes;
    } cases[] = {
        {"Right on an expanded folder", VK_RIGHT, 0, 1, moved},
        {"Right on an expanded inner folder", VK_RIGHT, 2, 3, moved},
        {"Right on a collapsed folder", VK_RIGHT, 4, 4, button},
        {"Right on a collapsed top-level folder", VK_RIGHT, 7, 7, button},
        {"Right on a leaf", VK_RIGHT, 1, 1, none},
        {"Right on a top-level leaf", VK_RIGHT, 9, 9, none},
        {"Left on an expanded folder", VK_LEFT, 0, 0, button},
        {"Left on an expanded inner folder", VK_LEFT, 2, 2, button},
        {"Left on a collapsed top-level folder", VK_LEFT, 7, 7, none},
        {"Left on a top-level leaf", VK_LEFT, 9, 9, none},
        {"Left on a leaf", VK_LEFT, 3, 2, moved},
        {"Left on a collapsed inner folder", VK_LEFT, 4, 0, moved},
        {"Left on a first child", VK_LEFT, 1, 0, moved},
        {"Backspace on a leaf", VK_BACK, 3, 2, moved},
        {"Backspace on an expanded inner folder", VK_BACK, 2, 0, moved},
        {"Backspace at the top level", VK_BACK, 0, 0, none},
    };
    for (const auto &c : cases) {
        Outcome o = press(c.key, c.from);
        EXPECT_EQ(o, (Outcome{c.to, {c.to}, c.codes})) << c.name;
    }
    // The control opens and closes nothing itself.
    EXPECT_EQ(shownItems(), (Items{0, 1, 2, 3, 4, 7, 9}));
}

TEST_F(TreeKeys, WithoutTheBitLeftAndRightMoveAsUpAndDown)
{
    folders(TREE_STYLE, false);
    EXPECT_EQ(press(VK_LEFT, 4).caret, 3);
    EXPECT_EQ(press(VK_RIGHT, 4).caret, 7);
    EXPECT_EQ(press(VK_RIGHT, 0).caret, 1);
    Outcome back = press(VK_BACK, 3);
    EXPECT_EQ(back, (Outcome{3, {3}, {}}));
}

// A move to the first child is a Down key, a move to a parent just above
// is an Up key, with each combination of Shift and Ctrl in multiple
// selection.
TEST_F(TreeKeys, MovesSelectAsUpAndDownDo)
{
    const std::vector<int> combinations[] = {{}, {VK_SHIFT}, {VK_CONTROL}, {VK_CONTROL, VK_SHIFT}};
    for (DWORD style : {TREE_STYLE, MULTI_STYLE}) {
        folders(style);
        for (const std::vector<int> &held : combinations) {
            HeldKeys keys(held);
            std::string name = std::string(style == MULTI_STYLE ? "multiple" : "single") + ", keys held "
                               + std::to_string(held.size());
            EXPECT_EQ(press(VK_RIGHT, 2, {0, 2}), press(VK_DOWN, 2, {0, 2})) << name;
            EXPECT_EQ(press(VK_LEFT, 3, {9, 3}), press(VK_UP, 3, {9, 3})) << name;
            EXPECT_EQ(press(VK_BACK, 1, {1, 7}), press(VK_UP, 1, {1, 7})) << name;
        }
    }
}

// The parent hears of the key first; an item it answers takes the place
// of the caret, as it does for the keypad keys. Each case presses on a
// fresh tree, on a folder where the key acts unless the parent handled it.
TEST_F(TreeKeys, ParentAnswersFirst)
{
    struct {
        const char *name;
        LRESULT answer;
        WPARAM key;
        int on;
        int caret;
        Codes codes;
    } cases[] = {
        {"handled", -2, VK_RIGHT, 7, 7, {}},
        {"handled, on an expanded folder", -2, VK_LEFT, 0, 0, {}},
        {"default", -1, VK_RIGHT, 7, 7, {BRXN_LCLICKBUTTON}},
        {"default, on an expanded folder", -1, VK_LEFT, 0, 0, {BRXN_LCLICKBUTTON}},
        {"a collapsed folder", 7, VK_RIGHT, 9, 9, {BRXN_LCLICKBUTTON}},
        {"an expanded folder", 0, VK_LEFT, 9, 9, {BRXN_LCLICKBUTTON}},
        {"a hidden item under a hidden parent", 6, VK_LEFT, 9, 9, {}},
    };
    for (const auto &c : cases) {
        folders(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
        parent.vkeyAnswer = c.answer;
        parent.vkeyRequests.clear();
        Outcome o = press(c.key, c.on);
        ASSERT_EQ(parent.vkeyRequests.size(), 1u) << c.name;
        EXPECT_EQ(parent.vkeyRequests[0], MAKEWPARAM(c.key, c.on)) << c.name;
        EXPECT_EQ(o.caret, c.caret) << c.name;
        EXPECT_EQ(o.codes, c.codes) << c.name << " " << describeCodes(o.codes);
    }
    // Moves from the answered item: into the expanded folder, and from a
    // hidden item to its shown parent.
    parent.vkeyAnswer = 0;
    EXPECT_EQ(press(VK_RIGHT, 9).caret, 1);
    parent.vkeyAnswer = 5;
    EXPECT_EQ(press(VK_BACK, 9).caret, 4);
}

// The parent may move the caret while it hears of the key: the key then
// acts on the caret where it is.
TEST_F(TreeKeys, TheKeyActsOnTheCaretThatTheParentLeft)
{
    folders(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
    HWND control = tree;
    parent.onVKey = [control] { SendMessageA(control, BRXM_SETCARETINDEX, 2, 0); };
    EXPECT_EQ(press(VK_RIGHT, 0).caret, 3) << "into 'Sub', not into 'Docs'";
    parent.onVKey = nullptr;
}

TEST_F(TreeKeys, DuringADragOnlyTheCaretMoves)
{
    folders(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
    send(BRXM_SETCURSEL, 2);
    send(BRXM_SETCARETINDEX, 2);
    pressText(2);
    ASSERT_EQ(record()->dragArmed, 1);
    clearCodes();
    key(VK_RIGHT);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 3);
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE})) << describeCodes(codes());
    key(VK_ESCAPE);
}

}  // namespace
