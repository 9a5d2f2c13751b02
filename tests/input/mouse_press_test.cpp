// Presses, releases and the one-button latch: notification order, caret,
// selection, capture and the click codes.
#include "input_test.h"

#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

// Sends button messages to the tree control and compares the notifications its parent receives
// with the selection, caret, anchor, capture and latch left behind. Tests build a list first, and
// most take the focus before pressing, so that BRXN_SETFOCUS does not appear among the expected
// codes. The latch holds the button whose press came first, and only that button's release clears
// it, so a press left without its release would swallow the next one. The later tests let the
// parent change the list or the focus from inside a notification, and check that the press leaves
// no stale item index or capture.
class MousePress : public InputTest {
protected:
    // The message returns a pointer into the control's own state, so each call reads the current
    // value: 1 after a left press, 3 after a right press, 0 when no button is tracked.
    int latch() const
    {
        return ((const TreeDragInfo *)send(BRXM_GETDRAGINFO))->mouseButtonState;
    }
};

using Codes = std::vector<int>;

TEST_F(MousePress, TextPressInSingleSelectionNotifiesInOrder)
{
    create();
    build({0, 0, 0, 0});
    // Item 1 must be selected beforehand, otherwise the press would have nothing to cancel and
    // BRXN_SELCANCEL would be absent.
    ASSERT_EQ(send(BRXM_SETCURSEL, 1), 0);
    clearCodes();
    // BRXN_SETFOCUS is expected from the press itself, so the tree must not have the focus yet.
    ASSERT_NE(GetFocus(), tree);

    pressText(2);
    EXPECT_EQ(codes(), (Codes{BRXN_SETFOCUS, BRXN_SELCANCEL, BRXN_CARETCHANGE, BRXN_SELCHANGE, BRXN_LCLICKTEXT}))
        << describeCodes(codes());
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 2);
    EXPECT_EQ(record()->anchorIndex, 2);
    EXPECT_EQ(selection(), (std::vector<int>{2}));
    EXPECT_TRUE(holdsCapture());
    EXPECT_EQ(latch(), 1);

    mouse(WM_LBUTTONUP, textX(2), rowY(2));
    EXPECT_FALSE(holdsCapture());
    EXPECT_EQ(latch(), 0);

    // Nothing selected before: no BRXN_SELCANCEL; focus already there.
    send(BRXM_SETCURSEL, (WPARAM)-1);
    clearCodes();
    // click() includes the release, so the list also shows that in single selection the release
    // sends nothing further.
    click(3);
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_SELCHANGE, BRXN_LCLICKTEXT})) << describeCodes(codes());
}

TEST_F(MousePress, PressOnThePartlyVisibleRowScrollsItIntoView)
{
    create();
    // The first control serves only to learn the row height; the second is then made three and a
    // half rows high.
    int rowHeight = record()->rowHeight;
    create(TREE_STYLE, 200, 3 * rowHeight + rowHeight / 2);
    build({0, 0, 0, 0, 0, 0});
    ASSERT_EQ(record()->rowsFull, 3);
    ASSERT_EQ(record()->rowsVisible, 4);
    focus();

    int y = 3 * rowHeight + 2;   // inside the partly visible row
    mouse(WM_LBUTTONDOWN, textX(3), y);
    // The scroll comes before the caret moves. The top goes from 0 to 1, just enough to make item
    // 3 the last of the three full rows.
    EXPECT_EQ(codes(), (Codes{BRXN_TOPINDEXCHANGE, BRXN_CARETCHANGE, BRXN_SELCHANGE, BRXN_LCLICKTEXT}))
        << describeCodes(codes());
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 1);
    EXPECT_EQ(send(BRXM_GETCURSEL), 3);
    mouse(WM_LBUTTONUP, textX(3), y);
}

