// The Toggle pattern of the check boxes (BRXTREE_EX_CHECKBOXES), called on
// the provider objects: its state is the item's check state, Toggle is the
// user's toggle with its notifications, and a parent that refuses it or
// changes the items inside them is answered as for the other patterns.
// Its property-changed events come through the control's test switch.
#include "automation/automation_fixture.h"

#include "support/tree_snapshot.h"

namespace {

class ToggleTest : public AutomationTest {
protected:
    void TearDown() override
    {
        parent.onItemNotification = nullptr;
        AutomationTest::TearDown();
    }

    // 0 over 1 and 2, 3 a leaf, with the boxes shown.
    void makeTree(DWORD style = TREE_STYLE)
    {
        create(style);
        build({0, 1, 1, 0});
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
        clearCodes();
    }

    ComRef<IToggleProvider> toggleOf(int index)
    {
        return patternOf<IToggleProvider>(item(index).get(), UIA_TogglePatternId);
    }

    ToggleState stateOf(IToggleProvider *pattern, HRESULT wanted = S_OK)
    {
        ToggleState state = (ToggleState)-1;
        EXPECT_EQ(pattern->get_ToggleState(&state), wanted);
        return state;
    }

    int check(int index) const { return (int)send(BRXM_GETCHECK, (WPARAM)index); }

    std::vector<std::string> toggles() const { return parent.checkToggles(); }
};

using Toggles = std::vector<std::string>;
using Events = std::vector<std::string>;

const int CHANGING = (int)BRXN_CHECKCHANGING;
const int CHANGED = (int)BRXN_CHECKCHANGED;

// Only items offer it, and only while the boxes are shown; a pattern
// object kept after they were turned off acts no more.
TEST_F(ToggleTest, ThePatternExistsWhileTheBoxesAreShown)
{
    create();
    useColumns();
    build({0, 1});
    send(BRXM_SETCHECK, 0, BRXCHECK_CHECKED);
    EXPECT_FALSE(toggleOf(0)) << "no boxes, no pattern";
    EXPECT_FALSE(toggleOf(1));

    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    ComRef<IToggleProvider> kept = toggleOf(0);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(toggleOf(1));
    EXPECT_FALSE(patternOf<IToggleProvider>(element(cellNode(0, 1)).get(), UIA_TogglePatternId));
    EXPECT_FALSE(patternOf<IToggleProvider>(root().get(), UIA_TogglePatternId));

    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, 0);
    clearCodes();
    EXPECT_FALSE(toggleOf(0));
    stateOf(kept.get(), UIA_INVALID_OPERATION);
    EXPECT_EQ(kept->Toggle(), UIA_INVALID_OPERATION);
    EXPECT_EQ(check(0), BRXCHECK_CHECKED);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(kept->get_ToggleState(nullptr), E_INVALIDARG);
}

