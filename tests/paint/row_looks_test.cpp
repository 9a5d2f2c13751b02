// How rows look: selection, disabled control and items, bitmaps, 3-D
// frames, separators, column texts and the horizontal scroll.
#include "paint_fixture.h"

namespace {

class RowLooksTest : public PaintTest {};

// One combination of the two look options, with the system colours that row 1 must then show left
// of its text. The name goes into each failure message, because the cases share the same
// expectations inside one loop.
struct SelectionCase {
    const char *name;
    int threeDLook;
    int highlightTextOnly;
    int treeBackIndex;   // system colour of the tree part of the selected row
    int lineIndex;       // and of its tree line
};

// Row 1 is probed at four places: the tree part, the tree line, the start of the text part and its
// far right end. Only the first two differ between the cases, so the table holds just those two
// colours.
TEST_F(RowLooksTest, SelectionHighlightsTheWholeRowOrOnlyItsText)
{
    const SelectionCase cases[] = {
        {"whole row", 0, 0, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
        {"text only", 0, 1, COLOR_WINDOW, COLOR_WINDOWTEXT},
        {"3-D look", 1, 0, COLOR_BTNFACE, COLOR_BTNTEXT},
    };
    for (const SelectionCase &c : cases) {
        create();
        add("Parent");
        add("Selected", 1);
        send(BRXM_SET3DLOOK, c.threeDLook);
        send(BRXM_SETHIGHLIGHTTEXTONLY, c.highlightTextOnly);
        send(BRXM_SETCURSEL, 1);
        settleColors();
        PrintedImage image(tree);
        int ts = textStart(tc(), 1);
        EXPECT_EQ(image.at(1, rowMid(1)), sys(c.treeBackIndex)) << c.name;
        // Item 1 is a last child, so its line stops at the middle of the row. Two pixels below the
        // row top is still on the upper half of that elbow.
        EXPECT_EQ(image.at(cellCentre(0), rowTop(1) + 2), sys(c.lineIndex)) << c.name;
        // Inside the 3-D frame, the text part is highlighted in every case.
        EXPECT_EQ(image.at(ts + 3, rowTop(1) + 3), sys(COLOR_HIGHLIGHT)) << c.name;
        EXPECT_EQ(image.at(clientWidth(tc()) - 1, rowMid(1)), sys(COLOR_HIGHLIGHT)) << c.name;
        // The insets leave out the two-pixel frame of the 3-D look at the left, top and bottom,
        // whose colours are no blend of the two highlight colours. The right side needs no inset,
        // as that edge of the frame falls outside the row.
        RECT inside = {ts + 3, rowTop(1) + 2, clientWidth(tc()), rowTop(2) - 2};
        EXPECT_TRUE(inkBlendsTo(pixels(image), inside, sys(COLOR_HIGHLIGHT), sys(COLOR_HIGHLIGHTTEXT))) << c.name;
        // The unselected row keeps the control's colours.
        EXPECT_EQ(image.at(clientWidth(tc()) - 1, rowMid(0)), tc()->textBackColor) << c.name;
    }
}

TEST_F(RowLooksTest, DisabledControlIsGreyDottedEmbossedAndNeverHighlighted)
{
    create();
    add("Parent", 0);
    add("Child", 1);
    add("Grandchild", 2);
    add("Last", 1);
    // The selection is made before the control is disabled, so that the missing highlight below is
    // checked on a row that really is selected.
    send(BRXM_SETCURSEL, 3);
    EnableWindow(tree, FALSE);
    PrintedImage image(tree);
    COLORREF back = tc()->textBackColor;
    COLORREF grey = sys(COLOR_GRAYTEXT);

    // Rows 0 to 2 have the levels 0 to 2, so the row number serves as the level; row 3 goes back
    // to level 1.
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(row, textStart(tc(), row == 3 ? 1 : row)), back, grey))
            << row;
    EXPECT_EQ(image.at(clientWidth(tc()) - 1, rowMid(3)), back);   // no highlight

