// BRXM_SETSORTMARK and BRXM_GETSORTMARK: the column whose title shows the
// sort arrow, its direction, the refusals that change nothing, and what
// clears the mark.
#include "paint/geometry.h"
#include "support/tree_fixture.h"
#include "support/update_region.h"

namespace {

class SortMarkTest : public TreeTest {
protected:
    void SetUp() override { make(false); }
    void make(bool wide)
    {
        if (wide)
            createWide(TREE_STYLE, 200, 200);
        else
            create(TREE_STYLE, 200, 200);
        TreeColumn columns[3] = {{60, 0, 0, nullptr}, {50, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns), 1);
    }
    // The mark as (column, direction).
    std::pair<int, int> mark() const
    {
        DWORD result = (DWORD)send(BRXM_GETSORTMARK);
        return {BRXSORTMARK_COLUMN(result), BRXSORTMARK_DIRECTION(result)};
    }
};

const std::pair<int, int> NONE = {-1, BRXSORTMARK_NONE};

TEST_F(SortMarkTest, AColumnAndADirectionAreKeptUntilReplaced)
{
    for (bool wide : {false, true}) {
        make(wide);
        EXPECT_EQ(mark(), NONE) << "no mark at creation";
        struct Step {
            WPARAM column;
            LPARAM direction;
            LRESULT result;
            std::pair<int, int> after;
        };
        const Step steps[] = {
            {2, BRXSORTMARK_ASCENDING, 1, {2, BRXSORTMARK_ASCENDING}},
            {0, BRXSORTMARK_DESCENDING, 1, {0, BRXSORTMARK_DESCENDING}},
            {0, BRXSORTMARK_DESCENDING, 1, {0, BRXSORTMARK_DESCENDING}},
            // Refused: the previous mark stays.
            {3, BRXSORTMARK_ASCENDING, 0, {0, BRXSORTMARK_DESCENDING}},
            {(WPARAM)-2, BRXSORTMARK_ASCENDING, 0, {0, BRXSORTMARK_DESCENDING}},
            {0x10000, BRXSORTMARK_ASCENDING, 0, {0, BRXSORTMARK_DESCENDING}},
            {1, 3, 0, {0, BRXSORTMARK_DESCENDING}},
            {1, -1, 0, {0, BRXSORTMARK_DESCENDING}},
            // No column, or no direction: no mark.
            {1, BRXSORTMARK_NONE, 1, NONE},
            {1, BRXSORTMARK_ASCENDING, 1, {1, BRXSORTMARK_ASCENDING}},
            {(WPARAM)-1, BRXSORTMARK_DESCENDING, 1, NONE},
        };
        for (const Step &s : steps) {
            EXPECT_EQ(send(BRXM_SETSORTMARK, s.column, s.direction), s.result)
                << "column " << (int)s.column << " direction " << (int)s.direction << (wide ? " wide" : "");
            EXPECT_EQ(mark(), s.after) << "column " << (int)s.column << " direction " << (int)s.direction;
        }
    }
}

TEST_F(SortMarkTest, NewColumnsClearTheMarkAndAResetKeepsIt)
{
    add("item");
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_DESCENDING);
    send(BRXM_RESETCONTENT);
    EXPECT_EQ(mark(), std::make_pair(1, (int)BRXSORTMARK_DESCENDING)) << "the columns stay, and so does the mark";

    add("item");
    TreeColumn two[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)two), 0);
    EXPECT_EQ(mark(), std::make_pair(1, (int)BRXSORTMARK_DESCENDING)) << "refused columns change nothing";

    TreeColumn same[3] = {{60, 0, 0, nullptr}, {50, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)same), 1);
    EXPECT_EQ(mark(), NONE) << "columns replaced, even by the same ones";

    send(BRXM_SETSORTMARK, 2, BRXSORTMARK_ASCENDING);
    send(BRXM_RESETCONTENT);
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 0, 0), 1);
    EXPECT_EQ(mark(), NONE);
    EXPECT_EQ(send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING), 0) << "column 1 is gone";
}

TEST_F(SortMarkTest, AChangeRepaintsTheTitleRowOnly)
{
    send(BRXM_SETSHOWHEADER, 1);
    add("item");
    RECT client;
    GetClientRect(tree, &client);
    RECT titles = rectOf(0, 0, client.right, headerHeight(record()));
    validateAll(tree);
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({titles}));
    validateAll(tree);
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    EXPECT_EQ(describeUpdateRegion(tree), "empty") << "the same mark";
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_DESCENDING);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({titles}));
}

}  // namespace
