// Pressing column titles drawn as buttons.
#include "header_test.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Codes = std::vector<int>;

// Plays presses, moves and releases on the column titles and checks which title shows pressed, who
// holds the mouse capture, what needs repainting and which click codes reach the parent. A press
// shows the title down and takes the capture, moving away brings back the title that was pressed
// before, and only a release over the title counts as a click. createTitles must run first, since
// it creates the control, gives it the focus and leaves nothing to repaint. expectIdle then
// confirms that a finished or broken-off press has left no mouse state behind.
class TitlePress : public HeaderTest {
protected:
    // Three titles drawn as buttons, none pressed.
    void createTitles(DWORD style = TREE_STYLE)
    {
        createWithColumns({60, 60, 60}, style);
        send(BRXM_SETHEADERBUTTONS, 1);
        focus();
        // Starts with an empty update region, so that a later repaint check sees only what the
        // mouse caused.
        ValidateRect(tree, nullptr);
    }

    bool titleRowInvalid() const
    {
        RECT dirty = updateRect(), row = titleRow();
        // The update rectangle must equal the title row exactly: repainting more, such as the item
        // rows, fails as well as repainting less.
        return EqualRect(&dirty, &row) != 0;
    }

    void expectIdle(const std::string &after) const
    {
        // The pressed column is left out on purpose: after a click it stays set, so each test
        // checks it for itself.
        EXPECT_FALSE(holdsCapture()) << after;
        EXPECT_EQ(record()->titleClickColumn, -1) << after;
        EXPECT_EQ(record()->dragInfo.mouseButtonState, 0) << after;
    }
};

// One mouse button: its messages, the MK_ flag that a move carries while it is held, and the code
// the parent gets for a click.
struct Button {
    const char *name;
    UINT down, up;
    WPARAM held;
    int code;
};

const Button BUTTONS[] = {
    {"left", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, BRXN_LCLICKTITLE},
    {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, BRXN_MCLICKTITLE},
    {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, BRXN_RCLICKTITLE},
};

TEST_F(TitlePress, TitleFollowsThePointerAndStaysPressedAfterTheClick)
{
    for (const Button &b : BUTTONS) {
        // A click leaves its title pressed, and a pressed title without the sort mark ignores
        // further presses, so each button needs a new control.
        createTitles();
        mouse(b.down, titleX(1), titleY());
        EXPECT_EQ(pressedColumn(), 1) << b.name;
        EXPECT_TRUE(holdsCapture()) << b.name;
        EXPECT_TRUE(titleRowInvalid()) << b.name;
        // Validated after each visible change; otherwise the old update region would satisfy the
        // next check.
        ValidateRect(tree, nullptr);

        // Out of the title (over its neighbour, then over the rows) it
        // pops up; back over it, it goes down again.
        mouse(WM_MOUSEMOVE, titleX(2), titleY(), b.held);
        EXPECT_EQ(pressedColumn(), -1) << b.name;
        EXPECT_TRUE(titleRowInvalid()) << b.name;
        ValidateRect(tree, nullptr);
        mouse(WM_MOUSEMOVE, titleX(1), rowY(1), b.held);
        EXPECT_EQ(pressedColumn(), -1) << b.name;
        // The title is already up, so moving on from the neighbour to the rows must not repaint it
        // a second time.
        EXPECT_TRUE(nothingToRepaint()) << b.name;
        // The last pixel before the column's right edge still belongs to the title.
        mouse(WM_MOUSEMOVE, edgeX(1) - 1, titleY(), b.held);
        EXPECT_EQ(pressedColumn(), 1) << b.name;
        EXPECT_TRUE(titleRowInvalid()) << b.name;
        EXPECT_TRUE(codes().empty()) << b.name << " " << describeCodes(codes());

        mouse(b.up, titleX(1), titleY());
        // The code comes with the release, once; the check before it shows that pressing and
        // moving sent nothing.
        EXPECT_EQ(codes(), (Codes{b.code})) << b.name << " " << describeCodes(codes());
        EXPECT_EQ(pressedColumn(), 1) << b.name;
        expectIdle(b.name);
    }
}

