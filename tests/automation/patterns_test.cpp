// The control patterns, called on the provider objects as a client's
// core calls them: they act through the control's own operations, and the
// parent hears what the keyboard, the mouse and the accessibility server
// send.
#include "automation/automation_fixture.h"

#include "support/control_helpers.h"
#include "support/tree_snapshot.h"

#include <algorithm>

namespace {

// Calls the control pattern interfaces straight on the provider objects and checks what the
// control did. A test sets up a state with messages, clears the recorded codes, makes a call and
// then reads the codes, the state or a snapshot. Calls that must be refused are checked for
// leaving no trace, often by comparing snapshots. The parent's onNotification handler plays the
// application: it runs inside the pattern call and may sort, expand or move the caret there, so a
// provider must find its item again afterwards.
class PatternsTest : public AutomationTest {
protected:
    // Handlers may capture variables of the test body, which are gone by now, so the handler goes
    // before the fixture takes the control down.
    void TearDown() override
    {
        parent.onNotification = nullptr;
        AutomationTest::TearDown();
    }

    template <typename Pattern>
    ComRef<Pattern> itemPattern(int index, PATTERNID id)
    {
        ComRef<Pattern> pattern = patternOf<Pattern>(item(index).get(), id);
        EXPECT_TRUE(pattern) << "item " << index << ", pattern " << id;
        return pattern;
    }

    // Unlike itemPattern this records no failure for a missing pattern, because some tests expect
    // none.
    template <typename Pattern>
    ComRef<Pattern> rootPattern(PATTERNID id)
    {
        return patternOf<Pattern>(root().get(), id);
    }

    // Starts from a state that no test expects, so a call that leaves the value unwritten shows up
    // as a mismatch.
    ExpandCollapseState expandState(int index)
    {
        ExpandCollapseState state = ExpandCollapseState_PartiallyExpanded;
        EXPECT_EQ(itemPattern<IExpandCollapseProvider>(index, UIA_ExpandCollapsePatternId)->get_ExpandCollapseState(&state),
                  S_OK);
        return state;
    }

    HRESULT expand(int index, bool open)
    {
        ComRef<IExpandCollapseProvider> pattern = itemPattern<IExpandCollapseProvider>(index, UIA_ExpandCollapsePatternId);
        return open ? pattern->Expand() : pattern->Collapse();
    }

    // What one action left: the codes, the selection, the caret, the top.
    std::string outcome()
    {
        // Puts the results in one string so that two ways to the same action can be compared at
        // once. The codes are cleared at the end, so the next outcome starts from nothing.
        std::string o = describeCodes(codes()) + " selected";
        for (int i : selectedItems(tree))
            o += " " + std::to_string(i);
        o += ", caret " + std::to_string(send(BRXM_GETCARETINDEX)) + ", top " + std::to_string(send(BRXM_GETTOPINDEX));
        clearCodes();
        return o;
    }

