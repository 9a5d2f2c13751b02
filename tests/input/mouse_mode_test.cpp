// EndMouseMode: every way a mouse mode ends, and what each leaves behind.
#include "input_test.h"

#include <functional>

#include "input/mouse_mode.h"
#include "paint/geometry.h"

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

    // A press on the text of item 1 of a long list and a move below the
    // list: the downward auto-scroll runs.
    void startTrackingBelowTheList()
    {
        for (int i = 0; i < 40; ++i)
            add("item");
        focus();
        pressText(1);
        RECT client;
        GetClientRect(tree, &client);
        mouse(WM_MOUSEMOVE, textX(1), client.bottom + 5, MK_LBUTTON);
        ASSERT_NE(record()->scrollTimer, 0u);
        clearCodes();
    }

    // A press on the expand/collapse button of item 1, held down.
    void holdExpandButton()
    {
        build({0, 1, 2, 1, 0});
        focus();
        const TreeControl *tc = record();
        mouse(WM_LBUTTONDOWN, treeOrigin(tc) + (indentStep(tc) - imageWidth(tc)) / 2, rowY(1), MK_LBUTTON);
        ASSERT_EQ(tc->pressedButtonItem, 1);
        clearCodes();
    }

    // Two columns under a title row drawn as buttons.
    void showTwoTitles()
    {
        TreeColumn columns[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
        send(BRXM_SETSHOWHEADER, 1);
        send(BRXM_SETHEADERBUTTONS, 1);
        build({0, 0});
        focus();
    }

    void pressTitle()
    {
        showTwoTitles();
        mouse(WM_LBUTTONDOWN, 5, headerHeight(record()) / 2, MK_LBUTTON);
        ASSERT_EQ(record()->titleClickColumn, 0);
        clearCodes();
    }

    // A press on the separator after column 0, and a move beside the
    // window that starts the horizontal auto-scroll.
    void dragSeparator()
    {
        showTwoTitles();
        send(BRXM_SETHORIZONTALEXTENT, 1000);
        int y = headerHeight(record()) / 2;
        mouse(WM_LBUTTONDOWN, columnRight(record(), 0, -1), y, MK_LBUTTON);
        ASSERT_EQ(record()->resizeColumn, 0);
        mouse(WM_MOUSEMOVE, 1000, y, MK_LBUTTON);
        ASSERT_NE(record()->scrollTimer, 0u);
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

// Another window taking the capture (a pop-up menu, a drag in another
// control) ends every mouse mode as WM_CANCELMODE does, with the same
// notifications, and no timer keeps the list moving.
TEST_F(MouseMode, LosingTheCaptureEndsTheModeAsCancelModeDoes)
{
    struct Mode {
        const char *name;
        DWORD style;
        std::function<void()> start;
    };
    const Mode modes[] = {
        {"selection tracking with the auto-scroll", TREE_STYLE, [this] { startTrackingBelowTheList(); }},
        {"started drag", TREE_STYLE | BRXTREESTYLE_DRAGDROP, [this] { startDrag(); }},
        {"held expand button", TREE_STYLE, [this] { holdExpandButton(); }},
        {"title press", TREE_STYLE, [this] { pressTitle(); }},
        {"column resize with the auto-scroll", TREE_STYLE, [this] { dragSeparator(); }},
    };
    HWND thief = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const Mode &m : modes) {
        SCOPED_TRACE(m.name);
        Codes expected;
        for (bool cancel : {true, false}) {
            create(m.style);
            m.start();
            ASSERT_TRUE(holdsCapture());
            int caret = (int)send(BRXM_GETCARETINDEX);
            int position = (int)send(BRXM_GETHORIZONTALPOS);
            if (cancel)
                send(WM_CANCELMODE);
            else
                SetCapture(thief);
            expectIdle(cancel ? "WM_CANCELMODE" : "capture taken");
            pumpMessagesFor(50);
            EXPECT_EQ(send(BRXM_GETCARETINDEX), caret);
            EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), position);
            EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), -1);
            if (cancel)
                expected = codes();
            else
                EXPECT_EQ(codes(), expected) << describeCodes(codes());
            ReleaseCapture();
        }
    }
    DestroyWindow(thief);
}

// The control taking the capture again, or releasing it itself, is no loss.
TEST_F(MouseMode, TheControlsOwnCaptureChangesKeepTheMode)
{
    create();
    startTrackingAboveTheList();
    SetCapture(tree);
    EXPECT_TRUE(holdsCapture());
    EXPECT_NE(record()->scrollTimer, 0u);
    EXPECT_EQ(record()->dragInfo.mouseButtonState, 1);
    send(WM_CAPTURECHANGED, 0, (LPARAM)tree);
    EXPECT_NE(record()->scrollTimer, 0u);
    EXPECT_EQ(record()->dragInfo.mouseButtonState, 1);
}

}  // namespace
