// EndMouseMode: every way a mouse mode ends, and what each leaves behind.
#include "input_test.h"

#include "input/mouse_mode.h"

namespace {

class MouseMode : public InputTest {
protected:
    // A press on the text of item 1 and a move above the list: capture
    // held and the upward auto-scroll timer running.
    void startTrackingAboveTheList()
    {
        build({0, 0, 0, 0, 0});
        focus();
        pressText(2);
        mouse(WM_MOUSEMOVE, textX(2), -5, MK_LBUTTON);
        ASSERT_TRUE(holdsCapture());
        ASSERT_NE(record()->scrollTimer, 0u);
        clearCodes();
    }

    // A selected item pressed under the drag style, with the drag marked as
    // started (the drag tracking starts it at the first move off the item).
    void startDrag()
    {
        build({0, 0, 0, 0});
        send(BRXM_SETCURSEL, 1);
        focus();
        pressText(1);
        ASSERT_EQ(record()->dragArmed, 1);
        record()->dragging = 1;
        clearCodes();
    }

    void expectIdle(const char *after)
    {
        const TreeControl *tc = record();
        EXPECT_FALSE(holdsCapture()) << after;
        EXPECT_EQ(tc->scrollTimer, 0u) << after;
        EXPECT_EQ(tc->dragInfo.mouseButtonState, 0) << after;
        EXPECT_EQ(tc->downItem, -1) << after;
        EXPECT_EQ(tc->pressedButtonItem, -1) << after;
        EXPECT_EQ(tc->dragArmed, 0) << after;
        EXPECT_EQ(tc->titleClickColumn, -1) << after;
        EXPECT_EQ(tc->resizeColumn, -1) << after;
    }
};

using Codes = std::vector<int>;

TEST_F(MouseMode, CreationStartsIdle)
{
    create();
    expectIdle("creation");
}

TEST_F(MouseMode, CancelModeEndsTrackingAndStopsTheTimer)
{
    create();
    startTrackingAboveTheList();
    send(WM_CANCELMODE);
    expectIdle("WM_CANCELMODE");
    int caret = (int)send(BRXM_GETCARETINDEX);
    pumpMessagesFor(100);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), caret);
    // The release that follows is ignored.
    mouse(WM_LBUTTONUP, textX(0), rowY(0));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

TEST_F(MouseMode, LosingTheFocusEndsTheModeBeforeTheFocusCode)
{
    create();
    startTrackingAboveTheList();
    SetFocus(parent.hwnd());
    EXPECT_EQ(codes(), (Codes{BRXN_KILLFOCUS})) << describeCodes(codes());
    expectIdle("WM_KILLFOCUS");
}

TEST_F(MouseMode, ReleaseOfAHeldButtonRepaintsAndClearsIt)
{
    create();
    build({0, 1});
    focus();
    TreeControl *tc = record();
    tc->pressedButtonItem = 1;
    SetCapture(tree);
    tc->dragInfo.mouseButtonState = 2;
    ValidateRect(tree, nullptr);
    mouse(WM_MBUTTONUP, 0, 0);
    expectIdle("release");
    RECT row;
    ASSERT_EQ(send(BRXM_GETITEMRECT, 1, (LPARAM)&row), 0);
    RECT dirty;
    ASSERT_TRUE(GetUpdateRect(tree, &dirty, FALSE));
    EXPECT_EQ(dirty.top, row.top);
    EXPECT_EQ(dirty.bottom, row.bottom);
}

TEST_F(MouseMode, CancellingAStartedDragNotifiesOnce)
{
    create(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
    startDrag();
    // A parent that moves the focus on the cancel ends the mode again.
    HWND other = parent.hwnd();
    parent.onNotification = [other](const Notification &n) {
        if (n.code == BRXN_DRAGCANCEL)
            SetFocus(other);
    };
    send(WM_CANCELMODE);
    EXPECT_EQ(codes(), (Codes{BRXN_DRAGCANCEL, BRXN_KILLFOCUS})) << describeCodes(codes());
    expectIdle("drag cancel");
}

TEST_F(MouseMode, FocusLossCancelsADragBeforeTheFocusCode)
{
    create(WS_CHILD | WS_VISIBLE | BRXTREESTYLE_DRAGDROP);
    startDrag();
    SetFocus(parent.hwnd());
    EXPECT_EQ(codes(), (Codes{BRXN_DRAGCANCEL, BRXN_KILLFOCUS})) << describeCodes(codes());
    expectIdle("focus loss");
}

TEST_F(MouseMode, AnArmedDragThatNeverStartedEndsSilently)
{
    create(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
    build({0, 0, 0});
    send(BRXM_SETCURSEL, 1);
    focus();
    pressText(1);
    ASSERT_EQ(record()->dragArmed, 1);
    clearCodes();
    send(WM_CANCELMODE);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    expectIdle("armed drag");
}

TEST_F(MouseMode, RestoresThePressedTitleAndForgetsTheResizeLine)
{
    create();
    send(BRXM_SETSHOWHEADER, 1);
    TreeControl *tc = record();
    tc->savedPressedColumn = -1;
    tc->pressedColumn = 0;
    tc->titleClickColumn = 0;
    tc->resizeColumn = 0;
    SetRect(&tc->resizeLineRect, 10, 0, 12, 50);
    HDC dc = GetDC(tree);
    DrawFocusRect(dc, &tc->resizeLineRect);
    ReleaseDC(tree, dc);

    EndMouseMode(tc);
    expectIdle("EndMouseMode");
    EXPECT_EQ(tc->pressedColumn, -1);
    EXPECT_TRUE(IsRectEmpty(&tc->resizeLineRect));
}

}  // namespace
