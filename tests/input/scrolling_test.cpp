// The scroll bars: every vertical and horizontal scroll code, the thumb
// position as a signed 16-bit value, and the horizontal auto-scroll.
#include "input_test.h"

#include "input/auto_scroll.h"
#include "input/mouse_mode.h"
#include "paint/geometry.h"

namespace {

// Sends scroll messages, thumb drags and auto-scroll ticks to a tree control, then compares the
// top item, the horizontal position, the bar's own position and the notifications with values
// worked out from the window's size. Except for the 70,000-item drag, the tests start with
// longList, which creates the control and fills shown, the map from a shown position to an item
// index. The vertical checks need that map because the bar counts shown positions while
// BRXM_SETTOPINDEX and BRXM_GETTOPINDEX use item indexes. Where notifications are checked, the
// recorded codes are cleared after the setup.
class Scrolling : public InputTest {
protected:
    // Forty items, item 0 collapsed over three hidden children, so that
    // shown positions and indexes differ.
    void longList()
    {
        create(TREE_STYLE | WS_VSCROLL | WS_HSCROLL);
        addCollapsedFolderList(40);
        shown = shownItems();
        // The three hidden children leave 37 of the 40 items, so shown[0] is 0, shown[1] is 4 and
        // shown[10] is 13. A mix-up of position and index thus shows up anywhere below the first
        // row.
        ASSERT_EQ(shown.size(), 37u);
    }

    void vscroll(int code, int thumb = 0, LPARAM bar = 0) const
    {
        // The thumb travels in the high word, so only its low 16 bits arrive: 40000 becomes
        // 0x9C40, which is -25536 when read as signed. A bar of 0 stands for the window's own
        // scroll bar.
        send(WM_VSCROLL, MAKEWPARAM(code, (WORD)thumb), bar);
    }
    void hscroll(int code, int thumb = 0, LPARAM bar = 0) const
    {
        send(WM_HSCROLL, MAKEWPARAM(code, (WORD)thumb), bar);
    }
    int top() const { return (int)send(BRXM_GETTOPINDEX); }
    int hpos() const { return (int)send(BRXM_GETHORIZONTALPOS); }