TEST_F(TitlePress, ReleaseAwayFromTheTitleRestoresThePreviousOne)
{
    createTitles();
    send(BRXM_SETPRESSEDCOLUMN, 0);
    mouse(WM_LBUTTONDOWN, titleX(1), titleY());
    EXPECT_EQ(pressedColumn(), 1);
    mouse(WM_MOUSEMOVE, titleX(1), rowY(2), MK_LBUTTON);
    // The earlier title comes back during the move, not only at the release. The release then has
    // nothing to change and is not a click.
    EXPECT_EQ(pressedColumn(), 0);
    mouse(WM_LBUTTONUP, titleX(1), rowY(2));
    EXPECT_EQ(pressedColumn(), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    expectIdle("release");
}

TEST_F(TitlePress, PressesThatChangeNothing)
{
    struct {
        const char *what;
        int buttons;
        int pressed;
        int column;   // pressed; -1 right of the last column
    } cases[] = {
        {"the title already pressed", 1, 1, 1},
        {"titles not drawn as buttons", 0, -1, 1},
        {"right of the last column", 1, -1, -1},
    };
    for (const auto &c : cases) {
        createTitles();
        // The button setting and the pressed column are set before the region is validated, so
        // repaints they cause are not taken for an effect of the press.
        send(BRXM_SETHEADERBUTTONS, c.buttons);
        send(BRXM_SETPRESSEDCOLUMN, c.pressed);
        ValidateRect(tree, nullptr);
        int x = c.column >= 0 ? titleX(c.column) : edgeX(2) + 20;
        // The point right of the last column must still lie inside the window, or the case would
        // not test the empty part of the title row.
        ASSERT_LT(x, clientWidth(record())) << c.what;
        mouse(WM_LBUTTONDOWN, x, titleY());
        // Without the capture no press has begun, which is why the release that follows sends no
        // code either.
        EXPECT_FALSE(holdsCapture()) << c.what;
        EXPECT_EQ(pressedColumn(), c.pressed) << c.what;
        EXPECT_TRUE(nothingToRepaint()) << c.what;
        mouse(WM_LBUTTONUP, x, titleY());
        EXPECT_TRUE(codes().empty()) << c.what << " " << describeCodes(codes());
        EXPECT_EQ(pressedColumn(), c.pressed) << c.what;
    }
}

// An application that sorts by the pressed title and shows the order
// with the sort mark hears of a press on that title, to sort the other
// way; the title stays pressed throughout. A pressed title without the
// mark (another column carries it) stays as it was.
TEST_F(TitlePress, ThePressedTitleWithTheSortMarkTakesAPressAgain)
{
    createTitles();
    send(BRXM_SETPRESSEDCOLUMN, 1);
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    mouse(WM_LBUTTONDOWN, titleX(1), titleY());
    EXPECT_TRUE(holdsCapture());
    EXPECT_EQ(pressedColumn(), 1);
    mouse(WM_MOUSEMOVE, titleX(1), titleY() + 100, MK_LBUTTON);
    // Leaving the title restores the one pressed before, which here is the same title 1, so
    // nothing changes to the eye.
    EXPECT_EQ(pressedColumn(), 1) << "away from the title it still shows pressed";
    mouse(WM_MOUSEMOVE, titleX(1), titleY(), MK_LBUTTON);
    mouse(WM_LBUTTONUP, titleX(1), titleY());
    EXPECT_EQ(codes(), Codes{BRXN_LCLICKTITLE});
    EXPECT_EQ(pressedColumn(), 1);
    expectIdle("after the click");

    clearCodes();
    // Title 1 is still pressed from the click above; only the mark moves to column 2. The same
    // press is now ignored, which shows that the mark makes the difference.
    send(BRXM_SETSORTMARK, 2, BRXSORTMARK_ASCENDING);
    mouse(WM_LBUTTONDOWN, titleX(1), titleY());
    mouse(WM_LBUTTONUP, titleX(1), titleY());
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    expectIdle("a pressed title without the mark");
}

TEST_F(TitlePress, DoubleClickSendsOneClickUnlessTheParentPopsTheTitle)
{
    createTitles();
    mouse(WM_LBUTTONDOWN, titleX(2), titleY());
    mouse(WM_LBUTTONUP, titleX(2), titleY());
    // Windows sends WM_LBUTTONDBLCLK in place of the second button-down message. The first click
    // left title 2 pressed and it has no sort mark, so this press is ignored.
    mouse(WM_LBUTTONDBLCLK, titleX(2), titleY());
    mouse(WM_LBUTTONUP, titleX(2), titleY());
    EXPECT_EQ(codes(), (Codes{BRXN_LCLICKTITLE})) << describeCodes(codes());

    // A parent that raises the title again at each click sees both.
    createTitles();
    HWND control = tree;
    // The parent raises the title from inside the notification, by a message back to the control.
    // The double-click message then finds it up and starts a second full press.
    parent.onNotification = [control](const Notification &n) {
        if (n.code == BRXN_LCLICKTITLE)
            SendMessageA(control, BRXM_SETPRESSEDCOLUMN, (WPARAM)-1, 0);
    };
    mouse(WM_LBUTTONDOWN, titleX(2), titleY());
    mouse(WM_LBUTTONUP, titleX(2), titleY());
    mouse(WM_LBUTTONDBLCLK, titleX(2), titleY());
    mouse(WM_LBUTTONUP, titleX(2), titleY());
    EXPECT_EQ(codes(), (Codes{BRXN_LCLICKTITLE, BRXN_LCLICKTITLE})) << describeCodes(codes());
    // The parent's change during the last notification must survive: the control may not set the
    // title pressed again once the call returns.
    EXPECT_EQ(pressedColumn(), -1);
    parent.onNotification = nullptr;
}

TEST_F(TitlePress, WithoutTheNotifyStyleNothingIsSent)
{
    // Leaves out the control's own style bits. The title must still go down and stay pressed; only
    // the messages to the parent are missing.
    createTitles(WS_CHILD | WS_VISIBLE);
    mouse(WM_LBUTTONDOWN, titleX(0), titleY());
    mouse(WM_LBUTTONUP, titleX(0), titleY());
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(pressedColumn(), 0);
}

TEST_F(TitlePress, AnEndedPressRestoresThePreviousTitle)
{
    struct {
        const char *how;
        // Each entry breaks off a press in its own way, without a button release. The focus case
        // works because createTitles has given the control the focus.
        std::function<void()> end;
    } cases[] = {
        {"WM_CANCELMODE", [this] { send(WM_CANCELMODE); }},
        {"focus loss", [this] { SetFocus(parent.hwnd()); }},
    };
    for (const auto &c : cases) {
        createTitles();
        send(BRXM_SETPRESSEDCOLUMN, 2);
        mouse(WM_LBUTTONDOWN, titleX(0), titleY());
        ASSERT_EQ(pressedColumn(), 0) << c.how;
        c.end();
        EXPECT_EQ(pressedColumn(), 2) << c.how;
        expectIdle(c.how);
        // The user's button still comes up after the press was broken off. This late release must
        // neither count as a click nor change the restored title.
        mouse(WM_LBUTTONUP, titleX(0), titleY());
        EXPECT_EQ(pressedColumn(), 2) << c.how;
        Codes sent = codes();
        // Counts only the click code, so other notifications sent along the way do not matter
        // here.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), BRXN_LCLICKTITLE), 0) << c.how;
    }
}

// The columns are replaced by fewer while a title is pressed: the title
// that was pressed before is gone, and a release away from the pressed
// title leaves none pressed.
TEST_F(TitlePress, ReleaseAfterFewerColumnsRestoresNoTitleThatIsGone)
{
    createTitles();
    send(BRXM_SETPRESSEDCOLUMN, 2);
    mouse(WM_LBUTTONDOWN, titleX(0), titleY());
    ASSERT_EQ(pressedColumn(), 0);
    // Two columns leave the indexes 0 and 1, so the remembered title 2 no longer exists, while
    // title 0 under the button does.
    TreeColumn two[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)two), 1);
    mouse(WM_MOUSEMOVE, titleX(0), rowY(2), MK_LBUTTON);
    // Moving away would normally bring back title 2; with that column gone, the result must be -1,
    // no title pressed.
    EXPECT_EQ(pressedColumn(), -1);
    mouse(WM_LBUTTONUP, titleX(0), rowY(2));
    EXPECT_EQ(pressedColumn(), -1);
    expectIdle("release");
}

}  // namespace
