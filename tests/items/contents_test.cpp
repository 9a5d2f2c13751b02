// Item texts in every column, data words, item and label bitmaps, and
// the rectangle of one cell.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"
#include "support/update_region.h"

namespace {

// Checks what an item carries (a text per column, a data word, an item bitmap and a label bitmap)
// and where its cells lie. Values go in through messages and are read back through messages or
// from the control's record. Repaint checks validate the window first, then compare the update
// region with a row's band or the client area. setColumns has to come before build, because the
// column count cannot change once there are items.
class ContentsTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }

    void setColumns(std::initializer_list<LONG> widths)
    {
        std::vector<TreeColumn> columns;
        for (LONG w : widths)
            columns.push_back({w, 0, 0, nullptr});
        ASSERT_EQ(send(BRXM_SETCOLUMNS, columns.size(), (LPARAM)columns.data()), 1);
    }

    // Counts rows from the top of the view and leaves no room for a title row, so it fits an
    // unscrolled control without a header. With a row height of 16, row 2 runs from 32 to 48.
    RECT rowBand(int row) const
    {
        RECT client;
        GetClientRect(tree, &client);
        int h = record()->rowHeight;
        return rectOf(0, row * h, client.right, (row + 1) * h);
    }

    // Where the text of column 0 starts for a level, from the font
    // metrics and the default button strip (lines and buttons on).
    int textStartOf(int level) const
    {
        const TreeControl *tc = record();
        int base = tc->fontMetrics.tmMaxCharWidth;
        int image = tc->buttonBitmapInfo.bmWidth / 4;
        // A level is as wide as the larger of a quarter of the button strip and the widest
        // character. With a strip of 64, a widest character of 14 and an average of 6, level 2
        // starts at 3 + 2 * 16 = 35.
        int step = image >= base ? image : base;
        return tc->fontMetrics.tmAveCharWidth / 2 + level * step;
    }
};

TEST_F(ContentsTest, TextsAddressTheTextColumn)
{
    setColumns({40, 40, -1});
    build({0, 0});
    send(BRXM_SETTEXTCOLUMN, 1);
    EXPECT_EQ(send(BRXM_SETTEXT, 1, (LPARAM) "one-one"), 1);
    EXPECT_EQ(text(1), "one-one");
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 1), 7);
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 0), 0);
    // New text goes to column 0 even though the text column is 1, so the length read through
    // column 1 is 0.
    EXPECT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "two"), 2);
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 2), 0) << "added text lands in column 0";

    send(BRXM_SETTEXTCOLUMN, 2);
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 1), 0);
    send(BRXM_SETTEXTCOLUMN, 0);
    // The text that build gave item 1 in column 0 has survived the write to column 1.
    EXPECT_EQ(text(1), "1");
    EXPECT_EQ(text(2), "two");
}

TEST_F(ContentsTest, NullTextRemovesTheText)
{
    build({0});
    EXPECT_EQ(send(BRXM_SETTEXT, 0, 0), 1);
    EXPECT_EQ(record()->items[0]->texts[0], nullptr);
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 0), 0);
    // The buffer starts with other text to show that a missing text still writes a terminator.
    char buffer[8] = "junk";
    EXPECT_EQ(send(BRXM_GETTEXT, 0, (LPARAM)buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(send(BRXM_SETTEXT, 0, (LPARAM) ""), 1);
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 0), 0) << "an empty text reads as none";
}

TEST_F(ContentsTest, SetTextRepaintsTheRowAndCopiesTheText)
{
    build({0, 0, 0});
    char source[] = "copied";
    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETTEXT, 2, (LPARAM)source), 1);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowBand(2)}));
    source[0] = 'X';
    EXPECT_EQ(text(2), "copied");
}

TEST_F(ContentsTest, BadIndexes)
{
    build({0});
    char buffer[8] = "junk";
    // A bad index is told apart from an empty text by -1 instead of 0, and the buffer is emptied
    // in both cases.
    EXPECT_EQ(send(BRXM_GETTEXT, 1, (LPARAM)buffer), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(send(BRXM_SETTEXT, (WPARAM)-1, (LPARAM) "x"), 0);
    EXPECT_EQ(send(BRXM_GETTEXTLEN, 1), -1);
    EXPECT_EQ(send(BRXM_GETITEMDATA, 1), -1);
    EXPECT_EQ(send(BRXM_SETITEMDATA, 1, 5), -1);
    EXPECT_EQ(send(BRXM_GETITEMBITMAP, 1), 0);
    EXPECT_EQ(send(BRXM_GETLABELBITMAP, (WPARAM)-1), 0);
    EXPECT_EQ(send(BRXM_SETLABELBITMAP, (WPARAM)-1, 0), 0);
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, 1, 0), 0);
    // Index -1 has a meaning of its own for this message, so -2 stands for the negative indexes
    // that are refused.
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, (WPARAM)-2, 0), 0);
}

