// The events a client hook hears, whoever makes the change (a message or
// the user) and whether or not a client has asked for the object.
#include "access/access_fixture.h"

#include "support/control_helpers.h"

namespace {

typedef std::vector<std::string> Events;

class EventsTest : public AccessTest {};

// The caret item gets the focus event when the caret moves while the
// control has the focus, and when the control gains it; none without it.
TEST_F(EventsTest, FocusFollowsTheCaretWhileTheControlHasTheFocus)
{
    create();
    build({0, 0, 0, 0});
    EventRecorder recorder(tree);
    send(BRXM_SETCARETINDEX, 2);
    EXPECT_EQ(recorder.take(), Events{}) << "without the focus";

    SetFocus(tree);
    EXPECT_EQ(recorder.take(), Events{"FOCUS:3"});
    send(BRXM_SETCARETINDEX, 1);
    EXPECT_EQ(recorder.take(), Events{"FOCUS:2"});
    send(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(recorder.take(), (Events{"FOCUS:3", "SELECTION:3"}));
    send(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(recorder.take(), (Events{"FOCUS:2", "SELECTION:2"}))
        << "a key clears the selection before it selects, which reads as one change";

    HWND child = addChildWindow(tree);
    SetFocus(parent.hwnd());
    recorder.take();
    SetFocus(tree);
    EXPECT_EQ(recorder.take(), Events{}) << "the focus passed on to the control's child window";
    DestroyWindow(child);
    EXPECT_EQ(record()->access.object, nullptr) << "events need no object";
}

// Collapsing moves the caret off the hidden items, deleting the caret item
// moves it to the one before: the focus event follows the state change.
TEST_F(EventsTest, CaretMovedByCollapsingOrDeletion)
{
    create();
    build({0, 1, 1, 0});
    SetFocus(tree);
    send(BRXM_SETCARETINDEX, 2);
    EventRecorder recorder(tree);
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    EXPECT_EQ(recorder.take(), (Events{"STATECHANGE:1", "FOCUS:1"}));
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(1, 0));
    EXPECT_EQ(recorder.take(), Events{"STATECHANGE:1"});
    send(BRXM_SETCARETINDEX, 3);
    recorder.take();
    send(BRXM_DELETEITEM, 3);
    EXPECT_EQ(recorder.take(), (Events{"REORDER:0", "FOCUS:3"}));
    send(BRXM_DELETEITEM, 0);
    EXPECT_EQ(recorder.take(), Events{"REORDER:0"}) << "the caret item stays";
}

TEST_F(EventsTest, SelectionEventsInBothModes)
{
    create();
    build({0, 0, 0});
    EventRecorder single(tree);
    send(BRXM_SETCURSEL, 1);
    send(BRXM_SETCURSEL, 2);
    send(BRXM_SETCURSEL, (WPARAM)-1);
    EXPECT_EQ(single.take(), (Events{"SELECTION:2", "SELECTION:3", "SELECTIONREMOVE:3"}));
    send(BRXM_SETCURSEL, 0);
    send(BRXM_SORTCHILDREN, (WPARAM)-1, 0);
    EXPECT_EQ(single.take(), (Events{"SELECTION:1", "REORDER:0"})) << "sorting clears the selection";

    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 0, 0, 0});
    EventRecorder multiple(tree);
    send(BRXM_SETSEL, 1, 1);
    send(BRXM_SETSEL, 1, 1);
    send(BRXM_SELITEMRANGE, 1, MAKELPARAM(1, 3));
    send(BRXM_SETSEL, 0, 2);
    EXPECT_EQ(multiple.take(), (Events{"SELECTIONADD:2", "SELECTIONADD:3", "SELECTIONADD:4", "SELECTIONREMOVE:3"}));
    send(BRXM_SETSEL, 0, -1);
    EXPECT_EQ(multiple.take(), Events{"SELECTIONWITHIN:0"}) << "all items at once";
    send(BRXM_SETSEL, 0, -1);
    EXPECT_EQ(multiple.take(), Events{}) << "nothing changed";

    // The user's selection goes through the same operations.
    SetFocus(tree);
    multiple.take();
    RECT row;
    send(BRXM_GETITEMRECT, 2, (LPARAM)&row);
    send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 40, row.top + 1));
    send(WM_LBUTTONUP, 0, MAKELPARAM(row.left + 40, row.top + 1));
    EXPECT_EQ(multiple.take(), (Events{"FOCUS:3", "SELECTIONADD:3"}));
}

