// Single and multiple selection, the caret, the top index with its
// scrolling, and the mapping between items and rows.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"
#include "support/update_region.h"

#include "items/selection.h"

namespace {

// Each test calls createTree first. The geometry helpers read the live record and client area at
// the time of the call, so expected rectangles follow the font, the title row and any scroll bar
// that has come up.
class SelectionTest : public TreeTest {
protected:
    // Ten full rows and half of an eleventh.
    HWND createTree(DWORD style = TREE_STYLE)
    {
        // The row height can be read only from an existing control, so one is made first just to
        // measure it and a second gets the final size. A row of 16 pixels gives a height of 168:
        // ten rows and 8 pixels.
        create(style);
        int row = record()->rowHeight;
        create(style, 200, 10 * row + row / 2);
        return tree;
    }

    // Appends items; the codes of the WM_SIZE that a scroll bar coming up
    // causes are dropped.
    void addItems(int n)
    {
        for (int i = 0; i < n; ++i)
            add("item " + std::to_string(i));
        clearCodes();
    }

    int row() const { return record()->rowHeight; }

    RECT client() const
    {
        RECT r;
        GetClientRect(tree, &r);
        return r;
    }

    // The bottom is exclusive, as in any RECT, so the bands of neighbouring rows touch without
    // overlapping.
    RECT band(int top, int bottom) const { return rectOf(0, top, client().right, bottom); }

    // One and a half text heights in integer arithmetic: a tmHeight of 13 gives 19.
    int header() const { return (int)(record()->headerMetrics.tmHeight * 3 / 2); }

    void expectConsistent()
    {
        std::string problem;
        EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
    }
};

TEST_F(SelectionTest, SingleSelectionOfAHiddenItemShowsIt)
{
    createTree();
    build({0, 1, 2, 0});
    // Collapsing item 0 hides its descendants at levels 1 and 2. The assertion below makes sure
    // that item 2 really starts out hidden.
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    ASSERT_EQ(send(BRXM_ISITEMSHOWN, 2), 0);
    EXPECT_EQ(send(BRXM_SETCURSEL, 2), 0);
    EXPECT_EQ(send(BRXM_ISITEMSHOWN, 2), 1);
    EXPECT_EQ(send(BRXM_GETSEL, 2), 1);
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0) << "the caret does not move";
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 0);

    EXPECT_EQ(send(BRXM_SETCURSEL, 3), 0);
    EXPECT_EQ(send(BRXM_GETSEL, 2), 0);
    EXPECT_EQ(send(BRXM_GETSEL, 3), 1);
    // Here -1 is a request to clear the selection and succeeds with 0, while an index beyond the
    // items is refused with -1.
    EXPECT_EQ(send(BRXM_SETCURSEL, (WPARAM)-1), 0);
    EXPECT_EQ(send(BRXM_GETCURSEL), -1);
    EXPECT_EQ(send(BRXM_GETSEL, 3), 0);
    EXPECT_TRUE(codes().empty()) << "the messages do not notify";
    expectConsistent();
}

TEST_F(SelectionTest, SelectionChangeRepaintsTheOldAndTheNewRow)
{
    createTree();
    addItems(5);
    send(BRXM_SETCURSEL, 1);
    // Emptying the update region first means that what is read afterwards comes from the next
    // message alone.
    validateAll(tree);
    send(BRXM_SETCURSEL, 3);
    // Going from item 1 to item 3 leaves row 2 between them untouched.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({band(row(), 2 * row()), band(3 * row(), 4 * row())}));
    validateAll(tree);
    // Selecting the item that is already selected must invalidate nothing.
    send(BRXM_SETCURSEL, 3);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
}

// 0xFFFF is -1 only for 16-bit indexes; here it is an index beyond the items.
TEST_F(SelectionTest, SixteenBitMinusOneIsAnIndexHere)
{
    createTree();
    addItems(3);
    send(BRXM_SETCURSEL, 1);
    // Taken for -1, this would return 0 and clear the selection. As index 65535 among three items
    // it is refused, and item 1 stays selected.
    EXPECT_EQ(send(BRXM_SETCURSEL, 0xFFFF), -1);
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
}

