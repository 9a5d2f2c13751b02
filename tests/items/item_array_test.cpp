// The item array: stored indexes shifting on insertion and removal, the
// growth and shrinking of the array, and the tree terms.
#include "support/tree_fixture.h"

#include "frame/memory.h"
#include "items/item_array.h"

namespace {

class ItemArrayTest : public TreeTest {
public:
    struct Indexes {
        int curSel, anchor, caret, top;
        bool operator==(const Indexes &o) const
        {
            return curSel == o.curSel && anchor == o.anchor && caret == o.caret && top == o.top;
        }
    };

protected:
    // One row high, so that every top index of the cases is one the
    // control could have scrolled to itself.
    void SetUp() override
    {
        create();
        create(TREE_STYLE, 200, record()->rowHeight);
    }

    void setIndexes(const Indexes &v)
    {
        TreeControl *tc = record();
        tc->curSel = -1;
        send(BRXM_SETCURSEL, v.curSel);
        tc->anchorIndex = v.anchor;
        tc->caretIndex = v.caret;
        tc->topIndex = v.top;
    }

    Indexes indexes() const
    {
        const TreeControl *tc = record();
        return {tc->curSel, tc->anchorIndex, tc->caretIndex, tc->topIndex};
    }

    int capacity() const { return record()->itemCount + record()->spareSlots; }

    // Appends items quickly, with redraw off.
    void addMany(int n)
    {
        send(WM_SETREDRAW, 0);
        for (int i = 0; i < n; ++i)
            send(BRXM_ADDITEM, 0, (LPARAM) "x");
        send(WM_SETREDRAW, 1);
    }

