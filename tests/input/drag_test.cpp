// Dragging the selected items: the notifications, the drag information
// record, the cursors, refusal and every way of cancelling.
#include "input_test.h"

#include <stddef.h>

#include <functional>
#include <string>

#include "frame/library.h"
#include "items/item_array.h"
#include "paint/geometry.h"
#include "res/resource_ids.h"

#if defined(_WIN32) && !defined(_WIN64)
// The parent reads the record by address: its layout is part of the
// interface.
static_assert(offsetof(TreeDragInfo, dragPoint) == 0, "dragPoint");
// The POINT at the start takes 8 bytes, so the window handle sits at 8. Handles and LONGs are 4
// bytes each in a 32-bit build, which gives 12, 16, 20 and so on. A 64-bit handle would shift the
// later offsets, hence the condition around this block.
static_assert(offsetof(TreeDragInfo, dragTargetWindow) == 8, "dragTargetWindow");
static_assert(offsetof(TreeDragInfo, dragTargetItem) == 12, "dragTargetItem");
static_assert(offsetof(TreeDragInfo, dragMultiple) == 16, "dragMultiple");
static_assert(offsetof(TreeDragInfo, dragCtrl) == 20, "dragCtrl");
static_assert(offsetof(TreeDragInfo, dragShift) == 24, "dragShift");
static_assert(offsetof(TreeDragInfo, mouseButtonState) == 28, "mouseButtonState");
static_assert(offsetof(TreeDragInfo, dragReserved) == 32, "dragReserved");
static_assert(offsetof(TreeDragInfo, dragCursor) == 36, "dragCursor");
#endif

namespace {

using Codes = std::vector<int>;
using Items = std::vector<int>;

const DWORD DRAG_STYLE = TREE_STYLE | BRXTREESTYLE_DRAGDROP;
const DWORD MULTI_DRAG_STYLE = MULTI_STYLE | BRXTREESTYLE_DRAGDROP;

// Loads from the library's module, not from the test program. LoadCursorA hands out the same
// shared handle when an id is loaded again, so tests can compare the result with GetCursor()
// directly and must not destroy it.
HCURSOR libraryCursor(int id)
{
    return LoadCursorA(libraryInstance, MAKEINTRESOURCEA(id));
}

class Drag : public InputTest {
protected:
    // Handlers set by the tests capture locals of the test body by reference, and those are gone
    // by now. The handler is dropped before the base class tears down, so a notification sent from
    // there cannot reach them.
    void TearDown() override
    {
        parent.onNotification = nullptr;
        InputTest::TearDown();
    }

    // Eight items, item 2 selected (with more in multiple selection), the
    // focus on the control.
    void createList(DWORD style, std::initializer_list<int> selected = {2})
    {
        create(style);
        build({0, 0, 0, 0, 0, 0, 0, 0});
        // Single selection takes just the first entry: {2, 3} selects item 2 here, but items 2 and
        // 3 in a multiple selection control.
        if (style & BRXTREESTYLE_MULTIPLESEL)
            select(selected);
        else
            send(BRXM_SETCURSEL, *selected.begin());
        // The caret starts on the item that will be pressed, so a BRXN_CARETCHANGE seen later
        // comes from the drag moving it to another row.
        send(BRXM_SETCARETINDEX, *selected.begin());
        focus();
    }

    // The reference points into the control's own record and changes with later mouse messages.
    // Copy the record to keep the state of one moment, as the handlers that fill seen[] do.
    const TreeDragInfo &info() const { return *(const TreeDragInfo *)send(BRXM_GETDRAGINFO); }

    void move(int x, int y, WPARAM keys = MK_LBUTTON) const { mouse(WM_MOUSEMOVE, x, y, keys); }
    void moveToRow(int row, WPARAM keys = MK_LBUTTON) const { move(textX(0), rowY(row), keys); }

    // Mouse messages carry client coordinates, while dragPoint and WindowFromPoint use screen
    // coordinates.
    POINT screen(int x, int y) const
    {
        POINT point = {x, y};
        ClientToScreen(tree, &point);
        return point;
    }

    int caret() const { return (int)send(BRXM_GETCARETINDEX); }