    // The application opens and closes the caret item on a button click.
    void openOnButtonClicks()
    {
        HWND control = tree;
        parent.onNotification = [control](const Notification &n) {
            if (n.code != BRXN_LCLICKBUTTON)
                return;
            // The caret has already moved to the clicked item when this code arrives, so the caret
            // names the item to toggle.
            int item = (int)SendMessageA(control, BRXM_GETCARETINDEX, 0, 0);
            SendMessageA(control, BRXM_EXPAND, (WPARAM)item,
                         BRXEXPAND_PARAM(!SendMessageA(control, BRXM_ISEXPANDED, (WPARAM)item, 0), 0));
        };
    }
};

TEST_F(PatternsTest, ExpandAndCollapseAreTheButtonsClickAndTheParentDecides)
{
    create();
    build({0, 1, 1, 0, 1});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    // The caret starts on another item, so the first Expand on item 0 has to move it.
    send(BRXM_SETCARETINDEX, 4);
    clearCodes();
    EXPECT_EQ(expandState(0), ExpandCollapseState_Collapsed);
    EXPECT_EQ(expandState(3), ExpandCollapseState_Expanded);
    EXPECT_EQ(expandState(4), ExpandCollapseState_LeafNode);

    // The control never expands by itself.
    EXPECT_EQ(expand(0, true), S_OK);
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_CARETCHANGE, BRXN_LCLICKBUTTON}));
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    EXPECT_EQ(expandState(0), ExpandCollapseState_Collapsed);
    clearCodes();

    openOnButtonClicks();
    // The caret is on item 0 since the call before, so this time the click comes alone.
    EXPECT_EQ(expand(0, true), S_OK);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_LCLICKBUTTON});
    EXPECT_EQ(expandState(0), ExpandCollapseState_Expanded);
    clearCodes();
    // Asking for the state the item is already in succeeds without a word to the parent. A click
    // here would make the handler collapse the item.
    EXPECT_EQ(expand(0, true), S_OK);
    EXPECT_TRUE(codes().empty()) << "already expanded: " << describeCodes(codes());
    EXPECT_EQ(expand(3, false), S_OK);
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_CARETCHANGE, BRXN_LCLICKBUTTON}));
    EXPECT_EQ(expandState(3), ExpandCollapseState_Collapsed);
    clearCodes();

    std::string before = treeSnapshot(record());
    EXPECT_EQ(expand(4, true), UIA_INVALID_OPERATION) << "a leaf has nothing to expand";
    EXPECT_EQ(expand(4, false), UIA_INVALID_OPERATION);
    EnableWindow(tree, FALSE);
    // Item 3 is collapsed and has a child, so the disabled window is the one reason to refuse.
    EXPECT_EQ(expand(3, true), UIA_ELEMENT_NOT_ENABLED);
    EXPECT_EQ(treeSnapshot(record()), before);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

// A parent that opens the folder when the caret arrives hears no click:
// the state is read again after the caret's notification.
TEST_F(PatternsTest, NoClickWhenTheParentActedOnTheCaret)
{
    create();
    build({0, 1, 0});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_SETCARETINDEX, 2);
    HWND control = tree;
    parent.onNotification = [control](const Notification &n) {
        if (n.code == BRXN_CARETCHANGE)
            SendMessageA(control, BRXM_EXPAND, (WPARAM)SendMessageA(control, BRXM_GETCARETINDEX, 0, 0),
                         BRXEXPAND_PARAM(1, 0));
    };
    clearCodes();
    EXPECT_EQ(expand(0, true), S_OK);
    // The caret's notification has already opened the item, so a click after it could make a
    // toggling parent close it again.
    EXPECT_EQ(codes(), std::vector<int>{BRXN_CARETCHANGE});
    EXPECT_EQ(expandState(0), ExpandCollapseState_Expanded);
}

// The parent sorts inside the caret's notification: the item is found
// where it went. The sort keeps the caret on its row, now another item's,
// which hears no click; a parent that puts the caret back on the item
// hears the click for it.
TEST_F(PatternsTest, ExpandFindsItsItemAfterASortInTheCaretsNotification)
{
    for (bool caretFollows : {false, true}) {
        SCOPED_TRACE(caretFollows ? "the parent moves the caret to the item" : "the sort only");
        create();
        build({0, 1, 0, 1});
        // Items "0" and "2" are folders with one child each; both start collapsed so that opening
        // the wrong one would show.
        send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
        send(BRXM_EXPAND, 2, BRXEXPAND_PARAM(0, 0));
        send(BRXM_SETCARETINDEX, 2);
        HWND control = tree;
        bool sorted = false;
        parent.onNotification = [control, caretFollows, &sorted](const Notification &n) {
            if (n.code == BRXN_CARETCHANGE && !sorted) {
                // Set before the messages below, because moving the caret inside the handler can
                // send BRXN_CARETCHANGE again and must not sort twice.
                sorted = true;
                // "2" "3" "0" "1": item "0" is at 2.
                SendMessageA(control, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)descendingOrder);
                if (caretFollows)
                    SendMessageA(control, BRXM_SETCARETINDEX, 2, 0);
            } else if (n.code == BRXN_LCLICKBUTTON) {
                // Opens whatever item has the caret, so a click sent after the sort alone would
                // expand "2" and fail the last check.
                int caret = (int)SendMessageA(control, BRXM_GETCARETINDEX, 0, 0);
                SendMessageA(control, BRXM_EXPAND, (WPARAM)caret, BRXEXPAND_PARAM(1, 0));
            }
        };
        clearCodes();
        EXPECT_EQ(expand(0, true), S_OK);
        // The handler refers to this pass's sorted, so it must go before the pass ends.
        parent.onNotification = nullptr;
        EXPECT_TRUE(sorted);
        ASSERT_EQ(text(2), "0");
        std::vector<int> heard = codes();
        // Looks for the one code and does not compare the list, since the sort and the second
        // caret move may add codes of their own.
        bool clicked = std::find(heard.begin(), heard.end(), (int)BRXN_LCLICKBUTTON) != heard.end();
        EXPECT_EQ(clicked, caretFollows) << describeCodes(heard);
        EXPECT_EQ(send(BRXM_ISEXPANDED, 2), caretFollows ? 1 : 0) << "item \"0\"";
        EXPECT_EQ(send(BRXM_ISEXPANDED, 0), 0) << "item \"2\", now at the item's old index";
    }
}

