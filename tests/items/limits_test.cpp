// The ends of the control's ranges, through its messages: the largest
// block of the memory seam (the end of a 32-bit address space, reached
// with a lower limit so that nothing need fill 2 GB), a column count at
// its maximum, texts of a million characters and the deepest level. Each
// checks the documented result, that a refused message changed nothing,
// and that the control works as before afterwards.
#include "support/no_access_array.h"
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"

#include <stdint.h>

#include <string>
#include <vector>

#include "frame/memory.h"
#include "paint/geometry.h"

namespace {

class LimitsTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }
    void TearDown() override
    {
        memorySetLargestBlock(0);
        TreeTest::TearDown();
    }

    void addMany(int n)
    {
        send(WM_SETREDRAW, 0);
        for (int i = 0; i < n; ++i)
            ASSERT_GE(send(BRXM_ADDITEM, 0, (LPARAM) "item"), 0) << i;
        send(WM_SETREDRAW, 1);
    }
};

TEST(MemorySeam, ArraySizesPastTheLargestBlockAreRefusedNotWrapped)
{
    for (size_t limit : {memoryLargestBlock(), (size_t)1000}) {
        memorySetLargestBlock(limit);
        SCOPED_TRACE("largest block " + std::to_string(limit));
        struct Case {
            size_t count, element, extra;
            bool fits;
        };
        const Case cases[] = {
            {0, 16, 0, true},
            {limit / 4, 4, limit % 4, true},        // the largest block exactly
            {limit / 4 + 1, 4, 0, false},
            {limit / 4, 4, limit % 4 + 1, false},
            {SIZE_MAX / 4 + 1, 4, 0, false},        // the product would wrap to a small size
            {SIZE_MAX, SIZE_MAX, 0, false},
            {0, 1, limit, true},
            {1, 1, limit, false},
            {2, SIZE_MAX / 2 + 1, 0, false},
        };
        for (const Case &c : cases) {
            size_t bytes = 12345;
            bool fits = memoryArrayBytes(c.count, c.element, c.extra, &bytes);
            EXPECT_EQ(fits, c.fits) << c.count << " x " << c.element << " + " << c.extra;
            EXPECT_EQ(bytes, c.fits ? c.count * c.element + c.extra : 12345u);
        }
        if (limit != SIZE_MAX) {
            long live = memoryLiveBlocks();
            EXPECT_EQ(heapAlloc(limit + 1), nullptr);
            EXPECT_EQ(memoryLiveBlocks(), live);
        }
    }
    memorySetLargestBlock(0);
    EXPECT_EQ(memoryLargestBlock(), sizeof(void *) == 4 ? (size_t)1 << 31 : SIZE_MAX)
        << "a 32-bit process gives no block more than 2 GB";
}

// The item array grows by 300 slots, or an eighth of the items in a long
// list: an insertion whose array would pass the largest block returns -1.
TEST_F(LimitsTest, TheItemArrayEndsAtTheLargestBlock)
{
    const size_t slots = 2048;
    memorySetLargestBlock(slots * sizeof(TreeItem *));
    int full = ITEM_ARRAY_STEP * (int)(slots / ITEM_ARRAY_STEP);
    addMany(full);
    send(BRXM_SETCURSEL, 5);
    std::string before = treeSnapshot(record());
    EXPECT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "one more"), -1);
    EXPECT_EQ(send(BRXM_INSERTITEM, 0, (LPARAM) "one more"), -1);
    EXPECT_EQ(treeSnapshot(record()), before) << "a refused insertion changes nothing";

    // A sort needs a block of its own for all siblings, larger than the
    // array: refused, the order kept.
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 0);
    EXPECT_EQ(treeSnapshot(record()), before);

    // Deleting shrinks the array; the control takes items again until its
    // array would pass the largest block once more.
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 700; ++i)
        send(BRXM_DELETEITEM, 0);
    int count = full - 700;
    while (send(BRXM_ADDITEM, 0, (LPARAM) "again") == count)
        ++count;
    send(WM_SETREDRAW, 1);
    EXPECT_GE(count, full - 1);
    EXPECT_LE((size_t)count, slots);
    EXPECT_GT((size_t)count + ITEM_ARRAY_STEP, slots) << "refused only when the next step would not fit";
    EXPECT_EQ(send(BRXM_GETCOUNT), count);
    full = count;
    EXPECT_EQ(send(BRXM_DELETEITEM, 3), full - 1);
    EXPECT_EQ(send(BRXM_INSERTITEM, 3, (LPARAM) "back"), 3);
    EXPECT_EQ(text(3), "back");
    std::string problem;
    EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;

    memorySetLargestBlock(0);
    EXPECT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "past the old end"), full);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
}

