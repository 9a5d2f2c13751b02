// brxtree.hpp as an application uses it: sorting with C++ callables, the
// optional results, the option methods, columns with titles and the
// notification decoder.
#include <stdlib.h>

#include <iterator>
#include <set>
#include <stdexcept>

#include "brxtree.hpp"
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

namespace {

// Runs the C++ wrapper against a live control: the fixture creates the window, wrapped() puts a
// wrapper around its handle, and the tests compare the wrapper's answers with the control's own
// state, read through raw messages or itemTexts. The sort tests also look for a window property
// that has to be gone once SortChildren is over, whether it returned or threw. Later tests cover
// optional results, option switches, columns and the decoding of WM_COMMAND parameters. The last
// test compares macros alone and needs no window.
const char *const SORT_PROPERTY = "BrixamTree32.SortCompare";

// Compares by the leading number, so "9" comes before "10" (9 - 10 = -1), where text order would
// put "10" first. Text without leading digits counts as 0, which makes "a" and "b" equal. The
// difference has to fit an int, as it does for the small numbers used here.
int numeric(const char *first, const char *second)
{
    return atoi(first) - atoi(second);
}

class WrapperTest : public TreeTest {
protected:
    void SetUp() override { create(); }

    // Makes a new wrapper from the fixture's current handle at each call, so a test that creates
    // the control again has to call this afterwards.
    brxtree::Tree wrapped() const { return brxtree::Tree(tree); }

    // Top-level items "10", "9", "100", each with the children first and
    // second.
    void buildNumberedFolders(const char *first = "b", const char *second = "a")
    {
        // The result is 10 b a 9 b a 100 b a: nine items, with the folders at indexes 0, 3 and 6.
        // Level 1 puts a child under the folder added just before it.
        for (const char *name : {"10", "9", "100"}) {
            add(name);
            add(first, 1);
            add(second, 1);
        }
    }
};

TEST_F(WrapperTest, SortsWithACallableAndLeavesNoPropertyBehind)
{
    buildNumberedFolders();
    brxtree::Tree t = wrapped();
    int calls = 0;
    // The lambda captures a local by reference, which a plain function pointer could not do. The
    // count shows that the control really asked it.
    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel, [&](const char *a, const char *b) {
        ++calls;
        return numeric(a, b);
    }));
    // How often a sort compares depends on its algorithm, so just "at least once" is checked.
    EXPECT_GT(calls, 0);
    // Each folder moves together with its children, and these keep their order b, a, because only
    // the top level was sorted.
    EXPECT_EQ(itemTexts(tree), "9 b a 10 b a 100 b a");
    EXPECT_EQ(GetPropA(tree, SORT_PROPERTY), nullptr);

    // A null comparison still means the control's own order.
    EXPECT_TRUE(t.SortChildren(0, nullptr));
    // Item 0 is "9" after the first sort, so its children alone change to a, b.
    EXPECT_EQ(itemTexts(tree), "9 a b 10 b a 100 b a");
}

// A parent that sorts the same control while it is asked to end its child
// window, that is inside the outer sort: each sort compares with its own
// callable.
TEST_F(WrapperTest, SortStartedInsideAnotherSortKeepsEachCallable)
{
    // Starting from a, b makes the one folder that is sorted in descending order stand out.
    buildNumberedFolders("a", "b");
    // The child window is what makes the outer sort notify the parent, and so gives the handler
    // below its moment to run.
    addChildWindow(tree);
    brxtree::Tree t = wrapped();
    bool nested = false;
    parent.onNotification = [&](const Notification &n) {
        // The flag is set before the inner sort starts, because that sort may send BRXN_ENDCHILD
        // too and would otherwise enter the handler again and again.
        if (n.code != BRXN_ENDCHILD || nested)
            return;
        nested = true;
        // Children of "10" (item 0) in descending order.
        EXPECT_TRUE(t.SortChildren(0, [](const char *a, const char *b) { return lstrcmpA(b, a); }));
    };
    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel, numeric));
    // The handler refers to locals of this test, so it is taken off before they go out of scope.
    parent.onNotification = nullptr;
    EXPECT_TRUE(nested);
    // The inner sort made the children of "10" b, a while that folder was still item 0; the outer
    // sort then moved it behind "9" with the new order intact.
    EXPECT_EQ(itemTexts(tree), "9 a b 10 b a 100 a b");
    EXPECT_EQ(GetPropA(tree, SORT_PROPERTY), nullptr);
}