// Select, AddToSelection and RemoveFromSelection are accSelect's
// TAKESELECTION, ADDSELECTION and REMOVESELECTION in multiple selection:
// the same codes and the same outcome.
TEST_F(PatternsTest, SelectionItemsActAsTheServersAccSelect)
{
    struct Case {
        DWORD mode;
        LONG flags;
        int index;
    };
    const DWORD MULTI = BRXTREESTYLE_MULTIPLESEL;
    // Index 7 is below what a control 60 pixels high shows, so the top index matters in the
    // comparison too. Item 1 is selected beforehand: REMOVESELECTION takes it away, ADDSELECTION
    // must leave it beside 5.
    const Case cases[] = {{0, SELFLAG_TAKESELECTION, 7}, {0, SELFLAG_TAKESELECTION, 2}, {MULTI, SELFLAG_TAKESELECTION, 7},
                          {MULTI, SELFLAG_ADDSELECTION, 5}, {MULTI, SELFLAG_REMOVESELECTION, 1}};
    for (const Case &c : cases) {
        std::string byServer, byPattern;
        for (bool server : {true, false}) {
            create(TREE_STYLE | c.mode, 200, 60);
            build({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            SetFocus(tree);
            c.mode ? (void)send(BRXM_SETSEL, 1, 1) : (void)send(BRXM_SETCURSEL, 1);
            clearCodes();
            ComRef<ISelectionItemProvider> pattern = itemPattern<ISelectionItemProvider>(c.index, UIA_SelectionItemPatternId);
            // Child ids count from 1, as 0 means the control itself, so item 7 is child 8.
            if (server)
                EXPECT_EQ(clientObjectOf(tree)->accSelect(c.flags, childVariant(c.index + 1)), S_OK);
            else if (c.flags == SELFLAG_TAKESELECTION)
                EXPECT_EQ(pattern->Select(), S_OK);
            else if (c.flags == SELFLAG_ADDSELECTION)
                EXPECT_EQ(pattern->AddToSelection(), S_OK);
            else
                EXPECT_EQ(pattern->RemoveFromSelection(), S_OK);
            (server ? byServer : byPattern) = outcome();
        }
        EXPECT_EQ(byPattern, byServer) << "mode " << c.mode << ", flags " << c.flags;
    }
}

// One item at most carries a single selection, and the user can never
// clear it: adding another and removing the selected one are refused.
TEST_F(PatternsTest, TheSingleSelectionKeepsOneItem)
{
    create();
    build({0, 0, 0});
    Element top = root();
    ComRef<ISelectionProvider> selection = rootPattern<ISelectionProvider>(UIA_SelectionPatternId);
    ASSERT_TRUE(selection);
    // -1 counts as true, so EXPECT_FALSE fails if the first call leaves the flag alone. The FALSE
    // which that call writes does the same service for EXPECT_TRUE after the second.
    BOOL flag = -1;
    EXPECT_EQ(selection->get_CanSelectMultiple(&flag), S_OK);
    EXPECT_FALSE(flag);
    EXPECT_EQ(selection->get_IsSelectionRequired(&flag), S_OK);
    EXPECT_TRUE(flag);

    // A selection is reported as required, yet none exists until something selects an item. Adding
    // to the empty selection is therefore allowed.
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(1, UIA_SelectionItemPatternId)->AddToSelection(), S_OK)
        << "nothing selected yet";
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
    std::string before = treeSnapshot(record());
    clearCodes();
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(2, UIA_SelectionItemPatternId)->AddToSelection(), UIA_INVALID_OPERATION);
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(1, UIA_SelectionItemPatternId)->RemoveFromSelection(),
              UIA_INVALID_OPERATION);
    // These two ask for what is already so: item 1 is selected and item 0 is not. They succeed and
    // send nothing, unlike the two refused calls above.
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(1, UIA_SelectionItemPatternId)->AddToSelection(), S_OK);
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(0, UIA_SelectionItemPatternId)->RemoveFromSelection(), S_OK);
    EXPECT_EQ(treeSnapshot(record()), before);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());

    BOOL selected = -1;
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(1, UIA_SelectionItemPatternId)->get_IsSelected(&selected), S_OK);
    EXPECT_TRUE(selected);
    ComRef<IRawElementProviderSimple> container;
    EXPECT_EQ(itemPattern<ISelectionItemProvider>(1, UIA_SelectionItemPatternId)->get_SelectionContainer(container.out()),
              S_OK);
    // Compares interface pointers, so the container has to be the very root object held in top and
    // not a second one for the same window.
    EXPECT_EQ(container.get(), simpleOf(top.get()).get());
}

