// Where the items are for a client: locations against BRXM_GETITEMRECT,
// hit tests, movement between shown items, and the focus and selection
// queries.
#include "access/access_fixture.h"

namespace {

// Messages count items from 0 and use client coordinates, while the client object uses child ids,
// one higher than the index, and screen coordinates. The helpers convert between the two, so the
// tests can compare both answers directly.
class GeometryTest : public AccessTest {
protected:
    // A control with the title row and a vertical scroll bar, about five
    // rows high, holding a folder with a hidden child and more items than
    // fit.
    void createScrolledTree()
    {
        create(TREE_STYLE | WS_VSCROLL | WS_BORDER, 160, 100);
        send(BRXM_SETSHOWHEADER, 1);
        add("folder");
        add("hidden", 1);
        for (int i = 0; i < 12; ++i)
            add("item " + std::to_string(i));
        // Collapsing item 0 hides item 1, so the shown items are 0 and 2 to 13. With item 3 on
        // top, items 0 and 2 lie above the view and the last ones below it.
        send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
        send(BRXM_SETTOPINDEX, 3);
        clearCodes();
    }

    RECT itemRect(int index)
    {
        RECT rect;
        // The message answers 0 only for a row in view, so this helper must not be used for hidden
        // items or those scrolled away.
        EXPECT_EQ(send(BRXM_GETITEMRECT, (WPARAM)index, (LPARAM)&rect), 0) << "item " << index;
        // The rectangle is passed as two points, which moves both corners to screen coordinates in
        // one call.
        MapWindowPoints(tree, nullptr, (POINT *)&rect, 2);
        return rect;
    }