TEST_F(ContentsTest, DataWordsAreStoredUnchanged)
{
    build({0, 0});
    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETITEMDATA, 1, (LPARAM)0x7BCDEF01), 0);
    EXPECT_EQ(send(BRXM_GETITEMDATA, 1), (LRESULT)0x7BCDEF01);
    EXPECT_EQ(send(BRXM_SETITEMDATA, 0, (LPARAM)-1), 0);
    // This stored value equals the result for a bad index, so a caller cannot tell the two apart
    // by the result alone.
    EXPECT_EQ(send(BRXM_GETITEMDATA, 0), -1);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
}

TEST_F(ContentsTest, ItemBitmapsAndTheirColumn)
{
    build({0, 0});
    TreeControl *tc = record();
    int textRow = tc->rowHeight;
    // The second bitmap is 9 pixels taller than a text row, so the row height shows whether
    // bitmaps count towards it.
    TestBitmap small(20, 10), tall(30, textRow + 9);

    EXPECT_EQ(send(BRXM_SETITEMBITMAP, 1, (LPARAM)tall.handle), 1);
    EXPECT_EQ((HBITMAP)send(BRXM_GETITEMBITMAP, 1), tall.handle);
    EXPECT_EQ(send(BRXM_GETSHOWITEMBITMAPS), 0) << "a handle does not switch the column on";
    EXPECT_EQ(tc->rowHeight, textRow);
    // The bitmap's size is recorded at once, but the row height ignores it while the bitmap column
    // is off.
    EXPECT_EQ(tc->itemBitmapInfo.bmHeight, textRow + 9);

    RECT client;
    GetClientRect(tree, &client);
    validateAll(tree);
    // Index -1 with a bitmap switches the column on for the whole control. The size recorded is
    // now that of the small bitmap, which fits in a text row, so the rows do not grow even though
    // item 1 holds the tall one.
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)small.handle), 1);
    EXPECT_EQ(send(BRXM_GETSHOWITEMBITMAPS), 1);
    EXPECT_EQ(tc->itemBitmapInfo.bmWidth, 20) << "the size of the bitmap given last";
    EXPECT_EQ(tc->rowHeight, textRow);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({client}));
    EXPECT_EQ(tc->items[0]->itemBitmap, nullptr) << "index -1 stores no handle";

    // With the column on, the tall bitmap now sets the row height: a text row of 16 becomes 25.
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, 0, (LPARAM)tall.handle), 1);
    EXPECT_EQ(tc->rowHeight, textRow + 9) << "every call recomputes the row height";

    // Index -1 with a null handle switches the column off again, and the rows shrink back to the
    // text height.
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, (WPARAM)-1, 0), 1);
    EXPECT_EQ(send(BRXM_GETSHOWITEMBITMAPS), 0);
    EXPECT_EQ(tc->rowHeight, textRow);
    EXPECT_EQ((HBITMAP)send(BRXM_GETITEMBITMAP, 0), tall.handle) << "handles stay";

    // A handle that is no bitmap must leave the whole state as it was, for a single item and for
    // index -1 alike.
    std::string before = treeSnapshot(tc);
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, 0, (LPARAM)(HBITMAP)0x1234), 0) << "not a bitmap";
    EXPECT_EQ(send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)(HBITMAP)0x1234), 0);
    EXPECT_EQ(treeSnapshot(tc), before);
    EXPECT_EQ(send(BRXM_GETSHOWITEMBITMAPS), 0);
}

TEST_F(ContentsTest, LabelBitmapsDoNotChangeTheRowHeight)
{
    build({0, 0});
    TreeControl *tc = record();
    int textRow = tc->rowHeight;
    TestBitmap tall(12, textRow + 5);
    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETLABELBITMAP, 1, (LPARAM)tall.handle), 1);
    EXPECT_EQ((HBITMAP)send(BRXM_GETLABELBITMAP, 1), tall.handle);
    EXPECT_EQ(tc->labelBitmapInfo.bmHeight, textRow + 5);
    EXPECT_EQ(tc->rowHeight, textRow);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowBand(1)}));
    EXPECT_EQ(send(BRXM_SETLABELBITMAP, 1, (LPARAM)(HBITMAP)0x1234), 0);
    EXPECT_EQ((HBITMAP)send(BRXM_GETLABELBITMAP, 1), tall.handle);
    // Null is accepted and removes the bitmap, whereas the invalid handle above was refused and
    // kept the old one.
    EXPECT_EQ(send(BRXM_SETLABELBITMAP, 1, 0), 1);
    EXPECT_EQ(send(BRXM_GETLABELBITMAP, 1), 0);
}