TEST_F(PatternsTest, GetSelectionListsTheSelectedItemsInOrder)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 1, 0, 1, 0});
    // The items are selected as 3, 0, 4, so a list kept in the order of selection would fail the
    // check for 0, 3, 4.
    for (int i : {3, 0, 4})
        send(BRXM_SETSEL, 1, i);
    ComRef<ISelectionProvider> selection = rootPattern<ISelectionProvider>(UIA_SelectionPatternId);
    BOOL flag = -1;
    selection->get_CanSelectMultiple(&flag);
    EXPECT_TRUE(flag);
    selection->get_IsSelectionRequired(&flag);
    EXPECT_FALSE(flag);
    SAFEARRAY *array = nullptr;
    ASSERT_EQ(selection->GetSelection(&array), S_OK);
    std::vector<Element> selected = takeElements(array);
    ASSERT_EQ(selected.size(), 3u);
    int k = 0;
    for (int i : {0, 3, 4})
        EXPECT_EQ(elementRuntimeId(selected[(size_t)k++].get()), elementRuntimeId(item(i).get())) << i;
    // Index -1 addresses every item. An empty selection is a successful call with an empty array.
    send(BRXM_SETSEL, 0, -1);
    ASSERT_EQ(selection->GetSelection(&array), S_OK);
    EXPECT_TRUE(takeElements(array).empty());
}

TEST_F(PatternsTest, InvokeIsTheServersDefaultAction)
{
    std::string byServer, byPattern;
    for (bool server : {true, false}) {
        create();
        build({0, 0, 1});
        // Hides item 2, so both ways act on an item without a row. Both passes need this same
        // start, hence a new control each time.
        send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));
        clearCodes();
        if (server)
            EXPECT_EQ(clientObjectOf(tree)->accDoDefaultAction(childVariant(3)), S_OK);
        else
            EXPECT_EQ(itemPattern<IInvokeProvider>(2, UIA_InvokePatternId)->Invoke(), S_OK);
        (server ? byServer : byPattern) = outcome();
    }
    EXPECT_EQ(byPattern, byServer);
    // Two calls that did nothing would be equal as well, so the double click's code has to be
    // among the results.
    EXPECT_NE(byPattern.find(std::to_string(BRXN_LDBLCLKTEXT)), std::string::npos) << byPattern;
    EnableWindow(tree, FALSE);
    EXPECT_EQ(itemPattern<IInvokeProvider>(0, UIA_InvokePatternId)->Invoke(), UIA_ELEMENT_NOT_ENABLED);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