// Unchecked is Off, checked On, mixed Indeterminate; Toggle goes as the
// user's toggle goes (a mixed item becomes checked), with its two
// notifications, and moves neither the caret nor the selection.
TEST_F(ToggleTest, ToggleIsTheUsersToggle)
{
    const struct {
        int from;
        ToggleState before;
        int to;
        ToggleState after;
    } cases[] = {{BRXCHECK_UNCHECKED, ToggleState_Off, BRXCHECK_CHECKED, ToggleState_On},
                 {BRXCHECK_CHECKED, ToggleState_On, BRXCHECK_UNCHECKED, ToggleState_Off},
                 {BRXCHECK_MIXED, ToggleState_Indeterminate, BRXCHECK_CHECKED, ToggleState_On}};
    for (const auto &c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        makeTree();
        send(BRXM_SETCARETINDEX, 3);
        send(BRXM_SETCURSEL, 3);
        send(BRXM_SETCHECK, 1, c.from);
        send(BRXM_SETITEMDATA, 1, 77);
        ComRef<IToggleProvider> pattern = toggleOf(1);
        ASSERT_TRUE(pattern);
        EXPECT_EQ(stateOf(pattern.get()), c.before);
        std::vector<ToggleState> seen;
        parent.onItemNotification = [&](const ItemNotification &, BRXNMITEM *) -> LRESULT {
            seen.push_back(stateOf(pattern.get()));
            return 0;
        };
        clearCodes();
        EXPECT_EQ(pattern->Toggle(), S_OK);
        parent.onItemNotification = nullptr;

        std::string move = std::to_string(c.from) + ">" + std::to_string(c.to);
        EXPECT_EQ(toggles(), (Toggles{"CHANGING 1 " + move, "CHANGED 1 " + move}));
        EXPECT_EQ(seen, (std::vector<ToggleState>{c.before, c.after})) << "the state the parent reads while told";
        for (const ItemNotification &n : parent.itemNotifications())
            EXPECT_EQ(n.itemData, 77);
        EXPECT_EQ(codes(), (std::vector<int>{CHANGING, CHANGED})) << describeCodes(codes());
        EXPECT_EQ(check(1), c.to);
        EXPECT_EQ(stateOf(pattern.get()), c.after);
        EXPECT_EQ(send(BRXM_GETCARETINDEX), 3);
        EXPECT_EQ(send(BRXM_GETCURSEL), 3);
        EXPECT_EQ(check(0) + check(2) + check(3), 0) << "only the item toggles";
    }
}

TEST_F(ToggleTest, TheParentMayRefuseAndADisabledControlRefuses)
{
    makeTree();
    AutomationEvents events;
    send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
    ComRef<IToggleProvider> pattern = toggleOf(2);
    ASSERT_TRUE(pattern);
    parent.itemAnswer = 1;
    EXPECT_EQ(pattern->Toggle(), S_OK) << "the parent decides, as for the user's toggle";
    parent.itemAnswer = 0;
    EXPECT_EQ(toggles(), Toggles{"CHANGING 2 0>1"});
    EXPECT_EQ(stateOf(pattern.get()), ToggleState_Off);
    EXPECT_EQ(events.take(), Events()) << "nothing changed";

    EnableWindow(tree, FALSE);
    events.take();
    clearCodes();
    std::string before = treeSnapshot(record());
    EXPECT_EQ(pattern->Toggle(), UIA_ELEMENT_NOT_ENABLED);
    EXPECT_EQ(treeSnapshot(record()), before);
    EXPECT_EQ(check(2), BRXCHECK_UNCHECKED);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_EQ(stateOf(pattern.get()), ToggleState_Off) << "the state still reads";
}