    // Checks that an ended press left nothing behind: no capture, no armed drag, no auto-scroll
    // timer and no button state in the record. The text names the step in a failure message.
    void expectIdle(const std::string &after) const
    {
        EXPECT_FALSE(holdsCapture()) << after;
        EXPECT_EQ(record()->dragArmed, 0) << after;
        EXPECT_EQ(record()->scrollTimer, 0u) << after;
        EXPECT_EQ(record()->dragInfo.mouseButtonState, 0) << after;
    }
};

TEST_F(Drag, AMoveWithinThePressedRowDoesNotStartIt)
{
    createList(MULTI_DRAG_STYLE, {2, 4, 5});
    pressText(2);
    ASSERT_EQ(record()->dragArmed, 1);
    clearCodes();
    // 30 pixels sideways and almost half a row upwards still start nothing: leaving the row is the
    // trigger, not the distance travelled.
    move(textX(2) + 30, rowY(2) - record()->rowHeight / 2 + 1);
    move(textX(2), rowY(2) + 2);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(record()->dragging, 0);
    // The release settles the selection like a click.
    mouse(WM_LBUTTONUP, textX(2), rowY(2));
    // The press on an already selected item left 2, 4 and 5 selected, so that they could have been
    // dragged together. Without a drag, the release reduces the selection to the pressed item.
    EXPECT_EQ(selection(), (Items{2}));
    expectIdle("release");
}

TEST_F(Drag, StartsOnAnotherRowAndDropsAtTheRelease)
{
    createList(DRAG_STYLE);
    pressText(2);
    clearCodes();
    // Copies taken inside the notifications, [0] at the begin and [1] at the drop, because the
    // record moves on afterwards.
    TreeDragInfo seen[2] = {};
    HWND control = tree;
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_BEGINDRAG)
            seen[0] = *(const TreeDragInfo *)SendMessageA(control, BRXM_GETDRAGINFO, 0, 0);
        if (n.code == BRXN_DROP) {
            seen[1] = *(const TreeDragInfo *)SendMessageA(control, BRXM_GETDRAGINFO, 0, 0);
            EXPECT_EQ(GetCapture(), control) << "the capture is held during the drop";
        }
    };

    int x = textX(0) + 3, y = rowY(4);
    move(x, y, MK_LBUTTON | MK_SHIFT);
    // One move yields all three, in this order: the caret goes to the row under the pointer, the
    // drag is announced, then the same move is reported as the first drag move.
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_BEGINDRAG, BRXN_DRAGGING})) << describeCodes(codes());
    POINT point = screen(x, y);
    EXPECT_EQ(seen[0].dragPoint.x, point.x);
    EXPECT_EQ(seen[0].dragPoint.y, point.y);
    EXPECT_EQ(seen[0].dragTargetWindow, tree);
    EXPECT_EQ(seen[0].dragTargetItem, 4);
    EXPECT_EQ(seen[0].dragMultiple, 0);
    // The key fields hold the MK_ mask bit itself or 0, not 1 for pressed.
    EXPECT_EQ(seen[0].dragShift, MK_SHIFT);
    EXPECT_EQ(seen[0].dragCtrl, 0);
    EXPECT_EQ(seen[0].mouseButtonState, 1);
    EXPECT_EQ(seen[0].dragReserved, 0);
    EXPECT_EQ(seen[0].dragCursor, libraryCursor(IDC_DRAG_INSIDE));
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_DRAG_INSIDE));
    EXPECT_EQ(caret(), 4);

    clearCodes();
    // The keys are read anew at each move: Ctrl appears and the Shift of the previous move is
    // cleared. A second BRXN_BEGINDRAG must not come.
    moveToRow(5, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_DRAGGING})) << describeCodes(codes());
    EXPECT_EQ(info().dragTargetItem, 5);
    EXPECT_EQ(info().dragCtrl, MK_CONTROL);
    EXPECT_EQ(info().dragShift, 0);

    // The drop carries the last move's data, not the release position.
    clearCodes();
    mouse(WM_LBUTTONUP, textX(0), rowY(7));
    EXPECT_EQ(codes(), (Codes{BRXN_DROP})) << describeCodes(codes());
    EXPECT_EQ(seen[1].dragTargetItem, 5);
    // Dragging moves the caret but leaves the selection on the pressed item, since that is what is
    // being dragged.
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);
    expectIdle("drop");
}

