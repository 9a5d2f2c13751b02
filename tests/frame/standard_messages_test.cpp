// The standard window messages the control handles itself, the messages
// it passes on to its parent and the numbers it leaves to the default
// window procedure.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"
#include "support/update_region.h"

namespace {

// Sends window messages to a live tree control, through system calls such as SetWindowPos or
// directly, and checks the control's record, its update region and what the parent window
// recorded. Most tests create the control, fill it, then call validateAll and clearCodes right
// before the action, so that the checks see the effect of that action alone. The expected geometry
// is worked out from the current client area and the row height in the record, which keeps the
// tests independent of the font and of scroll bars that come and go.
class StandardMessagesTest : public TreeTest {
protected:
    // Notification codes from the tree control itself (child windows on
    // the control send their own through it).
    std::vector<int> treeCodes() const
    {
        std::vector<int> out;
        for (const Notification &n : parent.notifications())
            if (n.control == tree)
                out.push_back(n.code);
        return out;
    }

    RECT client() const
    {
        RECT r;
        GetClientRect(tree, &r);
        return r;
    }

    // The band is counted from the top of the client area, so it matches an item's row only while
    // the top index is 0 and no title row is shown. With rows 16 high, row 2 spans 32 to 48.
    RECT rowBand(int row) const
    {
        int height = record()->rowHeight;
        RECT r = client();
        return rectOf(0, row * height, r.right, (row + 1) * height);
    }

    // Resizes the control (created without a border) to a window size.
    void resizeWindow(int width, int height)
    {
        SetWindowPos(tree, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }

    void addItems(int n)
    {
        for (int i = 0; i < n; ++i)
            add("item " + std::to_string(i));
    }

    int scrollMax(int bar) const
    {
        // Starting at -1 lets the check of the lower end fail if the call writes nothing.
        int low = -1, high = -1;
        GetScrollRange(tree, bar, &low, &high);
        EXPECT_EQ(low, 0);
        return high;
    }
};

TEST_F(StandardMessagesTest, SizeRecomputesTheRowsAndAppliesTheTopIndexAgain)
{
    create(WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY, 200, 200);
    addItems(30);
    TreeControl *tc = record();
    int row = tc->rowHeight;
    // Item 29 cannot become the top row while a full page fits: with 10 full rows the index is
    // held at 20.
    send(BRXM_SETTOPINDEX, 29);
    ASSERT_EQ(tc->topIndex, 30 - tc->rowsFull);
    clearCodes();

    // The extra half row makes the two counts differ. With rows 16 high and a client height of
    // 328, 20 rows fit fully and 21 are at least partly visible.
    resizeWindow(200, 20 * row + row / 2);
    int height = client().bottom;
    EXPECT_EQ(tc->rowsFull, height / row);
    EXPECT_EQ(tc->rowsVisible, (height + row - 1) / row);
    // The old top index is too large for the taller window. With 20 full rows it has to drop to
    // 10, so that items 10 to 29 fill the page.
    EXPECT_EQ(tc->topIndex, 30 - tc->rowsFull) << "no empty rows below the last item";
    EXPECT_EQ(scrollMax(SB_VERT), 30 - tc->rowsFull);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), tc->topIndex);
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_TOPINDEXCHANGE});

    // The notification comes with every size change, also when the top
    // index stays where it was.
    clearCodes();
    int top = tc->topIndex;
    resizeWindow(180, 20 * row + row / 2);
    EXPECT_EQ(tc->topIndex, top);
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_TOPINDEXCHANGE});
}

TEST_F(StandardMessagesTest, SizeClampsTheHorizontalPosition)
{
    create(WS_CHILD | WS_VISIBLE, 200, 200);
    TreeControl *tc = record();
    send(BRXM_SETHORIZONTALEXTENT, 500);
    send(BRXM_SETHORIZONTALPOS, 250);
    ASSERT_EQ(tc->hScrollPos, 250);
    // At a client width of 200 the largest position is 300, so 250 was accepted. At 350 it is 150,
    // and the position must be pulled back to that.
    resizeWindow(350, 200);
    EXPECT_EQ(tc->hScrollPos, 500 - client().right);
    EXPECT_EQ(GetScrollPos(tree, SB_HORZ), tc->hScrollPos);
}

TEST_F(StandardMessagesTest, MinimizingChangesNothing)
{
    create(TREE_STYLE, 200, 200);
    addItems(5);
    TreeControl *tc = record();
    int visible = tc->rowsVisible;
    // Creating the control and adding items may leave areas to repaint; they are dropped here so
    // that the region check below sees only the effect of WM_SIZE.
    validateAll(tree);
    // Only the message is sent; the window keeps its real size. Its lParam gives a size of 0 by 0,
    // which must not reach the row counts.
    send(WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(tc->rowsVisible, visible);
    EXPECT_TRUE(treeCodes().empty());
    EXPECT_EQ(describeUpdateRegion(tree), "empty");

    // A later restore recomputes and notifies.
    send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 200));
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_TOPINDEXCHANGE});
}

