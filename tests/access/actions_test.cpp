// accSelect and accDoDefaultAction: they work through the control's own
// caret and selection operations, and the parent hears what keyboard
// selection and a double click send.
#include "access/access_fixture.h"

#include "support/control_helpers.h"
#include "support/tree_snapshot.h"

namespace {

class ActionsTest : public AccessTest {
protected:
    HRESULT select(LONG flags, LONG id) { return object()->accSelect(flags, childVariant(id)); }

    // What the control shows and the parent heard, after one action.
    struct Outcome {
        std::vector<int> codes, selected;
        int caret, top;
        bool operator==(const Outcome &o) const
        {
            return codes == o.codes && selected == o.selected && caret == o.caret && top == o.top;
        }
    };

    Outcome outcome()
    {
        Outcome o = {codes(), selectedItems(tree), (int)send(BRXM_GETCARETINDEX), (int)send(BRXM_GETTOPINDEX)};
        clearCodes();
        return o;
    }

    // Ten items, the first selected and the caret, with the focus.
    void startList(DWORD mode)
    {
        create(TREE_STYLE | mode, 200, 80);
        build({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        SetFocus(tree);
        restart(mode);
    }

    void restart(DWORD mode)
    {
        if (mode)
            send(BRXM_SETSEL, 0, -1), send(BRXM_SETSEL, 1, 0);
        else
            send(BRXM_SETCURSEL, 0);
        send(BRXM_SETTOPINDEX, 0);
        send(BRXM_SETCARETINDEX, 0);
        clearCodes();
    }
};

// Taking the focus and the selection moves the caret and the selection
// exactly as the arrow keys do, in both modes, scrolling included.
TEST_F(ActionsTest, TakingTheSelectionDoesWhatTheKeysDo)
{
    struct Case {
        WPARAM key;
        LONG id;
        bool scrolls;
    };
    const Case cases[] = {{VK_DOWN, 2, false}, {VK_END, 10, true}};
    for (DWORD mode : {DWORD(0), DWORD(BRXTREESTYLE_MULTIPLESEL)}) {
        startList(mode);
        for (const Case &c : cases) {
            send(WM_KEYDOWN, c.key, 1);
            Outcome byKey = outcome();
            restart(mode);
            EXPECT_EQ(select(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, c.id), S_OK);
            Outcome byClient = outcome();
            EXPECT_TRUE(byClient == byKey) << "mode " << mode << ", key " << c.key << ": codes "
                                           << describeCodes(byClient.codes) << " against " << describeCodes(byKey.codes);
            EXPECT_EQ(byClient.caret, c.id - 1);
            EXPECT_EQ(byClient.top > 0, c.scrolls);
            EXPECT_EQ(byClient.codes.back(), BRXN_SELCHANGE);
            EXPECT_EQ(byClient.selected, std::vector<int>{(int)c.id - 1});
            restart(mode);
        }
    }
}

TEST_F(ActionsTest, SingleSelectionTakesTheFocusAloneOrWithTheSelection)
{
    create();
    add("folder");
    add("inside", 1);
    add("next");
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));

    send(BRXM_SETCURSEL, 0);
    clearCodes();
    EXPECT_EQ(select(SELFLAG_TAKEFOCUS, 3), S_OK);
    EXPECT_EQ(GetFocus(), tree);
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_SETFOCUS, BRXN_CARETCHANGE}));
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 2);
    EXPECT_EQ(send(BRXM_GETCURSEL), 0) << "the focus alone leaves the selection";
    clearCodes();

    // A hidden item is made shown, as a BRXM_SETCURSEL would.
    EXPECT_EQ(select(SELFLAG_TAKESELECTION, 2), S_OK);
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_SELCANCEL, BRXN_CARETCHANGE, BRXN_SELCHANGE}));
    EXPECT_EQ(send(BRXM_ISITEMSHOWN, 1), 1);
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 1) << "the single selection follows the caret";
}

// Multiple selection: each flag as documented, from the anchor that
// taking the focus sets.
TEST_F(ActionsTest, MultipleSelectionFlags)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 0, 0, 0, 0, 0});
    SetFocus(tree);
    clearCodes();
    struct Step {
        LONG flags, id;
        std::vector<int> selected;
        int caret;
        std::vector<int> codes;
    };
    const std::vector<int> SEL = {BRXN_SELCHANGE}, CARET = {BRXN_CARETCHANGE},
                           BOTH = {BRXN_CARETCHANGE, BRXN_SELCHANGE};
    const Step steps[] = {
        {SELFLAG_TAKEFOCUS, 3, {}, 2, CARET},
        {SELFLAG_ADDSELECTION, 5, {4}, 2, SEL},
        {SELFLAG_EXTENDSELECTION | SELFLAG_ADDSELECTION, 6, {2, 3, 4, 5}, 2, SEL},
        {SELFLAG_REMOVESELECTION, 4, {2, 4, 5}, 2, SEL},
        // Alone, extending gives the range the anchor's state.
        {SELFLAG_EXTENDSELECTION, 1, {0, 1, 2, 4, 5}, 2, SEL},
        {SELFLAG_TAKEFOCUS | SELFLAG_EXTENDSELECTION | SELFLAG_REMOVESELECTION, 5, {0, 1, 5}, 4, BOTH},
        {SELFLAG_TAKESELECTION, 2, {1}, 4, SEL},
        {SELFLAG_TAKEFOCUS | SELFLAG_ADDSELECTION, 6, {1, 5}, 5, BOTH},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(select(s.flags, s.id), S_OK) << "flags " << s.flags;
        EXPECT_EQ(selectedItems(tree), s.selected) << "flags " << s.flags << " on " << s.id;
        EXPECT_EQ(send(BRXM_GETCARETINDEX), s.caret) << "flags " << s.flags << " on " << s.id;
        EXPECT_EQ(codes(), s.codes) << "flags " << s.flags << " on " << s.id;
        clearCodes();
    }
}