    // Item 1 continues past row 2: its line there is dotted.
    RECT line = {cellCentre(0), rowTop(2), cellCentre(0) + 1, rowTop(3)};
    // The strip is one pixel wide and one row high. A solid line would give rowHeight() grey
    // pixels and a missing line none, so a count strictly between the two means dots.
    int dots = countColor(pixels(image), line, grey);
    EXPECT_GT(dots, 0);
    EXPECT_LT(dots, rowHeight());

    // The button of item 1 is embossed: its black border turns shadow grey.
    RECT button = {buttonLeft(0), buttonTop(1), buttonLeft(0) + imageWidth(tc()),
                   buttonTop(1) + tc()->buttonBitmapInfo.bmHeight};
    // The button of a level-1 item sits over its parent's cell, hence level 0. The probe is one
    // pixel in because the first column of the button image is transparent.
    EXPECT_EQ(image.at(buttonLeft(0) + 1, buttonTop(1)), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(countColor(pixels(image), button, BLACK), 0);
}

TEST_F(RowLooksTest, DisabledItemHasGreyTextAndAnEmbossedLabelOnly)
{
    // One bitmap serves both as label and as item bitmap, so a difference in colour between the
    // two columns can only come from how the control draws them.
    HBITMAP red = makeTestBitmap(RED);
    create();
    // The same bitmap fills the three places of the set, so the expected colour does not depend on
    // which of them an item uses.
    TreeBitmapSet labels = {red, red, red};
    send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&labels);
    send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)red);
    for (int i = 0; i < 2; ++i) {
        add("Item");
        send(BRXM_SETITEMBITMAP, i, (LPARAM)red);
    }
    send(BRXM_ENABLEITEM, 1, 0);
    send(BRXM_SETCURSEL, 1);
    PrintedImage image(tree);
    COLORREF back = tc()->textBackColor;
    // Both items are roots, so one x position, the middle of the level-0 label, holds for both
    // rows.
    int labelX = treeOrigin(tc()) + tc()->labelBitmapInfo.bmWidth / 2;
    int itemX = tc()->gap + tc()->itemBitmapInfo.bmWidth / 2;

    EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(0, textStart(tc(), 0)), back, tc()->textColor));
    EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(1, textStart(tc(), 0)), back, sys(COLOR_GRAYTEXT)));
    EXPECT_EQ(image.at(clientWidth(tc()) - 1, rowMid(1)), back);   // selected, yet not highlighted
    EXPECT_EQ(image.at(labelX, rowMid(0)), RED);
    EXPECT_EQ(image.at(labelX, rowMid(1)), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(image.at(itemX, rowMid(1)), RED);
    // The window goes first, so that the bitmap outlives the control it was handed to.
    DestroyWindow(tree);
    DeleteObject(red);
}