// With no item below the last one, the pointer leaves the pressed row without reaching another
// item. The drag starts all the same and the target falls back to the last item. The caret is
// there already, so no BRXN_CARETCHANGE precedes the begin.
TEST_F(Drag, PastTheLastItemStartsOnThePressedItemItself)
{
    struct {
        const char *what;
        int items;
    } cases[] = {
        {"below the last item, among the rows", 4},
        {"below the fully visible rows", 40},
    };
    for (const auto &c : cases) {
        create(DRAG_STYLE);
        for (int i = 0; i < c.items; ++i)
            add(std::to_string(i));
        int last = c.items - 1;
        send(BRXM_SETCURSEL, last);
        send(BRXM_SETCARETINDEX, last);
        focus();
        pressText(last);
        ASSERT_EQ(record()->dragArmed, 1) << c.what;
        clearCodes();
        // The row on screen is the distance from the top item, counted in shown items. With 4
        // items and item 0 at the top, the last one is in row 3.
        int row = shownPosition(record(), last) - shownPosition(record(), record()->topIndex);
        RECT client;
        GetClientRect(tree, &client);
        // Goes one row down while that row is still fully visible, otherwise 2 pixels below the
        // client area. Both places lie within the zone that still belongs to the control.
        move(textX(last), row < record()->rowsFull - 1 ? rowY(row + 1) : client.bottom + 2);
        EXPECT_EQ(codes(), (Codes{BRXN_BEGINDRAG, BRXN_DRAGGING})) << c.what << " " << describeCodes(codes());
        EXPECT_EQ(info().dragTargetItem, last) << c.what;
        // Ends the drag and frees the capture before the next round creates its control.
        mouse(WM_LBUTTONUP, 0, 0);
    }
}

TEST_F(Drag, OutsideTheZoneTheTargetIsTheWindowUnderThePointer)
{
    createList(DRAG_STYLE);
    pressText(2);
    // Above the list area the upward auto-scroll runs.
    move(textX(0), -2);
    // The timer has to be running at this point, or the later check that leaving the zone stops it
    // would prove nothing.
    ASSERT_NE(record()->scrollTimer, 0u);
    ASSERT_EQ(record()->autoScrollDown, 0);
    clearCodes();

    RECT client;
    GetClientRect(tree, &client);
    int x = client.right + 20, y = rowY(3);
    POINT point = screen(x, y);
    // The target is looked up on the real screen, so the point must actually show the parent;
    // another window on top would change the expected result.
    ASSERT_EQ(WindowFromPoint(point), parent.hwnd());
    move(x, y);
    EXPECT_EQ(record()->scrollTimer, 0u);
    EXPECT_EQ(codes(), (Codes{BRXN_DRAGGING})) << describeCodes(codes());
    EXPECT_EQ(info().dragTargetWindow, parent.hwnd());
    EXPECT_EQ(info().dragTargetItem, -1);
    EXPECT_EQ(info().dragPoint.x, point.x);
    EXPECT_EQ(info().dragCursor, libraryCursor(IDC_DRAG_OUTSIDE));
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_DRAG_OUTSIDE));

    // Outside every window: the cursor is set, the move is not reported.
    clearCodes();
    ASSERT_EQ(WindowFromPoint(screen(-30000, -30000)), nullptr);
    // Clears the cursor left by the previous move, so the check below shows that this move set it
    // again.
    SetCursor(nullptr);
    move(-30000, -30000);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(info().dragTargetWindow, nullptr);
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_DRAG_OUTSIDE));
    // A release over no window still ends in BRXN_DROP, with a null target window in the record;
    // it is not turned into a cancel.
    mouse(WM_LBUTTONUP, x, y);
    EXPECT_EQ(codes(), (Codes{BRXN_DROP})) << describeCodes(codes());
}

TEST_F(Drag, LeavingTheZoneStartsTheDrag)
{
    createList(DRAG_STYLE);
    pressText(2);
    clearCodes();
    RECT client;
    GetClientRect(tree, &client);
    // The zone reaches one row height below the client area.
    move(textX(2), client.bottom + record()->rowHeight - 1);
    EXPECT_EQ(info().dragTargetWindow, tree);
    clearCodes();
    // Sideways the zone ends at the client edge, unlike below it. The drag has already begun with
    // the move before, so just BRXN_DRAGGING is expected.
    move(-3, rowY(2));
    EXPECT_EQ(codes(), (Codes{BRXN_DRAGGING})) << describeCodes(codes());
    EXPECT_EQ(info().dragTargetItem, -1);
    // Three pixels left of the client area may be the control's own border or another window, so
    // the expectation asks the system instead of naming one.
    EXPECT_EQ(info().dragTargetWindow, WindowFromPoint(screen(-3, rowY(2))));
    mouse(WM_LBUTTONUP, -3, rowY(2));

    // A first move straight out of the zone starts it as well.
    createList(DRAG_STYLE);
    pressText(2);
    clearCodes();
    // client.right is the first x outside, and y stays on the pressed row: leaving the zone is
    // enough, without reaching another row. No row is entered, so the caret stays put.
    move(client.right, rowY(2));
    EXPECT_EQ(codes(), (Codes{BRXN_BEGINDRAG, BRXN_DRAGGING})) << describeCodes(codes());
    send(WM_CANCELMODE);
}