// Flags that do not combine, or that the selection mode cannot honour,
// fail with E_INVALIDARG and change nothing; no flags do nothing.
TEST_F(ActionsTest, FlagsThatCannotBeHonouredFail)
{
    struct Case {
        DWORD mode;
        LONG flags, id;
        HRESULT result;
    };
    const DWORD MULTI = BRXTREESTYLE_MULTIPLESEL;
    const Case cases[] = {
        {0, SELFLAG_ADDSELECTION, 2, E_INVALIDARG},
        {0, SELFLAG_REMOVESELECTION, 1, E_INVALIDARG},
        {0, SELFLAG_EXTENDSELECTION, 2, E_INVALIDARG},
        {0, SELFLAG_TAKEFOCUS | SELFLAG_ADDSELECTION, 2, E_INVALIDARG},
        {MULTI, SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION, 2, E_INVALIDARG},
        {MULTI, SELFLAG_TAKESELECTION | SELFLAG_EXTENDSELECTION, 2, E_INVALIDARG},
        {MULTI, SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION, 2, E_INVALIDARG},
        {MULTI, 0x20, 2, E_INVALIDARG},
        {MULTI, SELFLAG_TAKESELECTION, CHILDID_SELF, E_INVALIDARG},
        {0, SELFLAG_TAKESELECTION, CHILDID_SELF, E_INVALIDARG},
        {0, SELFLAG_NONE, 2, S_OK},
        {MULTI, SELFLAG_NONE, CHILDID_SELF, S_OK},
    };
    for (const Case &c : cases) {
        create(TREE_STYLE | c.mode);
        build({0, 0, 0});
        if (c.mode)
            send(BRXM_SETSEL, 1, 0);
        else
            send(BRXM_SETCURSEL, 0);
        object();
        std::string before = treeSnapshot(record());
        HWND focus = GetFocus();
        clearCodes();
        EXPECT_EQ(select(c.flags, c.id), c.result) << "mode " << c.mode << " flags " << c.flags;
        EXPECT_EQ(treeSnapshot(record()), before) << "mode " << c.mode << " flags " << c.flags;
        EXPECT_TRUE(codes().empty()) << describeCodes(codes());
        EXPECT_EQ(GetFocus(), focus);
    }
}

// Taking the focus on the control itself gives the control the keyboard
// focus; a disabled control refuses every action.
TEST_F(ActionsTest, FocusOnTheControlAndNothingWhileDisabled)
{
    create();
    build({0, 0});
    SetFocus(parent.hwnd());
    clearCodes();
    EXPECT_EQ(select(SELFLAG_TAKEFOCUS, CHILDID_SELF), S_OK);
    EXPECT_EQ(GetFocus(), tree);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_SETFOCUS});

    SetFocus(parent.hwnd());
    EnableWindow(tree, FALSE);
    object();
    std::string before = treeSnapshot(record());
    clearCodes();
    EXPECT_EQ(select(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, 2), E_FAIL);
    EXPECT_EQ(object()->accDoDefaultAction(childVariant(2)), E_FAIL);
    EXPECT_EQ(treeSnapshot(record()), before);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_NE(GetFocus(), tree);
}

// The default action, a double click: the item becomes the caret and the
// parent hears a left double click on its text, so an application that
// opens folders on a double click opens this one.
TEST_F(ActionsTest, DefaultActionIsADoubleClickOnTheText)
{
    create();
    add("first");
    add("folder");
    add("inside", 1);
    send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));
    clearCodes();
    HWND control = tree;
    parent.onNotification = [control](const Notification &n) {
        if (n.code != BRXN_LDBLCLKTEXT)
            return;
        int item = (int)SendMessageA(control, BRXM_GETCARETINDEX, 0, 0);
        SendMessageA(control, BRXM_EXPAND, (WPARAM)item, BRXEXPAND_PARAM(!SendMessageA(control, BRXM_ISEXPANDED, item, 0), 0));
    };
    BSTR action = nullptr;
    EXPECT_EQ(object()->get_accDefaultAction(childVariant(2), &action), S_OK);
    EXPECT_EQ(takeString(action), "Double Click");
    EXPECT_EQ(object()->get_accDefaultAction(childVariant(CHILDID_SELF), &action), S_FALSE);
    EXPECT_EQ(action, nullptr);

    EXPECT_EQ(object()->accDoDefaultAction(childVariant(2)), S_OK);
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_CARETCHANGE, BRXN_LDBLCLKTEXT}));
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 1);
    EXPECT_EQ(send(BRXM_ISEXPANDED, 1), 1);
    EXPECT_EQ(object()->accDoDefaultAction(childVariant(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
    parent.onNotification = nullptr;

    // Without the notify style the parent hears no double click either.
    SetWindowLongA(tree, GWL_STYLE, GetWindowLongA(tree, GWL_STYLE) & ~BRXTREESTYLE_NOTIFY);
    clearCodes();
    EXPECT_EQ(object()->accDoDefaultAction(childVariant(1)), S_OK);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

}  // namespace
