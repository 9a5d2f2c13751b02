// The mouse wheel: rows by the system's setting through the scroll bar's
// own operation, small turns added up, horizontal scrolling with Shift and
// the tilt wheel, default processing where the control has no use for it,
// and the tracking modes following the pointer.
#include "input_test.h"

#include "items/item_array.h"
#include "paint/geometry.h"
#include "support/control_helpers.h"

namespace {

using Codes = std::vector<int>;

// A wheel setting of the system for the time of a test.
class WheelSetting {
public:
    WheelSetting(UINT get, UINT set, UINT value) : setAction(set)
    {
        SystemParametersInfoA(get, 0, &saved, 0);
        EXPECT_TRUE(SystemParametersInfoA(set, value, nullptr, 0));
    }
    ~WheelSetting() { SystemParametersInfoA(setAction, saved, nullptr, 0); }
    WheelSetting(const WheelSetting &) = delete;
    WheelSetting &operator=(const WheelSetting &) = delete;

private:
    UINT setAction;
    UINT saved = 0;
};

struct WheelLines : WheelSetting {
    explicit WheelLines(UINT lines) : WheelSetting(SPI_GETWHEELSCROLLLINES, SPI_SETWHEELSCROLLLINES, lines) {}
};

struct WheelChars : WheelSetting {
    explicit WheelChars(UINT chars) : WheelSetting(SPI_GETWHEELSCROLLCHARS, SPI_SETWHEELSCROLLCHARS, chars) {}
};

class MouseWheel : public InputTest {
protected:
    // Eighty items, item 0 collapsed over three hidden children, so that
    // shown positions and indexes differ; the caret and the selection on
    // item 5. The columns, if any, are set first.
    void longList(DWORD style = TREE_STYLE | WS_VSCROLL, bool wide = false,
                  const std::vector<TreeColumn> &columns = {})
    {
        wide ? createWide(style) : create(style);
        if (!columns.empty()) {
            ASSERT_EQ(send(BRXM_SETCOLUMNS, columns.size(), (LPARAM)columns.data()), 1);
        }
        addCollapsedFolderList(80);
        shown = shownItems();
        ASSERT_EQ(shown.size(), 77u);
        lastTop = (int)shown.size() - record()->rowsFull;
        send(BRXM_SETCURSEL, 5);
        send(BRXM_SETCARETINDEX, 5);
        clearCodes();
    }

    // The wheel as the system sends it: the key state and the delta in
    // wParam, the pointer in screen coordinates.
    LRESULT wheel(int delta, WPARAM keys = 0, UINT message = WM_MOUSEWHEEL, POINT at = {20, 20}) const
    {
        ClientToScreen(tree, &at);
        return send(message, MAKEWPARAM(keys, (WORD)(short)delta), MAKELPARAM((WORD)(short)at.x, (WORD)(short)at.y));
    }

    int top() const { return (int)send(BRXM_GETTOPINDEX); }
    int topPosition() const { return shownPosition(record(), record()->topIndex); }
    int hpos() const { return (int)send(BRXM_GETHORIZONTALPOS); }
    void setTopPosition(int position) const { send(BRXM_SETTOPINDEX, shown[position]); }

    int averageCharWidth() const { return textMetricsOf(tree, (HFONT)send(WM_GETFONT)).tmAveCharWidth; }

    // The wheel messages the parent received.
    size_t wheelsAtParent() const
    {
        size_t n = 0;
        for (const ReceivedMessage &m : parent.messages())
            n += m.message == WM_MOUSEWHEEL || m.message == WM_MOUSEHWHEEL;
        return n;
    }

