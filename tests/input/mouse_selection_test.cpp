// Selection by mouse: the four key combinations, the anchor, the deferred
// selection at the release, and tracking while the button is held.
#include "input_test.h"

#include "input/apply_selection.h"
#include "input/auto_scroll.h"

namespace {

// Checks how presses, moves and releases of the left button become a selection, mostly in
// multiple-selection mode. A press on an unselected item changes the selection at once; on a
// selected item the change waits for the release. Moves in between extend the selection from the
// anchor, but only while the control has the capture. AutoScroll reuses these helpers with a list
// long enough to scroll, and either lets the timer run through the message loop or calls the tick
// function directly.
class MouseSelection : public InputTest {
protected:
    // Ten flat items in multiple-selection mode, 2 and 5 selected, caret
    // on 5, anchor on 2.
    void twoAndFiveSelected()
    {
        // A new control for each call, so that one key combination cannot influence the next.
        create(MULTI_STYLE);
        build({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        select({2, 5});
        send(BRXM_SETCARETINDEX, 5);
        // Set after the caret, so that the two differ: a range wrongly measured from the caret
        // would start at 5 instead of 2.
        record()->anchorIndex = 2;
        focus();
    }

    int anchor() const { return record()->anchorIndex; }

    void release(int item, WPARAM keys = 0) const
    {
        mouse(WM_LBUTTONUP, textX(item), rowY(item), keys);
    }
};

using Codes = std::vector<int>;
using Items = std::vector<int>;

TEST_F(MouseSelection, PressOnAnUnselectedItemWithEachKeyCombination)
{
    // Shift and Ctrl+Shift give the same result here because item 5 lies inside 2..7; the next
    // test tells them apart with items outside the range.
    struct {
        const char *keys;
        WPARAM flags;
        Items selected;
        int anchor;
    } cases[] = {
        {"none", 0, {7}, 7},
        {"Shift", MK_SHIFT, {2, 3, 4, 5, 6, 7}, 2},
        {"Ctrl", MK_CONTROL, {2, 5, 7}, 7},
        {"Ctrl+Shift", MK_CONTROL | MK_SHIFT, {2, 3, 4, 5, 6, 7}, 2},
    };
    for (const auto &c : cases) {
        twoAndFiveSelected();
        pressText(7, c.flags);
        EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_SELCHANGE, BRXN_LCLICKTEXT}))
            << c.keys << " " << describeCodes(codes());
        EXPECT_EQ(selection(), c.selected) << c.keys;
        EXPECT_EQ(anchor(), c.anchor) << c.keys;
        EXPECT_EQ(send(BRXM_GETCARETINDEX), 7) << c.keys;
        release(7, c.flags);
    }
}

TEST_F(MouseSelection, CtrlShiftAddsTheRangeAfterAShiftPress)
{
    twoAndFiveSelected();
    // Leaves 2..7 selected and the anchor still on 2.
    click(7, MK_SHIFT);
    select({9});
    send(BRXM_SETSEL, 0, 8);
    select({0});
    // 0 and 9 were selected outside the range 2..7; 8 not.
    pressText(8, MK_CONTROL | MK_SHIFT);
    // The range 2..8 is added to what was there: 0 and 9 stay, and 8 is new. Shift alone would
    // have dropped 0 and 9.
    EXPECT_EQ(selection(), (Items{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(anchor(), 2);
    release(8);
}

TEST_F(MouseSelection, ShiftWithoutAnAnchorSelectsOnlyTheItem)
{
    create(MULTI_STYLE);
    build({0, 0, 0, 0, 0, 0});
    select({1});
    // -1 means no anchor: select() marks items without setting one. The Shift click then has no
    // start for a range, so it replaces item 1 with item 4 and makes 4 the anchor.
    ASSERT_EQ(anchor(), -1);
    focus();
    click(4, MK_SHIFT);
    EXPECT_EQ(selection(), (Items{4}));
    EXPECT_EQ(anchor(), 4);
}

TEST_F(MouseSelection, PressOnASelectedItemSettlesTheSelectionAtTheRelease)
{
    // The keys held at the release decide, not those at the press: both cases press without keys.
    // No key leaves only item 3; Ctrl takes item 3 out and keeps 1 and 5.
    struct {
        WPARAM releaseKeys;
        Items after;
    } cases[] = {{0, {3}}, {MK_CONTROL, {1, 5}}};
    for (const auto &c : cases) {
        create(MULTI_STYLE);
        build({0, 0, 0, 0, 0, 0});
        select({1, 3, 5});
        focus();
        pressText(3);
        EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_LCLICKTEXT})) << describeCodes(codes());
        EXPECT_EQ(selection(), (Items{1, 3, 5}));
        clearCodes();
        release(3, c.releaseKeys);
        EXPECT_EQ(codes(), (Codes{BRXN_SELCHANGE})) << describeCodes(codes());
        EXPECT_EQ(selection(), c.after);
    }
}