// The columns' array is the one an application sizes itself: a count whose
// array would pass the largest block is refused before the application's
// records are read.
TEST_F(LimitsTest, AColumnCountAtItsMaximum)
{
    const size_t limit = 64 * 1024;
    memorySetLargestBlock(limit);
    const int maximum = (int)(limit / sizeof(TreeColumn));
    ArrayBeforeNoAccess<TreeColumn> columns((size_t)maximum + 1);
    for (int c = 0; c <= maximum; ++c)
        columns.records[c] = TreeColumn{c < maximum - 1 ? 2 : -1, 0, 0, nullptr};
    LONG_PTR tooMany[] = {maximum + 1, INT_MAX};
    for (LONG_PTR count : tooMany) {
        std::string before = treeSnapshot(record());
        EXPECT_EQ(send(BRXM_SETCOLUMNS, (WPARAM)count, (LPARAM)columns.records), 0) << count;
        EXPECT_EQ(treeSnapshot(record()), before);
    }
    ASSERT_EQ(send(BRXM_SETCOLUMNS, (WPARAM)maximum, (LPARAM)(columns.records + 1)), 1);
    EXPECT_EQ(send(BRXM_GETCOLUMNS), maximum);

    // Every item has a text slot in each column.
    ASSERT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "first"), 0);
    ASSERT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "second"), 1);
    send(BRXM_SETTEXTCOLUMN, (WPARAM)(maximum - 1));
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(send(BRXM_SETTEXT, 0, (LPARAM) "z in the last column"), 1);
    EXPECT_EQ(send(BRXM_SETTEXT, 1, (LPARAM) "a in the last column"), 1);
    EXPECT_EQ(send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "last title"), 1);
    EXPECT_EQ(text(1), "a in the last column");
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    EXPECT_EQ(text(0), "a in the last column") << "sorted by the text column";
    send(BRXM_SETTEXTCOLUMN, 0);
    EXPECT_EQ(text(0), "second");
    send(BRXM_RESETCONTENT);
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 0, 0), 1);
    EXPECT_EQ(send(BRXM_GETCOLUMNS), 1);
}

// In a 32-bit process a count of 2^28 columns or more makes an array size
// that does not fit in 32 bits: refused, not allocated at its wrapped size.
TEST_F(LimitsTest, ColumnCountsWhoseSizeWrapsIn32Bits)
{
    if (sizeof(void *) != 4)
        GTEST_SKIP() << "64-bit sizes do not wrap at these counts";
    ArrayBeforeNoAccess<TreeColumn> columns(1);
    columns.records[0] = TreeColumn{-1, 0, 0, nullptr};
    const LONG_PTR counts[] = {0x10000000, 0x10000001, 0x08000001, INT_MAX};
    for (LONG_PTR count : counts) {
        std::string before = treeSnapshot(record());
        EXPECT_EQ(send(BRXM_SETCOLUMNS, (WPARAM)count, (LPARAM)columns.records), 0) << count;
        EXPECT_EQ(treeSnapshot(record()), before);
    }
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 1, (LPARAM)columns.records), 1);
}

