// What a client reads about the control and each item: role, name,
// description, value and state, and the refusal of ids that name nothing.
#include "access/access_fixture.h"

#include "support/tree_snapshot.h"

namespace {

class PropertiesTest : public AccessTest {
protected:
    // A control of the given style whose list area shows three full rows
    // and part of a fourth.
    void createShort(DWORD style)
    {
        create(style);
        int row = (int)send(BRXM_GETITEMHEIGHT);
        SetWindowPos(tree, nullptr, 0, 0, 200, row * 3 + row / 2, SWP_NOMOVE | SWP_NOZORDER);
        clearCodes();
    }

    // root, a collapsed folder with a hidden child, a disabled item, a
    // leaf (in the partly visible row), and two items below the view.
    void buildStateTree()
    {
        add("root");
        add("folder", 1);
        add("inner", 2);
        add("off", 1);
        add("leaf", 1);
        add("last");
        add("end");
        send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));
        send(BRXM_ENABLEITEM, 3, 0);
    }
};

const LONG ITEM = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;

TEST_F(PropertiesTest, ControlRoleStateLocationAndCount)
{
    create(TREE_STYLE | WS_BORDER | WS_VSCROLL);
    build({0, 1, 0});
    EXPECT_EQ(roleOf(object(), CHILDID_SELF), ROLE_SYSTEM_OUTLINE);
    LONG count = 0;
    EXPECT_EQ(object()->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3);

    RECT window;
    GetWindowRect(tree, &window);
    HRESULT result;
    RECT location = locationOf(object(), CHILDID_SELF, &result);
    EXPECT_EQ(result, S_OK);
    EXPECT_TRUE(EqualRect(&location, &window));

    EXPECT_EQ(state(CHILDID_SELF), STATE_SYSTEM_FOCUSABLE);
    SetFocus(tree);
    EXPECT_EQ(state(CHILDID_SELF), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    SetWindowLongA(tree, GWL_STYLE, GetWindowLongA(tree, GWL_STYLE) | BRXTREESTYLE_MULTIPLESEL);
    EXPECT_EQ(state(CHILDID_SELF), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_MULTISELECTABLE);
    EnableWindow(tree, FALSE);
    ShowWindow(tree, SW_HIDE);
    EXPECT_EQ(state(CHILDID_SELF), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE |
                                       STATE_SYSTEM_MULTISELECTABLE);

    EXPECT_EQ(description(CHILDID_SELF), "<null>");
    EXPECT_EQ(value(CHILDID_SELF), "<null>");
}

// The control's name: its window text, or else the text of the static
// control just before it in the tab order, read as a dialog shows it.
TEST_F(PropertiesTest, ControlNameIsItsTextOrItsLabel)
{
    struct Case {
        const char *windowText;
        const char *labelClass;
        const char *labelText;
        DWORD labelStyle;
        const char *name;
    };
    const Case cases[] = {
        {"Folders", "STATIC", "&Label", SS_LEFT, "Folders"},
        {"", "STATIC", "&Folders:", SS_LEFT, "Folders:"},
        {"", "STATIC", "Save && close", SS_CENTER, "Save & close"},
        {"", "STATIC", "&Raw", SS_LEFT | SS_NOPREFIX, "&Raw"},
        {"", "STATIC", "frame", SS_BLACKFRAME, "<null>"},
        {"", "BUTTON", "&Not a label", BS_PUSHBUTTON, "<null>"},
        {"", nullptr, nullptr, 0, "<null>"},
    };
    for (const Case &c : cases) {
        HWND label = nullptr;
        if (c.labelClass)
            label = CreateWindowExA(0, c.labelClass, c.labelText, WS_CHILD | WS_VISIBLE | c.labelStyle, 0, 0, 50,
                                    20, parent.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
        create();
        SetWindowTextA(tree, c.windowText);
        EXPECT_EQ(name(CHILDID_SELF), c.name) << "label " << (c.labelText ? c.labelText : "none");
        DestroyWindow(tree);
        tree = nullptr;
        if (label)
            DestroyWindow(label);
    }
}

// Name: the text of column 0; description: the other columns as
// "Title: text" (the text alone under a column without a title), empty
// texts left out; value: the level.
TEST_F(PropertiesTest, ItemNameDescriptionAndValue)
{
    create();
    useColumns();
    add("Documents");
    add("Report", 1);
    add("Notes", 1);
    add("Caf\xe9", 2);
    send(BRXM_ADDITEM, 0, 0);
    setCell(1, 1, "12 KB");
    setCell(1, 2, "draft");
    setCell(2, 2, "old");
    setCell(3, 1, "1 KB");

    struct Expected {
        std::string name, description, value;
    };
    const Expected items[] = {
        {"Documents", "<null>", "0"},
        {"Report", "Size: 12 KB, draft", "1"},
        {"Notes", "old", "1"},
        {ansiAsUtf8("Caf\xe9"), "Size: 1 KB", "2"},
        {"<null>", "<null>", "0"},
    };
    for (LONG id = 1; id <= 5; ++id) {
        const Expected &e = items[id - 1];
        EXPECT_EQ(name(id), e.name) << "item " << id;
        EXPECT_EQ(description(id), e.description) << "item " << id;
        EXPECT_EQ(value(id), e.value) << "item " << id;
        EXPECT_EQ(roleOf(object(), id), ROLE_SYSTEM_OUTLINEITEM);
    }
}

// The sort mark: the control's description names the column and the
// direction, and in every item's description the sorted column's title
// carries the direction.
TEST_F(PropertiesTest, TheSortMarkIsInTheDescriptions)
{
    create();
    useColumns();
    add("Report");
    setCell(0, 1, "12 KB");
    setCell(0, 2, "draft");
    EXPECT_EQ(description(CHILDID_SELF), "<null>") << "no mark, no description";

    struct Case {
        int column;
        int direction;
        std::string control, item;
    };
    const Case cases[] = {
        {1, BRXSORTMARK_DESCENDING, "Sorted by Size, descending", "Size (sorted descending): 12 KB, draft"},
        {1, BRXSORTMARK_ASCENDING, "Sorted by Size, ascending", "Size (sorted ascending): 12 KB, draft"},
        {2, BRXSORTMARK_ASCENDING, "Sorted by column 3, ascending", "Size: 12 KB, draft"},
        {0, BRXSORTMARK_DESCENDING, "Sorted by column 1, descending", "Size: 12 KB, draft"},
        {-1, BRXSORTMARK_NONE, "<null>", "Size: 12 KB, draft"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(send(BRXM_SETSORTMARK, (WPARAM)c.column, c.direction), 1);
        EXPECT_EQ(description(CHILDID_SELF), c.control) << c.column << " " << c.direction;
        EXPECT_EQ(description(1), c.item) << c.column << " " << c.direction;
    }
    send(BRXM_SETTEXTCOLUMN, 0);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)"Name");
    send(BRXM_SETSORTMARK, 0, BRXSORTMARK_ASCENDING);
    EXPECT_EQ(description(CHILDID_SELF), "Sorted by Name, ascending");
}

TEST_F(PropertiesTest, ItemStatesInSingleSelection)
{
    createShort(TREE_STYLE);
    buildStateTree();
    send(BRXM_SETCURSEL, 3);
    send(BRXM_SETCARETINDEX, 3);
    const LONG states[] = {
        ITEM | STATE_SYSTEM_EXPANDED,
        ITEM | STATE_SYSTEM_COLLAPSED,
        ITEM | STATE_SYSTEM_INVISIBLE,
        ITEM | STATE_SYSTEM_SELECTED | STATE_SYSTEM_UNAVAILABLE,
        ITEM,
        ITEM | STATE_SYSTEM_OFFSCREEN,
        ITEM | STATE_SYSTEM_OFFSCREEN,
    };
    for (LONG id = 1; id <= 7; ++id)
        EXPECT_EQ(state(id), states[id - 1]) << "item " << id << " without the focus";

    SetFocus(tree);
    EXPECT_EQ(state(4), states[3] | STATE_SYSTEM_FOCUSED) << "the caret item while the control has the focus";
    EXPECT_EQ(state(5), states[4]);

    send(BRXM_SETTOPINDEX, 1);
    EXPECT_EQ(state(1), ITEM | STATE_SYSTEM_EXPANDED | STATE_SYSTEM_OFFSCREEN) << "scrolled above the view";
    EXPECT_EQ(state(6), ITEM) << "scrolled into the partly visible row";
}

TEST_F(PropertiesTest, ItemStatesInMultipleSelectionAndInADisabledControl)
{
    createShort(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    buildStateTree();
    send(BRXM_SETSEL, 1, 0);
    send(BRXM_SETSEL, 1, 2);
    EXPECT_EQ(state(1), ITEM | STATE_SYSTEM_EXPANDED | STATE_SYSTEM_SELECTED);
    EXPECT_EQ(state(3), ITEM | STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_SELECTED) << "hidden items may be selected";
    EXPECT_EQ(state(5), ITEM);

    // A disabled control paints every item greyed.
    EnableWindow(tree, FALSE);
    EXPECT_EQ(state(1), ITEM | STATE_SYSTEM_EXPANDED | STATE_SYSTEM_SELECTED | STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(state(5), ITEM | STATE_SYSTEM_UNAVAILABLE);
}

// Ids below 0, above the item count, or made stale by a deletion fail
// with E_INVALIDARG in every method that takes one, and change nothing.
TEST_F(PropertiesTest, ChildIdsThatNameNoItemFailAndChangeNothing)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 1, 0});
    IAccessible *acc = object();
    send(BRXM_DELETEITEM, 2);
    send(BRXM_SETSEL, 1, 1);
    std::string before = treeSnapshot(record());
    clearCodes();

    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = nullptr;
    for (VARIANT id : {childVariant(-1), childVariant(3), childVariant(4), childVariant(LONG_MIN), text}) {
        BSTR out = nullptr;
        VARIANT answer;
        VariantInit(&answer);
        IDispatch *child = nullptr;
        LONG x, y, w, h;
        LONG topic;
        EXPECT_EQ(acc->get_accName(id, &out), E_INVALIDARG);
        EXPECT_EQ(acc->get_accDescription(id, &out), E_INVALIDARG);
        EXPECT_EQ(acc->get_accValue(id, &out), E_INVALIDARG);
        EXPECT_EQ(acc->get_accHelp(id, &out), E_INVALIDARG);
        EXPECT_EQ(acc->get_accHelpTopic(&out, id, &topic), E_INVALIDARG);
        EXPECT_EQ(acc->get_accKeyboardShortcut(id, &out), E_INVALIDARG);
        EXPECT_EQ(acc->get_accDefaultAction(id, &out), E_INVALIDARG);
        EXPECT_EQ(acc->get_accRole(id, &answer), E_INVALIDARG);
        EXPECT_EQ(acc->get_accState(id, &answer), E_INVALIDARG);
        EXPECT_EQ(acc->get_accChild(id, &child), E_INVALIDARG);
        EXPECT_EQ(acc->accLocation(&x, &y, &w, &h, id), E_INVALIDARG);
        EXPECT_EQ(acc->accNavigate(NAVDIR_NEXT, id, &answer), E_INVALIDARG);
        EXPECT_EQ(acc->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, id), E_INVALIDARG);
        EXPECT_EQ(acc->accSelect(SELFLAG_ADDSELECTION, id), E_INVALIDARG);
        EXPECT_EQ(acc->accDoDefaultAction(id), E_INVALIDARG);
    }
    EXPECT_EQ(treeSnapshot(record()), before);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

}  // namespace
