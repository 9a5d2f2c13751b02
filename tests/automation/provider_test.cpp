// The provider objects themselves: how the control hands out its root,
// the rectangles and hit tests (which Wine's client side does not
// answer), runtime ids, bad arguments, and the life of the elements.
#include "automation/automation_fixture.h"

#include "frame/memory.h"

#include <math.h>

namespace {

// Tests here share one tree of ten items in three columns, and compare what the provider objects
// say with what the control's messages and its accessibility server say about the same item. Items
// are counted from 0 throughout, also those hidden in a collapsed folder, so an index is not a row
// number.
class ProviderTest : public AutomationTest {
protected:
    // Rows that do not all fit, a collapsed folder, a title row.
    void buildTable()
    {
        create(TREE_STYLE | WS_VSCROLL, 220, 100);
        useColumns();
        send(BRXM_SETSHOWHEADER, 1);
        // The numbers are levels: item 0 is over 1 and 2, item 3 is over 4, and 5 to 9 have no
        // children.
        build({0, 1, 1, 0, 1, 0, 0, 0, 0, 0});
        setCell(1, 1, "4 KB");
        // Collapsing item 3 hides item 4 alone, which leaves 9 shown rows for 10 items. The grid
        // bounds and the checks on hidden cells rest on this.
        send(BRXM_EXPAND, 3, BRXEXPAND_PARAM(0, 0));
    }

    RECT screenCell(int index, int column)
    {
        // The message takes the column through a pointer, so it needs a variable whose address can
        // be passed.
        int c = column;
        const RECT *cell = (const RECT *)send(BRXM_GETCELLRECT, (WPARAM)index, (LPARAM)&c);
        // Stays empty when the control has no rectangle for the cell; callers test for that with
        // IsRectEmpty. The answer is copied before it is mapped, since it points to memory that is
        // not ours to change.
        RECT rect = {};
        if (cell) {
            rect = *cell;
            MapWindowPoints(tree, nullptr, (POINT *)&rect, 2);
        }
        return rect;
    }