// ScrollIntoView scrolls as the caret does, and shows a hidden item first,
// as BRXM_SETCARETINDEX does.
TEST_F(PatternsTest, ScrollIntoViewBringsTheRowIntoView)
{
    create(TREE_STYLE | WS_VSCROLL, 200, 60);
    build({0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    send(BRXM_EXPAND, 7, BRXEXPAND_PARAM(0, 0));
    clearCodes();
    RECT row;
    // BRXM_GETITEMRECT gives 0 for a row in view and something else for one outside it, so this
    // makes sure there is scrolling to do.
    ASSERT_NE(send(BRXM_GETITEMRECT, 6, (LPARAM)&row), 0);
    EXPECT_EQ(itemPattern<IScrollItemProvider>(6, UIA_ScrollItemPatternId)->ScrollIntoView(), S_OK);
    EXPECT_EQ(send(BRXM_GETITEMRECT, 6, (LPARAM)&row), 0);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE});
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0) << "the caret stays";

    // Item 9 is under the collapsed item 7, so it needs a row before the view can scroll to it.
    EXPECT_EQ(itemPattern<IScrollItemProvider>(9, UIA_ScrollItemPatternId)->ScrollIntoView(), S_OK);
    EXPECT_EQ(send(BRXM_ISITEMSHOWN, 9), 1);
    EXPECT_EQ(send(BRXM_GETITEMRECT, 9, (LPARAM)&row), 0);
    clearCodes();
    EXPECT_EQ(itemPattern<IScrollItemProvider>(9, UIA_ScrollItemPatternId)->ScrollIntoView(), S_OK);
    EXPECT_TRUE(codes().empty()) << "already in view";
}

// The parent sorts while it ends its child window before the item is
// shown: the view scrolls to the item where the sort put it.
TEST_F(PatternsTest, ScrollIntoViewFindsItsItemAfterASortInTheNotification)
{
    create(TREE_STYLE | WS_VSCROLL, 200, 60);
    build({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    HWND child = addChildWindow(tree);
    ASSERT_TRUE(child);
    HWND control = tree;
    parent.onNotification = [control, child](const Notification &n) {
        // The check on the window keeps a later BRXN_ENDCHILD from sorting again once the child is
        // destroyed.
        if (n.code == BRXN_ENDCHILD && IsWindow(child)) {
            SendMessageA(control, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)descendingOrder);
            DestroyWindow(child);
        }
    };
    ComRef<IScrollItemProvider> pattern = itemPattern<IScrollItemProvider>(6, UIA_ScrollItemPatternId);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->ScrollIntoView(), S_OK);
    EXPECT_FALSE(IsWindow(child));
    // Ten items in descending order put item "6" at 9 - 6 = 3.
    ASSERT_EQ(text(3), "6") << "the sort moved the item";
    RECT row;
    EXPECT_EQ(send(BRXM_GETITEMRECT, 3, (LPARAM)&row), 0) << "in view, top " << send(BRXM_GETTOPINDEX);
}