    std::vector<int> shown;
};

using Codes = std::vector<int>;

TEST_F(Scrolling, EveryVerticalCode)
{
    longList();
    int page = record()->rowsFull;
    int lastTop = (int)shown.size() - page;
    // Guarantees that a page down from position 10 is not cut short at the end. 37 - page > 10 +
    // page holds for pages of up to 13 rows, which also keeps thumb position 20 within range.
    ASSERT_GT(lastTop, 10 + page);
    struct {
        const char *name;
        int code;
        int thumb;
        int to;   // shown position of the new top row, from position 10
    } cases[] = {
        {"line up", SB_LINEUP, 0, 9},
        {"line down", SB_LINEDOWN, 0, 11},
        {"page up", SB_PAGEUP, 0, 10 - page > 0 ? 10 - page : 0},
        {"page down", SB_PAGEDOWN, 0, 10 + page},
        {"thumb position", SB_THUMBPOSITION, 3, 3},
        {"thumb track", SB_THUMBTRACK, 20, 20},
        {"thumb past the shown items", SB_THUMBTRACK, 37, 0},
        {"thumb above 32767", SB_THUMBTRACK, 40000, 0},
        {"top", SB_TOP, 0, 0},
        {"bottom", SB_BOTTOM, 0, lastTop},
        {"end of scroll", SB_ENDSCROLL, 0, 10},
        {"unknown code", 9, 0, 10},
    };
    for (const auto &c : cases) {
        // Each case starts again from position 10, which is item 13. Clearing the codes afterwards
        // drops whatever this positioning sent.
        send(BRXM_SETTOPINDEX, shown[10]);
        clearCodes();
        vscroll(c.code, c.thumb);
        // The same target is checked in both units: as an item index through shown, and below as
        // the raw position of the bar. Position 37 is one past the last shown item, 36, and is
        // expected to lead to the top, not to the end.
        EXPECT_EQ(top(), shown[c.to]) << c.name;
        // A scroll that moves the top sends exactly one notification; one that stays at position
        // 10 sends none.
        EXPECT_EQ(codes(), c.to != 10 ? Codes{BRXN_TOPINDEXCHANGE} : Codes{}) << c.name;
        EXPECT_EQ(GetScrollPos(tree, SB_VERT), c.to) << c.name;
    }
}

TEST_F(Scrolling, VerticalScrollStopsAtTheEnds)
{
    longList();
    int lastTop = (int)shown.size() - record()->rowsFull;
    vscroll(SB_BOTTOM);
    clearCodes();
    vscroll(SB_LINEDOWN);
    vscroll(SB_PAGEDOWN);
    EXPECT_EQ(top(), shown[lastTop]);
    vscroll(SB_TOP);
    clearCodes();
    vscroll(SB_LINEUP);
    vscroll(SB_PAGEUP);
    EXPECT_EQ(top(), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

TEST_F(Scrolling, ScrollBarIsLeftAloneWhileTheControlScrolls)
{
    longList();
    // The callback stores the flag as it is while the parent is being notified. Starting from -1,
    // a value other than the expected 0 or 1, makes the test fail if no notification arrives.
    int during = -1;
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_TOPINDEXCHANGE)
            during = record()->scrollInProgress;
    };
    vscroll(SB_THUMBTRACK, 5);
    EXPECT_EQ(during, 1);
    EXPECT_EQ(record()->scrollInProgress, 0);
    during = -1;
    send(BRXM_SETTOPINDEX, 0);
    send(BRXM_SETCARETINDEX, 30);   // scrolls through the same notification
    // A scroll caused by moving the caret must leave the flag at 0, since no scroll-bar message is
    // being handled then.
    EXPECT_EQ(during, 0);
}

TEST_F(Scrolling, MessagesFromScrollBarControlsAreIgnored)
{
    longList();
    HWND bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 10, 100, parent.hwnd(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    // The wide extent gives the horizontal message somewhere to go; without it a position of 0
    // would prove nothing.
    send(BRXM_SETHORIZONTALEXTENT, 1000);
    clearCodes();
    // A non-zero lParam names a scroll bar control as the sender, and the tree must react only to
    // its own bars.
    vscroll(SB_BOTTOM, 0, (LPARAM)bar);
    hscroll(SB_RIGHT, 0, (LPARAM)bar);
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(hpos(), 0);
    EXPECT_TRUE(codes().empty());
    DestroyWindow(bar);
}

// A drag of the bar's own thumb in a list longer than the 16 bits of the
// message can count reaches the rows past 32,767: the press on the thumb,
// a move three quarters down and the release go through the system's
// scroll-bar tracking, which reports the position in 16 bits.
TEST_F(Scrolling, ThumbDragsReachRowsPastThe16BitRange)
{
    create(TREE_STYLE | WS_VSCROLL);
    // Redrawing is off while the 70,000 items are added, and on again before the bar is measured.
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 70000; ++i)
        send(BRXM_ADDITEM, 0, (LPARAM) "x");
    send(WM_SETREDRAW, 1);
    pumpMessages();

    SCROLLBARINFO bar = {};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetScrollBarInfo(tree, OBJID_VSCROLL, &bar));
    // rcScrollBar is in screen coordinates and the thumb's offsets count from the top of the bar,
    // so their sum is a screen point, as WM_NCLBUTTONDOWN expects. The target is converted below
    // because the mouse messages take client coordinates.
    POINT thumb = {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                   bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    POINT target = {thumb.x, bar.rcScrollBar.top + (bar.rcScrollBar.bottom - bar.rcScrollBar.top) * 3 / 4};
    ScreenToClient(tree, &target);
    // The move and the release must be queued before the press: the press enters the system's
    // modal tracking loop, which takes them from the queue and returns only once the button is up.
    PostMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(target.x, target.y));
    PostMessageA(tree, WM_LBUTTONUP, 0, MAKELPARAM(target.x, target.y));
    clearCodes();
    send(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(thumb.x, thumb.y));

    int reached = GetScrollPos(tree, SB_VERT);
    // Three quarters of 70,000 is about 52,500. The limit of 40,000 leaves slack for the arrows
    // and the thumb's length, yet lies well past 32,767.
    EXPECT_GT(reached, 40000) << "three quarters down the bar";
    EXPECT_EQ(top(), reached) << "every item is shown: the top item is the bar's position";
    EXPECT_FALSE(codes().empty());

    // A request whose value is not the low word of the track position is
    // read as a signed 16-bit value, as before.
    vscroll(SB_THUMBTRACK, 100);
    EXPECT_EQ(top(), 100);
    // 50000 - 65536 is -15536, which is held at the first row.
    vscroll(SB_THUMBPOSITION, 50000);
    EXPECT_EQ(top(), 0) << "50000 in 16 bits is negative";
}