// The callable runs in the middle of the control's sort. The expectations require the exception to
// reach the caller of SortChildren with the control still whole and the property removed.
TEST_F(WrapperTest, ExceptionOfTheCallableComesOutAfterTheSort)
{
    buildNumberedFolders();
    brxtree::Tree t = wrapped();
    int calls = 0;
    EXPECT_THROW(t.SortChildren(brxtree::TopLevel,
                                [&](const char *, const char *) -> int {
                                    ++calls;
                                    throw std::runtime_error("no order");
                                }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1) << "the callable is not asked again after it threw";
    // The folders stay in the order they were added, 10, 9, 100, each with its own children.
    EXPECT_EQ(itemTexts(tree), "10 b a 9 b a 100 b a");
    EXPECT_EQ(GetPropA(tree, SORT_PROPERTY), nullptr);
    EXPECT_EQ(t.GetCount(), 9);
}

TEST_F(WrapperTest, MinusOneAnswersBecomeNone)
{
    brxtree::Tree t = wrapped();
    EXPECT_EQ(t.GetCurSel(), std::nullopt);
    EXPECT_EQ(t.GetText(0), std::nullopt);
    EXPECT_EQ(t.GetTextLen(0), std::nullopt);
    EXPECT_EQ(t.GetLevel(0), std::nullopt);
    EXPECT_EQ(t.DeleteItem(0), std::nullopt);
    EXPECT_EQ(t.GetParent(0), std::nullopt);
    EXPECT_EQ(t.GetSel(0), std::nullopt);
    // The same two calls do give values in SelectedItemsOfAMultipleSelection, where the control
    // has the multiple-selection style.
    EXPECT_EQ(t.GetSelCount(), std::nullopt);
    EXPECT_EQ(t.GetSelItems(4), std::nullopt);
    EXPECT_EQ(t.GetPressedColumn(), std::nullopt);
    EXPECT_FALSE(t.GetItemRect(0).has_value());

    // Index 0 is a real answer and must stay apart from "none": it is returned here for the first
    // item and below as the parent of item 1.
    EXPECT_EQ(t.AddItem("parent"), 0);
    EXPECT_EQ(t.AddItem(std::string("child")), 1);
    // Level 1 makes item 1 a child of item 0, which gives the parent, child and sibling queries
    // something to find.
    EXPECT_TRUE(t.SetLevel(1, 1));
    EXPECT_EQ(t.GetParent(1), 0);
    EXPECT_EQ(t.GetParent(0), std::nullopt);
    EXPECT_EQ(t.GetChild(0, BRXCHILD_FIRST), 1);
    EXPECT_EQ(t.GetSibling(1, BRXSIBLING_NEXT), std::nullopt);
    EXPECT_EQ(t.GetChildCount(0), 1);
    EXPECT_EQ(t.GetText(1), "child");
    // A null text empties the item. GetText then holds an empty string, which differs from the
    // nullopt given for an item that does not exist.
    EXPECT_TRUE(t.SetText(1, nullptr));
    EXPECT_EQ(t.GetText(1), "");
    EXPECT_TRUE(t.SetCurSel(1));
    EXPECT_EQ(t.GetCurSel(), 1);
    EXPECT_EQ(t.GetSel(1), true);
    // The values have to be compared: an optional that holds false still tests as true.
    EXPECT_EQ(t.GetSel(0), false);

    std::optional<RECT> row = t.GetItemRect(1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->bottom - row->top, t.GetItemHeight());
    // One pixel inside the row's corner hits the row, while x = -5 lies left of the client area
    // and hits nothing.
    EXPECT_EQ(t.ItemFromPoint({row->left + 1, row->top + 1}), 1);
    EXPECT_EQ(t.ItemFromPoint({-5, row->top}), std::nullopt);

    // Before any press the last pressed column is column 0.
    int used = -1;
    // A column of -1 asks for the last pressed one. Because used is preset to -1, the 0 proves
    // that the call wrote the column it chose.
    std::optional<RECT> cell = t.GetCellRect(-1, -1, &used);
    EXPECT_EQ(used, 0);
    EXPECT_TRUE(cell.has_value());
    EXPECT_FALSE(t.GetCellRect(0, 5).has_value());
}

TEST_F(WrapperTest, SelectedItemsOfAMultipleSelection)
{
    // Creates the control again with another style after SetUp made a plain one, so the wrapper
    // must be made below this line.
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 0, 0, 0});
    brxtree::Tree t = wrapped();
    EXPECT_TRUE(t.SetSel(true, 0));
    // Both ends of the range belong to it: items 2 and 3 join item 0, three in all.
    EXPECT_TRUE(t.SelItemRange(true, 2, 3));
    EXPECT_EQ(t.GetSelCount(), 3);
    // The argument is the largest number of items to return: 8 leaves room for all three, 2 cuts
    // the list to 0 and 2, and 0 gives nullopt, not an empty vector.
    EXPECT_EQ(t.GetSelItems(8), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(t.GetSelItems(2), (std::vector<int>{0, 2}));
    EXPECT_EQ(t.GetSelItems(0), std::nullopt);
    // With multiple selection there is no single current item, so the getter has no value and the
    // setter is refused.
    EXPECT_EQ(t.GetCurSel(), std::nullopt);
    EXPECT_FALSE(t.SetCurSel(1));
}