TEST_F(EventsTest, StateNameAndStructureChanges)
{
    create();
    useColumns();
    build({0, 1, 0, 0});
    EventRecorder recorder(tree);
    struct Step {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        Events events;
    };
    const Step steps[] = {
        {BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0), {"STATECHANGE:1"}},
        {BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0), {}},
        {BRXM_ENABLEITEM, 2, 0, {"STATECHANGE:3"}},
        {BRXM_ENABLEITEM, 2, 0, {}},
        {BRXM_ENABLEITEM, 2, 1, {"STATECHANGE:3"}},
        {BRXM_SETTEXT, 3, (LPARAM)"renamed", {"NAMECHANGE:4"}},
        {BRXM_ADDITEM, 0, (LPARAM)"added", {"REORDER:0"}},
        // The item that will follow the new one is made shown first.
        {BRXM_INSERTITEM, 1, (LPARAM)"inserted", {"STATECHANGE:1", "REORDER:0"}},
        {BRXM_SETLEVEL, 4, 1, {"REORDER:0"}},
        {BRXM_SETLEVEL, 4, 1, {}},
        {BRXM_SORTCHILDREN, (WPARAM)-1, 0, {"REORDER:0"}},
        {BRXM_DELETEITEM, 1, 0, {"REORDER:0"}},
        {BRXM_RESETCONTENT, 0, 0, {"REORDER:0"}},
    };
    for (const Step &s : steps) {
        send(s.message, s.wParam, s.lParam);
        EXPECT_EQ(recorder.take(), s.events) << "message " << s.message << " " << s.wParam;
    }

    add("again");
    recorder.take();
    send(BRXM_SETTEXTCOLUMN, 1);
    send(BRXM_SETTEXT, 0, (LPARAM)"12 KB");
    EXPECT_EQ(recorder.take(), Events{"DESCRIPTIONCHANGE:1"}) << "a text of another column";
    EnableWindow(tree, FALSE);
    EXPECT_EQ(recorder.take(), Events{"STATECHANGE:0"}) << "the control disabled";

    // The sort mark changes the control's description; setting it again,
    // or a refused mark, changes nothing.
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    EXPECT_EQ(recorder.take(), Events{"DESCRIPTIONCHANGE:0"}) << "a sort mark";
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    send(BRXM_SETSORTMARK, 9, BRXSORTMARK_ASCENDING);
    EXPECT_EQ(recorder.take(), Events{}) << "the same mark, a mark refused";
    TreeColumn columns[3] = {{80, 0, 0, nullptr}, {60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns), 1);
    EXPECT_EQ(recorder.take(), Events{"DESCRIPTIONCHANGE:0"}) << "the mark cleared with the columns";
}

// While redraw is off, changes to the items are announced as one reorder
// once it is back on; the caret and the selection are announced at once.
TEST_F(EventsTest, ItemChangesWithRedrawOffAreOneReorder)
{
    create();
    build({0, 1, 0});
    SetFocus(tree);
    EventRecorder recorder(tree);
    send(WM_SETREDRAW, 0);
    add("more");
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_ENABLEITEM, 2, 0);
    send(BRXM_SETTEXT, 2, (LPARAM)"renamed");
    send(BRXM_SETLEVEL, 3, 1);
    send(BRXM_SETCURSEL, 3);
    send(BRXM_SETCARETINDEX, 3);
    EXPECT_EQ(recorder.take(), (Events{"SELECTION:4", "FOCUS:4"}));
    send(WM_SETREDRAW, 1);
    EXPECT_EQ(recorder.take(), Events{"REORDER:0"});
    send(WM_SETREDRAW, 0);
    send(WM_SETREDRAW, 1);
    EXPECT_EQ(recorder.take(), Events{}) << "nothing changed meanwhile";
}

// Queries and refused changes send nothing.
TEST_F(EventsTest, NothingForQueriesAndRefusals)
{
    create();
    build({0, 1});
    EventRecorder recorder(tree);
    send(BRXM_GETSEL, 0);
    send(BRXM_ISEXPANDED, 0);
    send(BRXM_SETTEXT, 7, (LPARAM)"nowhere");
    send(BRXM_DELETEITEM, 9);
    send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(1, 0));
    send(BRXM_SETCURSEL, 5);
    name(1);
    EXPECT_EQ(recorder.take(), Events{});
}

}  // namespace