TEST_F(SelectionTest, EachModeRefusesTheOthersMessages)
{
    createTree(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    addItems(3);
    EXPECT_EQ(send(BRXM_SETCURSEL, 1), -1);
    EXPECT_EQ(send(BRXM_GETCURSEL), -1);
    // BRXM_GETSEL answers in both modes, so it can show that the refused message selected nothing.
    EXPECT_EQ(send(BRXM_GETSEL, 1), 0);

    createTree();
    addItems(3);
    int buffer[3];
    EXPECT_EQ(send(BRXM_SETSEL, 1, 1), -1);
    EXPECT_EQ(send(BRXM_SELITEMRANGE, 1, MAKELPARAM(0, 2)), -1);
    EXPECT_EQ(send(BRXM_GETSELCOUNT), -1);
    EXPECT_EQ(send(BRXM_GETSELITEMS, 3, (LPARAM)buffer), -1);
    EXPECT_EQ(send(BRXM_GETSEL, 1), 0);
}

TEST_F(SelectionTest, MultipleSelection)
{
    createTree(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 1, 0, 0, 0, 0, 0});
    // The low word is the first item and the high word the last. From 5 to 2 is accepted with 0,
    // yet covers no item.
    EXPECT_EQ(send(BRXM_SELITEMRANGE, 1, MAKELPARAM(5, 2)), 0);
    EXPECT_EQ(send(BRXM_GETSELCOUNT), 0) << "a reversed range selects nothing";
    // The last index is 6, so a range ending at 7 is refused as a whole and not cut short: item 5
    // is missing from the selected items read below.
    EXPECT_EQ(send(BRXM_SELITEMRANGE, 1, MAKELPARAM(2, 7)), -1);
    EXPECT_EQ(send(BRXM_SELITEMRANGE, 1, MAKELPARAM(2, 4)), 0);
    EXPECT_EQ(send(BRXM_SETSEL, 1, 6), 0);
    EXPECT_EQ(send(BRXM_SETSEL, 1, 7), -1);
    // As an index, only -1 has a special meaning here (all items, used below); -2 is simply out of
    // range.
    EXPECT_EQ(send(BRXM_SETSEL, 1, -2), -1);

    // A hidden item keeps its selection, and the caret stays.
    EXPECT_EQ(send(BRXM_SETSEL, 1, 1), 0);
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    // Items 2, 3 and 4 from the range, item 6, and item 1, which is now hidden.
    EXPECT_EQ(send(BRXM_GETSELCOUNT), 5);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);

    // No index can be -7, so an entry that still holds it was not written. With room for three,
    // the fourth must stay as it was.
    int buffer[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    EXPECT_EQ(send(BRXM_GETSELITEMS, 3, (LPARAM)buffer), 3);
    EXPECT_EQ(std::vector<int>(buffer, buffer + 4), (std::vector<int>{1, 2, 3, -7}));
    EXPECT_EQ(send(BRXM_GETSELITEMS, 8, (LPARAM)buffer), 5);
    EXPECT_EQ(std::vector<int>(buffer, buffer + 5), (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(send(BRXM_GETSELITEMS, 0, (LPARAM)buffer), -1);

    EXPECT_EQ(send(BRXM_SETSEL, 0, (LPARAM)-1), 0);
    EXPECT_EQ(send(BRXM_GETSELCOUNT), 0) << "hidden ones included";
    // Any nonzero wParam selects: 3 goes in, and BRXM_GETSEL still answers 1.
    EXPECT_EQ(send(BRXM_SETSEL, 3, 2), 0);
    EXPECT_EQ(send(BRXM_GETSEL, 2), 1);
    EXPECT_EQ(send(BRXM_GETSEL, 7), -1);
}

TEST_F(SelectionTest, CaretScrollsIntoTheLastFullRowOrToTheTop)
{
    createTree();
    addItems(30);
    TreeControl *tc = record();
    // The numbers below rest on these counts: rows 0 to 9 are full, and the eleventh is visible
    // only in part.
    ASSERT_EQ(tc->rowsFull, 10);
    ASSERT_EQ(tc->rowsVisible, 11);

    EXPECT_EQ(send(BRXM_SETCARETINDEX, 9), 0);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 0) << "already fully visible";
    EXPECT_TRUE(codes().empty());

    EXPECT_EQ(send(BRXM_SETCARETINDEX, 20), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 20);
    // The top moves just far enough: 20 - 10 + 1 = 11.
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 11) << "item 20 in the last full row";
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE});

    clearCodes();
    // An item above the top row becomes the top row itself.
    EXPECT_EQ(send(BRXM_SETCARETINDEX, 5), 0);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 5);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE});

    clearCodes();
    // The result is 0 here too, as for a successful move, so only reading the caret back shows
    // that the index was refused.
    EXPECT_EQ(send(BRXM_SETCARETINDEX, 30), 0);
    EXPECT_EQ(send(BRXM_SETCARETINDEX, (WPARAM)-1), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 5) << "out of range changes nothing";
    EXPECT_TRUE(codes().empty());
}