// A text of a million characters, in either encoding: copied, read back,
// measured, sorted and searched like a short one.
TEST_F(LimitsTest, AMillionCharacterText)
{
    const size_t length = 1000000;
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "ANSI");
        if (wide)
            createWide();
        else
            create();
        std::string longText(length, 'b');
        longText[length / 2] = 'x';
        std::wstring longWide(longText.begin(), longText.end());
        auto add = [&](const std::string &t) {
            std::wstring w(t.begin(), t.end());
            return wide ? sendW(BRXM_ADDITEM, 0, (LPARAM)w.c_str()) : send(BRXM_ADDITEM, 0, (LPARAM)t.c_str());
        };
        ASSERT_EQ(add(longText), 0);
        ASSERT_EQ(add("a"), 1);
        ASSERT_EQ(add(std::string(length, 'a')), 2);
        EXPECT_EQ(send(BRXM_GETTEXTLEN, 0), (LRESULT)length);

        std::vector<wchar_t> buffer(length + 2, L'?');
        EXPECT_EQ(send(BRXM_GETTEXT, 0, (LPARAM)buffer.data()), (LRESULT)length);
        if (wide)
            EXPECT_EQ(std::wstring(buffer.data()), longWide);
        else
            EXPECT_EQ(std::string((const char *)buffer.data()), longText);

        // The extent is the text's width from its start, as DrawText
        // measures it in the item font, and the margin after it.
        EXPECT_EQ(send(BRXM_CALCHORIZONTALEXTENT), 0);
        HDC dc = GetDC(tree);
        HGDIOBJ previous = SelectObject(dc, record()->font);
        RECT measured = {0, 0, 0, 0};
        const UINT flags = DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX;
        if (wide)
            DrawTextW(dc, longWide.c_str(), -1, &measured, flags);
        else
            DrawTextA(dc, longText.c_str(), -1, &measured, flags);
        SelectObject(dc, previous);
        ReleaseDC(tree, dc);
        EXPECT_GT(measured.right, 0);
        EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), textStart(record(), 0) + measured.right + record()->indentWidth);

        // "a" < "aaa..." < "bbb...x...": lstrcmp order.
        EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
        EXPECT_EQ(send(BRXM_GETTEXTLEN, 0), 1);
        EXPECT_EQ(send(BRXM_GETTEXTLEN, 1), (LRESULT)length);
        EXPECT_EQ(send(BRXM_GETTEXT, 2, (LPARAM)buffer.data()), (LRESULT)length);
        EXPECT_EQ(wide ? (char)buffer[length / 2] : ((const char *)buffer.data())[length / 2], 'x');

        // The search compares the whole of a long prefix, without case:
        // the text itself in capitals finds it, one character more finds
        // nothing, and a prefix of a's passes over the text of b's.
        auto find = [&](int after, const std::string &t) {
            std::wstring w(t.begin(), t.end());
            return wide ? sendW(BRXM_FINDTEXT, (WPARAM)after, (LPARAM)w.c_str())
                        : send(BRXM_FINDTEXT, (WPARAM)after, (LPARAM)t.c_str());
        };
        std::string capitals(length, 'B');
        capitals[length / 2] = 'X';
        EXPECT_EQ(find(-1, capitals), 2);
        EXPECT_EQ(find(-1, capitals + "B"), -1);
        EXPECT_EQ(find(1, std::string(length, 'A')), 1) << "wraps round to the start item";
        EXPECT_EQ(find(-1, std::string(length - 1, 'a') + "b"), -1);

        // Replaced and deleted like any text.
        EXPECT_EQ(wide ? sendW(BRXM_SETTEXT, 2, (LPARAM)L"short") : send(BRXM_SETTEXT, 2, (LPARAM) "short"), 1);
        EXPECT_EQ(send(BRXM_GETTEXTLEN, 2), 5);
        EXPECT_EQ(send(BRXM_DELETEITEM, 1), 2);
        EXPECT_EQ(send(BRXM_GETTEXTLEN, 1), 5);
    }
}

// Levels run from 0 to 64; a deeper one counts as 64.
TEST_F(LimitsTest, SixtyFourLevels)
{
    for (int level = 0; level <= 64; ++level)
        ASSERT_EQ(add("level " + std::to_string(level), level), level);
    int clamped = add("deeper", 65);
    EXPECT_EQ(send(BRXM_GETLEVEL, (WPARAM)clamped), 64);
    EXPECT_EQ(send(BRXM_SETLEVEL, (WPARAM)clamped, 1000), 1);
    EXPECT_EQ(send(BRXM_GETLEVEL, (WPARAM)clamped), 64);
    EXPECT_EQ(record()->maxLevel, 64);

    EXPECT_EQ(send(BRXM_GETPARENT, (WPARAM)clamped), 63) << "a sibling of the level-64 item";
    EXPECT_EQ(send(BRXM_GETROOT, (WPARAM)clamped), 0);
    EXPECT_EQ(send(BRXM_GETCHILDCOUNT, 0, 1), 65) << "all descendants";
    EXPECT_EQ(send(BRXM_GETCHILD, 63, BRXCHILD_LASTDESCENDANT), clamped);

    EXPECT_EQ(send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0)), 1);
    EXPECT_EQ(send(BRXM_ISITEMSHOWN, (WPARAM)clamped), 0);
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(1, 1));
    EXPECT_EQ(send(BRXM_ISITEMSHOWN, (WPARAM)clamped), 1);
    EXPECT_EQ(record()->shownCount, clamped + 1);
    EXPECT_EQ(send(BRXM_SETCARETINDEX, (WPARAM)clamped), 0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), clamped);

    EXPECT_EQ(send(BRXM_SORTCHILDREN, 63, 0), 1);
    EXPECT_EQ(text(64), "deeper");
    EXPECT_EQ(text(clamped), "level 64");
    EXPECT_EQ(send(BRXM_DELETEITEM, 1), clamped);
    EXPECT_EQ(send(BRXM_GETLEVEL, 1), 2) << "the descendants keep their levels";
    std::string problem;
    EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
}

}  // namespace