TEST_F(MousePress, DoubleClickCodesAndNoSecondEffect)
{
    create();
    build({0, 0, 0, 0, 0});
    focus();
    struct {
        UINT down, doubleClick, up;
        int single, twice;
    } buttons[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, BRXN_LCLICKTEXT, BRXN_LDBLCLKTEXT},
        {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP, BRXN_MCLICKTEXT, BRXN_MDBLCLKTEXT},
        {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP, BRXN_RCLICKTEXT, BRXN_RDBLCLKTEXT},
    };
    int item = 1;
    for (const auto &b : buttons) {
        // Clearing the selection keeps BRXN_SELCANCEL out of the expected codes. The item also
        // moves on in each round, so the caret changes every time and BRXN_CARETCHANGE is always
        // due.
        send(BRXM_SETCURSEL, (WPARAM)-1);
        clearCodes();
        int x = textX(item), y = rowY(item);
        mouse(b.down, x, y);
        mouse(b.up, x, y);
        EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_SELCHANGE, b.single})) << describeCodes(codes());
        clearCodes();
        // The second press comes on the next item's row, yet moves nothing.
        mouse(b.doubleClick, textX(item + 1), rowY(item + 1));
        EXPECT_FALSE(holdsCapture());
        mouse(b.up, textX(item + 1), rowY(item + 1));
        EXPECT_EQ(codes(), (Codes{b.twice})) << describeCodes(codes());
        EXPECT_EQ(send(BRXM_GETCURSEL), item);
        EXPECT_EQ(send(BRXM_GETCARETINDEX), item);
        EXPECT_EQ(latch(), 0);
        ++item;
    }
}

TEST_F(MousePress, RightPressOnItemBitmapMovesOnlyCaretAndAnchorInMultipleSelection)
{
    create(MULTI_STYLE);
    build({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 12, 8);
    ReleaseDC(nullptr, screen);
    // Index -1 does not name a single item; row 7 has the bitmap afterwards, and x = 1 in the
    // press below hits it.
    ASSERT_EQ(send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)bitmap), 1);
    select({2, 5});
    send(BRXM_SETCARETINDEX, 5);
    // Anchor 2, caret 5 and pressed item 7 all differ, so a 7 found afterwards can only come from
    // the press.
    record()->anchorIndex = 2;
    focus();

    mouse(WM_RBUTTONDOWN, 1, rowY(7));
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_RCLICKITEMBITMAP})) << describeCodes(codes());
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 7);
    EXPECT_EQ(record()->anchorIndex, 7);
    EXPECT_EQ(selection(), (std::vector<int>{2, 5}));
    EXPECT_FALSE(holdsCapture());
    // The latch is set although no capture was taken; the two are independent, and the release has
    // to clear the latch here as well.
    EXPECT_EQ(latch(), 3);
    mouse(WM_RBUTTONUP, 1, rowY(7));
    EXPECT_EQ(latch(), 0);
    // The window goes first, so that no control is left that could still paint with the bitmap
    // when it is deleted.
    DestroyWindow(tree);
    DeleteObject(bitmap);
}

TEST_F(MousePress, PressesOutsideTheRowsChangeNothing)
{
    create();
    build({0, 0, 0});
    send(BRXM_SETCURSEL, 1);
    // With selection and caret both on item 1, a press wrongly taken for item 0 or for the last
    // item would show in the checks.
    send(BRXM_SETCARETINDEX, 1);
    send(BRXM_SETSHOWHEADER, 1);
    focus();
    const TreeControl *tc = record();
    int header = headerHeight(tc);
    // Without a title row, header / 2 and header - 1 would not be positions inside it.
    ASSERT_GT(header, 0);
    struct {
        const char *where;
        int y;
    } places[] = {
        {"title row", header / 2},
        {"title row, last pixel", header - 1},
        {"below the last item", listArea(tc).top + 5 * tc->rowHeight},
    };
    // The three items fill rows 0 to 2 under the title row, so the offset of five rows is in the
    // empty space below them.
    for (const auto &p : places) {
        mouse(WM_LBUTTONDOWN, textX(0), p.y);
        EXPECT_TRUE(codes().empty()) << p.where << " " << describeCodes(codes());
        EXPECT_FALSE(holdsCapture()) << p.where;
        // The latch is set even when the press hits no item, so each round needs its release
        // before the next press can count.
        EXPECT_EQ(latch(), 1) << p.where;
        mouse(WM_LBUTTONUP, textX(0), p.y);
        EXPECT_EQ(latch(), 0) << p.where;
        EXPECT_EQ(send(BRXM_GETCURSEL), 1) << p.where;
        EXPECT_EQ(send(BRXM_GETCARETINDEX), 1) << p.where;
    }
    // The first row under the title row is a row again.
    mouse(WM_LBUTTONDOWN, textX(0), header);
    EXPECT_EQ(send(BRXM_GETCURSEL), 0);
    mouse(WM_LBUTTONUP, textX(0), header);
}