    VARIANT hitTest(LONG x, LONG y, HRESULT *result)
    {
        VARIANT hit;
        // Starts as VT_EMPTY, so a call that finds nothing and leaves the variant alone still
        // reads as empty.
        VariantInit(&hit);
        *result = object()->accHitTest(x, y, &hit);
        return hit;
    }
};

// Rows in view are where BRXM_GETITEMRECT puts them (the partly visible
// last row clipped at the client area); rows scrolled out of view
// continue the list above and below; hidden items have no location.
TEST_F(GeometryTest, LocationsAreTheItemRows)
{
    createScrolledTree();
    TreeControl *tc = record();
    ASSERT_LT(tc->rowsFull, tc->rowsVisible) << "the last row in view is partly visible";
    int rowHeight = (int)send(BRXM_GETITEMHEIGHT);
    RECT top = itemRect(3);
    int inView = 0;
    // Item 2 is above the view, item 3 is its top row, and the items up to 13 run through the view
    // and past its lower end, so both branches below are taken.
    for (int index = 2; index < 14; ++index) {
        if (index == 1)
            continue;
        HRESULT result;
        RECT location = locationOf(object(), index + 1, &result);
        EXPECT_EQ(result, S_OK) << "item " << index;
        RECT row;
        // The control's own answer decides which expectation applies: an exact match for a row in
        // view, a computed place for the others.
        if (send(BRXM_GETITEMRECT, (WPARAM)index, (LPARAM)&row) == 0) {
            ++inView;
            RECT mapped = itemRect(index);
            EXPECT_TRUE(EqualRect(&location, &mapped)) << "item " << index;
        } else {
            // Shown positions: item 0 is 0, item 2 is 1, item k is k - 1.
            int rows = (index - 1) - 2;
            // The top item 3 has shown position 2, hence the subtraction of 2. Item 2 gives -1,
            // one row above the top, and item 13 gives 10, ten rows below it.
            EXPECT_EQ(location.top, top.top + rows * rowHeight) << "item " << index;
            EXPECT_EQ(location.bottom - location.top, rowHeight) << "item " << index;
            EXPECT_EQ(location.left, top.left);
            EXPECT_EQ(location.right, top.right);
        }
    }
    // Makes sure the exact comparison ran for each row in view; rowsVisible includes the partly
    // visible one.
    EXPECT_EQ(inView, tc->rowsVisible);

    HRESULT result;
    // Child id 2 is item 1, the child hidden by the collapsed folder.
    RECT hidden = locationOf(object(), 2, &result);
    EXPECT_EQ(result, S_FALSE);
    EXPECT_EQ(hidden.left, 0);
    EXPECT_EQ(hidden.top, 0);
    EXPECT_EQ(hidden.right, 0);
    EXPECT_EQ(hidden.bottom, 0);
}

// A point in an item's row finds the item (also in the partly visible
// last row); the title row and the space below the last item find the
// control; points off the client area find nothing.
TEST_F(GeometryTest, HitTestFindsTheRowUnderThePoint)
{
    createScrolledTree();
    // From item 3 on no item is hidden, so consecutive indexes are consecutive rows.
    for (int index = 3; index < 3 + record()->rowsVisible; ++index) {
        RECT row = itemRect(index);
        // The first, middle and last pixel lines of the row. The bottom edge is exclusive, so
        // bottom - 1 is the last line that belongs to it.
        for (LONG y : {row.top, (row.top + row.bottom) / 2, row.bottom - 1}) {
            HRESULT result;
            VARIANT hit = hitTest(row.left + 5, y, &result);
            EXPECT_EQ(result, S_OK);
            EXPECT_EQ(hit.vt, VT_I4);
            EXPECT_EQ(hit.lVal, index + 1) << "item " << index << " at y " << y;
        }
    }
    RECT client;
    GetClientRect(tree, &client);
    MapWindowPoints(tree, nullptr, (POINT *)&client, 2);
    RECT window;
    GetWindowRect(tree, &window);
    HRESULT result;
    // One pixel below the top of the client area is still inside the title row, which belongs to
    // no item.
    VARIANT title = hitTest(client.left + 5, client.top + 1, &result);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(title.vt, VT_I4);
    EXPECT_EQ(title.lVal, CHILDID_SELF) << "the title row";

    // The client area excludes the scroll bar, so a point just past its right edge is within the
    // window and still finds nothing.
    VARIANT scrollBar = hitTest(client.right + 2, (client.top + client.bottom) / 2, &result);
    EXPECT_EQ(result, S_FALSE);
    EXPECT_EQ(scrollBar.vt, VT_EMPTY) << "the scroll bar lies outside the client area";
    VARIANT outside = hitTest(window.right + 20, window.bottom + 20, &result);
    EXPECT_EQ(result, S_FALSE);
    EXPECT_EQ(outside.vt, VT_EMPTY);

    send(BRXM_SETTOPINDEX, 0);
    send(BRXM_RESETCONTENT);
    // A single item leaves free space under its row, which the long list did not.
    add("only");
    RECT only = itemRect(0);
    VARIANT below = hitTest(only.left + 5, only.bottom + 2, &result);
    EXPECT_EQ(below.vt, VT_I4);
    EXPECT_EQ(below.lVal, CHILDID_SELF) << "below the last item";
}

TEST_F(GeometryTest, NavigationMovesBetweenShownItems)
{
    create();
    add("a");
    add("hidden", 1);
    add("b");
    add("hidden too", 1);
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_EXPAND, 2, BRXEXPAND_PARAM(0, 0));
    struct Case {
        LONG direction, start;
        HRESULT result;
        LONG end;   // 0 with S_OK: CHILDID_SELF; with S_FALSE: nothing
    };
    // Only ids 1 and 3 are shown. Moves may start from a hidden item: id 2 goes on to 3, and id 4
    // goes up to 3. All items are direct children of the control, so even the folder with id 1 has
    // no first child. The directions 0 and NAVDIR_MAX are the exclusive bounds of the valid range.
    const Case cases[] = {
        {NAVDIR_NEXT, 1, S_OK, 3},        {NAVDIR_DOWN, 1, S_OK, 3},
        {NAVDIR_NEXT, 2, S_OK, 3},        {NAVDIR_NEXT, 3, S_FALSE, 0},
        {NAVDIR_PREVIOUS, 3, S_OK, 1},    {NAVDIR_UP, 4, S_OK, 3},
        {NAVDIR_PREVIOUS, 1, S_FALSE, 0}, {NAVDIR_FIRSTCHILD, CHILDID_SELF, S_OK, 1},
        {NAVDIR_LASTCHILD, CHILDID_SELF, S_OK, 3}, {NAVDIR_FIRSTCHILD, 1, S_FALSE, 0},
        {NAVDIR_NEXT, CHILDID_SELF, S_FALSE, 0},   {NAVDIR_LEFT, 1, S_FALSE, 0},
        {NAVDIR_RIGHT, 3, S_FALSE, 0},    {0, 1, E_INVALIDARG, 0},
        {NAVDIR_MAX, 1, E_INVALIDARG, 0},
    };
    for (const Case &c : cases) {
        VARIANT end;
        VariantInit(&end);
        EXPECT_EQ(object()->accNavigate(c.direction, childVariant(c.start), &end), c.result)
            << "direction " << c.direction << " from " << c.start;
        // An end is expected only with S_OK; the other results must leave the variant empty.
        if (c.result == S_OK) {
            EXPECT_EQ(end.vt, VT_I4);
            EXPECT_EQ(end.lVal, c.end) << "direction " << c.direction << " from " << c.start;
        } else {
            EXPECT_EQ(end.vt, VT_EMPTY);
        }
    }