TEST_F(StandardMessagesTest, FocusRepaintsTheCaretRowAndNotifiesWithoutTheNotifyStyle)
{
    create(WS_CHILD | WS_VISIBLE, 200, 200);
    addItems(5);
    send(BRXM_SETCARETINDEX, 2);
    validateAll(tree);

    SetFocus(tree);
    ASSERT_EQ(GetFocus(), tree);
    // The five items start at top index 0, so the caret item 2 lies in band 2. The comparison is
    // exact: a repaint of any other row would fail it.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowBand(2)}));
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_SETFOCUS});

    validateAll(tree);
    clearCodes();
    SetFocus(parent.hwnd());
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowBand(2)}));
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_KILLFOCUS});
}

// The focus passes on to the first child window at once: the control
// loses it inside its own WM_SETFOCUS, so the parent hears of the loss
// before the gain.
TEST_F(StandardMessagesTest, FocusPassesOnToTheChildWindow)
{
    create(TREE_STYLE, 200, 200);
    HWND child = addChildWindow(tree);
    clearCodes();
    SetFocus(tree);
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(treeCodes(), (std::vector<int>{BRXN_KILLFOCUS, BRXN_SETFOCUS}));
}

TEST_F(StandardMessagesTest, EnablingRepaintsTheListBelowTheTitleRow)
{
    create(TREE_STYLE, 200, 200);
    send(BRXM_SETSHOWHEADER, 1);
    addItems(3);
    addChildWindow(tree);
    // The title row is one and a half times the height of its font, rounded down: a height of 15
    // gives 22. The multiplication has to come first, since 3 / 2 alone would be 1.
    int header = record()->headerMetrics.tmHeight * 3 / 2;
    validateAll(tree);
    clearCodes();
    EnableWindow(tree, FALSE);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rectOf(0, header, client().right, client().bottom)}));
    // The child window added above is still there when the control is disabled, and the parent is
    // asked to end it.
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_ENDCHILD});
}

// With redraw off nothing is invalidated and the scroll bar stays; turning
// it on (any non-zero value) brings the bar up to date without
// invalidating anything.
TEST_F(StandardMessagesTest, RedrawOffHoldsInvalidationAndScrollBars)
{
    create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_DISABLENOSCROLL, 200, 200);
    TreeControl *tc = record();
    ASSERT_EQ(scrollMax(SB_VERT), 1) << "a disabled bar with nothing to scroll";
    send(WM_SETREDRAW, 0);
    EXPECT_EQ(tc->redrawEnabled, 0);
    // This comes after redraw is turned off, so whatever was invalidated up to that point cannot
    // be mistaken for the work of the calls below.
    validateAll(tree);
    addItems(30);
    send(BRXM_SETTOPINDEX, 5);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
    // The range of 1 from the empty control serves as the marker: had the bar been updated for 30
    // items, it would read 30 less the full rows.
    EXPECT_EQ(scrollMax(SB_VERT), 1);

    send(WM_SETREDRAW, 7);
    EXPECT_EQ(tc->redrawEnabled, 1);
    EXPECT_EQ(scrollMax(SB_VERT), 30 - tc->rowsFull);
    // The top index set while redraw was off was kept in the record and reaches the bar only now.
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 5);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
}

TEST_F(StandardMessagesTest, HiddenControlLeavesItsScrollBarUntilShown)
{
    create(WS_CHILD | WS_VSCROLL | BRXTREESTYLE_DISABLENOSCROLL, 200, 200);
    TreeControl *tc = record();
    int initial = scrollMax(SB_VERT);
    addItems(30);
    EXPECT_EQ(scrollMax(SB_VERT), initial) << "not touched while hidden";
    ShowWindow(tree, SW_SHOW);
    EXPECT_EQ(tc->isVisible, 1);
    EXPECT_EQ(scrollMax(SB_VERT), 30 - tc->rowsFull);

    // These messages are sent by hand while the window itself stays shown, so the flag has to
    // follow wParam and not the window's real state. Any non-zero value, here 9, is stored as 1.
    send(WM_SHOWWINDOW, 0);
    EXPECT_EQ(tc->isVisible, 0);
    send(WM_SHOWWINDOW, 9);
    EXPECT_EQ(tc->isVisible, 1);
}