// The view as the scroll bars give it, and scrolling as the scroll bar's
// requests scroll.
TEST_F(PatternsTest, ScrollFiguresAndRequestsFollowTheScrollBars)
{
    create(TREE_STYLE | WS_VSCROLL, 200, 100);
    for (int i = 0; i < 30; ++i)
        add("item " + std::to_string(i), i % 3 == 2 ? 1 : 0);
    // Level 1 goes to items 2, 5, 8 and so on, so collapsing item 1 hides item 2 alone and 29 of
    // 30 rows are left.
    send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));   // one row fewer
    ComRef<IScrollProvider> scroll = rootPattern<IScrollProvider>(UIA_ScrollPatternId);
    ASSERT_TRUE(scroll);
    RECT client;
    GetClientRect(tree, &client);
    int page = client.bottom / (int)send(BRXM_GETITEMHEIGHT);
    // last is the highest row that can be at the top: with a page of 5 rows it would be 24.
    int shown = 29, last = shown - page;

    struct Step {
        ScrollAmount amount;
        WPARAM code;
    };
    const Step steps[] = {{ScrollAmount_SmallIncrement, SB_LINEDOWN}, {ScrollAmount_LargeIncrement, SB_PAGEDOWN},
                          {ScrollAmount_SmallDecrement, SB_LINEUP}, {ScrollAmount_LargeDecrement, SB_PAGEUP}};
    for (const Step &s : steps) {
        // Both ways start from the same top index, with room to move up as well as down.
        send(BRXM_SETTOPINDEX, 6);
        clearCodes();
        send(WM_VSCROLL, s.code);
        std::string byBar = outcome();
        send(BRXM_SETTOPINDEX, 6);
        clearCodes();
        EXPECT_EQ(scroll->Scroll(ScrollAmount_NoAmount, s.amount), S_OK);
        EXPECT_EQ(outcome(), byBar) << "amount " << s.amount;
    }

    EXPECT_EQ(scroll->SetScrollPercent(UIA_SCROLL_NO_SCROLL, 50), S_OK);
    int top = (int)send(BRXM_GETTOPINDEX);
    // The top index counts items and the scroll position counts rows. Behind the hidden item they
    // differ by one: index 13 is row 12.
    int position = top - (top > 2 ? 1 : 0);   // item 2 is hidden
    // Half of the range is rounded up: a last row of 25 gives 13, and one of 24 gives 12.
    EXPECT_EQ(position, (last + 1) / 2);
    double percent = 0, view = 0;
    BOOL scrollable = FALSE;
    scroll->get_VerticalScrollPercent(&percent);
    scroll->get_VerticalViewSize(&view);
    scroll->get_VerticallyScrollable(&scrollable);
    // The percentage comes from the row reached, not from the one asked for: row 13 of 25 reads as
    // 52.
    EXPECT_DOUBLE_EQ(percent, 100.0 * position / last);
    EXPECT_DOUBLE_EQ(view, 100.0 * page / shown);
    EXPECT_TRUE(scrollable);
    EXPECT_EQ(scroll->SetScrollPercent(UIA_SCROLL_NO_SCROLL, 100), S_OK);
    scroll->get_VerticalScrollPercent(&percent);
    EXPECT_DOUBLE_EQ(percent, 100);

    // Across, in pixels.
    scroll->get_HorizontallyScrollable(&scrollable);
    scroll->get_HorizontalScrollPercent(&percent);
    scroll->get_HorizontalViewSize(&view);
    // Without a horizontal range the percentage is the special no scroll value and the view covers
    // everything.
    EXPECT_FALSE(scrollable);
    EXPECT_EQ(percent, UIA_SCROLL_NO_SCROLL);
    EXPECT_EQ(view, 100);
    std::string before = treeSnapshot(record());
    EXPECT_EQ(scroll->Scroll(ScrollAmount_SmallIncrement, ScrollAmount_NoAmount), UIA_INVALID_OPERATION);
    EXPECT_EQ(scroll->SetScrollPercent(10, UIA_SCROLL_NO_SCROLL), UIA_INVALID_OPERATION);
    EXPECT_EQ(treeSnapshot(record()), before);
    send(BRXM_SETHORIZONTALEXTENT, client.right * 4);
    EXPECT_EQ(scroll->SetScrollPercent(25, UIA_SCROLL_NO_SCROLL), S_OK);
    // An extent of four widths leaves three to scroll, and a quarter of that is rounded to the
    // nearest pixel: a width of 182 gives 136.5 and so 137.
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), (client.right * 3 + 2) / 4);
    scroll->get_HorizontalViewSize(&view);
    EXPECT_DOUBLE_EQ(view, 25);
}