// One column of width -1: the cell runs from the item's text start to the
// right edge of the client area, or of the extent when that is wider,
// shifted by the horizontal position.
TEST_F(ContentsTest, CellOfTheOnlyColumn)
{
    build({0, 1, 2});
    RECT client;
    GetClientRect(tree, &client);
    int h = record()->rowHeight;
    int column = 0;
    RECT *cell = (RECT *)send(BRXM_GETCELLRECT, 2, (LPARAM)&column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(describeRects({*cell}), describeRects({rectOf(textStartOf(2), 2 * h, client.right, 3 * h)}));

    send(BRXM_SETHORIZONTALEXTENT, 500);
    send(BRXM_SETHORIZONTALPOS, 30);
    GetClientRect(tree, &client);
    cell = (RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->left, textStartOf(1) - 30);
    // The extent of 500 is wider than the client area, so it sets the right edge, and scrolling by
    // 30 moves that edge to 470.
    EXPECT_EQ(cell->right, 500 - 30);
    // The caller must not free this rectangle, and should use it before asking for another cell,
    // which may overwrite it.
    EXPECT_EQ(cell, &record()->cellRect) << "the control's own rectangle";
}

TEST_F(ContentsTest, CellsOfSeveralColumns)
{
    setColumns({50, 60, 70});
    build({0, 1});
    TreeControl *tc = record();
    send(BRXM_SETLEVEL, 1, 1);
    int tree0 = tc->treeWidth;
    // The tree part is as wide as the text start of the deepest level, here level 1, so column 0
    // of item 1 is exactly 50 wide.
    ASSERT_EQ(tree0, textStartOf(1));
    int h = tc->rowHeight;
    struct Expected {
        int column, left, right;
    };
    // Each column begins where the one before it ends. With a tree width of 20 the edges after
    // column 0 are 70, 130 and 200.
    const Expected expected[] = {
        {0, textStartOf(1), tree0 + 50},
        {1, tree0 + 50, tree0 + 110},
        {2, tree0 + 110, tree0 + 180},
    };
    for (const Expected &e : expected) {
        int column = e.column;
        RECT *cell = (RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column);
        ASSERT_NE(cell, nullptr) << e.column;
        EXPECT_EQ(describeRects({*cell}), describeRects({rectOf(e.left, h, e.right, 2 * h)})) << e.column;
    }
    // Column 3 is one past the last of three, and item 2 below is one past the last of two; either
    // makes the result null.
    int column = 3;
    EXPECT_EQ(send(BRXM_GETCELLRECT, 1, (LPARAM)&column), 0);
    column = 0;
    EXPECT_EQ(send(BRXM_GETCELLRECT, 2, (LPARAM)&column), 0);
}

// A negative index means the caret item and a negative column the column
// of the last press, written back to the caller's variable.
TEST_F(ContentsTest, CellOfTheCaretAndTheLastClickedColumn)
{
    setColumns({50, -1});
    build({0, 0, 0});
    send(BRXM_SETCARETINDEX, 2);
    // Set directly in the record, in place of a real mouse press on column 1.
    record()->hitColumn = 1;
    int column = -1;
    RECT *cell = (RECT *)send(BRXM_GETCELLRECT, (WPARAM)-1, (LPARAM)&column);
    EXPECT_EQ(column, 1);
    ASSERT_NE(cell, nullptr);
    int h = record()->rowHeight;
    EXPECT_EQ(cell->top, 2 * h);
    EXPECT_EQ(cell->left, record()->treeWidth + 50);
}

TEST_F(ContentsTest, CellOutOfViewIsNull)
{
    // Replaces the control from SetUp with one only 60 high, so that 20 items cannot all be in
    // view.
    create(TREE_STYLE, 200, 60);
    for (int i = 0; i < 20; ++i)
        add("x");
    int column = 0;
    EXPECT_EQ(send(BRXM_GETCELLRECT, 15, (LPARAM)&column), 0);
    // Item 10 becomes the first row in view, which puts item 9 just above it and out of sight.
    send(BRXM_SETTOPINDEX, 10);
    EXPECT_NE(send(BRXM_GETCELLRECT, 10, (LPARAM)&column), 0);
    EXPECT_EQ(send(BRXM_GETCELLRECT, 9, (LPARAM)&column), 0);
}

}  // namespace