    send(BRXM_RESETCONTENT);
    VARIANT end;
    EXPECT_EQ(object()->accNavigate(NAVDIR_FIRSTCHILD, childVariant(CHILDID_SELF), &end), S_FALSE)
        << "an empty control has no first child";
}

TEST_F(GeometryTest, FocusIsTheCaretItemWhileTheControlHasTheFocus)
{
    create();
    VARIANT focus;
    // Focused before any item exists, so there is no caret item to report and the control itself
    // is the answer.
    SetFocus(tree);
    EXPECT_EQ(object()->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, CHILDID_SELF) << "an empty control";
    build({0, 0, 0});
    send(BRXM_SETCARETINDEX, 2);
    EXPECT_EQ(object()->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, 3);
    // The caret stays on item 2, but without the keyboard focus the control reports none.
    SetFocus(parent.hwnd());
    EXPECT_EQ(object()->get_accFocus(&focus), S_FALSE);
    EXPECT_EQ(focus.vt, VT_EMPTY);
}

TEST_F(GeometryTest, SelectionIsNoneOneIdOrAnEnumerator)
{
    // Multiple selection comes last on purpose: the code after the loop goes on with that control,
    // where item 2 is already selected.
    for (DWORD mode : {DWORD(0), DWORD(BRXTREESTYLE_MULTIPLESEL)}) {
        create(TREE_STYLE | mode);
        build({0, 1, 0, 0});
        VARIANT selection;
        EXPECT_EQ(object()->get_accSelection(&selection), S_FALSE);
        EXPECT_EQ(selection.vt, VT_EMPTY);
        if (mode)
            send(BRXM_SETSEL, 1, 2);
        else
            send(BRXM_SETCURSEL, 2);
        EXPECT_EQ(object()->get_accSelection(&selection), S_OK);
        EXPECT_EQ(selection.vt, VT_I4);
        EXPECT_EQ(selection.lVal, 3);
    }
    // Hides item 1 before it is selected, so the enumerator has to report a selected item that is
    // not shown. With items 1, 2 and 3 selected, the ids are 2, 3 and 4.
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_SETSEL, 1, 1);
    send(BRXM_SETSEL, 1, 3);
    VARIANT selection;
    ASSERT_EQ(object()->get_accSelection(&selection), S_OK);
    ASSERT_EQ(selection.vt, VT_UNKNOWN);
    ComRef<IEnumVARIANT> ids;
    ASSERT_EQ(selection.punkVal->QueryInterface(__uuidof(IEnumVARIANT), (void **)ids.out()), S_OK);
    // QueryInterface took its own reference, so clearing the variant releases only the variant's
    // and ids stays valid.
    VariantClear(&selection);
    send(BRXM_SETSEL, 0, -1);   // the enumerator keeps what was selected when it was made
    VARIANT v[4];
    ULONG fetched = 0;
    // Four are asked for and three exist, so the call fills three and answers S_FALSE, leaving the
    // enumerator at its end.
    EXPECT_EQ(ids->Next(4, v, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 3u);
    EXPECT_EQ(v[0].lVal, 2) << "hidden items count";
    EXPECT_EQ(v[1].lVal, 3);
    EXPECT_EQ(v[2].lVal, 4);
    ComRef<IEnumVARIANT> clone;
    ASSERT_EQ(ids->Clone(clone.out()), S_OK);
    EXPECT_EQ(clone->Next(1, v, nullptr), S_FALSE) << "the clone stands at the end too";
    // Back at the start, skipping two passes ids 2 and 3, so the next one is 4. The fetched count
    // may be null because only one element is requested.
    ids->Reset();
    EXPECT_EQ(ids->Skip(2), S_OK);
    EXPECT_EQ(ids->Next(1, v, nullptr), S_OK);
    EXPECT_EQ(v[0].lVal, 4);
}

}  // namespace