// The parent deletes, sorts, empties or destroys inside the notifications:
// the toggle goes to its own item wherever it moved, and an element whose
// item is gone answers UIA_E_ELEMENTNOTAVAILABLE.
TEST_F(ToggleTest, TheParentChangesTheItemsInsideTheNotifications)
{
    struct Case {
        const char *name;
        UINT on;
        // What the parent does, on the control.
        void (*change)(HWND tree);
        HRESULT result;
        // The check states of the items left, in order.
        std::vector<int> checks;
    };
    const Case cases[] = {
        {"delete on CHANGING", BRXN_CHECKCHANGING, [](HWND t) { SendMessageA(t, BRXM_DELETEITEM, 3, 0); },
         UIA_ELEMENT_NOT_AVAILABLE, {0, 0, 0}},
        {"delete another on CHANGING", BRXN_CHECKCHANGING, [](HWND t) { SendMessageA(t, BRXM_DELETEITEM, 1, 0); },
         S_OK, {0, 0, 1}},
        // Sorting descending puts item 3 ("3") before item 0 ("0").
        {"sort on CHANGING", BRXN_CHECKCHANGING,
         [](HWND t) { SendMessageA(t, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)descendingOrder); },
         S_OK, {1, 0, 0, 0}},
        {"reset on CHANGED", BRXN_CHECKCHANGED, [](HWND t) { SendMessageA(t, BRXM_RESETCONTENT, 0, 0); },
         UIA_ELEMENT_NOT_AVAILABLE, {}},
        {"destroy on CHANGED", BRXN_CHECKCHANGED, [](HWND t) { DestroyWindow(t); }, UIA_ELEMENT_NOT_AVAILABLE, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeTree();
        ComRef<IToggleProvider> pattern = toggleOf(3);
        ASSERT_TRUE(pattern);
        HWND control = tree;
        bool done = false;
        parent.onItemNotification = [&](const ItemNotification &n, BRXNMITEM *) -> LRESULT {
            if (n.code == c.on && !done) {
                done = true;
                c.change(control);
            }
            return 0;
        };
        EXPECT_EQ(pattern->Toggle(), c.result);
        parent.onItemNotification = nullptr;
        EXPECT_TRUE(done);
        if (!IsWindow(tree)) {
            tree = nullptr;
            EXPECT_EQ(pattern->Toggle(), UIA_ELEMENT_NOT_AVAILABLE);
            continue;
        }
        std::vector<int> checks;
        for (int i = 0; i < (int)send(BRXM_GETCOUNT); ++i)
            checks.push_back(check(i));
        EXPECT_EQ(checks, c.checks);
        if (c.result == S_OK) {
            EXPECT_EQ(stateOf(pattern.get()), ToggleState_On) << "the element follows its item";
        } else {
            stateOf(pattern.get(), UIA_ELEMENT_NOT_AVAILABLE);
            EXPECT_EQ(pattern->Toggle(), UIA_ELEMENT_NOT_AVAILABLE);
        }
    }
}

class ToggleEventsTest : public ToggleTest {
protected:
    // A control with the boxes whose provider a client has asked for.
    void start(DWORD style = TREE_STYLE)
    {
        makeTree(style);
        send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID);
        events.take();
    }

    AutomationEvents events;
};

// Every change a client can see: BRXM_SETCHECK, the pattern's Toggle, the
// user's keys; the old and the new state go with it.
TEST_F(ToggleEventsTest, EveryVisibleChangeOfTheStateIsRaised)
{
    start(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    send(BRXM_SETCHECK, 1, BRXCHECK_MIXED);
    EXPECT_EQ(events.take(), Events{"TOGGLE:1=2 from 0"});
    send(BRXM_SETCHECK, 1, BRXCHECK_MIXED);
    EXPECT_EQ(events.take(), Events()) << "no change";
    EXPECT_EQ(toggleOf(1)->Toggle(), S_OK);
    EXPECT_EQ(events.take(), Events{"TOGGLE:1=1 from 2"});

    // Space on the caret item takes the other selected items along.
    SetFocus(tree);
    send(BRXM_SETSEL, 1, 3);
    send(BRXM_SETSEL, 1, 0);
    send(BRXM_SETCARETINDEX, 3);
    events.take();
    send(WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(events.take(), (Events{"TOGGLE:3=1 from 0", "TOGGLE:0=1 from 0"}));

    // Without the boxes no client sees the state.
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, 0);
    events.take();
    send(BRXM_SETCHECK, 2, BRXCHECK_CHECKED);
    send(WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(events.take(), Events());
}

TEST_F(ToggleEventsTest, RedrawOffGathersTheChangesIntoOne)
{
    start();
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 4; ++i)
        send(BRXM_SETCHECK, (WPARAM)i, BRXCHECK_CHECKED);
    EXPECT_EQ(toggleOf(0)->Toggle(), S_OK);
    EXPECT_EQ(events.take(), Events()) << "not per item";
    send(WM_SETREDRAW, 1);
    EXPECT_EQ(events.take(), Events{"INVALIDATED:tree"});
    EXPECT_EQ(check(0), BRXCHECK_UNCHECKED);
}

}  // namespace
