// Columns, their titles and the column the text messages address.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"
#include "support/update_region.h"

namespace {

// Checks through messages how a control stores its columns, their titles and the text column.
// BRXM_SETCOLUMNS sets widths and formats and drops the titles, and BRXM_GETCOLUMNS gives access
// to the control's own array. The title messages carry no column index: they act on the text
// column, so a test that wants another column's title sends BRXM_SETTEXTCOLUMN first. Tests of
// refused calls compare the state before and after.
class ColumnsTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }

    // Asks for the address at every call, since an array obtained before a BRXM_SETCOLUMNS may no
    // longer be the current one. The array belongs to the control.
    TreeColumn *columns() const
    {
        TreeColumn *array = nullptr;
        send(BRXM_GETCOLUMNS, 0, (LPARAM)&array);
        return array;
    }

    std::string title()
    {
        // The size passed includes the terminator, so a title of up to 63 characters comes back
        // whole.
        char buffer[64];
        send(BRXM_GETCOLUMNTITLE, sizeof(buffer), (LPARAM)buffer);
        return buffer;
    }
};

TEST_F(ColumnsTest, SetColumnsCopiesWidthsAndFormatsButNoTitles)
{
    char notRead[] = "ignored";
    // The titles point to real text, so the null titles read back below show that the message
    // ignores them.
    TreeColumn given[3] = {{30, 1, 2, notRead}, {40, 0x4, 0x2, notRead}, {-1, 0x800, 0, notRead}};
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)given), 1);
    TreeColumn *array = nullptr;
    EXPECT_EQ(send(BRXM_GETCOLUMNS, 0, (LPARAM)&array), 3);
    ASSERT_NE(array, nullptr);
    EXPECT_NE(array, given);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(array[c].width, given[c].width) << c;
        EXPECT_EQ(array[c].cellFormat, given[c].cellFormat) << c;
        EXPECT_EQ(array[c].titleFormat, given[c].titleFormat) << c;
        EXPECT_EQ(array[c].title, nullptr) << c;
    }
    EXPECT_EQ(send(BRXM_GETCOLUMNS, 0, 0), 3) << "a null address is allowed";
}

TEST_F(ColumnsTest, CountZeroInstallsOneDefaultColumn)
{
    TreeColumn given[3] = {{30, 1, 2, nullptr}, {40, 0, 0, nullptr}, {50, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 3, (LPARAM)given);
    // Index 2 is valid for three columns but not for the single default one, which forces the text
    // column back to 0.
    send(BRXM_SETTEXTCOLUMN, 2);
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 0, 0), 1);
    EXPECT_EQ(send(BRXM_GETCOLUMNS), 1);
    EXPECT_EQ(columns()[0].width, -1);
    EXPECT_EQ(columns()[0].cellFormat, 0x800u);
    EXPECT_EQ(columns()[0].titleFormat, 0u);
    EXPECT_EQ(send(BRXM_GETTEXTCOLUMN), 0) << "the text column must name an existing column";
}

// Every item has one text slot per column, so the count can change only
// while the control is empty; widths and formats may change any time,
// and every title is lost.
TEST_F(ColumnsTest, CountChangesOnlyWithoutItems)
{
    TreeColumn given[2] = {{30, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)given);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "first");
    send(BRXM_SETTEXTCOLUMN, 1);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "second");
    build({0});

    // The snapshot shows that a refused call changes nothing, not even the widths it was given.
    std::string before = treeSnapshot(record());
    TreeColumn three[3] = {{1, 0, 0, nullptr}, {2, 0, 0, nullptr}, {3, 0, 0, nullptr}};
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)three), 0);
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 0, 0), 0);
    // As an unsigned count this is the largest possible value, and it is refused like any other
    // change of count.
    EXPECT_EQ(send(BRXM_SETCOLUMNS, (WPARAM)-1, (LPARAM)three), 0);
    EXPECT_EQ(treeSnapshot(record()), before);

    // The count is still 2, so the call succeeds although an item exists.
    TreeColumn same[2] = {{70, 2, 1, nullptr}, {80, 0, 0, nullptr}};
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)same), 1);
    EXPECT_EQ(columns()[0].width, 70);
    EXPECT_EQ(columns()[1].width, 80);
    EXPECT_EQ(columns()[0].cellFormat, 2u);
    EXPECT_EQ(columns()[0].title, nullptr);
    EXPECT_EQ(columns()[1].title, nullptr);
    EXPECT_EQ(send(BRXM_GETTEXTCOLUMN), 1) << "the text column stays when it still exists";
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLELEN), 0);
}

