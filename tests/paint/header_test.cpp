// The column-title row: button face with a dark line under it, titles in
// their alignment, frames and separators, the pressed title.
#include "paint_fixture.h"

namespace {

// Expected positions are read from the live control through h, left and width rather than written
// as numbers, so the tests hold for whatever font and system metrics are in use. They have to be
// called after createWithTitles or create.
class HeaderTest : public PaintTest {
protected:
    // Three columns, the last without a title.
    void createWithTitles(DWORD titleFormat = BRXFORMAT_LEFT)
    {
        // At 320 pixels the fixed columns take 90 + 80 = 170, so the last one starts at 170 and
        // fills the rest of the window.
        create(TREE_STYLE, 320, 120);
        std::vector<TreeColumn> columns = {{90, 0, titleFormat, nullptr},
                                           {80, 0, titleFormat, nullptr},
                                           {-1, 0, titleFormat, nullptr}};
        // The records carry no titles; the two calls below set them, and column 2 stays without
        // text.
        ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns.data()), 1);
        setTitle(0, "Name");
        setTitle(1, "Size");
        send(BRXM_SETSHOWHEADER, 1);
    }
    int h() const { return headerHeight(tc()); }
    int left(int c) const { return columnLeft(tc(), c, -1); }
    int width(int c) const { return columnRight(tc(), c, -1) - left(c); }
};

TEST_F(HeaderTest, TitleRowIsButtonFaceOverADarkLine)
{
    createWithTitles();
    add("Item");
    PrintedImage image(tree);
    // The multiplication comes first and the division drops the remainder: a text height of 13
    // gives 39 / 2 = 19.
    ASSERT_EQ(h(), tc()->headerMetrics.tmHeight * 3 / 2);
    RECT line = {0, h() - 1, image.width(), h()};
    EXPECT_EQ(countColor(pixels(image), line, BLACK), image.width());
    // Inside the frames of the title without text there is only face.
    RECT inside = {left(2) + 2, 2, left(2) + 20, h() - 3};
    // The rectangle is (left + 20) - (left + 2) = 18 wide and (h - 3) - 2 = h - 5 high.
    EXPECT_EQ(countColor(pixels(image), inside, sys(COLOR_BTNFACE)), 18 * (h() - 5));
    // The rows start below the title row.
    EXPECT_NE(image.at(image.width() - 1, h()), BLACK);
    EXPECT_TRUE(findInk(pixels(image), rowBand(0), tc()->textBackColor).found);
}

struct FrameCase {
    const char *name;
    int headerButtons;
    // -1 means that no title is pressed.
    int pressedColumn;
};

TEST_F(HeaderTest, EveryColumnHasItsFrameAndSeparator)
{
    const FrameCase cases[] = {
        {"outlines", 0, -1},
        {"outlines, one pressed", 0, 1},
        {"buttons", 1, -1},
        {"buttons, one pressed", 1, 1},
    };
    COLORREF light = sys(COLOR_BTNHIGHLIGHT), dark = sys(COLOR_BTNSHADOW);
    for (const FrameCase &c : cases) {
        // Each case creates its control again, so button mode and pressed column do not carry over
        // from the case before.
        createWithTitles();
        send(BRXM_SETHEADERBUTTONS, c.headerButtons);
        send(BRXM_SETPRESSEDCOLUMN, c.pressedColumn);
        PrintedImage image(tree);
        for (int col = 0; col < 3; ++col) {
            // xr is the last pixel of the column and holds the black separator; the frame ends one
            // pixel to its left.
            int x = left(col), xr = x + width(col) - 1;
            if (xr >= image.width())
                xr = -1;   // the last column ends beyond the window
            // Only an unpressed title in button mode is raised, light at top left and dark at
            // bottom right. With buttons and column 1 pressed, columns 0 and 2 are raised and
            // column 1 is reversed. Outlines without buttons always use the reversed colours.
            bool raised = c.headerButtons && col != c.pressedColumn;
            COLORREF topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
            int thickness = c.headerButtons ? 2 : 1;
            for (int i = 0; i < thickness; ++i) {
                // Six pixels in from the left is clear of the corner, where the horizontal and
                // vertical edges meet.
                EXPECT_EQ(image.at(x + 6, i), topLeft) << c.name << " column " << col << " top " << i;
                EXPECT_EQ(image.at(x + i, h() / 2), topLeft) << c.name << " column " << col << " left " << i;
                // The row's last line, h - 1, is the dark line, so the frame's bottom edge starts
                // at h - 2 and grows upwards.
                EXPECT_EQ(image.at(x + 6, h() - 2 - i), bottomRight) << c.name << " column " << col;
                if (xr >= 0) {
                    EXPECT_EQ(image.at(xr - 1 - i, h() / 2), bottomRight) << c.name << " column " << col;
                }
            }
            // One pixel beyond the frame's thickness the face colour has to begin, so a frame
            // drawn too thick would fail here.
            EXPECT_EQ(image.at(x + thickness + 1, h() / 2 + 1), sys(COLOR_BTNFACE)) << c.name << " column " << col;
            if (xr >= 0) {
                EXPECT_EQ(image.at(xr, 0), BLACK) << c.name << " column " << col;
                EXPECT_EQ(image.at(xr, h() - 2), BLACK) << c.name << " column " << col;
            }
        }
    }
}

struct AlignCase {
    DWORD format;
    const char *name;
};