    // The item that a runtime id belongs to, by comparing it with the
    // elements the control makes for each item.
    int itemOfRuntimeId(const std::vector<int> &id)
    {
        for (int i = 0; i < (int)send(BRXM_GETCOUNT); ++i)
            if (elementRuntimeId(item(i).get()) == id)
                return i;
        // No item matched. The caller compares this with a child id less 1, which is at least 0
        // there, so a miss fails the test.
        return -1;
    }
};

TEST_F(ProviderTest, WmGetObjectHandsOutOneRootBesideTheAccessibilityServer)
{
    create();
    build({0, 1});
    // Has to come before any helper that asks for a provider, as the first request makes the root.
    EXPECT_EQ(record()->automation.root, nullptr) << "made on the first request";
    // The id in the low 32 bits, as a 64-bit client may send it, and whole.
    EXPECT_NE(send(WM_GETOBJECT, 0, (LPARAM)(DWORD)UIA_ROOT_OBJECT_ID), 0);
    AutomationRoot *made = record()->automation.root;
    // UIA_ROOT_OBJECT_ID is -25, so in a 64-bit build the call before sent 0x00000000FFFFFFE7 and
    // this one sends 0xFFFFFFFFFFFFFFE7. Both must be taken for the same request.
    EXPECT_NE(send(WM_GETOBJECT, 0, (LPARAM)UIA_ROOT_OBJECT_ID), 0);
    ASSERT_NE(made, nullptr);
    UiaNode node = nodeOfWindow(tree);
    EXPECT_EQ(record()->automation.root, made) << "one root for the control's life";
    EXPECT_EQ(roleOf(clientObjectOf(tree).get(), CHILDID_SELF), ROLE_SYSTEM_OUTLINE)
        << "the client area still answers with the accessibility server";

    Element top = root();
    ProviderOptions options = ProviderOptions();
    EXPECT_EQ(simpleOf(top.get())->get_ProviderOptions(&options), S_OK);
    // Compared for equality and not as a bit test, so any further option flag would fail here.
    EXPECT_EQ(options, ProviderOptions_ServerSideProvider);
    ComRef<IRawElementProviderSimple> host;
    EXPECT_EQ(simpleOf(top.get())->get_HostRawElementProvider(host.out()), S_OK);
    EXPECT_TRUE(host) << "the window's host provider gives its rectangle, process and handle";
    EXPECT_TRUE(elementRuntimeId(top.get()).empty()) << "the root's runtime id is its window's";

    Element child = item(1);
    ComRef<IRawElementProviderFragmentRoot> fragmentRoot;
    EXPECT_EQ(child->get_FragmentRoot(fragmentRoot.out()), S_OK);
    // Both pointers are of the same interface type, so comparing them shows that the item hands
    // out the very root the window does.
    ComRef<IRawElementProviderFragmentRoot> seamRoot = rootProviderOf(tree);
    EXPECT_EQ(fragmentRoot.get(), seamRoot.get());
    ComRef<IRawElementProviderSimple> itemHost;
    EXPECT_EQ(simpleOf(child.get())->get_HostRawElementProvider(itemHost.out()), S_OK);
    // Success with a null host: only the root stands for a window, an item has none of its own.
    EXPECT_FALSE(itemHost);
}

// Items lie where the accessibility server places them, cells where
// BRXM_GETCELLRECT puts them, headers in the title row above their column.
TEST_F(ProviderTest, RectanglesAgreeWithTheAccessibilityServerAndTheCells)
{
    buildTable();
    // With item 1 on top, item 0 lies above the view, so the loop meets rows that are scrolled out
    // and not only the hidden item 4.
    send(BRXM_SETTOPINDEX, 1);
    ComRef<IAccessible> held = clientObjectOf(tree);
    ASSERT_TRUE(held);
    IAccessible *server = held.get();
    for (int i = 0; i < 10; ++i) {
        HRESULT result;
        // Child ids start at 1 because 0 is CHILDID_SELF, so item 0 is child 1. The result is kept
        // to tell a row that is merely scrolled out (S_OK) from one in a collapsed folder.
        RECT wanted = locationOf(server, i + 1, &result);
        RECT got = elementRect(item(i).get());
        EXPECT_TRUE(EqualRect(&got, &wanted)) << "item " << i;
        for (int c = 0; c < 3; ++c) {
            RECT cell = elementRect(element(cellNode(i, c)).get());
            RECT row = screenCell(i, c);
            // A cell in view must match in full. For a row out of view the control gives no cell
            // rectangle, so only top and bottom can be checked, against the item's own.
            if (!IsRectEmpty(&row))
                EXPECT_TRUE(EqualRect(&cell, &row)) << "item " << i << ", column " << c;
            else if (result == S_OK)
                EXPECT_TRUE(cell.top == wanted.top && cell.bottom == wanted.bottom) << "out of view, in its row";
            else
                EXPECT_TRUE(IsRectEmpty(&cell)) << "a hidden item's cells have no place";
        }
    }
    RECT firstRow;
    // Item 1 is the top row since the scroll above, so its top edge is where the title row must
    // end.
    send(BRXM_GETITEMRECT, 1, (LPARAM)&firstRow);
    MapWindowPoints(tree, nullptr, (POINT *)&firstRow, 2);
    RECT client;
    GetClientRect(tree, &client);
    MapWindowPoints(tree, nullptr, (POINT *)&client, 2);
    for (int c = 1; c < 3; ++c) {
        RECT header = elementRect(element(headerNode(c)).get());
        RECT cell = screenCell(1, c);
        EXPECT_EQ(header.top, client.top);
        EXPECT_EQ(header.bottom, firstRow.top) << "the title row ends where the rows begin";
        EXPECT_EQ(header.left, cell.left);
        EXPECT_EQ(header.right, cell.right);
    }
    // Hiding the title row keeps the columns, so the header's element still exists and answers,
    // only without a place.
    send(BRXM_SETSHOWHEADER, 0);
    RECT none = elementRect(element(headerNode(1)).get());
    EXPECT_TRUE(IsRectEmpty(&none)) << "no title row, no place";
    EXPECT_EQ(elementFlag(element(headerNode(1)).get(), UIA_IsOffscreenPropertyId), 1);
}

TEST_F(ProviderTest, ThePointFindsTheElementTheServerFinds)
{
    buildTable();
    ComRef<IAccessible> server = clientObjectOf(tree);
    ComRef<IRawElementProviderFragmentRoot> top = rootProviderOf(tree);
    RECT window;
    GetWindowRect(tree, &window);
    // The sweep starts and ends just outside the window, so it also crosses the border, the scroll
    // bar and points that belong to no element.
    for (LONG y = window.top - 2; y < window.bottom + 2; y += 3) {
        for (LONG x = window.left - 2; x < window.right + 2; x += 17) {
            VARIANT hit;
            VariantInit(&hit);
            HRESULT served = server->accHitTest(x, y, &hit);
            Element found;
            ASSERT_EQ(top->ElementProviderFromPoint(x, y, found.out()), S_OK);
            POINT local = {x, y};
            ScreenToClient(tree, &local);
            // Where the server names an item, the provider must find that same item. Elsewhere it
            // may find nothing, or a header, which the server does not report as a child.
            if (served == S_OK && hit.lVal != CHILDID_SELF) {
                ASSERT_TRUE(found) << x << ", " << y;
                std::vector<int> id = elementRuntimeId(found.get());
                // Guards the slice below, which would run past the end of a shorter id. The hit is
                // a cell whose id is its item's three numbers and a fourth for the column, so the
                // first three are enough to find the item.
                ASSERT_GE(id.size(), 3u);
                int index = itemOfRuntimeId(std::vector<int>(id.begin(), id.begin() + 3));
                EXPECT_EQ(index, hit.lVal - 1) << x << ", " << y;
                EXPECT_EQ(elementNumber(found.get(), UIA_ControlTypePropertyId), UIA_TEXT_CONTROL_TYPE)
                    << "a table's rows are cells";
            } else if (found) {
                // The title row: a header.
                EXPECT_EQ(elementNumber(found.get(), UIA_ControlTypePropertyId), UIA_HEADER_ITEM_CONTROL_TYPE);
                EXPECT_LT(local.y, (LONG)(elementRect(found.get()).bottom - window.top));
            }
        }
    }
}

TEST_F(ProviderTest, RuntimeIdsNameItemsCellsAndHeaders)
{
    buildTable();
    std::vector<int> first = elementRuntimeId(item(0).get());
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], UIA_APPEND_RUNTIME_ID);
    // Each call to item() asks for an element anew, so the ids are compared by value and not
    // through one object.
    EXPECT_EQ(elementRuntimeId(item(0).get()), first) << "every element of the item says the same";
    EXPECT_NE(elementRuntimeId(item(1).get()), first);
    std::vector<int> cell = elementRuntimeId(element(cellNode(0, 2)).get());
    // A cell adds its column plus 1 to the item's id: column 2 gives 3.
    EXPECT_EQ(cell, (std::vector<int>{first[0], first[1], first[2], 3}));
    // A header has zeros where a cell has its item's two numbers, and the same column plus 1 at
    // the end.
    EXPECT_EQ(elementRuntimeId(element(headerNode(2)).get()), (std::vector<int>{UIA_APPEND_RUNTIME_ID, 0, 0, 3}));
}