TEST_F(Scrolling, EveryHorizontalCode)
{
    longList();
    int width = clientWidth(record());
    // Three widths of content leave two widths of scrolling, so the largest position, end, is
    // extent - width.
    int extent = 3 * width;
    send(BRXM_SETHORIZONTALEXTENT, extent);
    clearCodes();
    int line = record()->indentWidth;
    int end = extent - width;
    struct {
        const char *name;
        int code;
        int thumb;
        int from;
        int to;
    } cases[] = {
        {"line left", SB_LINELEFT, 0, 100, 100 - line},
        {"line left at the start", SB_LINELEFT, 0, line / 2, 0},
        {"line right", SB_LINERIGHT, 0, 100, 100 + line},
        {"page left", SB_PAGELEFT, 0, 100 + width, 100 + width - width / 2},
        {"page left near the start", SB_PAGELEFT, 0, 10, 0},
        {"page right", SB_PAGERIGHT, 0, 100, 100 + width / 2},
        {"page right near the end", SB_PAGERIGHT, 0, end - 5, end},
        {"thumb position", SB_THUMBPOSITION, 77, 100, 77},
        {"thumb track", SB_THUMBTRACK, 150, 100, 150},
        {"thumb past the end", SB_THUMBTRACK, extent, 100, end},
        {"negative thumb", SB_THUMBTRACK, 0xFFF0, 100, 0},
        {"left", SB_LEFT, 0, 100, 0},
        {"right", SB_RIGHT, 0, 100, end},
        {"end of scroll", SB_ENDSCROLL, 0, 100, 100},
        {"unknown code", 9, 0, 100, 100},
    };
    for (const auto &c : cases) {
        send(BRXM_SETHORIZONTALPOS, c.from);
        ASSERT_EQ(hpos(), c.from) << c.name;
        hscroll(c.code, c.thumb);
        EXPECT_EQ(hpos(), c.to) << c.name;
        EXPECT_EQ(GetScrollPos(tree, SB_HORZ), c.to) << c.name;
    }
    // The codes were cleared once before the loop, so this covers the whole table: horizontal
    // scrolling does not notify the parent.
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

TEST_F(Scrolling, NoHorizontalScrollWhileTheExtentFits)
{
    longList();
    int width = clientWidth(record());
    // The boundary case: an extent equal to the width leaves a largest position of 0.
    send(BRXM_SETHORIZONTALEXTENT, width);
    hscroll(SB_RIGHT);
    hscroll(SB_LINERIGHT);
    EXPECT_EQ(hpos(), 0);
}

TEST_F(Scrolling, HorizontalAutoScrollStepsAnEighthOfTheWidth)
{
    longList();
    TreeControl *tc = record();
    int width = clientWidth(tc);
    int step = width / 8;
    // Leaves room for two and a half steps, so the last one is cut short. With a width of 400 the
    // step is 50 and the end 125: the ticks give 50, 100, 125, 125 and, going back, 75, 25, 0, 0.
    int extent = width + 2 * step + step / 2;
    send(BRXM_SETHORIZONTALEXTENT, extent);

    tc->resizeScrollLeft = 0;
    for (int expected : {step, 2 * step, extent - width, extent - width}) {
        // Calling the tick directly keeps the steps exact, with no timer involved. The repeated
        // last value checks that a further tick at the end changes nothing.
        horizontalAutoScrollTick(tc);
        EXPECT_EQ(hpos(), expected);
    }
    // To the left the last step ends exactly at 0.
    tc->resizeScrollLeft = 1;
    for (int expected : {extent - width - step, extent - width - 2 * step, 0, 0}) {
        horizontalAutoScrollTick(tc);
        EXPECT_EQ(hpos(), expected);
    }
}

TEST_F(Scrolling, HorizontalAutoScrollTimerRunsUntilStopped)
{
    longList();
    TreeControl *tc = record();
    int width = clientWidth(tc);
    send(BRXM_SETHORIZONTALEXTENT, 4 * width);
    SetCapture(tree);
    startHorizontalAutoScroll(tc, 0);
    EXPECT_EQ(tc->scrollTimer, 1u);
    // The extent of four widths ends at position 3 * width.
    EXPECT_TRUE(pumpUntil([&] { return hpos() == 3 * width; }));
    // A running timer takes the new direction at its next tick.
    startHorizontalAutoScroll(tc, 1);
    EXPECT_TRUE(pumpUntil([&] { return hpos() == 0; }));
    stopAutoScroll(tc);
    EXPECT_EQ(tc->scrollTimer, 0u);
    // At 0 a timer still scrolling left would go unnoticed. From 50 it would move the position
    // during the 60 ms of pumping.
    send(BRXM_SETHORIZONTALPOS, 50);
    pumpMessagesFor(60);
    EXPECT_EQ(hpos(), 50);
    EndMouseMode(tc);
}

}  // namespace
