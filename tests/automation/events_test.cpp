// The events the control raises for UI Automation clients, recorded
// through the control's test switch (Wine's core delivers none and says
// that no client listens).
#include "automation/automation_fixture.h"

namespace {

class EventsTest : public AutomationTest {
protected:
    // A control whose provider a client has asked for.
    void start(std::initializer_list<int> levels, DWORD style = TREE_STYLE)
    {
        create(style);
        build(levels);
        send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
        events.take();
    }

    std::vector<std::string> take() { return events.take(); }

    AutomationEvents events;
};

using Events = std::vector<std::string>;

TEST_F(EventsTest, NothingIsRaisedBeforeAClientAskedForTheProvider)
{
    create();
    build({0, 1});
    SetFocus(tree);
    send(BRXM_SETCURSEL, 1);
    send(BRXM_ADDITEM, 0, (LPARAM)"more");
    EXPECT_EQ(take(), Events()) << "no client knows the control's elements yet";
    send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
    send(BRXM_SETCURSEL, 0);
    EXPECT_EQ(take(), Events{"SELECTED:0"});
}

TEST_F(EventsTest, FocusAndSelectionFollowTheServersEvents)
{
    start({0, 0, 0, 0});
    SetFocus(tree);
    EXPECT_EQ(take(), Events{"FOCUS:0"});
    send(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(take(), (Events{"FOCUS:1", "SELECTED:1"}));
    send(BRXM_SETCURSEL, (WPARAM)-1);
    EXPECT_EQ(take(), Events{"REMOVED:1"}) << "a cleared single selection";

    start({0, 0, 0}, TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    send(BRXM_SETSEL, 1, 2);
    send(BRXM_SETSEL, 0, 2);
    EXPECT_EQ(take(), (Events{"ADDED:2", "REMOVED:2"}));
    send(BRXM_SETSEL, 1, -1);
    EXPECT_EQ(take(), Events{"SELECTION_INVALIDATED:tree"}) << "every item at once is one event";
}

TEST_F(EventsTest, PropertyChangesCarryTheNewValue)
{
    start({0, 1, 0});
    send(BRXM_SETTEXT, 2, (LPARAM)"renamed");
    EXPECT_EQ(take(), Events{"NAME:renamed=\"renamed\" from ?"});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    EXPECT_EQ(take(), Events{"EXPAND_STATE:0=0 from 1"});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(1, 0));
    EXPECT_EQ(take(), Events{"EXPAND_STATE:0=1 from 0"});
    send(BRXM_ENABLEITEM, 1, 0);
    EXPECT_EQ(take(), Events{"ENABLED:1=false from true"});
    EnableWindow(tree, FALSE);
    EXPECT_EQ(take(), Events{"ENABLED:tree=false from true"});
    send(BRXM_ENABLEITEM, 1, 1);
    EXPECT_EQ(take(), Events()) << "every item of a disabled control reads as disabled";
}

TEST_F(EventsTest, TheOtherColumnsChangeTheStatus)
{
    create();
    useColumns();
    build({0});
    send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
    take();
    setCell(0, 1, "4 KB");
    EXPECT_EQ(take(), Events{"STATUS:0=\"Size: 4 KB\" from ?"});
}

// The sort mark and new columns change the control's own status, which
// reads as the accessibility server's description of the control.
TEST_F(EventsTest, TheSortMarkChangesTheControlsStatus)
{
    for (bool withItems : {true, false}) {
        SCOPED_TRACE(withItems ? "with items" : "empty");
        create();
        useColumns();
        if (withItems)
            build({0, 1});
        send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
        take();
        ComRef<IAccessible> server = clientObjectOf(tree);
        ASSERT_TRUE(server);

        ASSERT_EQ(send(BRXM_SETSORTMARK, 1, BRXSORTMARK_DESCENDING), 1);
        std::string status = descriptionOf(server.get(), CHILDID_SELF);
        EXPECT_NE(status.find("descending"), std::string::npos) << status;
        EXPECT_EQ(take(), Events{"STATUS:tree=\"" + status + "\" from ?"});
        EXPECT_EQ(elementText(root().get(), UIA_ItemStatusPropertyId), status);

        if (withItems) {
            ASSERT_EQ(send(BRXM_SETSORTMARK, (WPARAM)-1, BRXSORTMARK_NONE), 1);
        } else {
            TreeColumn columns[2] = {{80, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
            ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
        }
        EXPECT_EQ(take(), Events{"STATUS:tree=\"\" from ?"}) << "the mark is gone";
        EXPECT_EQ(elementText(root().get(), UIA_ItemStatusPropertyId), "");
    }
}

// Whether items have cells follows the title row while one column is
// shown; with more columns the cells stay.
TEST_F(EventsTest, TheTitleRowOfOneColumnChangesTheItemsChildren)
{
    start({0, 1});
    send(BRXM_SETSHOWHEADER, 0);
    take();
    send(BRXM_SETSHOWHEADER, 1);
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"});
    send(BRXM_SETSHOWHEADER, 1);
    EXPECT_EQ(take(), Events()) << "no change";
    send(BRXM_SETSHOWHEADER, 0);
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"});

    create();
    useColumns();
    build({0, 1});
    send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
    take();
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETSHOWHEADER, 0);
    EXPECT_EQ(take(), Events()) << "the other columns keep the cells";
}

// Children added, removed, reordered and invalidated, each raised on the
// element whose children changed (an added child on itself).
TEST_F(EventsTest, StructureChanges)
{
    start({0, 1, 1, 0});
    send(BRXM_ADDITEM, 0, (LPARAM)"added");
    EXPECT_EQ(take(), Events{"CHILD_ADDED:added"});
    EXPECT_EQ(events.lastRuntimeId, elementRuntimeId(item(4).get()));

    std::vector<int> removed = elementRuntimeId(item(2).get());
    send(BRXM_DELETEITEM, 2);
    EXPECT_EQ(take(), Events{"CHILD_REMOVED:0"});
    EXPECT_EQ(events.lastRuntimeId, removed) << "the removed child's id";

    // An item inserted above deeper items becomes their parent.
    send(BRXM_INSERTITEM, 1, (LPARAM)"above");
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"});
    // An expanded item deleted alone leaves its children to another.
    send(BRXM_DELETEITEM, 1);
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"});

    // A level change: under the parent at the shallower level.
    send(BRXM_SETLEVEL, 1, 2);
    EXPECT_EQ(take(), Events{"INVALIDATED:0"});
    send(BRXM_SETLEVEL, 2, 2);
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"}) << "from the root to item 0";
    send(BRXM_SORTCHILDREN, 0, 0);
    EXPECT_EQ(take(), Events{"REORDERED:0"});
    send(BRXM_SORTCHILDREN, (WPARAM)-1, 0);
    EXPECT_EQ(take(), Events{"REORDERED:tree"});
    send(BRXM_RESETCONTENT);
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"});
}

// While redraw is off the changes of items and of the structure are one
// structure event when it comes back on; focus and selection are at once.
TEST_F(EventsTest, RedrawOffGathersTheChangesIntoOne)
{
    start({0, 1});
    SetFocus(tree);
    take();
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 5; ++i)
        send(BRXM_ADDITEM, 0, (LPARAM)"more");
    send(BRXM_SETLEVEL, 3, 1);
    send(BRXM_SETTEXT, 0, (LPARAM)"renamed");
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_DELETEITEM, 4);
    send(BRXM_SETCURSEL, 2);
    EXPECT_EQ(take(), Events{"SELECTED:more"});
    send(WM_SETREDRAW, 1);
    EXPECT_EQ(take(), Events{"INVALIDATED:tree"});
    send(WM_SETREDRAW, 0);
    send(WM_SETREDRAW, 1);
    EXPECT_EQ(take(), Events()) << "nothing changed meanwhile";
}

TEST_F(EventsTest, InvokeIsAnnouncedAfterTheParentActed)
{
    start({0, 1});
    ComRef<IInvokeProvider> invoke = patternOf<IInvokeProvider>(item(1).get(), UIA_InvokePatternId);
    ASSERT_TRUE(invoke);
    int heardBefore = 0;
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_LDBLCLKTEXT)
            heardBefore = (int)events.take().size();
    };
    EXPECT_EQ(invoke->Invoke(), S_OK);
    parent.onNotification = nullptr;
    EXPECT_EQ(heardBefore, 0);
    EXPECT_EQ(take(), Events{"INVOKED:1"});
}

// The parent sorts inside the double click's code: the event names the
// invoked item where it went.
TEST_F(EventsTest, InvokeNamesItsItemAfterASortInTheNotification)
{
    start({0, 0, 0});
    ComRef<IInvokeProvider> invoke = patternOf<IInvokeProvider>(item(0).get(), UIA_InvokePatternId);
    ASSERT_TRUE(invoke);
    HWND control = tree;
    parent.onNotification = [control](const Notification &n) {
        if (n.code == BRXN_LDBLCLKTEXT)
            SendMessageA(control, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)descendingOrder);
    };
    EXPECT_EQ(invoke->Invoke(), S_OK);
    parent.onNotification = nullptr;
    ASSERT_EQ(text(2), "0") << "the sort moved the item";
    Events heard = take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "INVOKED:0") << describe(heard);
}

}  // namespace