TEST_F(ProviderTest, AnElementOfADeletedItemIsNoLongerAvailable)
{
    buildTable();
    Element gone = item(4);
    Element cell = element(cellNode(4, 1));
    Element stays = item(5);
    // Taken before the deletion, to show below that the id belongs to the item and not to its
    // index, which drops from 5 to 4.
    std::vector<int> id = elementRuntimeId(stays.get());
    send(BRXM_DELETEITEM, 4);
    HRESULT result;
    elementText(gone.get(), UIA_NamePropertyId, &result);
    EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
    elementText(cell.get(), UIA_NamePropertyId, &result);
    EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
    navigateElement(gone.get(), NavigateDirection_Parent, &result);
    EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
    EXPECT_EQ(elementText(stays.get(), UIA_NamePropertyId), "5") << "the next item's element follows it";
    EXPECT_EQ(elementRuntimeId(stays.get()), id);

    // Cells and headers go with the table.
    Element header = element(headerNode(1));
    // Hiding the title row would not be enough to end the header's element; it goes when the
    // column count is set to 0. The item built afterwards must not bring old elements back to
    // life.
    send(BRXM_SETSHOWHEADER, 0);
    send(BRXM_RESETCONTENT);
    send(BRXM_SETCOLUMNS, 0, 0);
    build({0});
    elementText(header.get(), UIA_NamePropertyId, &result);
    EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
    elementText(stays.get(), UIA_NamePropertyId, &result);
    EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE) << "a reset deletes every item";
}

