// Sorting the children of an item, or the top-level items, with their
// subtrees; the view kept by row position.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"
#include "support/update_region.h"

namespace {

// Each test builds a small tree from text and level pairs, sends BRXM_SORTCHILDREN and compares
// the outcome with literal expectations: the order of items, their origins, the view, the
// notifications or the update region. fill() empties the notification record last, so codes()
// afterwards reports only what the test itself did. order() shows what the tree looks like, while
// origins() shows which inserted item ended up where, which matters when texts are equal.
class SortingTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 300); }

    // Levels are absolute depths: an entry is a child of the nearest earlier entry with a lower
    // level.
    struct Entry {
        const char *text;  // null: no text
        int level;
    };

    // Starts from an empty control, so a test can call it repeatedly on one window, as the caret
    // cases do.
    void fill(std::initializer_list<Entry> entries)
    {
        send(BRXM_RESETCONTENT);
        for (const Entry &e : entries) {
            int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)e.text);
            // The insertion index becomes the data word, so after a sort the data words read as
            // the permutation applied.
            send(BRXM_SETITEMDATA, index, index);
            if (e.level)
                send(BRXM_SETLEVEL, index, e.level);
        }
        clearCodes();
    }

    // "text/level" of every item; "-" for no text.
    std::string order() const
    {
        std::string out;
        int count = (int)send(BRXM_GETCOUNT);
        for (int i = 0; i < count; ++i) {
            // A zero length prints as "-", so an empty text would look the same as a missing one.
            std::string t = send(BRXM_GETTEXTLEN, i) ? text(i) : "-";
            out += (i ? " " : "") + t + "/" + std::to_string(send(BRXM_GETLEVEL, i));
        }
        return out;
    }

    // The data words, which tell where each item came from.
    std::string origins() const
    {
        std::string out;
        int count = (int)send(BRXM_GETCOUNT);
        for (int i = 0; i < count; ++i)
            out += (i ? " " : "") + std::to_string(send(BRXM_GETITEMDATA, i));
        return out;
    }
};

TEST_F(SortingTest, TopLevelItemsMoveWithTheirChildren)
{
    fill({{"b", 0}, {"b1", 1}, {"a", 0}, {"a1", 1}, {"c", 0}, {"c1", 1}});
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    EXPECT_EQ(order(), "a/0 a1/1 b/0 b1/1 c/0 c1/1");
    EXPECT_EQ(send(BRXM_GETPARENT, 1), 0);
}

TEST_F(SortingTest, OnlyTheDirectChildrenAreCompared)
{
    // The siblings are z, y and x at level 1; q at level 0 ends their range. x2 stays before x1
    // although it compares greater, since grandchildren only travel with their parent.
    fill({{"p", 0}, {"z", 1}, {"z2", 2}, {"z1", 2}, {"y", 1}, {"x", 1}, {"x2", 2}, {"x1", 2}, {"q", 0}});
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 0, 0), 1);
    EXPECT_EQ(order(), "p/0 x/1 x2/2 x1/2 y/1 z/1 z2/2 z1/2 q/0");
}

// A sibling without a text is never swapped: the runs on either side of
// it are sorted on their own.
TEST_F(SortingTest, ASiblingWithoutTextSplitsTheRuns)
{
    // c and b both neighbour the item without a text, so neither passes it; only b and a are
    // compared and swapped, and c stays first.
    fill({{"c", 0}, {nullptr, 0}, {"b", 0}, {"a", 0}});
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    EXPECT_EQ(order(), "c/0 -/0 a/0 b/0");
}

TEST_F(SortingTest, EqualTextsKeepTheirOrder)
{
    fill({{"b", 0}, {"a", 0}, {"b", 0}, {"a", 0}, {"b", 0}});
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    EXPECT_EQ(order(), "a/0 a/0 b/0 b/0 b/0");
    // The a's came from 1 and 3, the b's from 0, 2 and 4; each group keeps ascending origins.
    EXPECT_EQ(origins(), "1 3 0 2 4");
}

LONG CALLBACK alwaysEqual(HWND, LPCSTR, LPCSTR)
{
    // Zero is not greater than zero, so no pair swaps and "ccc" stays first, where the default
    // order would move it.
    return 0;
}

HWND comparedWindow;

LONG CALLBACK byLength(HWND hwnd, LPCSTR first, LPCSTR second)
{
    comparedWindow = hwnd;
    return lstrlenA(first) - lstrlenA(second);
}

TEST_F(SortingTest, TheComparisonCallbackDecides)
{
    fill({{"ccc", 0}, {"a", 0}, {"bb", 0}});
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)alwaysEqual), 1);
    EXPECT_EQ(order(), "ccc/0 a/0 bb/0");
    // Cleared so that the handle checked below must come from the second sort.
    comparedWindow = nullptr;
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)byLength), 1);
    EXPECT_EQ(order(), "a/0 bb/0 ccc/0");
    EXPECT_EQ(comparedWindow, tree);
}

