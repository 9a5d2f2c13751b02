// Every length the control chooses itself, at the DPI the program runs
// at: the button strip, row heights, tree lines and their dots, 3-D
// frames, separators, the title row's lines and frames, and the focus
// rectangle.
#include "dpi_fixture.h"

#include "paint/sort_arrow.h"
#include "support/strip_design.h"

namespace {

TEST_F(DpiTest, TheControlTakesTheWindowsDpiAndDrawsItsStripForIt)
{
    create();
    ASSERT_NE(windowDpi(), 96) << "the DPI tests run at other DPIs";
    EXPECT_EQ(tc()->dpi, windowDpi());
    EXPECT_EQ(tc()->buttonBitmap, tc()->defaultButtonBitmap);
    EXPECT_EQ(stripDesignProblems(tc()->buttonBitmap, windowDpi()), "");
    StripSizes sizes = stripSizesAt(windowDpi());
    EXPECT_EQ(imageWidth(tc()), sizes.imageWidth);
    EXPECT_EQ(buttonHeight(tc()), sizes.square);
}

TEST_F(DpiTest, RowHeightsAddLinesOfTheDpi)
{
    struct Case {
        const char *name;
        int threeD, separators;
    };
    for (Case c : {Case{"plain", 0, 0}, Case{"3-D look", 1, 0}, Case{"separators", 0, 1}, Case{"both", 1, 1}}) {
        create();
        send(BRXM_SET3DLOOK, c.threeD);
        send(BRXM_SETROWSEPARATORS, c.separators);
        int text = tc()->fontMetrics.tmHeight + (c.threeD ? 4 * line() : 0);
        int square = stripSizesAt(windowDpi()).square;
        int expected = (text > square ? text : square) + (c.separators && !c.threeD ? line() : 0);
        EXPECT_EQ(send(BRXM_GETITEMHEIGHT), expected) << c.name;
    }
}

TEST_F(DpiTest, TreeLinesAreOneLineWideAndCentredOnTheirCells)
{
    create();
    for (int level : {0, 1, 2, 2, 1})
        add("", level);
    PrintedImage image(tree);
    COLORREF ink = tc()->lineColor;
    int w = line();
    // Item 2 continues: a tee on the level-1 cell centre, its arm across
    // to the level-2 cell.
    int x = cellCentre(1) - w / 2;
    PixelRun across = runThrough(image, x, rowTop(2) + 1, 1, 0, ink);
    EXPECT_EQ(across.first, x);
    EXPECT_EQ(across.end, x + w);
    int armX = treeOrigin(tc()) + 2 * indentStep(tc()) - 1;
    PixelRun arm = runThrough(image, armX, rowMid(2), 0, 1, ink);
    EXPECT_EQ(arm.first, rowMid(2) - w / 2);
    EXPECT_EQ(arm.end, rowMid(2) - w / 2 + w);
    EXPECT_EQ(image.at(armX + 1, rowMid(2)), tc()->treeBackColor) << "the arm ends at the next cell";
    // Item 3 is the last child: its elbow stops at the arm.
    PixelRun elbow = runThrough(image, x, rowTop(3), 0, 1, ink);
    EXPECT_EQ(elbow.end, rowMid(3) - w / 2 + w);
    // Item 1's line passes rows 2 and 3 on the level-0 cell centre.
    PixelRun passing = runThrough(image, cellCentre(0) - w / 2, rowTop(3), 1, 0, ink);
    EXPECT_EQ(passing.end - passing.first, w);
}

TEST_F(DpiTest, DottedLinesOfADisabledControlHaveDashesOfTheDpi)
{
    create();
    for (int level : {0, 1, 2, 2, 2, 1})
        add("", level);
    EnableWindow(tree, FALSE);
    PrintedImage image(tree);
    COLORREF grey = sys(COLOR_GRAYTEXT);
    int dash = scaledLength(3);
    int x = cellCentre(0) - line() / 2;
    // Item 1's line through row 3 starts with a dash at the row's top.
    int y = rowTop(3), bottom = rowTop(4), complete = 0;
    bool on = true;
    while (y < bottom) {
        PixelRun run = on ? runThrough(image, x, y, 0, 1, grey) : PixelRun{y, y};
        if (!on)
            while (run.end < bottom && image.at(x, run.end) != grey)
                ++run.end;
        int end = run.end < bottom ? run.end : bottom;
        ASSERT_GT(end, y) << "no " << (on ? "dash" : "gap") << " at y " << y;
        if (end < bottom) {
            EXPECT_EQ(end - y, dash) << (on ? "dash" : "gap") << " at y " << y;
            ++complete;
        }
        y = end;
        on = !on;
    }
    EXPECT_GE(complete, 2);
    PixelRun across = runThrough(image, x, rowTop(3), 1, 0, grey);
    EXPECT_EQ(across.end - across.first, line());
    // Dots and dashes end where the line ends: the arms stop at the cell
    // of their item.
    int junction = treeOrigin(tc()) + 2 * indentStep(tc());
    for (int row = 2; row <= 4; ++row)
        for (int armY = rowMid(row) - line() / 2; armY < rowMid(row) - line() / 2 + line(); ++armY)
            EXPECT_NE(image.at(junction, armY), grey) << "row " << row << ", y " << armY;
}

TEST_F(DpiTest, SeparatorsAndThreeDFramesAreLinesOfTheDpi)
{
    create();
    selectColumns({60, -1});
    add("Item");
    add("Item", 1);
    send(BRXM_SETROWSEPARATORS, 1);
    PrintedImage image(tree);
    int w = line();
    COLORREF separator = sys(COLOR_BTNFACE);
    int edge = columnRight(tc(), 0, 0);
    PixelRun under = runThrough(image, edge + 10, rowTop(1) - 1, 0, 1, separator);
    EXPECT_EQ(under.first, rowTop(1) - w);
    EXPECT_EQ(under.end, rowTop(1));
    PixelRun between = runThrough(image, edge - 1, rowMid(0), 1, 0, separator);
    EXPECT_EQ(between.first, edge - w);
    EXPECT_EQ(between.end, edge);

    send(BRXM_SETROWSEPARATORS, 0);
    send(BRXM_SET3DLOOK, 1);
    settleColors();
    PrintedImage framed(tree);
    int ts = textStart(tc(), 1);
    // An unselected row is sunken: shadow on the left and top, two lines
    // thick, highlight along the bottom.
    PixelRun left = runThrough(framed, ts, rowMid(1), 1, 0, sys(COLOR_BTNSHADOW));
    EXPECT_EQ(left.first, ts);
    EXPECT_EQ(left.end, ts + 2 * w);
    PixelRun top = runThrough(framed, ts + 4 * w, rowTop(1), 0, 1, sys(COLOR_BTNSHADOW));
    EXPECT_EQ(top.end, rowTop(1) + 2 * w);
    PixelRun bottom = runThrough(framed, ts + 4 * w, rowTop(2) - 1, 0, 1, sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(bottom.first, rowTop(2) - 2 * w);
}

TEST_F(DpiTest, TheTitleRowsLinesAndButtonFramesAreLinesOfTheDpi)
{
    create();
    selectColumns({80, 60, -1});
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETHEADERBUTTONS, 1);
    send(BRXM_SETPRESSEDCOLUMN, 1);
    PrintedImage image(tree);
    int w = line(), height = headerHeight(tc());
    EXPECT_EQ(height, tc()->headerMetrics.tmHeight * 3 / 2);
    // The dark line under the row and the separator on each column's
    // last line, in the pen of the paint (black).
    int edge = columnRight(tc(), 0, -1);
    PixelRun under = runThrough(image, edge + 10, height - 1, 0, 1, BLACK);
    EXPECT_EQ(under.first, height - w);
    EXPECT_EQ(under.end, height);
    PixelRun separator = runThrough(image, edge - 1, height / 2, 1, 0, BLACK);
    EXPECT_EQ(separator.first, edge - w);
    EXPECT_EQ(separator.end, edge);
    // Column 0 is a raised button of two frames, column 1 a sunken one.
    int inside = 4 * w;
    PixelRun raised = runThrough(image, inside, 0, 0, 1, sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(raised.end, 2 * w);
    PixelRun sunken = runThrough(image, edge + inside, 0, 0, 1, sys(COLOR_BTNSHADOW));
    EXPECT_EQ(sunken.end, 2 * w);
}

// The classic sort arrow: a triangle of the scaled height, its base
// 2 x height - 1 wide, its gap to the column's edge scaled.
TEST_F(DpiTest, TheSortArrowIsATriangleOfTheDpi)
{
    create();
    selectColumns({80, 120, -1});
    send(BRXM_SETSHOWHEADER, 1);
    for (int direction : {BRXSORTMARK_ASCENDING, BRXSORTMARK_DESCENDING}) {
        send(BRXM_SETSORTMARK, 1, direction);
        PrintedImage image(tree);
        int h = scaledLength(SORT_ARROW_HEIGHT), w = 2 * h - 1;
        int left = columnRight(tc(), 1, -1) - scaledLength(SORT_ARROW_RIGHT_GAP) - w;
        int top = (headerHeight(tc()) - line() - h) / 2;
        for (int row = -1; row <= h; ++row) {
            int inset = direction == BRXSORTMARK_ASCENDING ? h - 1 - row : row;
            for (int x = left - 1; x <= left + w; ++x) {
                bool inside = row >= 0 && row < h && x >= left + inset && x < left + w - inset;
                EXPECT_EQ(image.at(x, top + row), inside ? sys(COLOR_BTNSHADOW) : sys(COLOR_BTNFACE))
                    << "direction " << direction << ", row " << row << ", x " << x - left;
            }
        }
    }
}

TEST_F(DpiTest, TheFocusRectangleIsOneLineWide)
{
    create();
    add("Caret");
    add("Other");
    focusTree();
    PrintedImage focused(tree);
    SetFocus(parent.hwnd());
    PrintedImage unfocused(tree);
    int w = line();
    RECT row = rowBand(0);
    int changedInEdge = 0, changedInside = 0, changedOutside = 0;
    bool edgeRowSeen[16] = {};
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.at(x, y) == unfocused.at(x, y))
                continue;
            bool inRow = y >= row.top && y < row.bottom && x >= row.left && x < row.right;
            bool inEdge = inRow && (y < row.top + w || y >= row.bottom - w || x < row.left + w || x >= row.right - w);
            if (inEdge && y < row.top + w && w <= 16)
                edgeRowSeen[y - row.top] = true;
            changedInEdge += inEdge;
            changedInside += inRow && !inEdge;
            changedOutside += !inRow;
        }
    EXPECT_GT(changedInEdge, 0);
    EXPECT_EQ(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
    for (int i = 0; i < w && i < 16; ++i)
        EXPECT_TRUE(edgeRowSeen[i]) << "edge row " << i;
}

}  // namespace
