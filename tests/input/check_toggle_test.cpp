// The user's check box toggles under BRXTREE_EX_CHECKBOXES: a press on an
// item's box and the Space key, the notifications around each toggle, the
// box's own region among the row's regions, and a parent that refuses or
// changes the control inside the notifications.
#include "input_test.h"

#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

using Codes = std::vector<int>;

const int CHANGING = (int)BRXN_CHECKCHANGING;
const int CHANGED = (int)BRXN_CHECKCHANGED;

class CheckToggle : public InputTest {
protected:
    void makeTree(DWORD style = TREE_STYLE, bool wide = false)
    {
        if (wide)
            createWide(style, 300, 200);
        else
            create(style, 300, 200);
        // 0 over 1 and 2; 3 a leaf.
        build({0, 1, 1, 0});
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
        for (int i = 0; i < 4; ++i)
            send(BRXM_SETITEMDATA, i, 100 + i);
        focus();
    }

    int check(int item) const { return (int)send(BRXM_GETCHECK, item); }

    // A press (and release) at content x in the item's row, at its middle.
    void pressAt(int item, int contentX, UINT message = WM_LBUTTONDOWN)
    {
        const TreeControl *tc = record();
        int row = shownPosition(tc, item) - shownPosition(tc, tc->topIndex);
        mouse(message, contentX - tc->hScrollPos, rowY(row));
        mouse(WM_LBUTTONUP, contentX - tc->hScrollPos, rowY(row));
    }

    void pressBox(int item, UINT message = WM_LBUTTONDOWN)
    {
        pressAt(item, checkBoxLeft(record(), (int)send(BRXM_GETLEVEL, item)) + 2, message);
    }

    std::vector<std::string> toggles() const { return parent.checkToggles(); }
};

using Toggles = std::vector<std::string>;

TEST_F(CheckToggle, APressOnTheBoxTogglesItAndSendsNoClickCode)
{
    const struct {
        int from;
        int to;
    } cases[] = {{BRXCHECK_UNCHECKED, BRXCHECK_CHECKED},
                 {BRXCHECK_CHECKED, BRXCHECK_UNCHECKED},
                 {BRXCHECK_MIXED, BRXCHECK_CHECKED}};
    for (const auto &c : cases) {
        for (bool wide : {false, true}) {
            SCOPED_TRACE(std::to_string(c.from) + (wide ? " wide" : " ANSI"));
            makeTree(TREE_STYLE, wide);
            send(BRXM_SETCARETINDEX, 3);
            send(BRXM_SETCURSEL, 3);
            send(BRXM_SETCHECK, 1, c.from);
            // What the parent sees while it is told.
            std::vector<int> statesSeen;
            std::vector<bool> rowPending;
            parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
                statesSeen.push_back(check(n.item));
                rowPending.push_back(GetUpdateRect(tree, nullptr, FALSE) != 0);
                return 0;
            };
            UpdateWindow(tree);
            clearCodes();
            pressBox(1);
            parent.onItemNotification = nullptr;

            std::string move = std::to_string(c.from) + ">" + std::to_string(c.to);
            EXPECT_EQ(toggles(), (Toggles{"CHANGING 1 " + move, "CHANGED 1 " + move}));
            EXPECT_EQ(check(1), c.to);
            EXPECT_EQ(statesSeen, (std::vector<int>{c.from, c.to}));
            ASSERT_EQ(rowPending.size(), 2u);
            EXPECT_FALSE(rowPending[1]) << "the row is repainted before BRXN_CHECKCHANGED";
            for (const ItemNotification &n : parent.itemNotifications()) {
                EXPECT_EQ(n.from, tree);
                EXPECT_EQ(n.id, (UINT_PTR)TREE_ID);
                EXPECT_EQ(n.column, 0);
                EXPECT_EQ(n.itemData, 101);
                EXPECT_FALSE(n.hasText);
            }
            // No click code, and the caret and the selection stay.
            EXPECT_EQ(codes(), (Codes{CHANGING, CHANGED})) << describeCodes(codes());
            EXPECT_EQ(send(BRXM_GETCARETINDEX), 3);
            EXPECT_EQ(send(BRXM_GETCURSEL), 3);
        }
    }
}