    std::vector<int> shown;
    int lastTop = 0;
};

// What the scroll bar gives for the same scroll: the top, the bar and the
// notifications of that many line (or page) scrolls.
struct ScrollResult {
    int top;
    int bar;
    Codes codes;
};

TEST_F(MouseWheel, ScrollsAsThatManyScrollBarLinesOrPages)
{
    longList();
    int page = record()->rowsFull;
    ASSERT_GT(lastTop, 12 + 2 * page);
    struct {
        const char *name;
        UINT lines;
        int delta;
        int from;          // shown position of the top row
        int code;          // the scroll bar's equivalent...
        int times;         // ...and how often
        int to;
    } cases[] = {
        {"one notch down, three lines", 3, -120, 10, SB_LINEDOWN, 3, 13},
        {"two notches up, three lines", 3, 240, 10, SB_LINEUP, 6, 4},
        {"one notch down, one line", 1, -120, 10, SB_LINEDOWN, 1, 11},
        {"five lines near the end", 5, -120, lastTop - 2, SB_LINEDOWN, 5, lastTop},
        {"up past the top", 3, 120, 1, SB_LINEUP, 3, 0},
        {"a page down", WHEEL_PAGESCROLL, -120, 10, SB_PAGEDOWN, 1, 10 + page},
        {"two pages up", WHEEL_PAGESCROLL, 240, 10 + 2 * page, SB_PAGEUP, 2, 10},
    };
    for (const auto &c : cases) {
        WheelLines lines(c.lines);
        setTopPosition(c.from);
        clearCodes();
        EXPECT_EQ(wheel(c.delta), 0) << c.name;
        ScrollResult byWheel = {top(), GetScrollPos(tree, SB_VERT), codes()};
        EXPECT_EQ(byWheel.top, shown[c.to]) << c.name;

        setTopPosition(c.from);
        clearCodes();
        for (int k = 0; k < c.times; ++k)
            send(WM_VSCROLL, c.code);
        EXPECT_EQ(byWheel.top, top()) << c.name;
        EXPECT_EQ(byWheel.bar, GetScrollPos(tree, SB_VERT)) << c.name;
        EXPECT_EQ(byWheel.codes, codes()) << c.name << ": " << describeCodes(byWheel.codes);
        EXPECT_EQ(wheelsAtParent(), 0u) << c.name;
    }
    // The caret and the selection stay where they were.
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 5);
    EXPECT_EQ(send(BRXM_GETCURSEL), 5);
}

TEST_F(MouseWheel, SmallTurnsAddUpUntilTheyMakeARow)
{
    longList();
    struct {
        UINT lines;
        int delta;
        int rowsMoved;   // in all, since the start of the sequence
    } steps[] = {
        // Three lines a notch: 40 is one row.
        {3, -40, 1}, {3, -40, 2}, {3, -30, 2}, {3, -10, 3},
        // One line a notch: the rest is kept across messages...
        {1, -50, 3}, {1, -50, 3}, {1, -50, 4}, {1, -50, 4},
        // ...and dropped when the wheel turns the other way.
        {1, 60, 4}, {1, 60, 3}, {1, -100, 3}, {1, -30, 4},
    };
    setTopPosition(10);
    int step = 0;
    for (const auto &s : steps) {
        WheelLines lines(s.lines);
        wheel(s.delta);
        EXPECT_EQ(topPosition(), 10 + s.rowsMoved) << "step " << step;
        ++step;
    }
}

TEST_F(MouseWheel, AWheelTheControlCannotUseGoesToTheParent)
{
    for (bool wide : {false, true}) {
        struct {
            const char *name;
            bool longList;
            WPARAM keys;
            bool disabled;
        } cases[] = {
            {"everything fits", false, 0, false},
            {"Shift with no horizontal extent", true, MK_SHIFT, false},
            {"Ctrl zooms", true, MK_CONTROL, false},
            {"disabled", true, 0, true},
        };
        for (const auto &c : cases) {
            if (c.longList) {
                longList(TREE_STYLE | WS_VSCROLL, wide);
            } else {
                wide ? createWide() : create();
                build({0, 0, 0});
            }
            if (c.disabled)
                EnableWindow(tree, FALSE);
            send(BRXM_SETTOPINDEX, 0);
            clearCodes();
            wheel(-120, c.keys, WM_MOUSEWHEEL, {5, 7});
            std::string name = std::string(c.name) + (wide ? " (wide)" : "");
            EXPECT_EQ(top(), 0) << name;
            EXPECT_TRUE(codes().empty()) << name;
            ASSERT_EQ(parent.messages().size(), 1u) << name;
            const ReceivedMessage &m = parent.messages()[0];
            POINT at = {5, 7};
            ClientToScreen(tree, &at);
            EXPECT_EQ(m.message, (UINT)WM_MOUSEWHEEL) << name;
            EXPECT_EQ(m.wParam, MAKEWPARAM(c.keys, (WORD)-120)) << name;
            EXPECT_EQ(m.lParam, MAKELPARAM(at.x, at.y)) << name;
        }
    }
}