TEST_F(SelectionTest, CaretOfAHiddenItemShowsIt)
{
    createTree();
    build({0, 1, 0});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    EXPECT_EQ(send(BRXM_SETCARETINDEX, 1), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 1);
    EXPECT_EQ(send(BRXM_ISITEMSHOWN, 1), 1);
}

TEST_F(SelectionTest, CaretRowsAreRepaintedOnlyWithTheFocus)
{
    createTree();
    addItems(5);
    validateAll(tree);
    send(BRXM_SETCARETINDEX, 2);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");

    SetFocus(tree);
    // Validated after the focus change, so that any painting the focus itself asks for is not
    // counted as the caret's.
    validateAll(tree);
    send(BRXM_SETCARETINDEX, 4);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({band(2 * row(), 3 * row()), band(4 * row(), 5 * row())}));
}

TEST_F(SelectionTest, EmptyControlHasItsCaretAtZero)
{
    createTree();
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    // No item 0 exists, but the message still returns 0, and the caret rests at 0 and not at -1.
    EXPECT_EQ(send(BRXM_SETCARETINDEX, 0), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
}

TEST_F(SelectionTest, TopIndexIsClampedToTheLastFullPage)
{
    createTree(WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_NOTIFY);
    addItems(30);
    // With 30 items and ten full rows the top can be at most 30 - 10 = 20. An index of an existing
    // item is clamped to that; one outside the list is refused with -1.
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 29), 0);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 20) << "the last item in the last full row";
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 20);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 30), -1);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, (WPARAM)-1), -1);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 20);
    EXPECT_TRUE(codes().empty()) << "the message does not notify";
}

// A move shorter than the visible rows scrolls the pixels, so only the
// uncovered rows need painting; a longer jump repaints the whole list.
TEST_F(SelectionTest, TopIndexScrollsThePixelsForShortMoves)
{
    createTree();
    send(BRXM_SETSHOWHEADER, 1);
    addItems(40);
    int h = row();
    int top = header();
    int bottom = client().bottom;

    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 1), 0);
    // The pixels move up by one row height, so the uncovered strip is the last h pixels of the
    // client area. It is measured from the bottom edge because the last row may be cut off.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({band(bottom - h, bottom)}));
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 1);

    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 4), 0);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({band(bottom - 3 * h, bottom)}));

    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 2), 0);
    // Going back from 4 to 2 uncovers two rows directly below the title row, which does not
    // scroll.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({band(top, top + 2 * h)}));

    validateAll(tree);
    int rowsVisible = record()->rowsVisible;
    // A jump by the number of visible rows leaves no old row on the screen. The target is at most
    // 13, well short of where 40 items would clamp it.
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 2 + rowsVisible), 0);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({band(top, bottom)}));
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 2 + rowsVisible);

    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 2 + rowsVisible), 0);
    EXPECT_EQ(describeUpdateRegion(tree), "empty") << "no move";
}

// Positions count shown items only.
TEST_F(SelectionTest, TopIndexCountsShownItems)
{
    createTree();
    build({0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Items 1 to 3 disappear, which leaves 12 of the 15 shown.
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    // Item 8 is at shown position 5; with 12 shown items and ten full
    // rows the top stops at position 2, which is item 5.
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 8), 0);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 5);
}

TEST_F(SelectionTest, NotifyingVariants)
{
    createTree();
    addItems(30);
    TreeControl *tc = record();
    // These functions are called directly because the messages for selection and top index do not
    // notify. Clearing an empty selection succeeds without a code.
    EXPECT_EQ(setCurSelNotify(tc, -1), 0);
    EXPECT_TRUE(codes().empty()) << "no change";
    setCurSelNotify(tc, 3);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_SELCHANGE});
    clearCodes();
    // Clearing has a code of its own, BRXN_SELCANCEL, in place of BRXN_SELCHANGE.
    setCurSelNotify(tc, -1);
    EXPECT_EQ(codes(), std::vector<int>{BRXN_SELCANCEL});
    clearCodes();
    EXPECT_EQ(setCurSelNotify(tc, 30), -1);
    EXPECT_TRUE(codes().empty()) << "a refused index";

    setCaretNotify(tc, 0);
    EXPECT_TRUE(codes().empty());
    setCaretNotify(tc, 25);
    // The order counts: the list scrolls to item 25 and reports it before the caret change is
    // reported.
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_TOPINDEXCHANGE, BRXN_CARETCHANGE}));

    clearCodes();
    setTopIndexNotify(tc, tc->topIndex);
    EXPECT_EQ(setTopIndexNotify(tc, 30), -1);
    EXPECT_EQ(codes(), (std::vector<int>{BRXN_TOPINDEXCHANGE, BRXN_TOPINDEXCHANGE}))
        << "also when nothing moved or the index was refused";

    // The style bit is cleared on the living window and must take effect at once. The three calls
    // below all change something and would otherwise send codes.
    SetWindowLongA(tree, GWL_STYLE, GetWindowLongA(tree, GWL_STYLE) & ~BRXTREESTYLE_NOTIFY);
    clearCodes();
    setCaretNotify(tc, 2);
    setCurSelNotify(tc, 2);
    setTopIndexNotify(tc, 10);
    EXPECT_TRUE(codes().empty());
}