// Hiding asks the parent to end the child windows (the control is still
// visible then); showing a hidden control does not.
TEST_F(StandardMessagesTest, HidingAsksToEndChildWindows)
{
    create(TREE_STYLE, 200, 200);
    addChildWindow(tree);
    clearCodes();
    ShowWindow(tree, SW_HIDE);
    EXPECT_EQ(treeCodes(), std::vector<int>{BRXN_ENDCHILD});
    clearCodes();
    ShowWindow(tree, SW_SHOW);
    EXPECT_TRUE(treeCodes().empty()) << describeCodes(treeCodes());
}

TEST_F(StandardMessagesTest, SetFontReadsItsMetrics)
{
    create(TREE_STYLE, 200, 200);
    TreeControl *tc = record();
    HFONT font = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // Measured by the test itself, so the values in the control's record are compared with an
    // independent reading of the same font.
    TEXTMETRICA metrics = textMetricsOf(tree, font);

    validateAll(tree);
    send(WM_SETFONT, (WPARAM)font, 0);
    EXPECT_EQ((HFONT)send(WM_GETFONT), font);
    EXPECT_EQ(tc->fontMetrics.tmHeight, metrics.tmHeight);
    EXPECT_EQ(tc->indentWidth, metrics.tmMaxCharWidth);
    EXPECT_EQ(tc->gap, metrics.tmAveCharWidth / 2);
    // A row must hold both the text and the button bitmap, so the taller one decides: text of 34
    // and a bitmap of 15 give 34.
    int row = metrics.tmHeight > tc->buttonBitmapInfo.bmHeight ? metrics.tmHeight : tc->buttonBitmapInfo.bmHeight;
    EXPECT_EQ(tc->rowHeight, row);
    EXPECT_EQ(tc->rowsFull, client().bottom / row);
    EXPECT_EQ(describeUpdateRegion(tree), "empty") << "no repaint asked for";

    send(WM_SETFONT, (WPARAM)font, 1);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({client()}));

    // A null font stores null; the metrics come from the default font of
    // a device context.
    send(WM_SETFONT, 0, 0);
    EXPECT_EQ((HFONT)send(WM_GETFONT), nullptr);
    metrics = textMetricsOf(tree, nullptr);
    EXPECT_EQ(tc->fontMetrics.tmHeight, metrics.tmHeight);
    EXPECT_EQ(tc->indentWidth, metrics.tmMaxCharWidth);
    // The font belongs to the test, since WM_SETFONT hands over no ownership. The control is
    // destroyed before the font is deleted, and the handle is cleared so that nothing uses the
    // dead window afterwards.
    DestroyWindow(tree);
    tree = nullptr;
    DeleteObject(font);
}

TEST_F(StandardMessagesTest, CloseActsAsACancelButton)
{
    for (DWORD style : {TREE_STYLE, (DWORD)(WS_CHILD | WS_VISIBLE)}) {
        create(style);
        EXPECT_EQ(send(WM_CLOSE), 0);
        // Default processing of WM_CLOSE would have destroyed the window, so its survival shows
        // that the control handled the message itself.
        EXPECT_TRUE(IsWindow(tree));
        ASSERT_EQ(parent.messages().size(), 1u);
        EXPECT_EQ(parent.messages()[0].message, (UINT)WM_COMMAND);
        EXPECT_EQ(parent.messages()[0].wParam, (WPARAM)IDCANCEL);
        EXPECT_EQ(parent.messages()[0].lParam, 0);
    }
}

struct PassedOn {
    UINT message;
    const char *name;
};