TEST_F(ColumnsTest, SetColumnsRepaintsTheTitleRowOnly)
{
    send(BRXM_SETSHOWHEADER, 1);
    build({0, 0});
    RECT client;
    GetClientRect(tree, &client);
    // The title row is one and a half times the font height, rounded down: a height of 13 gives 39
    // / 2 = 19. Multiplying first matters, as 3 / 2 alone is 1.
    int header = record()->headerMetrics.tmHeight * 3 / 2;
    validateAll(tree);
    TreeColumn given[1] = {{50, 0, 0, nullptr}};
    EXPECT_EQ(send(BRXM_SETCOLUMNS, 1, (LPARAM)given), 1);
    // The repaint covers the full client width although the column is only 50 wide, and leaves the
    // two rows out.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rectOf(0, 0, client.right, header)}));
}

TEST_F(ColumnsTest, TitlesOfTheTextColumn)
{
    TreeColumn given[2] = {{30, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)given);
    char source[] = "Name";
    EXPECT_EQ(send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)source), 1);
    // Changing the caller's text afterwards shows that the control keeps its own copy.
    source[0] = 'X';
    EXPECT_EQ(title(), "Name");
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLELEN), 4);

    char small[4] = "abc";
    // A size of 4 leaves room for three characters and the terminator. The result counts the
    // characters copied, not the title's full length of 4.
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLE, 4, (LPARAM)small), 3);
    EXPECT_STREQ(small, "Nam");
    // A size of 1 has room for the terminator only.
    char one[1] = {'x'};
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLE, 1, (LPARAM)one), 0);
    EXPECT_EQ(one[0], '\0');
    char none[1] = {'x'};
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLE, 0, (LPARAM)none), 0);
    EXPECT_EQ(none[0], 'x') << "a buffer of no size is not written";

    send(BRXM_SETTEXTCOLUMN, 1);
    EXPECT_EQ(title(), "") << "column 1 has no title";
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLELEN), 0);
    EXPECT_EQ(send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "Size"), 1);
    EXPECT_EQ(title(), "Size");
    send(BRXM_SETTEXTCOLUMN, 0);
    EXPECT_EQ(title(), "Name");

    EXPECT_EQ(send(BRXM_SETCOLUMNTITLE, 0, 0), 1) << "a null title removes the title";
    EXPECT_EQ(columns()[0].title, nullptr);
    EXPECT_EQ(send(BRXM_GETCOLUMNTITLELEN), 0);
}

TEST_F(ColumnsTest, TitleChangeRepaintsTheTitleRow)
{
    send(BRXM_SETSHOWHEADER, 1);
    RECT client;
    GetClientRect(tree, &client);
    validateAll(tree);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "Name");
    EXPECT_EQ(describeUpdateRegion(tree),
              describeRects({rectOf(0, 0, client.right, record()->headerMetrics.tmHeight * 3 / 2)}));
}

TEST_F(ColumnsTest, TextColumnOutOfRangeIsIgnored)
{
    TreeColumn given[2] = {{30, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)given);
    EXPECT_EQ(send(BRXM_SETTEXTCOLUMN, 1), 0);
    EXPECT_EQ(send(BRXM_GETTEXTCOLUMN), 1);
    // The message returns 0 for a good index as well as a bad one, so only reading the text column
    // back tells whether it was accepted.
    EXPECT_EQ(send(BRXM_SETTEXTCOLUMN, 2), 0);
    EXPECT_EQ(send(BRXM_SETTEXTCOLUMN, (WPARAM)-1), 0);
    EXPECT_EQ(send(BRXM_GETTEXTCOLUMN), 1);
}

}  // namespace