TEST_F(MouseSelection, SelChangeIsSentWhenNothingChanged)
{
    create(MULTI_STYLE);
    build({0, 0, 0});
    click(1);
    ASSERT_EQ(selection(), (Items{1}));
    clearCodes();
    click(1);
    // The item is already selected, so the click code comes at the press and BRXN_SELCHANGE only
    // at the release, the reverse of the order on an unselected item.
    EXPECT_EQ(codes(), (Codes{BRXN_LCLICKTEXT, BRXN_SELCHANGE})) << describeCodes(codes());
    EXPECT_EQ(selection(), (Items{1}));

    // Directly, with the same outcome.
    clearCodes();
    ApplyMultipleSelection(record(), 1, 1, 0, 0);
    EXPECT_EQ(codes(), (Codes{BRXN_SELCHANGE}));
}

TEST_F(MouseSelection, MovingAwayAndBackStillSettlesAtTheRelease)
{
    create(MULTI_STYLE);
    build({0, 0, 0, 0, 0, 0, 0});
    focus();
    click(2);
    click(3, MK_SHIFT);
    ASSERT_EQ(selection(), (Items{2, 3}));
    // Item 3 is already selected, so the press changes nothing yet and the anchor stays on 2. That
    // is why the moves give 2..5 and then 2..3.
    pressText(3);
    mouse(WM_MOUSEMOVE, textX(5), rowY(5), MK_LBUTTON);
    EXPECT_EQ(selection(), (Items{2, 3, 4, 5}));
    mouse(WM_MOUSEMOVE, textX(3), rowY(3), MK_LBUTTON);
    EXPECT_EQ(selection(), (Items{2, 3}));
    // Back on the pressed item, the waiting single selection takes effect and item 2 is dropped.
    release(3);
    EXPECT_EQ(selection(), (Items{3}));
    EXPECT_FALSE(holdsCapture());
}

TEST_F(MouseSelection, ReleaseAwayFromThePressedSelectedItemKeepsTheTrackedRange)
{
    create(MULTI_STYLE);
    build({0, 0, 0, 0, 0, 0});
    focus();
    click(1);
    click(2, MK_SHIFT);
    pressText(2);
    mouse(WM_MOUSEMOVE, textX(4), rowY(4), MK_LBUTTON);
    clearCodes();
    // The release is over item 4, not the pressed item 2, so the waiting selection of item 2 alone
    // is given up and the range from anchor 1 stays.
    release(4);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(selection(), (Items{1, 2, 3, 4}));
}

TEST_F(MouseSelection, TrackingInSingleSelectionMovesTheSelectionRowByRow)
{
    create();
    build({0, 0, 0, 0, 0});
    focus();
    pressText(1);
    for (int item : {2, 3}) {
        clearCodes();
        mouse(WM_MOUSEMOVE, 300, rowY(item), MK_LBUTTON);   // x does not matter
        // Each new row sends the selection and caret codes but no click code.
        EXPECT_EQ(codes(), (Codes{BRXN_SELCANCEL, BRXN_CARETCHANGE, BRXN_SELCHANGE})) << describeCodes(codes());
        EXPECT_EQ(send(BRXM_GETCURSEL), item);
    }
    // Below the last item, inside the fully visible rows: the last item.
    mouse(WM_MOUSEMOVE, 0, rowY(8), MK_LBUTTON);
    EXPECT_EQ(send(BRXM_GETCURSEL), 4);
    EXPECT_EQ(record()->scrollTimer, 0u);
    clearCodes();
    // A second move that resolves to the same item must stay silent.
    mouse(WM_MOUSEMOVE, 0, rowY(8), MK_LBUTTON);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    mouse(WM_LBUTTONUP, 0, rowY(8));
    EXPECT_EQ(send(BRXM_GETCURSEL), 4);
}