TEST_F(MousePress, OnlyTheFirstButtonHeldIsTracked)
{
    create();
    build({0, 0, 0, 0});
    focus();
    pressText(1);
    clearCodes();
    // Right press on another item, its release, then the left release.
    mouse(WM_RBUTTONDOWN, textX(3), rowY(3));
    mouse(WM_RBUTTONUP, textX(3), rowY(3));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_TRUE(holdsCapture());
    EXPECT_EQ(latch(), 1);
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
    mouse(WM_LBUTTONUP, textX(1), rowY(1));
    EXPECT_FALSE(holdsCapture());
    EXPECT_EQ(latch(), 0);
}

TEST_F(MousePress, ALostReleaseBlocksOnePressOnly)
{
    create();
    build({0, 0, 0});
    focus();
    // A press below the items takes no capture; its release goes elsewhere.
    mouse(WM_LBUTTONDOWN, textX(0), rowY(5));
    EXPECT_EQ(latch(), 1);
    // The next press is ignored; its release clears the latch.
    mouse(WM_LBUTTONDOWN, textX(2), rowY(2));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    mouse(WM_LBUTTONUP, textX(2), rowY(2));
    EXPECT_EQ(latch(), 0);
    click(2);
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);
}

TEST_F(MousePress, WithoutNotifyStyleOnlyTheFocusCodeIsSent)
{
    create(WS_CHILD | WS_VISIBLE);
    build({0, 1, 0});
    pressText(2);
    // Only the reporting depends on the style: selection and capture work as usual.
    EXPECT_EQ(codes(), (Codes{BRXN_SETFOCUS})) << describeCodes(codes());
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);
    EXPECT_TRUE(holdsCapture());
    mouse(WM_LBUTTONUP, textX(2), rowY(2));
}

TEST_F(MousePress, ButtonPressHoldsTheButtonUntilTheRelease)
{
    create();
    build({0, 1, 2, 1, 0});
    focus();
    const TreeControl *tc = record();
    // Half of what the image leaves free in one indent step, counted from the tree's origin: with
    // a step of 20 and an image 8 wide, 6 pixels to the right of it. A press at this x is reported
    // as a button click.
    int x = treeOrigin(tc) + (indentStep(tc) - imageWidth(tc)) / 2;
    // The parent collapses the item on the click, as applications do.
    parent.onNotification = [this](const Notification &n) {
        if (n.code == BRXN_LCLICKBUTTON)
            send(BRXM_EXPAND, 1, MAKELPARAM(0, 0));
    };
    mouse(WM_LBUTTONDOWN, x, rowY(1));
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_SELCHANGE, BRXN_LCLICKBUTTON})) << describeCodes(codes());
    EXPECT_EQ(send(BRXM_ISEXPANDED, 1), 0);
    // Collapsing hides item 2 but not item 1, so the held index stays valid until the release.
    EXPECT_EQ(record()->pressedButtonItem, 1);
    EXPECT_TRUE(holdsCapture());

    // Moves are ignored while the button is held.
    clearCodes();
    // After a press on text the same move would track to item 3; a held button must suppress that.
    mouse(WM_MOUSEMOVE, textX(3), rowY(3), MK_LBUTTON);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 1);

    mouse(WM_LBUTTONUP, x, rowY(1));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(record()->pressedButtonItem, -1);
    EXPECT_FALSE(holdsCapture());
}