TEST_F(PatternsTest, TablesOfferTheGridWithCellsAndHeaders)
{
    create();
    build({0, 1});
    EXPECT_FALSE(rootPattern<IGridProvider>(UIA_GridPatternId)) << "one column without a title row is no table";
    EXPECT_FALSE(rootPattern<ITableProvider>(UIA_TablePatternId));
    send(BRXM_SETSHOWHEADER, 1);
    EXPECT_TRUE(rootPattern<IGridProvider>(UIA_GridPatternId)) << "a title row makes one";

    create();
    useColumns();
    build({0, 1, 1, 0});
    setCell(2, 1, "12 KB");
    ComRef<IGridProvider> grid = rootPattern<IGridProvider>(UIA_GridPatternId);
    ComRef<ITableProvider> tableOf = rootPattern<ITableProvider>(UIA_TablePatternId);
    ASSERT_TRUE(grid && tableOf);
    int rows = 0, columns = 0;
    grid->get_RowCount(&rows);
    grid->get_ColumnCount(&columns);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(columns, 3);
    RowOrColumnMajor major = RowOrColumnMajor_Indeterminate;
    tableOf->get_RowOrColumnMajor(&major);
    EXPECT_EQ(major, RowOrColumnMajor_RowMajor);

    SAFEARRAY *array = nullptr;
    ASSERT_EQ(tableOf->GetColumnHeaders(&array), S_OK);
    std::vector<Element> headers = takeElements(array);
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(elementText(headers[1].get(), UIA_NamePropertyId), "Size");
    // A column without a title still has its header element, with an empty name.
    EXPECT_EQ(elementText(headers[2].get(), UIA_NamePropertyId), "");
    EXPECT_EQ(elementNumber(headers[0].get(), UIA_ControlTypePropertyId), UIA_HEADER_ITEM_CONTROL_TYPE);
    ASSERT_EQ(tableOf->GetRowHeaders(&array), S_OK);
    EXPECT_TRUE(takeElements(array).empty());

    ComRef<IRawElementProviderSimple> cell;
    ASSERT_EQ(grid->GetItem(2, 1, cell.out()), S_OK);
    EXPECT_EQ(elementText(cell.get(), UIA_NamePropertyId), "12 KB");
    ComRef<IGridItemProvider> gridItem = patternOf<IGridItemProvider>(cell.get(), UIA_GridItemPatternId);
    ASSERT_TRUE(gridItem);
    int row = -1, column = -1, span = 0;
    gridItem->get_Row(&row);
    gridItem->get_Column(&column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    gridItem->get_RowSpan(&span);
    EXPECT_EQ(span, 1);
    ComRef<IRawElementProviderSimple> containing;
    gridItem->get_ContainingGrid(containing.out());
    EXPECT_EQ(containing.get(), simpleOf(root().get()).get());
    ComRef<ITableItemProvider> tableItem = patternOf<ITableItemProvider>(cell.get(), UIA_TableItemPatternId);
    ASSERT_TRUE(tableItem);
    ASSERT_EQ(tableItem->GetColumnHeaderItems(&array), S_OK);
    std::vector<Element> own = takeElements(array);
    // A cell names the header of its own column alone, and the runtime id shows that it is the
    // same element as in the whole list.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(elementRuntimeId(own[0].get()), elementRuntimeId(headers[1].get()));

    // A hidden item's cells are in the tree but in no row of the grid.
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    // A cell fetched now no longer offers the pattern, while the one obtained before the collapse
    // still exists as an object and has to refuse instead of answering with the old row 2.
    EXPECT_FALSE(patternOf<IGridItemProvider>(element(cellNode(2, 1)).get(), UIA_GridItemPatternId));
    EXPECT_EQ(gridItem->get_Row(&row), UIA_INVALID_OPERATION);
}

TEST_F(PatternsTest, SetFocusGivesTheFocusAndTheCaret)
{
    create();
    build({0, 0, 0});
    SetFocus(parent.hwnd());
    clearCodes();
    EXPECT_EQ(item(2)->SetFocus(), S_OK);
    EXPECT_EQ(GetFocus(), tree);
    // The window gets the focus first and the caret moves after it.
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_SETFOCUS, BRXN_CARETCHANGE}));
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 2);
    ComRef<IRawElementProviderFragmentRoot> fragmentRoot = rootProviderOf(tree);
    Element focused;
    EXPECT_EQ(fragmentRoot->GetFocus(focused.out()), S_OK);
    EXPECT_EQ(elementRuntimeId(focused.get()), elementRuntimeId(item(2).get()));

    SetFocus(parent.hwnd());
    // No focus inside is a successful answer with a null element. The earlier result in focused
    // has to be replaced.
    EXPECT_EQ(fragmentRoot->GetFocus(focused.out()), S_OK);
    EXPECT_FALSE(focused) << "nothing in the control has the focus";
    EXPECT_EQ(root()->SetFocus(), S_OK);
    EXPECT_EQ(GetFocus(), tree);
}

}  // namespace