TEST_F(HeaderTest, TitlesFollowTheirAlignmentAndThePressedOneMoves)
{
    int margin = 0;
    // Format 3 is none of the three named alignments. It takes the default branch below and has to
    // look like a left-aligned title.
    for (AlignCase c : {AlignCase{BRXFORMAT_LEFT, "left"}, AlignCase{BRXFORMAT_CENTER, "centre"},
                        AlignCase{BRXFORMAT_RIGHT, "right"}, AlignCase{3, "format 3"}}) {
        createWithTitles(c.format);
        // Titles keep half an indent step between their text and the column's edge; the left and
        // right cases both measure from it.
        margin = tc()->indentWidth / 2;
        PrintedImage image(tree);
        // The frame lines are not ink: look inside them.
        RECT inner = {left(1) + 1, 1, left(1) + width(1) - 2, h() - 2};
        InkBox ink = findInk(pixels(image), inner, sys(COLOR_BTNFACE));
        ASSERT_TRUE(ink.found) << c.name;
        switch (c.format) {
        case BRXFORMAT_CENTER: {
            int centre = (ink.left + ink.right) / 2;
            // Two pixels are allowed for rounding and for the blank space inside the glyphs.
            EXPECT_NEAR(centre, left(1) + width(1) / 2, 2) << c.name;
            break;
        }
        case BRXFORMAT_RIGHT:
            EXPECT_LE(ink.right, left(1) + width(1) - margin) << c.name;
            // The ink may stop up to 3 pixels short of the margin, because a glyph does not have
            // to fill its cell. The left case allows the same on its side.
            EXPECT_GE(ink.right, left(1) + width(1) - margin - 3) << c.name;
            break;
        default:
            EXPECT_GE(ink.left, left(1) + margin) << c.name;
            EXPECT_LT(ink.left, left(1) + margin + 3) << c.name;
            break;
        }
        // Centred in the face part of the row.
        int above = ink.top, below = (h() - 1) - ink.bottom;
        // Capitals and small letters do not use the full text height evenly, so the gaps above and
        // below may differ by up to half of it.
        EXPECT_LE(abs(above - below), tc()->headerMetrics.tmHeight / 2) << c.name;

        send(BRXM_SETPRESSEDCOLUMN, 1);
        PrintedImage pressed(tree);
        // The same inner area is searched again, so the two ink boxes differ only by the shift of
        // one pixel right and one down.
        InkBox moved = findInk(pixels(pressed), inner, sys(COLOR_BTNFACE));
        ASSERT_TRUE(moved.found) << c.name;
        EXPECT_EQ(moved.left, ink.left + 1) << c.name;
        EXPECT_EQ(moved.top, ink.top + 1) << c.name;
    }
}

TEST_F(HeaderTest, StretchedTitleSpansTheExtentAndScrollsWithTheRows)
{
    create(TREE_STYLE, 200, 100);
    setTitle(0, "Title");
    send(BRXM_SETSHOWHEADER, 1);
    // The extent is twice the window's width. The title is stretched to 400, so its frame and
    // separator lie outside the view and the right edge shows only face colour.
    send(BRXM_SETHORIZONTALEXTENT, 400);
    PrintedImage start(tree);
    int right = clientWidth(tc()) - 1;
    EXPECT_EQ(start.at(right, h() / 2), sys(COLOR_BTNFACE));
    RECT titleArea = {2, 2, clientWidth(tc()) - 3, h() - 3};   // inside the frame
    InkBox before = findInk(pixels(start), titleArea, sys(COLOR_BTNFACE));
    send(BRXM_SETHORIZONTALPOS, 10);
    PrintedImage moved(tree);
    InkBox after = findInk(pixels(moved), titleArea, sys(COLOR_BTNFACE));
    ASSERT_TRUE(before.found && after.found);
    EXPECT_EQ(after.left, before.left - 10);

    // The position is limited to the extent less the client width: with a client 200 wide, asking
    // for 400 gives 200.
    send(BRXM_SETHORIZONTALPOS, 400);   // as far as it goes
    int pos = tc()->hScrollPos;
    ASSERT_EQ(pos, 400 - clientWidth(tc()));
    PrintedImage scrolled(tree);
    // The separator is the extent's last pixel, 399. At position 200 it appears at x = 199, with
    // the light edge of the frame just before it.
    EXPECT_EQ(scrolled.at(400 - 1 - pos, h() / 2), BLACK);
    EXPECT_EQ(scrolled.at(400 - 2 - pos, h() / 2), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(scrolled.count(UNPAINTED), 0);
}

TEST_F(HeaderTest, DarkLinesTakeThePenOfThePrintDeviceContext)
{
    createWithTitles();
    Canvas canvas(320, 120);
    HPEN red = CreatePen(PS_SOLID, 1, RED);
    // The control draws its dark lines with whatever pen the device context holds, so a red pen
    // turns both the line under the titles and the separators red.
    HGDIOBJ previous = SelectObject(canvas.dc(), red);
    send(WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(canvas.at(5, h() - 1), RED);
    EXPECT_EQ(canvas.at(left(0) + width(0) - 1, 2), RED);
    // Painting has to leave the caller's pen selected, whichever pens it used in between.
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), red);
    // A pen cannot be deleted properly while it is selected, so the old one goes back first.
    SelectObject(canvas.dc(), previous);
    DeleteObject(red);
}

}  // namespace