// The image is probed from left to right through the columns: item bitmap, state bitmap, root
// button, then the labels in the tree. Each column start is computed from the one before it, so an
// error in one span shows in those that follow.
TEST_F(RowLooksTest, BitmapsSitInTheirColumnsCentredAndTransparent)
{
    // Colours: item bitmaps blue, state bitmaps (shorter than the row)
    // cyan; the label set green for collapsed parents, red for expanded
    // parents, blue-grey for leaves; one item has its own yellow label.
    const COLORREF BLUE = RGB(0, 0, 255), CYAN = RGB(0, 255, 255), GREEN = RGB(0, 200, 0),
                   LEAF = RGB(90, 90, 160), YELLOW = RGB(255, 255, 0);
    // At 24 pixels this is the tallest bitmap and sets the row height, which the assertion below
    // confirms before positions are derived from it.
    HBITMAP item = makeTestBitmap(BLUE, 16, 24);
    HBITMAP state = makeTestBitmap(CYAN, 12, 10);
    HBITMAP collapsed = makeTestBitmap(GREEN), expanded = makeTestBitmap(RED), leaf = makeTestBitmap(LEAF);
    HBITMAP own = makeTestBitmap(YELLOW);
    create();
    build({0, 1, 2, 1, 1});
    // Collapsing item 1 hides item 2. The rows then show the items 0, 1, 3 and 4, which is why the
    // label given to item 4 is expected in row 3.
    send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(0, 0));
    send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)item);
    for (int i = 0; i < 5; ++i)
        send(BRXM_SETITEMBITMAP, i, (LPARAM)item);
    TreeBitmapSet states = {state, state, state};
    TreeBitmapSet labels = {collapsed, expanded, leaf};
    send(BRXM_SETSTATEBITMAPS, 0, (LPARAM)&states);
    send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&labels);
    send(BRXM_SETLABELBITMAP, 4, (LPARAM)own);
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    ASSERT_EQ(rowHeight(), 24);
    PrintedImage image(tree);
    COLORREF back = tc()->treeBackColor;

    int itemX = tc()->gap;
    int stateX = itemX + itemBitmapSpan(tc());
    // With a 24-pixel row and a 10-pixel bitmap the top lies 7 pixels down: pixel rows 7 to 16 are
    // cyan, while 6 and 17 show the background.
    int stateTop = rowTop(0) + (rowHeight() - 10) / 2;
    EXPECT_EQ(image.at(itemX, rowMid(0)), back);   // the transparent first column
    EXPECT_EQ(image.at(itemX + 1, rowTop(0)), BLUE);
    EXPECT_EQ(image.at(stateX + 1, stateTop - 1), back);
    EXPECT_EQ(image.at(stateX + 1, stateTop), CYAN);
    EXPECT_EQ(image.at(stateX + 1, stateTop + 9), CYAN);
    EXPECT_EQ(image.at(stateX + 1, stateTop + 10), back);

    int rootButtonX = stateX + stateBitmapSpan(tc());
    EXPECT_EQ(image.at(rootButtonX + 1, buttonTop(0)), BLACK);

    // Rows: 0 expanded parent, 1 collapsed parent, 2 leaf, 3 leaf with its own.
    const COLORREF labelColors[] = {RED, GREEN, LEAF, YELLOW};
    for (int row = 0; row < 4; ++row) {
        int level = row == 0 ? 0 : 1;
        int x = treeOrigin(tc()) + level * indentStep(tc());
        EXPECT_EQ(image.at(x + 1, rowMid(row)), labelColors[row]) << row;
    }
    // An expanded parent's line runs from its label down to its children.
    EXPECT_EQ(image.at(cellCentre(0), rowTop(1) - 1), tc()->lineColor);
    // Row 1 has a child too, but is collapsed, so no line may leave its cell downwards.
    EXPECT_EQ(image.at(cellCentre(1), rowTop(2) - 1), back);

    DestroyWindow(tree);
    for (HBITMAP b : {item, state, collapsed, expanded, leaf, own})
        DeleteObject(b);
}

struct FrameCase {
    int row;
    int selected;
};

// The frame is two pixels thick, with one colour at the top and left and the other at the bottom.
// Selection swaps the two: row 0 has the dark colour at its top left, row 1 the light one.
TEST_F(RowLooksTest, ThreeDLookFramesTheTextPartSunkenOrRaisedWhenSelected)
{
    create();
    // Empty texts keep ink away from the probed pixels.
    add("");
    add("");
    send(BRXM_SET3DLOOK, 1);
    send(BRXM_SETCURSEL, 1);
    settleColors();
    PrintedImage image(tree);
    int ts = textStart(tc(), 0);
    COLORREF light = sys(COLOR_BTNHIGHLIGHT), dark = sys(COLOR_BTNSHADOW);
    for (FrameCase c : {FrameCase{0, 0}, FrameCase{1, 1}}) {
        COLORREF topLeft = c.selected ? light : dark, bottomRight = c.selected ? dark : light;
        int top = rowTop(c.row), bottom = top + rowHeight();
        for (int i = 0; i < 2; ++i) {
            // Five pixels in from the left, and half way down for the left edge, the probes stay
            // clear of the corners where the two colours meet.
            EXPECT_EQ(image.at(ts + 5, top + i), topLeft) << c.row << " top " << i;
            EXPECT_EQ(image.at(ts + i, top + rowHeight() / 2), topLeft) << c.row << " left " << i;
            EXPECT_EQ(image.at(ts + 5, bottom - 1 - i), bottomRight) << c.row << " bottom " << i;
        }
        // The right edges fall outside the row.
        EXPECT_NE(image.at(clientWidth(tc()) - 1, top + rowHeight() / 2), bottomRight) << c.row;
        EXPECT_EQ(image.at(ts - 1, top), sys(COLOR_BTNFACE)) << c.row;
    }
}