TEST_F(MousePress, ParentThatEmptiesTheListDuringThePressLeavesValidState)
{
    create(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
    focus();
    struct {
        bool pressSelected;
        int code;   // the notification during which the parent empties the list
    } cases[] = {
        {false, BRXN_SELCANCEL}, {false, BRXN_CARETCHANGE}, {false, BRXN_SELCHANGE},
        {false, BRXN_LCLICKTEXT}, {true, BRXN_CARETCHANGE}, {true, BRXN_LCLICKTEXT},
    };
    for (const auto &c : cases) {
        send(BRXM_RESETCONTENT);
        build({0, 1, 0, 0});
        // With item 0 selected, the press on 2 passes through all four codes. With item 2 selected
        // already, only the caret and click codes are used as the moment to empty the list.
        send(BRXM_SETCURSEL, c.pressSelected ? 2 : 0);
        int code = c.code;
        parent.onNotification = [this, code](const Notification &n) {
            if (n.code == code)
                send(BRXM_RESETCONTENT);
        };
        pressText(2);
        parent.onNotification = nullptr;
        const TreeControl *tc = record();
        // Nothing but the callback empties the list, so a count of 0 also proves that the code
        // under test was sent.
        EXPECT_EQ(tc->itemCount, 0);
        EXPECT_EQ(tc->downItem, -1) << "code " << code;
        EXPECT_EQ(tc->curSel, -1) << "code " << code;
        // In an empty list the caret rests at 0, while the selection and the pressed item use -1
        // for none.
        EXPECT_EQ(tc->caretIndex, 0) << "code " << code;
        // The release arrives with no items left; it must still clear the latch and the armed drag
        // without looking up the old item.
        mouse(WM_LBUTTONUP, 20, rowY(2));
        EXPECT_EQ(latch(), 0);
        EXPECT_FALSE(holdsCapture());
        EXPECT_EQ(tc->dragArmed, 0);
    }
}

TEST_F(MousePress, ParentThatTakesTheFocusDuringThePressEndsIt)
{
    create(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
    build({0, 1, 2, 0});
    HWND other = parent.hwnd();
    parent.onNotification = [other](const Notification &n) {
        // The caret code comes before the selection and click codes, so the focus is lost in the
        // middle of the press.
        if (n.code == BRXN_CARETCHANGE)
            SetFocus(other);
    };
    focus();
    pressText(3);
    EXPECT_FALSE(holdsCapture());
    // No release has been sent: losing the focus alone has to reset the latch.
    EXPECT_EQ(latch(), 0);

    // On a selected item, where the press would arm a drag.
    send(BRXM_SETCURSEL, 0);
    focus();
    pressText(0);
    EXPECT_FALSE(holdsCapture());
    EXPECT_EQ(record()->dragArmed, 0);
    EXPECT_EQ(record()->downItem, -1);

    // On the button of item 1, which would be held down until the release.
    focus();
    const TreeControl *tc = record();
    mouse(WM_LBUTTONDOWN, treeOrigin(tc) + (indentStep(tc) - imageWidth(tc)) / 2, rowY(1));
    // The click code is still sent after the focus is gone, but the press must not go on to hold
    // the button or take the capture.
    EXPECT_EQ(codes().back(), BRXN_LCLICKBUTTON);
    EXPECT_FALSE(holdsCapture());
    EXPECT_EQ(record()->pressedButtonItem, -1);
}

// The parent deletes the pressed item while it hears of the caret or the
// selection: no click code is sent for the item that is gone, and none
// names another item in its place.
TEST_F(MousePress, NoClickForAnItemTheParentDeletedDuringThePress)
{
    create();
    const TreeControl *tc = record();
    struct Case {
        const char *name;
        int code;   // the notification during which the parent deletes the item
        int x;      // of the press in the row of item 1
    };
    // The x positions in the table are measured on this list. Each round builds and expands the
    // same one, so they remain right.
    build({0, 0, 1, 0});
    const Case cases[] = {
        {"text, caret code", BRXN_CARETCHANGE, textX(1)},
        {"text, selection code", BRXN_SELCHANGE, textX(1)},
        {"button, selection code", BRXN_SELCHANGE, treeOrigin(tc) + (indentStep(tc) - imageWidth(tc)) / 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        send(BRXM_RESETCONTENT);
        build({0, 0, 1, 0});
        send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(1, 0));
        focus();
        int code = c.code;
        parent.onNotification = [this, code](const Notification &n) {
            if (n.code == code)
                send(BRXM_DELETEITEM, 1);
        };
        mouse(WM_LBUTTONDOWN, c.x, rowY(1));
        parent.onNotification = nullptr;
        std::vector<int> received = codes();
        // The code that triggered the deletion must be the last one received; a click code after
        // it would refer to whatever now has index 1.
        EXPECT_EQ(received.back(), code) << describeCodes(received);
        EXPECT_EQ(tc->pressedButtonItem, -1);
        EXPECT_EQ(tc->downItem, -1);
        mouse(WM_LBUTTONUP, c.x, rowY(1));
        EXPECT_EQ(latch(), 0);
    }
}

}  // namespace