TEST_F(MouseSelection, TrackingWithCtrlKeepsTheOtherItems)
{
    create(MULTI_STYLE);
    build({0, 0, 0, 0, 0, 0, 0});
    select({6});
    focus();
    pressText(1, MK_CONTROL);
    // The Ctrl press made item 1 the anchor. The keys are read anew at each move: with Ctrl item 6
    // survives, and the next move without it reduces the selection to 1..2.
    mouse(WM_MOUSEMOVE, 0, rowY(3), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(selection(), (Items{1, 2, 3, 6}));
    mouse(WM_MOUSEMOVE, 0, rowY(2), MK_LBUTTON);
    EXPECT_EQ(selection(), (Items{1, 2}));
    mouse(WM_LBUTTONUP, 0, rowY(2));
}

TEST_F(MouseSelection, MovesWithoutTheCaptureDoNothing)
{
    create();
    build({0, 0, 0});
    click(0);
    clearCodes();
    // The click has already released the capture; MK_LBUTTON in the message is not enough to start
    // tracking.
    mouse(WM_MOUSEMOVE, 0, rowY(2), MK_LBUTTON);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(send(BRXM_GETCURSEL), 0);
}

class AutoScroll : public MouseSelection {
protected:
    // Thirty items, the list scrolled so that item 10 is at the top.
    void longList(DWORD style)
    {
        create(style);
        for (int i = 0; i < 30; ++i)
            add("item " + std::to_string(i));
        // Ten items above the top and more below leave room to scroll in both directions.
        send(BRXM_SETTOPINDEX, 10);
        ASSERT_EQ(send(BRXM_GETTOPINDEX), 10);
        focus();
    }
    int top() const { return (int)send(BRXM_GETTOPINDEX); }
    int caret() const { return (int)send(BRXM_GETCARETINDEX); }
};

TEST_F(AutoScroll, AboveTheListScrollsUpAndSelectsOnTheWay)
{
    longList(MULTI_STYLE);
    pressText(12);
    // A negative y is above the client area. The caret goes to the top item at once, and the timer
    // then carries it on to item 0.
    mouse(WM_MOUSEMOVE, 0, -3, MK_LBUTTON);
    EXPECT_EQ(record()->scrollTimer, 1u);
    EXPECT_EQ(record()->autoScrollDown, 0);
    EXPECT_EQ(caret(), 10);   // the top item
    // The timer's messages are delivered only while the message loop runs, so the test has to pump
    // them.
    EXPECT_TRUE(pumpUntil([&] { return top() == 0 && caret() == 0; }));
    Items expected;
    for (int i = 0; i <= 12; ++i)
        expected.push_back(i);
    EXPECT_EQ(selection(), expected);

    // Ticks at the first item do nothing.
    clearCodes();
    pumpMessagesFor(60);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());

    // Back over a fully visible row: the timer stops.
    mouse(WM_MOUSEMOVE, 0, rowY(3), MK_LBUTTON);
    EXPECT_EQ(record()->scrollTimer, 0u);
    EXPECT_EQ(caret(), 3);
    mouse(WM_LBUTTONUP, 0, rowY(3));
}

TEST_F(AutoScroll, BelowTheFullRowsScrollsDownToTheEnd)
{
    longList(TREE_STYLE);
    const TreeControl *tc = record();
    pressText(11);
    // The partly visible last row counts as below.
    RECT client;
    GetClientRect(tree, &client);
    // One pixel into the partly visible row: with 8 full rows of 16 pixels, y = 129. The check
    // below makes sure that this is still inside the window.
    int partial = tc->rowsFull * tc->rowHeight + 1;
    ASSERT_LT(partial, client.bottom);
    mouse(WM_MOUSEMOVE, 0, partial, MK_LBUTTON);
    EXPECT_EQ(record()->autoScrollDown, 1);
    EXPECT_NE(record()->scrollTimer, 0u);
    EXPECT_EQ(caret(), 10 + tc->rowsFull);
    EXPECT_TRUE(pumpUntil([&] { return caret() == 29; }));
    EXPECT_EQ(send(BRXM_GETCURSEL), 29);
    // The last item ends up in the last full row: with 8 full rows the top is 22, showing 22 to
    // 29.
    EXPECT_EQ(top(), 30 - tc->rowsFull);
    mouse(WM_LBUTTONUP, 0, partial);
    EXPECT_EQ(record()->scrollTimer, 0u);
    EXPECT_FALSE(holdsCapture());
}

TEST_F(AutoScroll, DuringADragTheTicksMoveOnlyTheCaret)
{
    longList(MULTI_STYLE | BRXTREESTYLE_DRAGDROP);
    select({11, 12});
    pressText(12);
    // Pressing a selected item in a control with the drag style arms a drag, which is what stops
    // the ticks from selecting.
    ASSERT_EQ(record()->dragArmed, 1);
    TreeControl *tc = record();
    tc->autoScrollDown = 1;
    clearCodes();
    // Called directly instead of by the timer, so the number of steps is exact: one down takes the
    // caret from 12 to 13, two up take it to 11.
    verticalAutoScrollTick(tc);
    EXPECT_EQ(caret(), 13);
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE})) << describeCodes(codes());
    EXPECT_EQ(selection(), (Items{11, 12}));
    EXPECT_EQ(tc->dragInfo.dragTargetItem, 12);
    tc->autoScrollDown = 0;
    verticalAutoScrollTick(tc);
    verticalAutoScrollTick(tc);
    EXPECT_EQ(caret(), 11);
    EXPECT_EQ(selection(), (Items{11, 12}));
    mouse(WM_LBUTTONUP, textX(12), rowY(2));
}

}  // namespace
