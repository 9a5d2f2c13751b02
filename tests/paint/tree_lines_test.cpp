// Tree lines, expand/collapse buttons and the text position of rows, at
// the positions the row layout gives for the control's font.
#include "paint_fixture.h"

namespace {

class TreeLinesTest : public PaintTest {
protected:
    // Items without text, so that only lines and buttons leave ink.
    void buildEmpty(std::initializer_list<int> levels)
    {
        for (int level : levels)
            add("", level);
    }
    int T() const { return treeOrigin(tc()); }
    int s() const { return indentStep(tc()); }
};

// Pixels of the default strip that tell its images apart (x, y inside one
// image): the top inner edge is white when raised and grey when pressed;
// the plus has a black centre column that the minus lacks; the sign of a
// pressed image sits one pixel right and down.
struct StripProbe {
    int x, y;
};
const StripProbe INNER_EDGE = {2, 1};
const StripProbe PLUS_STEM = {6, 3};
const StripProbe MINUS_END_RAISED = {4, 5};
const StripProbe MINUS_END_PRESSED = {9, 6};

TEST_F(TreeLinesTest, TeesElbowsAndAncestorLinesJoinTheLevels)
{
    create();
    buildEmpty({0, 1, 2, 2, 1});
    PrintedImage image(tree);
    COLORREF line = tc()->lineColor;
    COLORREF back = tc()->treeBackColor;
    int last = rowHeight() - 1;

    // Item 2 continues (item 3 follows at its level): a tee at its
    // parent's cell centre, the full row high, with the arm to its own cell.
    EXPECT_EQ(image.at(cellCentre(1), rowTop(2)), line);
    EXPECT_EQ(image.at(cellCentre(1), rowTop(2) + last), line);
    EXPECT_EQ(image.at(cellCentre(1) + 1, rowMid(2)), line);
    EXPECT_EQ(image.at(T() + 2 * s() - 1, rowMid(2)), line);
    EXPECT_EQ(image.at(T() + 2 * s(), rowMid(2)), back);

    // Item 3 is the last child: an elbow that stops at the middle.
    EXPECT_EQ(image.at(cellCentre(1), rowTop(3)), line);
    EXPECT_EQ(image.at(cellCentre(1), rowMid(3)), line);
    EXPECT_EQ(image.at(cellCentre(1), rowMid(3) + 1), back);

    // Item 1 continues below rows 2 and 3 (item 4 is its sibling): its line
    // runs through them at the level-0 cell centre; item 4 ends it.
    for (int row : {2, 3}) {
        EXPECT_EQ(image.at(cellCentre(0), rowTop(row)), line) << row;
        EXPECT_EQ(image.at(cellCentre(0), rowTop(row) + last), line) << row;
    }
    EXPECT_EQ(image.at(cellCentre(0), rowMid(4)), line);
    EXPECT_EQ(image.at(cellCentre(0), rowMid(4) + 1), back);

    // The root draws nothing in its indentation.
    RECT rootIndent = {0, rowTop(0), T() + s(), rowTop(1)};
    EXPECT_FALSE(findInk(pixels(image), rootIndent, back).found);
}

TEST_F(TreeLinesTest, ChildTwoLevelsDeeperGetsALineAcrossTheSkippedCell)
{
    create();
    buildEmpty({0, 2});
    PrintedImage image(tree);
    COLORREF line = tc()->lineColor;
    EXPECT_EQ(image.at(T() + s() + s() / 2, rowMid(1)), line);
    EXPECT_EQ(image.at(T() + 2 * s() - 1, rowMid(1)), line);
    EXPECT_EQ(image.at(T() + 2 * s(), rowMid(1)), tc()->treeBackColor);
}

TEST_F(TreeLinesTest, ButtonSitsCentredOverTheParentCellAndShowsTheState)
{
    create();
    buildEmpty({0, 1, 2, 1, 2});
    ASSERT_EQ(send(BRXM_EXPAND, 3, BRXEXPAND_PARAM(0, 0)), 1);
    PrintedImage image(tree);
    int bx = buttonLeft(0);

    // Item 1 is expanded: the minus; item 3 collapsed: the plus.
    struct Case {
        int row;
        COLORREF stem;
    };
    for (Case c : {Case{1, DARK_CYAN}, Case{3, BLACK}}) {
        int by = buttonTop(c.row);
        EXPECT_EQ(image.at(bx + 1, by), BLACK) << "border, row " << c.row;
        EXPECT_EQ(image.at(bx + PLUS_STEM.x, by + PLUS_STEM.y), c.stem) << "row " << c.row;
        EXPECT_EQ(image.at(bx + INNER_EDGE.x, by + INNER_EDGE.y), WHITE) << "row " << c.row;
        // The purple first column is transparent.
        EXPECT_EQ(image.at(bx, by + 5), tc()->treeBackColor) << "row " << c.row;
    }
    // A leaf has no button: the tee passes its cell uncovered.
    EXPECT_EQ(image.at(bx + 1, buttonTop(2)), tc()->treeBackColor);
}

TEST_F(TreeLinesTest, HeldButtonShowsThePressedImage)
{
    create();
    buildEmpty({0, 1, 2});
    record()->pressedButtonItem = 1;
    PrintedImage image(tree);
    int bx = buttonLeft(0), by = buttonTop(1);
    EXPECT_EQ(image.at(bx + INNER_EDGE.x, by + INNER_EDGE.y), GREY);
    EXPECT_EQ(image.at(bx + MINUS_END_PRESSED.x, by + MINUS_END_PRESSED.y), BLACK);
    EXPECT_NE(image.at(bx + MINUS_END_RAISED.x, by + MINUS_END_RAISED.y), BLACK);
}

TEST_F(TreeLinesTest, RootButtonsHaveTheirOwnColumn)
{
    create();
    buildEmpty({0, 1, 0});
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    PrintedImage image(tree);
    int bx = tc()->gap;
    EXPECT_EQ(image.at(bx + 1, buttonTop(0)), BLACK);
    EXPECT_EQ(image.at(bx + PLUS_STEM.x, buttonTop(0) + PLUS_STEM.y), DARK_CYAN);
    // The root without children has none.
    EXPECT_EQ(image.at(bx + 1, buttonTop(2)), tc()->treeBackColor);
}

TEST_F(TreeLinesTest, TextStartsHalfAnIndentAfterTheTextStartOfItsLevel)
{
    create();
    add("Tree", 0);
    add("Tree", 1);
    add("Tree", 2);
    PrintedImage image(tree);
    for (int level = 0; level <= 2; ++level) {
        int cell = textStart(tc(), level);
        int x = cell + tc()->indentWidth / 2;
        InkBox ink = findInk(pixels(image), rowBand(level, cell), tc()->textBackColor);
        ASSERT_TRUE(ink.found) << level;
        EXPECT_GE(ink.left, x) << level;
        EXPECT_LT(ink.left, x + tc()->fontMetrics.tmAveCharWidth) << level;
    }
}

TEST_F(TreeLinesTest, NoLinesOptionLeavesOnlyTexts)
{
    create();
    buildEmpty({0, 1, 2, 1});
    send(BRXM_SETSHOWLINES, 0);
    PrintedImage image(tree);
    RECT all = {0, 0, image.width(), image.height()};
    EXPECT_FALSE(findInk(pixels(image), all, tc()->textBackColor).found);
}

}  // namespace