// Two tests walk this table: one with a parent that answers, one with a control that has no
// parent. An entry added here must hold in both.
const PassedOn PASSED_ON[] = {
    {0x0019, "WM_CTLCOLOR"},      {WM_DRAWITEM, "WM_DRAWITEM"},
    {WM_MEASUREITEM, "WM_MEASUREITEM"}, {WM_DELETEITEM, "WM_DELETEITEM"},
    {WM_VKEYTOITEM, "WM_VKEYTOITEM"},   {WM_COMPAREITEM, "WM_COMPAREITEM"},
    {WM_NOTIFY, "WM_NOTIFY"},           {WM_COMMAND, "WM_COMMAND"},
    {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"}, {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
    {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"}, {WM_CTLCOLORSCROLLBAR, "WM_CTLCOLORSCROLLBAR"},
    {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
};

// Messages from child windows reach the parent unchanged and the
// parent's answer comes back.
TEST_F(StandardMessagesTest, ChildWindowMessagesArePassedToTheParent)
{
    create();
    HWND child = addChildWindow(tree);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // A non-zero answer cannot be confused with the 0 that an unhandled message often returns.
    const LRESULT answer = 0x5A5A;
    parent.passedOnAnswer = answer;
    parent.vkeyAnswer = answer;
    parent.ctlColorBrush = brush;
    HDC dc = GetDC(tree);
    for (const PassedOn &p : PASSED_ON) {
        SCOPED_TRACE(p.name);
        // The checks below expect exactly one record per message, so the records of the previous
        // round have to go first.
        clearCodes();
        // The parent splits WM_COMMAND into a control and a code, so it gets an id of 7 and a code
        // of 0x300. The other messages carry a real device context, which the colour messages
        // expect in wParam.
        WPARAM wParam = p.message == WM_COMMAND ? MAKEWPARAM(7, 0x300) : (WPARAM)dc;
        LRESULT result = send(p.message, wParam, (LPARAM)child);
        // The test parent files messages in different places: WM_COMMAND among the notifications
        // and answered with 0, WM_VKEYTOITEM among the key requests, WM_CTLCOLORLISTBOX as a count
        // answered with the brush. Whatever remains lands in its general message list.
        LRESULT expected = p.message == WM_CTLCOLORLISTBOX ? (LRESULT)brush : answer;
        if (p.message == WM_COMMAND) {
            expected = 0;
            ASSERT_EQ(parent.notifications().size(), 1u);
            EXPECT_EQ(parent.notifications()[0].control, child);
            EXPECT_EQ(parent.notifications()[0].code, 0x300);
        } else if (p.message == WM_VKEYTOITEM) {
            ASSERT_EQ(parent.vkeyRequests.size(), 1u);
            EXPECT_EQ(parent.vkeyRequests[0], wParam);
        } else if (p.message == WM_CTLCOLORLISTBOX) {
            EXPECT_EQ(parent.ctlColorRequests, 1);
        } else {
            ASSERT_EQ(parent.messages().size(), 1u);
            EXPECT_EQ(parent.messages()[0].message, p.message);
            EXPECT_EQ(parent.messages()[0].wParam, wParam);
            EXPECT_EQ(parent.messages()[0].lParam, (LPARAM)child);
        }
        EXPECT_EQ(result, expected);
    }
    ReleaseDC(tree, dc);
    // The parent must let go of the brush before it is deleted, or it could hand out a dead
    // handle.
    parent.ctlColorBrush = nullptr;
    DeleteObject(brush);
}

// Not among the passed-on messages, and every passed-on message of a
// control without a parent: default processing.
TEST_F(StandardMessagesTest, OtherMessagesGetDefaultProcessing)
{
    create();
    HDC dc = GetDC(tree);
    // Close relatives of the forwarded messages. The result must equal that of a direct
    // DefWindowProcA call, and the parent must record nothing.
    for (UINT message : {(UINT)WM_CHARTOITEM, (UINT)WM_CTLCOLORMSGBOX, (UINT)WM_CTLCOLORDLG}) {
        clearCodes();
        EXPECT_EQ(send(message, (WPARAM)dc, (LPARAM)tree), DefWindowProcA(tree, message, (WPARAM)dc, (LPARAM)tree))
            << message;
        EXPECT_TRUE(parent.messages().empty()) << message;
    }
    ReleaseDC(tree, dc);

    // A top-level window without an owner, so there is no one to forward to.
    HWND alone = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    dc = GetDC(alone);
    for (const PassedOn &p : PASSED_ON)
        EXPECT_EQ(SendMessageA(alone, p.message, (WPARAM)dc, (LPARAM)alone),
                  DefWindowProcA(alone, p.message, (WPARAM)dc, (LPARAM)alone))
            << p.name;
    // Even with no parent to receive the cancel command, WM_CLOSE returns 0 and leaves the window
    // in place.
    EXPECT_EQ(SendMessageA(alone, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(IsWindow(alone));
    ReleaseDC(alone, dc);
    DestroyWindow(alone);
}

TEST_F(StandardMessagesTest, GapsOfTheCustomRangeGetDefaultProcessing)
{
    create();
    // With two items, the argument 1 sent below is a valid item index, so a number wrongly taken
    // for a command would have something to act on. The count and the empty code list at the end
    // check that nothing happened.
    build({0, 0});
    for (UINT message : {1028u, 1030u, 1032u, 1034u, 1036u, 1038u, 1040u, 1041u, 1042u, 1043u, 1100u, 1101u,
                         1102u, 1103u, 1140u, 1224u}) {
        EXPECT_EQ(send(message, 1, 1), DefWindowProcA(tree, message, 1, 1)) << message;
        EXPECT_EQ(send(message, 1, 1), 0) << message;
    }
    EXPECT_EQ(send(BRXM_GETCOUNT), 2);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