TEST_F(MouseWheel, ShiftAndTheTiltWheelScrollSideways)
{
    longList();
    WheelChars chars(4);
    int width = clientWidth(record());
    int extent = 3 * width;
    send(BRXM_SETHORIZONTALEXTENT, extent);
    int notch = 4 * averageCharWidth();
    ASSERT_GT(notch, 0);
    struct {
        const char *name;
        UINT message;
        WPARAM keys;
        int delta;
        int from;
        int to;
    } cases[] = {
        {"Shift, towards the user: right", WM_MOUSEWHEEL, MK_SHIFT, -120, 0, notch},
        {"Shift, away: left", WM_MOUSEWHEEL, MK_SHIFT, 240, 3 * notch, notch},
        {"tilt right", WM_MOUSEHWHEEL, 0, 120, 10, 10 + notch},
        {"tilt left past the start", WM_MOUSEHWHEEL, 0, -240, notch, 0},
        {"tilt right past the end", WM_MOUSEHWHEEL, 0, 30000, 0, extent - width},
        {"half a notch", WM_MOUSEHWHEEL, 0, 60, 0, notch / 2},
    };
    for (const auto &c : cases) {
        send(BRXM_SETHORIZONTALPOS, c.from);
        record()->hWheelRemainder = 0;
        clearCodes();
        EXPECT_EQ(wheel(c.delta, c.keys, c.message), 0) << c.name;
        EXPECT_EQ(hpos(), c.to) << c.name;
        EXPECT_EQ(GetScrollPos(tree, SB_HORZ), c.to) << c.name;
        EXPECT_EQ(top(), 0) << c.name << ": no vertical scroll";
        EXPECT_TRUE(codes().empty()) << c.name;
        EXPECT_EQ(wheelsAtParent(), 0u) << c.name;
    }
    // Without an extent to scroll the tilt wheel changes nothing.
    send(BRXM_SETHORIZONTALEXTENT, width);
    wheel(120, 0, WM_MOUSEHWHEEL);
    EXPECT_EQ(hpos(), 0);
}

// A selection that the pointer drags goes on at the row that the wheel
// brought under the pointer, as a move there would.
TEST_F(MouseWheel, SelectionTrackingFollowsThePointer)
{
    WheelLines lines(3);
    for (DWORD style : {TREE_STYLE, MULTI_STYLE}) {
        longList(style | WS_VSCROLL);
        focus();
        POINT at = {textX(shown[2]), rowY(2)};
        pressText(shown[2]);
        ASSERT_TRUE(holdsCapture());
        ASSERT_EQ(send(BRXM_GETCARETINDEX), shown[2]);
        clearCodes();
        wheel(-120, MK_LBUTTON, WM_MOUSEWHEEL, at);
        EXPECT_EQ(topPosition(), 3);
        int under = (int)send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&at);
        EXPECT_EQ(under, shown[5]);
        EXPECT_EQ(send(BRXM_GETCARETINDEX), under);
        EXPECT_EQ(codes().front(), BRXN_TOPINDEXCHANGE) << describeCodes(codes());
        EXPECT_TRUE(holdsCapture());
        mouse(WM_LBUTTONUP, at.x, at.y);
    }
}

