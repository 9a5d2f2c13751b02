// Tree relations found by scanning over levels, through the navigation
// messages and the one scan that has no message.
#include "support/tree_fixture.h"

#include "items/navigation.h"

namespace {

// Checks the tree relations that the control derives from nothing but the order of its items and
// their levels. Each case builds a tree from a list of levels, then sends a list of queries and
// compares the indexes or counts that come back, with -1 for no such item. The odd shapes are
// deliberate: levels that skip a step, and an array that does not begin at level 0. The scan used
// for painting lines has no message, so it is called directly on the control's record.
class NavigationTest : public TreeTest {
protected:
    void SetUp() override { create(); }
};

// The index travels in wParam. The lParam picks the relation, or for a child count tells whether
// deeper descendants count too.
struct Query {
    UINT message;
    int index;
    LPARAM lParam;
    LRESULT expected;
};

// The position in levels is the item's index, so {0, 2, 1} puts item 1 at level 2.
struct TreeCase {
    const char *name;
    std::initializer_list<int> levels;
    std::vector<Query> queries;
};

TEST_F(NavigationTest, RelationsFollowTheLevels)
{
    // In the first case item 2, at level 1, passes over item 1 at level 2 and finds its parent in
    // item 0. Item 1 has the same parent, yet the two are not siblings because their levels
    // differ.
    const TreeCase cases[] = {
        {"a parent with a gap in the levels: 0, 2, 1",
         {0, 2, 1},
         {{BRXM_GETPARENT, 1, 0, 0},
          {BRXM_GETPARENT, 2, 0, 0},
          {BRXM_GETCHILDCOUNT, 0, 0, 1},
          {BRXM_GETCHILDCOUNT, 0, 1, 2},
          {BRXM_GETCHILD, 0, BRXCHILD_FIRST, 1},
          {BRXM_GETSIBLING, 1, BRXSIBLING_NEXT, -1},
          {BRXM_GETSIBLING, 2, BRXSIBLING_PREVIOUS, -1}}},
        {"the last descendant lies deeper: 0, 1, 2, 0",
         {0, 1, 2, 0},
         {{BRXM_GETCHILD, 0, BRXCHILD_LASTDESCENDANT, 2},
          {BRXM_GETCHILD, 2, BRXCHILD_LASTDESCENDANT, -1},
          {BRXM_GETCHILD, 2, BRXCHILD_FIRST, -1},
          {BRXM_GETCHILD, 3, BRXCHILD_FIRST, -1},
          {BRXM_GETCHILDCOUNT, 3, 1, 0},
          {BRXM_GETPARENT, 0, 0, -1},
          {BRXM_GETPARENT, 3, 0, -1}}},
        {"siblings under one parent: 0, 1, 2, 1, 1, 0",
         {0, 1, 2, 1, 1, 0},
         {{BRXM_GETSIBLING, 1, BRXSIBLING_FIRST, 1},
          {BRXM_GETSIBLING, 4, BRXSIBLING_FIRST, 1},
          {BRXM_GETSIBLING, 1, BRXSIBLING_LAST, 4},
          {BRXM_GETSIBLING, 4, BRXSIBLING_LAST, 4},
          {BRXM_GETSIBLING, 1, BRXSIBLING_PREVIOUS, -1},
          {BRXM_GETSIBLING, 4, BRXSIBLING_NEXT, -1},
          {BRXM_GETSIBLING, 1, BRXSIBLING_NEXT, 3},
          {BRXM_GETSIBLING, 3, BRXSIBLING_PREVIOUS, 1},
          {BRXM_GETSIBLING, 0, BRXSIBLING_NEXT, 5},
          {BRXM_GETSIBLING, 5, BRXSIBLING_FIRST, 0},
          {BRXM_GETSIBLING, 2, BRXSIBLING_FIRST, 2},
          {BRXM_GETCHILDCOUNT, 0, 0, 3},
          {BRXM_GETCHILDCOUNT, 0, 1, 4},
          {BRXM_GETSIBLING, 1, 0, -1},
          {BRXM_GETSIBLING, 1, 5, -1},
          {BRXM_GETCHILD, 0, 0, -1},
          {BRXM_GETCHILD, 0, 3, -1}}},
        {"the root skips the levels between: 0, 1, 2, 3",
         {0, 1, 2, 3},
         {{BRXM_GETROOT, 3, 0, 0}, {BRXM_GETROOT, 1, 0, 0}, {BRXM_GETROOT, 0, 0, -1}, {BRXM_GETPARENT, 3, 0, 2}}},
        {"an array that does not start at level 0: 2, 1, 3",
         {2, 1, 3},
         {{BRXM_GETPARENT, 0, 0, -1},
          {BRXM_GETROOT, 2, 0, 0},
          {BRXM_GETROOT, 1, 0, -1},
          {BRXM_GETPARENT, 2, 0, 1}}},
    };
    for (const TreeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's items, so the indexes in the queries count from 0 again.
        send(BRXM_RESETCONTENT);
        build(c.levels);
        for (const Query &q : c.queries)
            EXPECT_EQ(send(q.message, q.index, q.lParam), q.expected)
                << "message " << q.message << " index " << q.index << " lParam " << q.lParam;
    }
}

// With two items, 2 is the first index past the end, and 0x10000 would become the valid index 0 if
// it were cut to 16 bits.
TEST_F(NavigationTest, BadIndexesGiveMinusOne)
{
    build({0, 1});
    for (UINT message : {BRXM_GETPARENT, BRXM_GETROOT, BRXM_GETSIBLING, BRXM_GETCHILDCOUNT, BRXM_GETCHILD})
        for (WPARAM index : {(WPARAM)-1, (WPARAM)2, (WPARAM)0x10000})
            EXPECT_EQ(send(message, index, 1), -1) << message << " " << (LONG)index;
}

// Row painting asks whether a vertical line continues below a row: the
// first later item whose level lies in low..high, stopping at a level
// below low.
TEST_F(NavigationTest, FollowingAtLevels)
{
    build({0, 1, 2, 2, 1, 3, 0});
    const TreeControl *tc = record();
    EXPECT_EQ(findFollowingAtLevels(tc, 2, 1, 2), 3);
    EXPECT_EQ(findFollowingAtLevels(tc, 3, 2, 2), -1) << "level 1 ends the scan";
    EXPECT_EQ(findFollowingAtLevels(tc, 3, 1, 1), 4);
    // Item 5, at level 3, lies above the range and is passed over; item 6 then stops the scan.
    EXPECT_EQ(findFollowingAtLevels(tc, 4, 1, 1), -1) << "level 0 ends the scan";
    EXPECT_EQ(findFollowingAtLevels(tc, 5, 0, 0), 6);
    // The scan starts after the given item: item 6 itself is at level 0, inside the range, but
    // does not count.
    EXPECT_EQ(findFollowingAtLevels(tc, 6, 0, 64), -1) << "the end of the array";
}

}  // namespace