// Each option method sends its own message: switching one shows in its
// getter and in the raw message, and in no other option.
TEST_F(WrapperTest, OptionMethodsSendTheirOwnMessages)
{
    // One row per option: the wrapper's setter and getter as member pointers, and the raw message
    // that reads the same option.
    struct Option {
        const char *name;
        void (brxtree::Tree::*set)(bool);
        bool (brxtree::Tree::*get)() const;
        UINT getMessage;
    };
    const Option OPTIONS[] = {
        {"lines", &brxtree::Tree::SetShowLines, &brxtree::Tree::GetShowLines, BRXM_GETSHOWLINES},
        {"buttons", &brxtree::Tree::SetShowButtons, &brxtree::Tree::GetShowButtons, BRXM_GETSHOWBUTTONS},
        {"root buttons", &brxtree::Tree::SetShowRootButtons, &brxtree::Tree::GetShowRootButtons,
         BRXM_GETSHOWROOTBUTTONS},
        {"highlight text only", &brxtree::Tree::SetHighlightTextOnly, &brxtree::Tree::GetHighlightTextOnly,
         BRXM_GETHIGHLIGHTTEXTONLY},
        {"3-D look", &brxtree::Tree::Set3DLook, &brxtree::Tree::Get3DLook, BRXM_GET3DLOOK},
        {"row separators", &brxtree::Tree::SetRowSeparators, &brxtree::Tree::GetRowSeparators,
         BRXM_GETROWSEPARATORS},
        {"title row", &brxtree::Tree::SetShowHeader, &brxtree::Tree::GetShowHeader, BRXM_GETSHOWHEADER},
        {"title buttons", &brxtree::Tree::SetHeaderButtons, &brxtree::Tree::GetHeaderButtons,
         BRXM_GETHEADERBUTTONS},
        {"column resizing", &brxtree::Tree::SetColumnResizing, &brxtree::Tree::GetColumnResizing,
         BRXM_GETCOLUMNRESIZING},
    };
    brxtree::Tree t = wrapped();
    for (const Option &option : OPTIONS) {
        SCOPED_TRACE(option.name);
        // Taken anew for each option, as the reference the other options are held against.
        std::vector<bool> before;
        for (const Option &other : OPTIONS)
            before.push_back((t.*other.get)());
        // Flipping the value in force keeps the test independent of the defaults; setting a value
        // that is already there would prove nothing. The old value is put back at the end of the
        // pass.
        bool flipped = !(t.*option.get)();
        (t.*option.set)(flipped);
        // Goes around the wrapper: a setter and a getter that shared a wrong message would agree
        // with each other but not with this answer.
        EXPECT_EQ(send(option.getMessage), flipped ? 1 : 0);
        for (size_t k = 0; k < std::size(OPTIONS); ++k) {
            // The address tells which row is under test; the others must still have their earlier
            // value.
            bool expected = &OPTIONS[k] == &option ? flipped : (bool)before[k];
            EXPECT_EQ((t.*OPTIONS[k].get)(), expected) << OPTIONS[k].name;
        }
        (t.*option.set)(!flipped);
    }
}