TEST_F(ProviderTest, OnceTheControlIsDestroyedEveryMethodSaysNotAvailableAndNothingIsLeft)
{
    // Counted before the control is made, so the control's own memory has to be gone at the end as
    // well.
    long before = memoryLiveBlocks();
    buildTable();
    {
        // Every reference lives in this inner scope and is dropped before the blocks are counted
        // again.
        Element top = root();
        Element held = item(1);
        Element cell = element(cellNode(1, 1));
        ComRef<IRawElementProviderFragmentRoot> fragmentRoot = rootProviderOf(tree);
        ComRef<IExpandCollapseProvider> pattern = patternOf<IExpandCollapseProvider>(held.get(), UIA_ExpandCollapsePatternId);
        ASSERT_TRUE(pattern);
        UiaNode node = nodeOfWindow(tree);
        DestroyWindow(tree);
        tree = nullptr;
        EXPECT_EQ(exerciseAutomation(fragmentRoot.get(), nullptr, 3, 1), "");
        // These are borrowed pointers; the references above keep the objects alive after the
        // window has gone.
        for (IRawElementProviderFragment *element : {top.get(), held.get(), cell.get()}) {
            HRESULT result;
            elementText(element, UIA_NamePropertyId, &result);
            EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
            navigateElement(element, NavigateDirection_FirstChild, &result);
            EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
            elementRect(element, &result);
            EXPECT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE);
            EXPECT_EQ(element->SetFocus(), UIA_ELEMENT_NOT_AVAILABLE);
        }
        EXPECT_EQ(pattern->Expand(), UIA_ELEMENT_NOT_AVAILABLE);
    }
    // Handles messages still waiting, so that work left in the queue is done before the count.
    pumpMessages();
    EXPECT_EQ(memoryLiveBlocks(), before) << "the root and every element are freed with their last reference";
}

TEST_F(ProviderTest, BadArgumentsChangeNothing)
{
    buildTable();
    // Drops the notifications caused by building the table, so that the check at the end sees only
    // those from the bad calls.
    clearCodes();
    Element top = root();
    Element child = item(0);
    ComRef<IRawElementProviderSimple> simple = simpleOf(child.get());
    EXPECT_EQ(simple->GetPropertyValue(UIA_NamePropertyId, nullptr), E_INVALIDARG);
    EXPECT_EQ(simple->GetPatternProvider(UIA_InvokePatternId, nullptr), E_INVALIDARG);
    EXPECT_EQ(child->Navigate(NavigateDirection_Parent, nullptr), E_INVALIDARG);
    Element none;
    // The directions run from 0 to 4, so 7 names none.
    EXPECT_EQ(child->Navigate((NavigateDirection)7, none.out()), E_INVALIDARG);
    EXPECT_FALSE(none);
    EXPECT_EQ(child->GetRuntimeId(nullptr), E_INVALIDARG);
    EXPECT_EQ(child->get_BoundingRectangle(nullptr), E_INVALIDARG);
    ComRef<IRawElementProviderFragmentRoot> fragmentRoot = rootProviderOf(tree);
    EXPECT_EQ(fragmentRoot->ElementProviderFromPoint(0, 0, nullptr), E_INVALIDARG);
    // Points beyond any screen, and not numbers, lie on no element.
    const double beyond = 1e300;
    // Converting such a double to LONG is undefined, so the range must be checked first. NAN
    // compares false with everything, so a check that only looks for too small or too large would
    // let it through.
    const double points[][2] = {{beyond, beyond}, {-beyond, -beyond}, {beyond, 0}, {0, -beyond}, {-beyond, NAN}};
    for (const auto &p : points) {
        Element hit;
        EXPECT_EQ(fragmentRoot->ElementProviderFromPoint(p[0], p[1], hit.out()), S_OK) << p[0] << ", " << p[1];
        EXPECT_FALSE(hit) << p[0] << ", " << p[1];
    }
    ComRef<IScrollProvider> scroll = patternOf<IScrollProvider>(top.get(), UIA_ScrollPatternId);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->Scroll((ScrollAmount)9, ScrollAmount_NoAmount), E_INVALIDARG);
    // UIA_SCROLL_NO_SCROLL leaves the horizontal axis alone, so the vertical percentage is what
    // gets refused. It must lie in 0 to 100, and -0.5 is not the special value -1.
    EXPECT_EQ(scroll->SetScrollPercent(UIA_SCROLL_NO_SCROLL, 101), E_INVALIDARG);
    EXPECT_EQ(scroll->SetScrollPercent(UIA_SCROLL_NO_SCROLL, -0.5), E_INVALIDARG);
    ComRef<IGridProvider> grid = patternOf<IGridProvider>(top.get(), UIA_GridPatternId);
    ASSERT_TRUE(grid);
    ComRef<IRawElementProviderSimple> cell;
    EXPECT_EQ(grid->GetItem(-1, 0, cell.out()), E_INVALIDARG);
    EXPECT_EQ(grid->GetItem(0, 3, cell.out()), E_INVALIDARG);
    // Rows count shown items only: with item 4 hidden, row 8 is item 9, the last.
    EXPECT_EQ(grid->GetItem(8, 2, cell.out()), S_OK) << "9 rows are shown";
    // Asked after a call that succeeded, so the null check below also shows that a failed call
    // leaves no earlier cell behind.
    EXPECT_EQ(grid->GetItem(9, 0, cell.out()), E_INVALIDARG);
    EXPECT_FALSE(cell);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

}  // namespace
