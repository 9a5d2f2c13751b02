// Under a system whose version value has the high bit set (run as
// Windows 98), five messages take their index as a signed 16-bit value
// and a control holds at most 32000 items.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

#include "frame/memory.h"

namespace {

// These tests pass indexes whose low 16 bits mean something else than the full value, so the
// result tells which of the two the control used. For example, 0x10001 is item 1 when cut to 16
// bits, but 65537, far past the items, when taken whole. The fixture first checks that the program
// runs under the required version value, and the last test fills a control to its limit.
class Win16IndexesTest : public TreeTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a control with full indexes.
        ASSERT_NE(GetVersion() & 0x80000000u, 0u) << "this program must run with the win98 version override";
        create();
    }
};

TEST_F(Win16IndexesTest, ControlTakesSixteenBitIndexes)
{
    EXPECT_EQ(record()->win16Indexes, 1);
}

TEST_F(Win16IndexesTest, InsertItem)
{
    build({0, 0});
    EXPECT_EQ(send(BRXM_INSERTITEM, 0xFFFF, (LPARAM) "appended"), 2) << "0xFFFF is -1";
    EXPECT_EQ(send(BRXM_INSERTITEM, 0x10001, (LPARAM) "at one"), 1) << "the high word is dropped";
    // 0x8000 is -32768 as a signed 16-bit value, and a negative index appends, here at place 4.
    EXPECT_EQ(send(BRXM_INSERTITEM, 0x8000, (LPARAM) "negative"), 4);
    EXPECT_EQ(itemTexts(tree), "0 at one 1 appended negative");
}

TEST_F(Win16IndexesTest, SetItemBitmap)
{
    build({0, 0});
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, 0xFFFF, (LPARAM)bitmap), 1);
    EXPECT_EQ(send(BRXM_GETSHOWITEMBITMAPS), 1) << "0xFFFF is the whole column";
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, 0x10001, (LPARAM)bitmap), 1);
    EXPECT_EQ((HBITMAP)send(BRXM_GETITEMBITMAP, 1), bitmap);
    // The window goes first so that the control never holds a deleted bitmap, and the handle is
    // cleared so that it is not used again.
    DestroyWindow(tree);
    tree = nullptr;
    DeleteObject(bitmap);
}

TEST_F(Win16IndexesTest, SetCurSel)
{
    build({0, 0, 0});
    EXPECT_EQ(send(BRXM_SETCURSEL, 0x10001), 0);
    EXPECT_EQ(send(BRXM_GETCURSEL), 1);
    EXPECT_EQ(send(BRXM_SETCURSEL, 0xFFFF), 0) << "0xFFFF clears the selection";
    EXPECT_EQ(send(BRXM_GETCURSEL), -1);
    EXPECT_EQ(send(BRXM_SETCURSEL, 0xFFFE), -1) << "-2";
}

TEST_F(Win16IndexesTest, SortChildren)
{
    for (const char *t : {"b", "a"})
        send(BRXM_ADDITEM, 0, (LPARAM)t);
    // Both go under "a", the last level-0 item, which is item 1. Sorting the top level later moves
    // them along with it.
    add("b2", 1);
    add("b1", 1);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 0x10001, 0), 1) << "the children of item 1";
    EXPECT_EQ(itemTexts(tree), "b a b1 b2");
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 0xFFFF, 0), 1) << "0xFFFF is the top level";
    EXPECT_EQ(itemTexts(tree), "a b1 b2 b");
}

TEST_F(Win16IndexesTest, SetPressedColumn)
{
    TreeColumn columns[2] = {{40, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    send(BRXM_SETPRESSEDCOLUMN, 0x10001);
    EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), 1);
    send(BRXM_SETPRESSEDCOLUMN, 0xFFFF);
    EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), -1);
}

// The other index arguments keep their 32 bits.
TEST_F(Win16IndexesTest, OtherMessagesTakeFullIndexes)
{
    build({0, 0});
    char buffer[8];
    // Cut to 16 bits this would be item 0 and succeed. Likewise, the deletion below would remove
    // item 1 and the caret would move to it.
    EXPECT_EQ(send(BRXM_GETTEXT, 0x10000, (LPARAM)buffer), -1);
    EXPECT_EQ(send(BRXM_DELETEITEM, 0x10001), -1);
    EXPECT_EQ(send(BRXM_SETCARETINDEX, 0x10001), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    EXPECT_EQ(send(BRXM_SETTOPINDEX, 0xFFFF), -1);
    EXPECT_EQ(send(BRXM_GETCOUNT), 2);
}

TEST_F(Win16IndexesTest, AtMostThirtyTwoThousandItems)
{
    TreeControl *tc = record();
    // Keeps the many additions from painting.
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 32000; ++i)
        ASSERT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "x"), i);
    // The three positions differ from each other and from 0, so a refused addition that shifts,
    // resets or mixes them up is noticed.
    send(BRXM_SETCURSEL, 5);
    send(BRXM_SETCARETINDEX, 7);
    tc->anchorIndex = 9;
    int spare = tc->spareSlots;
    // Comparing the array's address and the spare slots later shows that a refused addition
    // neither grew nor moved the array.
    TreeItem **array = tc->items;
    TreeItem *first = tc->items[0];
    long live = memoryLiveBlocks();

    EXPECT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "one too many"), -1);
    EXPECT_EQ(send(BRXM_INSERTITEM, 0, (LPARAM) "one too many"), -1);
    EXPECT_EQ(send(BRXM_INSERTITEM, 0, 0), -1);
    EXPECT_EQ(tc->itemCount, 32000);
    EXPECT_EQ(tc->shownCount, 32000);
    EXPECT_EQ(tc->spareSlots, spare);
    EXPECT_EQ(tc->items, array);
    EXPECT_EQ(tc->items[0], first);
    EXPECT_EQ(memoryLiveBlocks(), live);
    EXPECT_EQ(tc->curSel, 5);
    EXPECT_EQ(tc->caretIndex, 7);
    EXPECT_EQ(tc->anchorIndex, 9);

    // One deletion leaves 31999 items, so the next addition gets index 31999 and fills the control
    // again.
    send(BRXM_DELETEITEM, 0);
    EXPECT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "room again"), 31999);
}

}  // namespace