TEST_F(Drag, AboveTheListTheCaretScrollsUpAndTheTargetStays)
{
    create(DRAG_STYLE);
    for (int i = 0; i < 30; ++i)
        add(std::to_string(i));
    send(BRXM_SETTOPINDEX, 10);
    send(BRXM_SETCURSEL, 12);
    send(BRXM_SETCARETINDEX, 12);
    focus();
    pressText(12);
    clearCodes();
    // Within one row height above the list area.
    move(textX(0), listArea(record()).top - 1);
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_BEGINDRAG, BRXN_DRAGGING})) << describeCodes(codes());
    // The topmost visible item becomes caret and target at the move itself: 10, as set by
    // BRXM_SETTOPINDEX above.
    EXPECT_EQ(info().dragTargetItem, 10);
    EXPECT_EQ(info().dragTargetWindow, tree);
    EXPECT_NE(record()->scrollTimer, 0u);
    // The rest of the way is done by the timer, so messages must be pumped. Its steps take the
    // caret from 10 to 0, while the target stays 10 because no new mouse move arrives.
    EXPECT_TRUE(pumpUntil([&] { return caret() == 0; }));
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 0);
    EXPECT_EQ(info().dragTargetItem, 10);
    EXPECT_EQ(send(BRXM_GETCURSEL), 12);
    send(WM_CANCELMODE);
}

TEST_F(Drag, TheRightButtonDragsAndItsReleaseDrops)
{
    createList(DRAG_STYLE);
    pressText(2, 0, WM_RBUTTONDOWN);
    ASSERT_EQ(record()->dragArmed, 1);
    clearCodes();
    moveToRow(5, MK_RBUTTON);
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_BEGINDRAG, BRXN_DRAGGING})) << describeCodes(codes());
    // The record tells the buttons apart: 1 for a left drag, 3 for a right one.
    EXPECT_EQ(info().mouseButtonState, 3);
    clearCodes();
    // The button that did not start the drag is ignored: no drop, and the capture stays until the
    // right button goes up.
    mouse(WM_LBUTTONUP, textX(0), rowY(5));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_TRUE(holdsCapture());
    mouse(WM_RBUTTONUP, textX(0), rowY(5));
    EXPECT_EQ(codes(), (Codes{BRXN_DROP})) << describeCodes(codes());
    expectIdle("drop");
}

TEST_F(Drag, TheParentsCursorIsShownAfterEveryMove)
{
    createList(DRAG_STYLE);
    HCURSOR own = LoadCursorA(nullptr, (LPCSTR)IDC_CROSS);
    HWND control = tree;
    parent.onNotification = [&](const Notification &n) {
        // The write goes straight into the control's record. It takes effect because the control
        // shows dragCursor after the notification returns; shown earlier, the library's cursor
        // would remain.
        if (n.code == BRXN_DRAGGING)
            ((TreeDragInfo *)SendMessageA(control, BRXM_GETDRAGINFO, 0, 0))->dragCursor = own;
    };
    pressText(2);
    for (int row : {4, 5, 3}) {
        moveToRow(row);
        EXPECT_EQ(GetCursor(), own) << "row " << row;
    }
    RECT client;
    GetClientRect(tree, &client);
    move(client.right + 5, rowY(1));
    EXPECT_EQ(GetCursor(), own) << "outside";
    send(WM_CANCELMODE);
}

TEST_F(Drag, SeveralSelectedItemsMakeAMultipleDrag)
{
    struct {
        std::initializer_list<int> selected;
        LONG multiple;
    } cases[] = {
        {{2, 3, 6}, 1},
        {{2}, 0},
    };
    // The flag follows the number of selected items, not the style: both rounds use a multiple
    // selection control, and the one with a single item reports 0.
    for (const auto &c : cases) {
        createList(MULTI_DRAG_STYLE, c.selected);
        // A value neither case expects, so a missing BRXN_BEGINDRAG fails in both rounds.
        LONG atBegin = -1;
        HWND control = tree;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_BEGINDRAG)
                atBegin = ((const TreeDragInfo *)SendMessageA(control, BRXM_GETDRAGINFO, 0, 0))->dragMultiple;
        };
        pressText(2);
        moveToRow(5);
        EXPECT_EQ(atBegin, c.multiple);
        EXPECT_EQ(info().dragMultiple, c.multiple);
        send(WM_CANCELMODE);
        // The handler refers to atBegin, which ends with this round, while the next createList may
        // already send notifications.
        parent.onNotification = nullptr;
    }
}