TEST_F(CheckToggle, EachPressOfADoubleClickToggles)
{
    makeTree();
    pressBox(0);
    pressBox(0, WM_LBUTTONDBLCLK);
    EXPECT_EQ(check(0), BRXCHECK_UNCHECKED);
    EXPECT_EQ(toggles(), (Toggles{"CHANGING 0 0>1", "CHANGED 0 0>1", "CHANGING 0 1>0", "CHANGED 0 1>0"}));
}

TEST_F(CheckToggle, TheParentMayRefuse)
{
    makeTree();
    parent.itemAnswer = 1;
    pressBox(2);
    key(VK_SPACE);
    parent.itemAnswer = 0;
    EXPECT_EQ(check(2), BRXCHECK_UNCHECKED);
    EXPECT_EQ(check(0), BRXCHECK_UNCHECKED);
    EXPECT_EQ(toggles(), (Toggles{"CHANGING 2 0>1", "CHANGING 0 0>1"}));
}

// Space toggles the caret item; in multiple selection every selected item
// takes the caret's new state, and those already in it are left alone.
TEST_F(CheckToggle, SpaceTogglesTheCaretItemAndTheSelection)
{
    makeTree();
    send(BRXM_SETCARETINDEX, 2);
    key(VK_SPACE);
    EXPECT_EQ(toggles(), (Toggles{"CHANGING 2 0>1", "CHANGED 2 0>1"}));
    clearCodes();
    send(BRXM_SETCHECK, 2, BRXCHECK_MIXED);
    key(VK_SPACE);
    EXPECT_EQ(check(2), BRXCHECK_CHECKED);

    makeTree(MULTI_STYLE);
    select({0, 1, 3});
    send(BRXM_SETCARETINDEX, 1);
    send(BRXM_SETCHECK, 3, BRXCHECK_CHECKED);
    send(BRXM_SETCHECK, 0, BRXCHECK_MIXED);
    clearCodes();
    key(VK_SPACE);
    EXPECT_EQ(toggles(), (Toggles{"CHANGING 1 0>1", "CHANGED 1 0>1", "CHANGING 0 2>1", "CHANGED 0 2>1"}));
    EXPECT_EQ(check(2), BRXCHECK_UNCHECKED) << "not selected";
    EXPECT_EQ(check(3), BRXCHECK_CHECKED);

    // The caret's refusal leaves the others to the state it would have had.
    parent.onItemNotification = [](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
        return n.code == BRXN_CHECKCHANGING && n.item == 1 ? 1 : 0;
    };
    clearCodes();
    key(VK_SPACE);
    parent.onItemNotification = nullptr;
    EXPECT_EQ(check(1), BRXCHECK_CHECKED);
    EXPECT_EQ(check(0), BRXCHECK_UNCHECKED);
    EXPECT_EQ(check(3), BRXCHECK_UNCHECKED);
}