TEST_F(MouseWheel, DragTargetFollowsThePointer)
{
    WheelLines lines(3);
    longList(TREE_STYLE | WS_VSCROLL | BRXTREESTYLE_DRAGDROP);
    send(BRXM_SETCURSEL, shown[1]);
    focus();
    pressText(shown[1]);
    POINT at = {textX(shown[1]), rowY(4)};
    mouse(WM_MOUSEMOVE, at.x, at.y, MK_LBUTTON);
    ASSERT_EQ(record()->dragging, 1);
    const TreeDragInfo *info = (const TreeDragInfo *)send(BRXM_GETDRAGINFO);
    ASSERT_EQ(info->dragTargetItem, shown[4]);
    clearCodes();
    wheel(-120, MK_LBUTTON, WM_MOUSEWHEEL, at);
    EXPECT_EQ(topPosition(), 3);
    EXPECT_EQ(info->dragTargetItem, shown[7]);
    EXPECT_EQ(codes().back(), BRXN_DRAGGING) << describeCodes(codes());
    mouse(WM_LBUTTONUP, at.x, at.y);
}

TEST_F(MouseWheel, PressedTitleFollowsThePointer)
{
    longList(TREE_STYLE | WS_VSCROLL, false, {{100, 0, 0, nullptr}, {100, 0, 0, nullptr}, {-1, 0, 0, nullptr}});
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETHEADERBUTTONS, 1);
    send(BRXM_SETHORIZONTALEXTENT, 3 * clientWidth(record()));
    POINT at = {columnRight(record(), 0, -1) - 5, headerHeight(record()) / 2};
    mouse(WM_LBUTTONDOWN, at.x, at.y, MK_LBUTTON);
    ASSERT_EQ(send(BRXM_GETPRESSEDCOLUMN), 0);
    // Far enough to the right that the second title lies under the pointer.
    WheelChars chars((UINT)(10 / averageCharWidth() + 1));
    wheel(120, MK_LBUTTON, WM_MOUSEHWHEEL, at);
    ASSERT_GT(hpos(), 5);
    EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), -1) << "the pointer left the pressed title";
    clearCodes();
    mouse(WM_LBUTTONUP, at.x, at.y);
    EXPECT_TRUE(codes().empty()) << "no click on the title: " << describeCodes(codes());
}

TEST_F(MouseWheel, NothingMovesDuringAColumnResize)
{
    longList(TREE_STYLE | WS_VSCROLL, false, {{100, 0, 0, nullptr}, {-1, 0, 0, nullptr}});
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETCOLUMNRESIZING, 1);
    POINT at = {columnRight(record(), 0, -1), headerHeight(record()) / 2};
    mouse(WM_LBUTTONDOWN, at.x, at.y, MK_LBUTTON);
    ASSERT_NE(record()->resizeColumn, -1);
    clearCodes();
    EXPECT_EQ(wheel(-120, MK_LBUTTON), 0);
    EXPECT_EQ(top(), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(wheelsAtParent(), 0u);
    mouse(WM_LBUTTONUP, at.x, at.y);
}

// The parent may change or destroy the control at every row's
// notification.
TEST_F(MouseWheel, TheParentMayChangeTheControlBetweenRows)
{
    WheelLines lines(3);
    longList();
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_TOPINDEXCHANGE)
            SendMessageA(n.control, BRXM_RESETCONTENT, 0, 0);
    };
    wheel(-120);
    EXPECT_EQ(codes(), (Codes{BRXN_TOPINDEXCHANGE}));
    EXPECT_EQ(send(BRXM_GETCOUNT), 0);

    parent.onNotification = nullptr;
    longList();
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_TOPINDEXCHANGE)
            DestroyWindow(n.control);
    };
    wheel(-120);
    EXPECT_FALSE(IsWindow(tree));
    EXPECT_EQ(codes(), (Codes{BRXN_TOPINDEXCHANGE}));
    parent.onNotification = nullptr;
}

}  // namespace