TEST_F(Drag, TheParentRefusesByClearingTheSelection)
{
    struct {
        const char *what;
        DWORD style;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        {"single selection", DRAG_STYLE, BRXM_SETCURSEL, (WPARAM)-1, 0},
        {"multiple selection", MULTI_DRAG_STYLE, BRXM_SELITEMRANGE, 0, MAKELPARAM(0, 7)},
    };
    // Both messages leave nothing selected: index -1 in the first case, and in the second a range
    // message that deselects items 0 to 7, the whole list.
    for (const auto &c : cases) {
        createList(c.style, {2, 3});
        HWND control = tree;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_BEGINDRAG)
                SendMessageA(control, c.message, c.wParam, c.lParam);
        };
        pressText(2);
        clearCodes();
        moveToRow(5);
        // The selection is looked at again once BRXN_BEGINDRAG returns. Finding it empty, the
        // control sends BRXN_DRAGCANCEL in place of the first BRXN_DRAGGING.
        EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_BEGINDRAG, BRXN_DRAGCANCEL}))
            << c.what << " " << describeCodes(codes());
        expectIdle(c.what);
        clearCodes();
        // The button is still down as far as the control is told, yet further moves must not arm
        // or start another drag, and the release must not drop.
        moveToRow(6);
        mouse(WM_LBUTTONUP, textX(0), rowY(6));
        EXPECT_TRUE(codes().empty()) << c.what << " " << describeCodes(codes());
        parent.onNotification = nullptr;
    }
}

TEST_F(Drag, EveryWayOfCancellingAStartedDrag)
{
    struct {
        const char *how;
        std::function<void()> cancel;
        Codes expected;
    } cases[] = {
        {"Escape", [this] { key(VK_ESCAPE); }, {BRXN_DRAGCANCEL}},
        {"WM_CANCELMODE", [this] { send(WM_CANCELMODE); }, {BRXN_DRAGCANCEL}},
        {"focus loss", [this] { SetFocus(parent.hwnd()); }, {BRXN_DRAGCANCEL, BRXN_KILLFOCUS}},
    };
    for (const auto &c : cases) {
        createList(DRAG_STYLE);
        pressText(2);
        move(textX(0), -2);   // the auto-scroll timer runs
        // Enters a row and goes back above the list, so the cancel meets a drag that is under way
        // with its timer running; expectIdle then shows that the timer was stopped too.
        moveToRow(4);
        move(textX(0), -2);
        ASSERT_NE(record()->scrollTimer, 0u) << c.how;
        clearCodes();
        c.cancel();
        // On a focus loss the parent hears of the cancelled drag before it hears BRXN_KILLFOCUS.
        EXPECT_EQ(codes(), c.expected) << c.how << " " << describeCodes(codes());
        expectIdle(c.how);
        clearCodes();
        // The user lets go of the button after the cancel; this late release must neither drop nor
        // change the selection.
        mouse(WM_LBUTTONUP, textX(0), rowY(4));
        EXPECT_TRUE(codes().empty()) << c.how << " " << describeCodes(codes());
        EXPECT_EQ(send(BRXM_GETCURSEL), 2) << c.how;
    }
}

TEST_F(Drag, AParentThatTakesTheFocusDuringADragCancelsIt)
{
    createList(DRAG_STYLE);
    HWND other = parent.hwnd();
    parent.onNotification = [other](const Notification &n) {
        if (n.code == BRXN_BEGINDRAG)
            SetFocus(other);
    };
    pressText(2);
    clearCodes();
    moveToRow(5);
    // The focus loss cancels the drag while BRXN_BEGINDRAG is still being handled. On return the
    // control has to notice that the drag is over: no BRXN_DRAGGING follows, and the cancel is
    // sent once.
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_BEGINDRAG, BRXN_DRAGCANCEL, BRXN_KILLFOCUS}))
        << describeCodes(codes());
    expectIdle("focus taken");
}