TEST_F(WrapperTest, ExtendedStyleMethods)
{
    brxtree::Tree t = wrapped();
    EXPECT_EQ(t.SetExtendedStyle(0, 0x0003), 0u);
    EXPECT_EQ(t.SetExtendedStyle(0x0001, 0), 0x0003u);
    EXPECT_EQ(t.GetExtendedStyle(), 0x0002u);
    EXPECT_EQ((DWORD)send(BRXM_GETEXTENDEDSTYLE), 0x0002u);
    // The visual-styles bit alone.
    t.SetVisualStyles(true);
    EXPECT_TRUE(t.GetVisualStyles());
    EXPECT_EQ(t.GetExtendedStyle(), 0x0002u | BRXTREE_EX_VISUALSTYLES);
    t.SetVisualStyles(false);
    EXPECT_FALSE(t.GetVisualStyles());
    EXPECT_EQ(t.GetExtendedStyle(), 0x0002u);
}

TEST_F(WrapperTest, SortMarkMethods)
{
    brxtree::Tree t = wrapped();
    ASSERT_TRUE(t.SetColumns({{80, 0, 0, nullptr}, {-1, 0, 0, nullptr}}));
    EXPECT_FALSE(t.GetSortMark());
    EXPECT_TRUE(t.SetSortMark(1, brxtree::SortDirection::Descending));
    std::optional<brxtree::SortMark> mark = t.GetSortMark();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->column, 1);
    EXPECT_EQ(mark->direction, brxtree::SortDirection::Descending);
    EXPECT_EQ((DWORD)send(BRXM_GETSORTMARK), (DWORD)MAKELONG(1, BRXSORTMARK_DESCENDING));
    EXPECT_FALSE(t.SetSortMark(2, brxtree::SortDirection::Ascending)) << "no column 2";
    EXPECT_TRUE(t.SetSortMark(-1, brxtree::SortDirection::Ascending));
    EXPECT_FALSE(t.GetSortMark());
}

TEST_F(WrapperTest, FindTextAnswersAnItemOrNone)
{
    brxtree::Tree t = wrapped();
    buildNumberedFolders("beta", "alpha");
    EXPECT_EQ(t.FindText(-1, "AL"), 2);
    EXPECT_EQ(t.FindText(2, std::string("al")), 5);
    EXPECT_EQ(t.FindText(-1, "gamma"), std::nullopt);
}

// The check and edit methods, and the WM_NOTIFY records decoded inside
// the notifications, where the parent may change the edited text.
TEST_F(WrapperTest, CheckAndLabelEditMethodsAndTheirNotifications)
{
    brxtree::Tree t = wrapped();
    t.AddItem("first");
    t.AddItem("second");
    t.SetItemData(1, 42);
    EXPECT_TRUE(t.SetCheck(1, BRXCHECK_MIXED));
    EXPECT_FALSE(t.SetCheck(1, 3));
    EXPECT_FALSE(t.SetCheck(2, BRXCHECK_CHECKED));
    EXPECT_EQ(t.GetCheck(1), BRXCHECK_MIXED);
    EXPECT_EQ(t.GetCheck(2), std::nullopt);

    std::vector<std::string> seen;
    parent.onItemNotification = [&](const ItemNotification &, BRXNMITEM *record) -> LRESULT {
        std::optional<brxtree::ItemNotification> n = brxtree::DecodeItemNotification((LPARAM)record);
        EXPECT_TRUE(n.has_value());
        EXPECT_FALSE(brxtree::DecodeItemNotificationW((LPARAM)record).has_value());
        if (!n)
            return 0;
        EXPECT_EQ(n->control.hwnd(), tree);
        EXPECT_EQ(n->Item(), 1);
        EXPECT_EQ(n->Column(), 0);
        EXPECT_EQ(n->record->itemData, 42);
        seen.push_back(n->Text().value_or("<none>"));
        if (n->code == BRXN_ENDLABELEDIT)
            lstrcpynA(n->record->text, "by the parent", n->record->textMax);
        return n->code == BRXN_ENDLABELEDIT ? 1 : 0;
    };
    SetFocus(tree);
    HWND editor = t.EditLabel(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(t.GetEditControl(), editor);
    SetWindowTextA(editor, "typed, and longer than what the parent puts");
    EXPECT_TRUE(t.EndEditLabel());
    EXPECT_FALSE(t.EndEditLabel(true));
    EXPECT_EQ(t.GetEditControl(), nullptr);
    parent.onItemNotification = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "typed, and longer than what the parent puts"}));
    EXPECT_EQ(t.GetText(1), "by the parent");

    // Records that are not the control's.
    NMHDR other = {tree, TREE_ID, 0U - 2U};   // a click code of the common controls
    EXPECT_FALSE(brxtree::DecodeItemNotification((LPARAM)&other).has_value());
    BRXNMITEM foreign = {};
    foreign.hdr = {parent.hwnd(), 1, BRXN_CHECKCHANGED};
    EXPECT_FALSE(brxtree::DecodeItemNotification((LPARAM)&foreign).has_value());
    EXPECT_FALSE(brxtree::DecodeItemNotification(0).has_value());
}