// Under BRXTREESTYLE_WANTKEYBOARDINPUT the parent has Space first.
TEST_F(CheckToggle, SpaceIsOfferedToTheParentFirst)
{
    for (LRESULT answer : {-2, -1}) {
        SCOPED_TRACE(answer);
        makeTree(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
        parent.vkeyAnswer = answer;
        key(VK_SPACE);
        ASSERT_EQ(parent.vkeyRequests.size(), 1u);
        EXPECT_EQ(LOWORD(parent.vkeyRequests[0]), VK_SPACE);
        EXPECT_EQ(check(0), answer == -2 ? BRXCHECK_UNCHECKED : BRXCHECK_CHECKED);
    }
}

TEST_F(CheckToggle, WithoutTheStyleNothingChanges)
{
    create(TREE_STYLE, 300, 200);
    build({0, 1, 0});
    focus();
    int boxX = checkBoxLeft(record(), 1) + 2;
    pressAt(1, boxX);
    key(VK_SPACE);
    EXPECT_EQ(send(BRXM_GETCHECK, 1), BRXCHECK_UNCHECKED);
    EXPECT_TRUE(parent.itemNotifications().empty());
    // There the press finds the text, as it always did.
    EXPECT_EQ(codes().back(), BRXN_LCLICKTEXT);
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
}

// The box lies at the row's level, between the indentation and the label
// bitmap, and takes the full row height; every other region keeps its
// code, and only the left button toggles.
TEST_F(CheckToggle, TheBoxHasARegionOfItsOwn)
{
    makeTree();
    HDC screen = GetDC(nullptr);
    HBITMAP label = CreateCompatibleBitmap(screen, 12, 8);
    ReleaseDC(nullptr, screen);
    TreeBitmapSet labels = {label, label, label};
    ASSERT_EQ(send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&labels), 1);
    const TreeControl *tc = record();
    int box = checkBoxLeft(tc, 1);
    int span = checkBoxSpan(tc);
    ASSERT_EQ(box, treeOrigin(tc) + indentStep(tc));
    ASSERT_EQ(span, GetSystemMetrics(SM_CXMENUCHECK) + tc->gap);
    ASSERT_EQ(textStart(tc, 1), box + span + labelBitmapSpan(tc));
    ASSERT_GE(tc->rowHeight, GetSystemMetrics(SM_CXMENUCHECK));
    // The item is the caret and the selection already: a press on its row
    // sends its click code alone.
    send(BRXM_SETCARETINDEX, 1);
    send(BRXM_SETCURSEL, 1);

    const struct {
        const char *where;
        int x;
        UINT message;
        int code;   // the click code, or 0 for a toggle
    } cases[] = {
        {"indentation before the box", box - 1, WM_LBUTTONDOWN, BRXN_LCLICKLINES},
        {"the box's first pixel", box, WM_LBUTTONDOWN, 0},
        {"the gap after the box", box + span - 1, WM_LBUTTONDOWN, 0},
        {"the label bitmap", box + span, WM_LBUTTONDOWN, BRXN_LCLICKLABELBITMAP},
        {"the text", textStart(tc, 1), WM_LBUTTONDOWN, BRXN_LCLICKTEXT},
        {"the box, right button", box, WM_RBUTTONDOWN, -1},
        {"the box, middle button", box, WM_MBUTTONDOWN, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        int before = check(1);
        clearCodes();
        mouse(c.message, c.x, rowY(1));
        mouse(c.message + 1, c.x, rowY(1));
        if (c.code > 0) {
            EXPECT_EQ(codes(), (Codes{c.code})) << describeCodes(codes());
            EXPECT_EQ(check(1), before);
        } else if (c.code == 0) {
            EXPECT_EQ(codes(), (Codes{CHANGING, CHANGED})) << describeCodes(codes());
            EXPECT_NE(check(1), before);
        } else {
            EXPECT_TRUE(codes().empty()) << describeCodes(codes());
            EXPECT_EQ(check(1), before);
        }
    }
    DeleteObject(label);
}

// The parent deletes the item, sorts the items, or deletes the other
// selected items, while it is told of a toggle.
TEST_F(CheckToggle, TheParentMayDeleteItemsMeanwhile)
{
    makeTree();
    parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
        if (n.code == BRXN_CHECKCHANGING)
            send(BRXM_DELETEITEM, n.item);
        return 0;
    };
    pressBox(3);
    EXPECT_EQ(send(BRXM_GETCOUNT), 3);
    EXPECT_EQ(toggles(), (Toggles{"CHANGING 3 0>1"}));

    // A sort meanwhile: the toggle goes to the item that was pressed.
    create(TREE_STYLE, 300, 200);
    for (const char *name : {"c", "b", "a"})
        add(name);
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    focus();
    parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
        if (n.code == BRXN_CHECKCHANGING)
            send(BRXM_SORTCHILDREN, (WPARAM)-1);
        return 0;
    };
    pressBox(0);
    EXPECT_EQ(itemsWith(BRXM_GETCHECK), (std::vector<int>{2}));
    EXPECT_EQ(text(2), "c");
    EXPECT_EQ(toggles(), (Toggles{"CHANGING 0 0>1", "CHANGED 2 0>1"}));

    makeTree(MULTI_STYLE);
    select({0, 1, 2, 3});
    send(BRXM_SETCARETINDEX, 0);
    // Each toggle of an item deletes the one after it.
    parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
        if (n.code == BRXN_CHECKCHANGED && n.item + 1 < send(BRXM_GETCOUNT))
            send(BRXM_DELETEITEM, n.item + 1);
        return 0;
    };
    key(VK_SPACE);
    parent.onItemNotification = nullptr;
    // 0 toggled deletes 1; 2, now at 1, toggled deletes 3.
    EXPECT_EQ(send(BRXM_GETCOUNT), 2);
    EXPECT_EQ(itemsWith(BRXM_GETCHECK), (std::vector<int>{0, 1}));
}

}  // namespace