// A parent that asks the user on the drop (a message box takes the focus)
// or moves the mouse meanwhile: the drop is not cancelled inside itself
// and does not become a new drag.
TEST_F(Drag, AParentThatTakesTheFocusDuringTheDropDoesNotCancelIt)
{
    createList(DRAG_STYLE);
    HWND other = parent.hwnd();
    HWND control = tree;
    int x = textX(0), y = rowY(6);
    parent.onNotification = [other, control, x, y](const Notification &n) {
        if (n.code != BRXN_DROP)
            return;
        // The nested move goes to row 6 with the button reported down, which would be an ordinary
        // drag move before the release. The target must remain 5, from the last move before the
        // drop.
        SendMessageA(control, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
        SetFocus(other);
    };
    pressText(2);
    moveToRow(5);
    clearCodes();
    mouse(WM_LBUTTONUP, textX(0), rowY(5));
    EXPECT_EQ(codes(), (Codes{BRXN_DROP, BRXN_KILLFOCUS})) << describeCodes(codes());
    EXPECT_EQ(info().dragTargetItem, 5) << "a move during the drop changes nothing";
    expectIdle("drop with the focus taken");
}

TEST_F(Drag, AParentThatEmptiesTheListDuringADragLeavesNoStaleTarget)
{
    createList(DRAG_STYLE);
    HWND control = tree;
    parent.onNotification = [control](const Notification &n) {
        // BRXN_CARETCHANGE is the first notification of the starting move, so the items vanish
        // while the control is still working on it. Item 5 as target and item 2 as pressed item
        // must both become -1.
        if (n.code == BRXN_CARETCHANGE)
            SendMessageA(control, BRXM_RESETCONTENT, 0, 0);
    };
    pressText(2);
    clearCodes();
    moveToRow(5);
    const TreeControl *tc = record();
    EXPECT_EQ(tc->itemCount, 0);
    EXPECT_EQ(tc->downItem, -1);
    EXPECT_EQ(info().dragTargetItem, -1);
    parent.onNotification = nullptr;
    // A fixed x is used because textX needs an item and the list is now empty. A move over the
    // empty list must keep the target at -1.
    move(2, rowY(3));
    EXPECT_EQ(info().dragTargetItem, -1);
    mouse(WM_LBUTTONUP, 2, rowY(3));
    expectIdle("release");
}

TEST_F(Drag, WithoutAParentTheDragNeverStarts)
{
    // Sized so that the client area is 200 by 200, whatever frame the style brings.
    RECT bounds = {0, 0, 200, 200};
    AdjustWindowRectEx(&bounds, WS_POPUP, FALSE, 0);
    // Stored in the fixture's tree, so that the inherited helpers work on this parentless window
    // as well.
    tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_POPUP | WS_VISIBLE | BRXTREESTYLE_DRAGDROP, 0, 0,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(GetParent(tree), nullptr);
    build({0, 0, 0, 0});
    send(BRXM_SETCURSEL, 1);
    focus();
    pressText(1);
    ASSERT_EQ(record()->dragArmed, 1);
    SetCursor(nullptr);
    moveToRow(3);
    // With nobody to notify, the drag is never marked as started, but the move still fills in the
    // target and sets the cursor.
    EXPECT_EQ(record()->dragging, 0);
    EXPECT_EQ(info().dragTargetItem, 3);
    EXPECT_EQ(GetCursor(), libraryCursor(IDC_DRAG_INSIDE));
    mouse(WM_LBUTTONUP, textX(0), rowY(3));
    EXPECT_FALSE(holdsCapture());
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
}

// The parent deletes items before the target while it hears of a drag
// move: the record's target still names the item under the pointer.
TEST_F(Drag, TheTargetFollowsItsItemWhenTheParentDeletesItemsBefore)
{
    createList(DRAG_STYLE);
    pressText(2);
    // Deletes the first item once per reported move; the single move below therefore removes one
    // item.
    parent.onNotification = [this](const Notification &n) {
        if (n.code == BRXN_DRAGGING)
            send(BRXM_DELETEITEM, 0);
    };
    moveToRow(7);
    parent.onNotification = nullptr;
    // Compared by text because the indexes shift: after the deletion the target is index 6 and the
    // pressed item index 1, still the items labelled 7 and 2.
    EXPECT_EQ(text(info().dragTargetItem), "7");
    EXPECT_EQ(text(record()->downItem), "2");
    mouse(WM_LBUTTONUP, textX(0), rowY(6));
}

}  // namespace