TEST_F(SelectionTest, ItemRectangles)
{
    createTree();
    addItems(30);
    int h = row();
    RECT r;
    EXPECT_EQ(send(BRXM_GETITEMRECT, 3, (LPARAM)&r), 0);
    EXPECT_EQ(describeRects({r}), describeRects({band(3 * h, 4 * h)}));
    EXPECT_EQ(send(BRXM_GETITEMRECT, 10, (LPARAM)&r), 0);
    // Item 10 lies in the half row, so its rectangle ends at the client edge and not at 11 * h.
    EXPECT_EQ(describeRects({r}), describeRects({band(10 * h, client().bottom)})) << "cut at the client bottom";

    // Item 11 exists but lies below the visible rows, 30 is one past the last item, and -1 is no
    // item.
    const int outside[] = {11, 30, -1};
    for (int index : outside) {
        // Filled with a rectangle that is not empty, so the check fails if the message leaves it
        // untouched.
        r = rectOf(1, 2, 3, 4);
        EXPECT_EQ(send(BRXM_GETITEMRECT, index, (LPARAM)&r), -1) << index;
        EXPECT_TRUE(IsRectEmpty(&r)) << index;
    }
    send(BRXM_SETTOPINDEX, 5);
    r = rectOf(1, 2, 3, 4);
    EXPECT_EQ(send(BRXM_GETITEMRECT, 4, (LPARAM)&r), -1) << "above the top row";
    EXPECT_TRUE(IsRectEmpty(&r));

    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETHORIZONTALEXTENT, 500);
    send(BRXM_SETHORIZONTALPOS, 40);
    EXPECT_EQ(send(BRXM_GETITEMRECT, 6, (LPARAM)&r), 0);
    // Item 6 is the second row when the top index is 5, hence one row height below the title row.
    EXPECT_EQ(describeRects({r}), describeRects({band(header() + h, header() + 2 * h)}))
        << "below the title row, the whole width whatever the horizontal position";

    send(BRXM_RESETCONTENT);
    build({0, 1});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    EXPECT_EQ(send(BRXM_GETITEMRECT, 1, (LPARAM)&r), -1) << "hidden";
}

TEST_F(SelectionTest, ItemFromPoint)
{
    createTree();
    addItems(5);
    int h = row();
    POINT p = {10, 3 * h + 1};
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), 3);
    // Row 7 is a full row without an item, and the answer falls back to the last item.
    p.y = 7 * h;
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), 4) << "below the last item";
    p.y = 10 * h + 1;
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), -1) << "the partly visible row";
    // The right edge of a RECT is exclusive, so this x is the first one outside the client area.
    p = {client().right, h};
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), -1);
    p = {-1, h};
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), -1);

    send(BRXM_SETSHOWHEADER, 1);
    // The last pixel line of the title row. The next point, at header() + 2 * h, is the first line
    // of row 2.
    p = {10, header() - 1};
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), -1) << "the title row";
    p.y = header() + 2 * h;
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), 2);

    send(BRXM_RESETCONTENT);
    p = {10, header() + 1};
    // An empty list answers 0 and not -1, so a result of 0 alone does not prove that an item is
    // there.
    EXPECT_EQ(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&p), 0);
}

TEST_F(SelectionTest, ItemHeightIsTheRowHeight)
{
    createTree();
    EXPECT_EQ(send(BRXM_GETITEMHEIGHT), row());
    send(BRXM_SET3DLOOK, 1);
    // row() reads the record again, so the message must agree with the height in force after the
    // change of look.
    EXPECT_EQ(send(BRXM_GETITEMHEIGHT), row());
}

}  // namespace