TEST_F(WrapperTest, ColumnsWithTheirTitlesInOneCall)
{
    brxtree::Tree t = wrapped();
    t.SetTextColumn(0);
    // An entry holds width, cell format, title format and title. The second column uses different
    // values for the two formats, so mixing them up would show in the titleFormat check.
    ASSERT_TRUE(t.SetColumnsAndTitles({{80, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Name"},
                                       {60, BRXFORMAT_RIGHT, BRXFORMAT_CENTER, "Size"},
                                       {-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Modified"}}));
    // Column 2 is not where the test began, so the check after the next call shows whether the
    // text column really returns to it.
    t.SetTextColumn(2);
    // New widths: the column message alone would clear the titles.
    ASSERT_TRUE(t.SetColumnsAndTitles({{100, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Name"},
                                       {40, BRXFORMAT_RIGHT, BRXFORMAT_CENTER, "Size"},
                                       {-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Modified"}}));
    EXPECT_EQ(t.GetTextColumn(), 2) << "the text column is put back";
    EXPECT_EQ(t.GetColumnTitle(), "Modified");
    std::vector<TreeColumn> columns = t.GetColumns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(t.GetColumnCount(), 3);
    const char *const titles[] = {"Name", "Size", "Modified"};
    const LONG widths[] = {100, 40, -1};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(columns[c].width, widths[c]);
        EXPECT_STREQ(columns[c].title, titles[c]);
    }
    EXPECT_EQ(columns[1].titleFormat, (DWORD)BRXFORMAT_CENTER);

    // With items the column count cannot change: refused, nothing lost.
    t.AddItem("item");
    // One column in place of three is refused, and the checks after it make sure that the columns,
    // the title and the text column came through the attempt unchanged.
    EXPECT_FALSE(t.SetColumnsAndTitles({{-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Only"}}));
    EXPECT_EQ(t.GetColumnCount(), 3);
    EXPECT_EQ(t.GetColumnTitle(), "Modified");
}

// A notification code with the button, click kind and region the decoder has to read from it.
struct ClickCase {
    int code;
    brxtree::Button button;
    bool isDouble;
    brxtree::Region region;
};

TEST_F(WrapperTest, DecoderTellsTreeNotificationsAndTheirClickCodes)
{
    brxtree::Tree created = brxtree::Tree::Create(parent.hwnd(), 7, {0, 0, 100, 100});
    ASSERT_TRUE(created);
    EXPECT_TRUE(brxtree::Tree::IsTree(created));
    EXPECT_EQ(GetDlgCtrlID(created), 7);

    const ClickCase CLICKS[] = {
        {BRXN_LCLICKITEMBITMAP, brxtree::Button::Left, false, brxtree::Region::ItemBitmap},
        {BRXN_LDBLCLKTEXT, brxtree::Button::Left, true, brxtree::Region::Text},
        {BRXN_MCLICKTITLE, brxtree::Button::Middle, false, brxtree::Region::Title},
        {BRXN_MDBLCLKLINES, brxtree::Button::Middle, true, brxtree::Region::Lines},
        {BRXN_RCLICKBUTTON, brxtree::Button::Right, false, brxtree::Region::Button},
        {BRXN_RDBLCLKLABELBITMAP, brxtree::Button::Right, true, brxtree::Region::LabelBitmap},
        {BRXN_RCLICKSTATEBITMAP, brxtree::Button::Right, false, brxtree::Region::StateBitmap},
    };
    for (const ClickCase &c : CLICKS) {
        SCOPED_TRACE(c.code);
        // Built like the WM_COMMAND of a control: id in the low word, code in the high word,
        // handle in lParam. No real mouse input is needed.
        std::optional<brxtree::Notification> n = brxtree::DecodeNotification(MAKEWPARAM(7, c.code), (LPARAM)(HWND)created);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->control.hwnd(), created.hwnd());
        EXPECT_EQ(n->id, 7);
        EXPECT_EQ(n->code, c.code);
        EXPECT_TRUE(n->IsClick());
        EXPECT_EQ(n->ClickButton(), c.button);
        EXPECT_EQ(n->IsDoubleClick(), c.isDouble);
        EXPECT_EQ(n->ClickRegion(), c.region);
    }
    // These still decode as notifications of the control but must not count as clicks, the bare
    // numbers included.
    for (int code : {BRXN_SELCANCEL, BRXN_COLUMNRESIZED, BRXN_QUERYENDCHILD, 29, 46, 66, 86}) {
        SCOPED_TRACE(code);
        std::optional<brxtree::Notification> n = brxtree::DecodeNotification(MAKEWPARAM(7, code), (LPARAM)(HWND)created);
        ASSERT_TRUE(n.has_value());
        EXPECT_FALSE(n->IsClick());
        EXPECT_FALSE(n->IsDoubleClick());
    }
    // The Cancel command of WM_CLOSE, and a command of another window.
    EXPECT_FALSE(brxtree::DecodeNotification(MAKEWPARAM(IDCANCEL, 0), 0).has_value());
    // The code is valid but the window is no tree control, so the decoder has to look at the
    // window as well.
    EXPECT_FALSE(brxtree::DecodeNotification(MAKEWPARAM(7, BRXN_SELCHANGE), (LPARAM)parent.hwnd()).has_value());
    // The wrapper keeps the handle value, so the last check passes a handle that no longer names a
    // window.
    DestroyWindow(created);
    EXPECT_FALSE(brxtree::DecodeNotification(MAKEWPARAM(7, BRXN_SELCHANGE), (LPARAM)(HWND)created).has_value());
}

// The click codes the header's macros compose are exactly those its
// predicate accepts, and the named codes among them.
TEST(ClickCodeMacros, ComposeAndAcceptTheSameCodes)
{
    std::set<int> composed;
    for (int button : {BRXBUTTON_LEFT, BRXBUTTON_MIDDLE, BRXBUTTON_RIGHT})
        for (int isDouble : {0, 1})
            for (int region = BRXREGION_ITEMBITMAP; region <= BRXREGION_TITLE; ++region) {
                // Titles have no double-click code, so that region adds three codes, one per
                // button, and not six.
                if (isDouble && region == BRXREGION_TITLE)
                    continue;
                int code = BRXTREE_CLICKCODE(button, isDouble, region);
                composed.insert(code);
                EXPECT_EQ(BRXTREE_CLICKBUTTON(code), button) << code;
                // Comparing with FALSE reduces whatever non-zero value the macro yields to a plain
                // true.
                EXPECT_EQ(BRXTREE_CLICKISDOUBLE(code) != FALSE, isDouble != 0) << code;
                EXPECT_EQ(BRXTREE_CLICKREGION(code), region) << code;
            }
    std::set<int> accepted;
    // The range has to reach past the highest composed code; one of 200 or more would be missing
    // from accepted and fail the comparison.
    for (int code = 0; code < 200; ++code)
        if (BRXTREE_ISCLICKCODE(code))
            accepted.insert(code);
    EXPECT_EQ(composed, accepted);
    // The round trip above would hold for any consistent numbering; these three tie the macros to
    // the named constants.
    EXPECT_EQ(BRXTREE_CLICKCODE(BRXBUTTON_RIGHT, 1, BRXREGION_TEXT), BRXN_RDBLCLKTEXT);
    EXPECT_EQ(BRXTREE_CLICKCODE(BRXBUTTON_MIDDLE, 0, BRXREGION_TITLE), BRXN_MCLICKTITLE);
    EXPECT_EQ(BRXTREE_CLICKCODE(BRXBUTTON_LEFT, 0, BRXREGION_BUTTON), BRXN_LCLICKBUTTON);
}

}  // namespace