// A separator takes the last pixel of its row or column, so the pixel after it must already have
// the ordinary background.
TEST_F(RowLooksTest, RowSeparatorsRunUnderEachRowAndAfterEachColumn)
{
    create();
    selectColumns({60, -1});
    add("");
    add("", 1);
    send(BRXM_SETROWSEPARATORS, 1);
    PrintedImage image(tree);
    COLORREF line = sys(COLOR_BTNFACE);
    for (int row = 0; row < 2; ++row) {
        int bottom = rowTop(row) + rowHeight() - 1;
        // The three positions lie at the left edge, in the tree part and among the texts, to show
        // that the line crosses the whole row.
        for (int x : {0, cellCentre(0), clientWidth(tc()) / 2})
            EXPECT_EQ(image.at(x, bottom), line) << row << " " << x;
        EXPECT_EQ(image.at(columnRight(tc(), 0, row) - 1, rowMid(row)), line) << row;
        EXPECT_EQ(image.at(columnRight(tc(), 1, row) - 1, rowMid(row)), line) << row;
        EXPECT_EQ(image.at(columnRight(tc(), 0, row), rowMid(row)), tc()->textBackColor) << row;
    }
}

TEST_F(RowLooksTest, ColumnTextsKeepTheirMarginsAndAreCutAtTheirCells)
{
    create(TREE_STYLE, 400);
    // The width is a multiple of the indent, so it grows with the font and the long text overflows
    // its cell at different font sizes.
    LONG width0 = 3 * tc()->indentWidth;
    std::vector<TreeColumn> columns = {{width0, BRXFORMAT_LEFT, 0, nullptr}, {-1, BRXFORMAT_RIGHT, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)columns.data());
    add("A text much wider than its cell");
    setText(0, 1, "Right");
    PrintedImage image(tree);
    int margin = tc()->indentWidth / 2;
    COLORREF back = tc()->textBackColor;
    int left0 = columnLeft(tc(), 0, 0), right0 = columnRight(tc(), 0, 0);
    RECT cell0 = {left0, rowTop(0), right0, rowTop(1)};
    RECT cell1 = {right0, rowTop(0), columnRight(tc(), 1, 0), rowTop(1)};
    InkBox first = findInk(pixels(image), cell0, back);
    InkBox second = findInk(pixels(image), cell1, back);
    ASSERT_TRUE(first.found && second.found);
    EXPECT_GE(first.left, left0 + margin);
    EXPECT_LE(first.right, right0 - margin);
    // Together with the check above, this pins the last ink to the two pixels before the margin.
    // The slack allows for a cut that falls in a gap between strokes.
    EXPECT_GE(first.right, right0 - margin - 2);   // cut, not wrapped or shortened
    // The last column has no right margin.
    EXPECT_LE(second.right, cell1.right);
    EXPECT_GE(second.right, cell1.right - 3);
}

TEST_F(RowLooksTest, HorizontalScrollMovesTreeAndTextsLeft)
{
    create();
    add("Text");
    add("Text", 1);
    PrintedImage before(tree);
    // The extent is set first to give the control room to scroll; the assertion below catches a
    // position that was not accepted.
    send(BRXM_SETHORIZONTALEXTENT, 600);
    send(BRXM_SETHORIZONTALPOS, 5);
    ASSERT_EQ(tc()->hScrollPos, 5);
    PrintedImage after(tree);
    RECT row1 = rowBand(1);
    InkBox a = findInk(pixels(before), row1, tc()->textBackColor);
    InkBox b = findInk(pixels(after), row1, tc()->textBackColor);
    ASSERT_TRUE(a.found && b.found);
    EXPECT_EQ(b.left, a.left - 5);   // the elbow of item 1
    EXPECT_EQ(after.at(cellCentre(0) - 5, rowTop(1)), tc()->lineColor);
    // The strip uncovered at the right by the scroll must be filled as well, so no pixel may keep
    // the marker colour.
    EXPECT_EQ(after.count(UNPAINTED), 0);
}

}  // namespace