    // 901 items in 1200 slots, then removals up to the last one that does
    // not shrink the array; redraw stays off.
    void fillUpToSixHundredSpareSlots()
    {
        addMany(901);
        ASSERT_EQ(capacity(), 1200);
        send(WM_SETREDRAW, 0);
        while (record()->spareSlots < 600)
            send(BRXM_DELETEITEM, 0);
    }
};

std::ostream &operator<<(std::ostream &os, const ItemArrayTest::Indexes &v)
{
    return os << "{curSel " << v.curSel << ", anchor " << v.anchor << ", caret " << v.caret << ", top " << v.top
              << "}";
}

struct InsertCase {
    int at;
    ItemArrayTest::Indexes before, after;
};

// Stored indexes at or after the insertion point move up; the top index
// never moves, so the list shows shifted by one item.
TEST_F(ItemArrayTest, InsertionShiftsStoredIndexes)
{
    const InsertCase cases[] = {
        {2, {2, 3, 4, 1}, {3, 4, 5, 1}},
        {0, {0, 0, 0, 0}, {1, 1, 1, 0}},
        {3, {2, 2, 2, 2}, {2, 2, 2, 2}},
        {5, {4, 4, 4, 3}, {4, 4, 4, 3}},
        {1, {-1, -1, 1, 3}, {-1, -1, 2, 3}},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE("insert at " + std::to_string(c.at));
        send(BRXM_RESETCONTENT);
        build({0, 0, 0, 0, 0});
        setIndexes(c.before);
        ASSERT_EQ(send(BRXM_INSERTITEM, c.at, (LPARAM) "new"), c.at);
        EXPECT_EQ(indexes(), c.after);
        EXPECT_EQ(text(c.at), "new");
        EXPECT_EQ(send(BRXM_GETSEL, indexes().curSel), indexes().curSel >= 0 ? 1 : -1);
    }
}

struct RemoveCase {
    int at;
    ItemArrayTest::Indexes before, after;
};

TEST_F(ItemArrayTest, RemovalShiftsStoredIndexes)
{
    const RemoveCase cases[] = {
        {2, {2, 2, 2, 0}, {-1, -1, 1, 0}},  // the item at curSel, anchor and caret
        {1, {3, 4, 3, 2}, {2, 3, 2, 2}},    // before them
        {4, {1, 2, 3, 1}, {1, 2, 3, 1}},    // after them
        {0, {-1, -1, 0, 0}, {-1, -1, 0, 0}},  // the caret at the front stays at 0
        {2, {-1, -1, 4, 4}, {-1, -1, 3, 3}},  // the top at the last item moves up
        {4, {-1, -1, 4, 3}, {-1, -1, 3, 3}},  // the top below the last item stays
        {1, {-1, -1, 0, 2}, {-1, -1, 0, 2}},  // top stays, showing the item that followed
    };
    for (const RemoveCase &c : cases) {
        SCOPED_TRACE("remove " + std::to_string(c.at));
        send(BRXM_RESETCONTENT);
        build({0, 0, 0, 0, 0});
        setIndexes(c.before);
        ASSERT_EQ(send(BRXM_DELETEITEM, c.at), 4);
        EXPECT_EQ(indexes(), c.after);
    }
}

TEST_F(ItemArrayTest, FirstInsertionAllocatesThreeHundredSlots)
{
    TreeControl *tc = record();
    EXPECT_EQ(tc->items, nullptr);
    send(BRXM_ADDITEM, 0, (LPARAM) "first");
    ASSERT_NE(tc->items, nullptr);
    EXPECT_EQ(tc->spareSlots, 299);
    EXPECT_EQ(tc->caretIndex, 0);
    EXPECT_GE(memoryBlockBytes(tc->items), 300 * sizeof(TreeItem *));
}

TEST_F(ItemArrayTest, FullArrayGrowsByThreeHundredSlots)
{
    TreeControl *tc = record();
    addMany(300);
    EXPECT_EQ(tc->spareSlots, 0);
    send(BRXM_ADDITEM, 0, (LPARAM) "301st");
    EXPECT_EQ(tc->itemCount, 301);
    EXPECT_EQ(capacity(), 600);
    EXPECT_EQ(tc->spareSlots, 299);
    EXPECT_GE(memoryBlockBytes(tc->items), 600 * sizeof(TreeItem *));
    EXPECT_EQ(text(300), "301st");
}

// More than 600 spare slots shrink the array back to 300 spare; exactly
// 600 do not.
TEST_F(ItemArrayTest, RemovalShrinksTheArrayAboveSixHundredSpareSlots)
{
    TreeControl *tc = record();
    fillUpToSixHundredSpareSlots();
    EXPECT_EQ(tc->itemCount, 600);
    EXPECT_EQ(capacity(), 1200);

    send(BRXM_DELETEITEM, 0);
    EXPECT_EQ(tc->itemCount, 599);
    EXPECT_EQ(tc->spareSlots, 300);
    EXPECT_EQ(memoryBlockBytes(tc->items), 899 * sizeof(TreeItem *));
}

TEST_F(ItemArrayTest, FailedShrinkKeepsTheLargerArray)
{
    TreeControl *tc = record();
    fillUpToSixHundredSpareSlots();
    TreeItem **array = tc->items;
    memoryFailAllocation(1);
    EXPECT_EQ(send(BRXM_DELETEITEM, 0), 599);
    memoryFailAllocation(0);
    EXPECT_EQ(tc->items, array);
    EXPECT_EQ(tc->spareSlots, 601);

    send(BRXM_DELETEITEM, 0);
    EXPECT_EQ(tc->spareSlots, 300) << "the next removal shrinks";
}

// A long list grows its array by an eighth of its items: filling it
// resizes the array a number of times that grows with the logarithm of
// the count, not with the count, and emptying it shrinks it back.
TEST_F(ItemArrayTest, LongListsGrowTheArrayInProportion)
{
    TreeControl *tc = record();
    send(WM_SETREDRAW, 0);
    int resizes = 0;
    int lastCapacity = 0;
    for (int i = 0; i < 60000; ++i) {
        send(BRXM_ADDITEM, 0, 0);
        if (capacity() != lastCapacity) {
            ++resizes;
            lastCapacity = capacity();
            EXPECT_GE(tc->spareSlots + 1, (tc->itemCount - 1) / 8) << "grown at item " << i;
        }
    }
    EXPECT_LT(resizes, 50) << "the fixed step alone would take 200";
    while (tc->itemCount > 1000)
        send(BRXM_DELETEITEM, (WPARAM)(tc->itemCount - 1));
    EXPECT_LE(tc->spareSlots, 600) << "shrunk back on the way down";
    EXPECT_GE(memoryBlockBytes(tc->items), sizeof(TreeItem *) * (size_t)capacity());
}

TEST_F(ItemArrayTest, LastRemovalFreesTheArray)
{
    TreeControl *tc = record();
    long live = memoryLiveBlocks();
    build({0, 0});
    send(BRXM_SETCARETINDEX, 1);
    send(BRXM_DELETEITEM, 1);
    send(BRXM_DELETEITEM, 0);
    EXPECT_EQ(tc->itemCount, 0);
    EXPECT_EQ(tc->items, nullptr);
    EXPECT_EQ(tc->spareSlots, 0);
    EXPECT_EQ(tc->caretIndex, 0);
    EXPECT_EQ(tc->topIndex, 0);
    EXPECT_EQ(memoryLiveBlocks(), live);
}

TEST_F(ItemArrayTest, TextGivenAtInsertionLandsInColumnZero)
{
    TreeColumn columns[2] = {{40, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
    send(BRXM_SETTEXTCOLUMN, 1);
    ASSERT_EQ(send(BRXM_GETTEXTCOLUMN), 1);
    send(BRXM_ADDITEM, 0, (LPARAM) "added");
    send(BRXM_INSERTITEM, 0, (LPARAM) "inserted");
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 0), 0) << "column 1 is empty";
    send(BRXM_SETTEXTCOLUMN, 0);
    EXPECT_EQ(text(0), "inserted");
    EXPECT_EQ(text(1), "added");
}

TEST_F(ItemArrayTest, NewItemsAreShownEnabledLevelZero)
{
    send(BRXM_ADDITEM, 0, 0);
    TreeItem *item = record()->items[0];
    EXPECT_EQ(item->level, 0);
    EXPECT_EQ(item->flags, (DWORD)(ITEM_SHOWN | ITEM_ENABLED));
    EXPECT_EQ(item->data, 0);
    EXPECT_EQ(item->itemBitmap, nullptr);
    EXPECT_EQ(item->texts[0], nullptr);
    EXPECT_EQ(record()->shownCount, 1);
}

// Tree terms over the levels 0, 1, 2, 1, 0 with item 2 hidden.
TEST_F(ItemArrayTest, TreeTerms)
{
    build({0, 1, 2, 1, 0});
    send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));
    const TreeControl *tc = record();
    EXPECT_TRUE(hasChildren(tc, 0));
    EXPECT_TRUE(hasChildren(tc, 1));
    EXPECT_FALSE(hasChildren(tc, 2));
    EXPECT_FALSE(hasChildren(tc, 4)) << "the last item";
    EXPECT_TRUE(isExpanded(tc, 0));
    EXPECT_FALSE(isExpanded(tc, 1));
    EXPECT_EQ(tc->shownCount, 4);

    const int positions[] = {0, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shownPosition(tc, i), positions[i]) << i;
    EXPECT_EQ(shownPosition(tc, 5), 0) << "beyond the items";
    EXPECT_EQ(shownPosition(tc, -1), 0);

    const int atPosition[] = {0, 1, 3, 4};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(itemAtShownPosition(tc, p), atPosition[p]) << p;
    EXPECT_EQ(itemAtShownPosition(tc, 4), 0) << "beyond the shown items";
}

}  // namespace