TEST_F(SortingTest, SortsByTheTextColumn)
{
    TreeColumn columns[2] = {{50, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    fill({{"a", 0}, {"b", 0}, {"c", 0}});
    // fill() wrote a, b and c while column 0 was the text column; from here texts are written to
    // and sorted by column 1.
    send(BRXM_SETTEXTCOLUMN, 1);
    const char *second[] = {"3", "1", "2"};
    for (int i = 0; i < 3; ++i)
        send(BRXM_SETTEXT, i, (LPARAM)second[i]);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    // Back to column 0, whose letters identify the rows: keys 1, 2 and 3 belong to b, c and a.
    send(BRXM_SETTEXTCOLUMN, 0);
    EXPECT_EQ(order(), "b/0 c/0 a/0");
}

TEST_F(SortingTest, NothingToSortChangesNothing)
{
    fill({{"p", 0}, {"only", 1}, {"q", 0}});
    // A sort that got as far as reordering would clear this selection, and the snapshot comparison
    // would show it.
    send(BRXM_SETCURSEL, 1);
    std::string before = treeSnapshot(record());
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 0, 0), 1) << "one child";
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 1, 0), 1) << "no children";
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 2, 0), 1) << "no children";
    EXPECT_EQ(treeSnapshot(record()), before);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());

    // With three items, index 3 is the first one out of range; a rejected parent gives 0, whereas
    // a valid one with nothing to sort gives 1.
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 3, 0), 0);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-2, 0), 0);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 0xFFFF, 0), 0) << "not a 16-bit -1 here";
    EXPECT_EQ(treeSnapshot(record()), before);

    send(BRXM_RESETCONTENT);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
}

// The top row and the caret keep their row positions, whichever items
// now occupy them; the single selection and the anchor are cleared.
TEST_F(SortingTest, TheViewStaysByPosition)
{
    // Four rows for seven items leave room to scroll, so top index 1 is possible.
    create(TREE_STYLE, 200, 4 * record()->rowHeight);
    fill({{"f", 0}, {"e", 0}, {"d", 0}, {"c", 0}, {"b", 0}, {"a", 0}, {"g", 0}});
    send(BRXM_SETTOPINDEX, 1);
    send(BRXM_SETCARETINDEX, 3);
    send(BRXM_SETCURSEL, 3);
    record()->anchorIndex = 2;
    // Without this scroll position the later top index check would prove nothing.
    ASSERT_EQ(send(BRXM_GETTOPINDEX), 1);
    clearCodes();

    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    EXPECT_EQ(order(), "a/0 b/0 c/0 d/0 e/0 f/0 g/0");
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 1);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 3);
    EXPECT_EQ(send(BRXM_GETCURSEL), -1);
    EXPECT_EQ(send(BRXM_GETSEL, 3), 0);
    EXPECT_EQ(record()->anchorIndex, -1);
    // The top index notification is sent even though the index is still 1.
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE}) << "the caret index did not change";
}

// Row positions count shown items: where a collapsed subtree moves across
// the caret's row, another index holds that row afterwards.
TEST_F(SortingTest, CaretChangeIsReportedWhenTheIndexAtItsRowChanges)
{
    struct Case {
        std::initializer_list<Entry> entries;
        // -1 collapses nothing.
        int collapse;
        int caret;
        const char *order;
        int caretAfter;
        std::vector<int> codes;
    };
    // In the last case b is collapsed, so the caret on a, index 2, is at row 1. After the sort the
    // shown items are 0, 1 and 3, and row 1 is index 1, so the caret changes. In the first case
    // row 2 is index 4 both before and after.
    const Case cases[] = {
        {{{"b", 0}, {"b1", 1}, {"b2", 1}, {"a", 0}, {"c", 0}}, 0, 4, "a/0 b/0 b1/1 b2/1 c/0", 4,
         {BRXN_TOPINDEXCHANGE}},
        {{{"b", 0}, {"b1", 1}, {"a", 0}, {"c", 0}}, -1, 2, "a/0 b/0 b1/1 c/0", 2, {BRXN_TOPINDEXCHANGE}},
        {{{"b", 0}, {"b1", 1}, {"a", 0}, {"c", 0}}, 0, 2, "a/0 b/0 b1/1 c/0", 1,
         {BRXN_TOPINDEXCHANGE, BRXN_CARETCHANGE}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order + std::string(" caret ") + std::to_string(c.caret));
        fill(c.entries);
        if (c.collapse >= 0)
            send(BRXM_EXPAND, c.collapse, BRXEXPAND_PARAM(0, 0));
        send(BRXM_SETCARETINDEX, c.caret);
        clearCodes();
        EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(send(BRXM_GETCARETINDEX), c.caretAfter);
        EXPECT_EQ(codes(), c.codes);
        if (c.collapse >= 0) {
            // In both collapsing cases b lands at index 1.
            EXPECT_EQ(send(BRXM_ISEXPANDED, 1), 0) << "b stays collapsed";
        }
    }
}

TEST_F(SortingTest, SelectedBitsTravelInMultipleSelection)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL, 200, 300);
    fill({{"b", 0}, {"a", 0}, {"c", 0}});
    // b is selected at index 0 and must be found selected at index 1, unlike single selection,
    // which the sort clears.
    send(BRXM_SETSEL, 1, 0);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, 0), 1);
    EXPECT_EQ(send(BRXM_GETSEL, 1), 1) << "b moved to index 1 with its selection";
    EXPECT_EQ(send(BRXM_GETSEL, 0), 0);
}

TEST_F(SortingTest, RepaintsFromTheFirstSiblingDown)
{
    fill({{"top", 0}, {"z", 1}, {"y", 1}});
    RECT client;
    GetClientRect(tree, &client);
    // Empties the update region, so what is measured below comes from the sort alone.
    validateAll(tree);
    EXPECT_EQ(send(BRXM_SORTCHILDREN, 0, 0), 1);
    // Row 0 holds the parent, which does not move; the region starts at row 1 and runs to the
    // bottom of the client area.
    EXPECT_EQ(describeUpdateRegion(tree),
              describeRects({rectOf(0, record()->rowHeight, client.right, client.bottom)}));
}

}  // namespace
