// Which column, row and region a press finds, seen through the click
// codes the parent receives.
#include "input_test.h"

#include "paint/geometry.h"

namespace {

// The bitmap's pixels stay undefined, which is enough because the tests depend on its size alone.
// The caller owns the handle and has to delete it.
HBITMAP makeBitmap(int width, int height)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

class HitTest : public InputTest {
protected:
    // The base teardown runs first so that the bitmaps still exist while it works; the handles are
    // deleted afterwards because the fixture owns them.
    void TearDown() override
    {
        InputTest::TearDown();
        for (HBITMAP b : bitmaps)
            DeleteObject(b);
    }

    // Item bitmaps, state and label bitmap sets of distinct widths.
    void showAllBitmaps()
    {
        HBITMAP item = keep(makeBitmap(14, 10));
        ASSERT_EQ(send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)item), 1);
        TreeBitmapSet state = {keep(makeBitmap(18, 10)), keep(makeBitmap(18, 10)), keep(makeBitmap(18, 10))};
        ASSERT_EQ(send(BRXM_SETSTATEBITMAPS, 0, (LPARAM)&state), 1);
        TreeBitmapSet label = {keep(makeBitmap(20, 10)), keep(makeBitmap(20, 10)), keep(makeBitmap(20, 10))};
        ASSERT_EQ(send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&label), 1);
    }

    HBITMAP keep(HBITMAP b)
    {
        bitmaps.push_back(b);
        return b;
    }

    // Left press and release at content x and at an offset inside the
    // item's row; the click code, or 0 when none was sent.
    int codeAt(int item, int contentX, int yInRow)
    {
        const TreeControl *tc = record();
        // The item index serves as the row number, so the items above it must all be shown and the
        // list must not be scrolled vertically. With rows 20 high, item 2 at offset 5 lies 45
        // below the list's top.
        int y = listArea(tc).top + item * tc->rowHeight + yInRow;
        focus();
        mouse(WM_LBUTTONDOWN, contentX - tc->hScrollPos, y);
        mouse(WM_LBUTTONUP, contentX - tc->hScrollPos, y);
        // focus() has emptied the list before the press, and the last code is taken because a
        // click may send selection or caret codes ahead of its click code.
        std::vector<int> received = codes();
        return received.empty() ? 0 : received.back();
    }

    // The vertical extent of a button inside its row.
    int bandTop() const
    {
        const TreeControl *tc = record();
        return (tc->rowHeight - tc->buttonBitmapInfo.bmHeight) / 2;
    }
    // Exclusive end of the band. Division rounds toward zero, so both margins are equal: a button
    // 10 high in a row of 32 gives 11 to 21, and in a row of 33 gives 11 to 22, one pixel taller
    // than the button.
    int bandBottom() const
    {
        const TreeControl *tc = record();
        return tc->rowHeight + (tc->buttonBitmapInfo.bmHeight - tc->rowHeight) / 2;
    }

    std::vector<HBITMAP> bitmaps;
};

struct RegionCase {
    const char *where;
    int item;
    int x;        // content x
    int yInRow;
    int code;
};

TEST_F(HitTest, EveryRegionAndItsEdgesWithEveryOptionOn)
{
    create(TREE_STYLE, 400, 300);
    // 0 root parent, 1 level-1 parent, 2 level-2 parent, 3 leaf, 4 level-1
    // leaf, 5 root leaf.
    build({0, 1, 2, 3, 1, 0});
    showAllBitmaps();
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    // Two text lines make the row taller than the button, so the band
    // leaves room above and below.
    send(BRXM_SETITEMLINES, 2);
    const TreeControl *tc = record();
    // Room on both sides keeps the presses at bandTop() - 1 and bandBottom() inside the same row.
    ASSERT_GT(bandTop(), 0);
    ASSERT_LT(bandBottom(), tc->rowHeight);

    // The fixed part of a row runs left to right: item bitmap, state bitmap, gap, root button. The
    // ends are exclusive, so a region's last pixel is its end minus one.
    int itemSpan = itemBitmapSpan(tc);
    int stateEnd = itemSpan + stateBitmapSpan(tc);
    int rootLeft = tc->gap + stateEnd;
    int image = imageWidth(tc);
    int origin = treeOrigin(tc);
    int step = indentStep(tc);
    int mid = (bandTop() + bandBottom()) / 2;
    // Buttons of deeper parents are centred in the parent's cell.
    int cellButton = (step - image) / 2;
    ASSERT_GT(cellButton, 0);

    // Item 2 is at level 2, so two indent cells precede its label bitmap at origin + 2 * step, and
    // its own button sits in the second. Item 5, a root leaf, shows that the root button's place
    // counts as lines when there is nothing to expand.
    const RegionCase cases[] = {
        {"item bitmap, left edge", 5, 0, mid, BRXN_LCLICKITEMBITMAP},
        {"item bitmap, last pixel", 5, itemSpan - 1, mid, BRXN_LCLICKITEMBITMAP},
        {"state bitmap, first pixel", 5, itemSpan, mid, BRXN_LCLICKSTATEBITMAP},
        {"state bitmap, last pixel", 5, stateEnd - 1, mid, BRXN_LCLICKSTATEBITMAP},
        {"gap before the root button", 0, stateEnd, mid, BRXN_LCLICKLINES},
        {"root button, left edge", 0, rootLeft, mid, BRXN_LCLICKBUTTON},
        {"root button, right edge", 0, rootLeft + image - 1, mid, BRXN_LCLICKBUTTON},
        {"root button, band top", 0, rootLeft, bandTop(), BRXN_LCLICKBUTTON},
        {"root button, band bottom", 0, rootLeft, bandBottom() - 1, BRXN_LCLICKBUTTON},
        {"above the root button", 0, rootLeft, bandTop() - 1, BRXN_LCLICKLINES},
        {"below the root button", 0, rootLeft, bandBottom(), BRXN_LCLICKLINES},
        {"right of the root button", 0, rootLeft + image, mid, BRXN_LCLICKLINES},
        {"root button place of a leaf", 5, rootLeft, mid, BRXN_LCLICKLINES},
        {"button of a level-1 parent", 1, origin + cellButton, mid, BRXN_LCLICKBUTTON},
        {"button of a level-1 parent, right edge", 1, origin + cellButton + image - 1, mid, BRXN_LCLICKBUTTON},
        {"left of that button", 1, origin + cellButton - 1, mid, BRXN_LCLICKLINES},
        {"right of that button", 1, origin + cellButton + image, mid, BRXN_LCLICKLINES},
        {"level-2 parent, button in the level-1 cell", 2, origin + step + cellButton, mid, BRXN_LCLICKBUTTON},
        {"level-2 parent, above the button", 2, origin + step + cellButton, bandTop() - 1, BRXN_LCLICKLINES},
        {"level-2 parent, level-0 cell", 2, origin + cellButton, mid, BRXN_LCLICKLINES},
        {"level-1 leaf has no button", 4, origin + cellButton, mid, BRXN_LCLICKLINES},
        {"label bitmap, first pixel", 2, origin + 2 * step, mid, BRXN_LCLICKLABELBITMAP},
        {"label bitmap, last pixel", 2, textStart(tc, 2) - 1, mid, BRXN_LCLICKLABELBITMAP},
        {"text, first pixel", 2, textStart(tc, 2), mid, BRXN_LCLICKTEXT},
        {"text, far right", 3, 399, mid, BRXN_LCLICKTEXT},
    };
    for (const RegionCase &c : cases)
        EXPECT_EQ(codeAt(c.item, c.x, c.yInRow), c.code) << c.where;
}

TEST_F(HitTest, WithoutRootButtonsTheRootPlaceIsLinesOrText)
{
    create(TREE_STYLE, 300, 200);
    build({0, 1, 0});
    const TreeControl *tc = record();
    int mid = tc->rowHeight / 2;
    // No root-button column: a level-0 parent's row starts with the
    // leading gap, which counts to the tree lines.
    EXPECT_EQ(codeAt(0, 0, mid), BRXN_LCLICKLINES);
    EXPECT_EQ(codeAt(0, treeOrigin(tc), mid), BRXN_LCLICKTEXT);
    // Item 1 is a level-1 leaf with one indent cell before its text, so the text begins one step
    // after the tree origin and the whole cell counts as lines.
    EXPECT_EQ(codeAt(1, treeOrigin(tc) - 1, mid), BRXN_LCLICKLINES);
    EXPECT_EQ(codeAt(1, treeOrigin(tc) + indentStep(tc) - 1, mid), BRXN_LCLICKLINES);
    EXPECT_EQ(codeAt(1, treeOrigin(tc) + indentStep(tc), mid), BRXN_LCLICKTEXT);
}

TEST_F(HitTest, WithEveryOptionOffTheWholeRowIsText)
{
    create(TREE_STYLE, 300, 200);
    build({0, 1, 2, 1});
    send(BRXM_SETSHOWLINES, 0);
    send(BRXM_SETSHOWBUTTONS, 0);
    const TreeControl *tc = record();
    int mid = tc->rowHeight / 2;
    // The button of a level-2 item's parent would lie here with lines on.
    int button = treeOrigin(tc) + indentStep(tc) + (indentStep(tc) - imageWidth(tc)) / 2;
    for (int x : {0, button, 150, 299})
        EXPECT_EQ(codeAt(1, x, mid), BRXN_LCLICKTEXT) << "x " << x;
}

TEST_F(HitTest, ButtonsOfDeeperItemsNeedTheLines)
{
    create(TREE_STYLE, 300, 200);
    build({0, 1, 2});
    // Buttons are left as created and just the lines are turned off, so a press on the place of
    // item 1's button falls through to text although the item has a child.
    send(BRXM_SETSHOWLINES, 0);
    const TreeControl *tc = record();
    int button = treeOrigin(tc) + (indentStep(tc) - imageWidth(tc)) / 2;
    EXPECT_EQ(codeAt(1, button, tc->rowHeight / 2), BRXN_LCLICKTEXT);
}

TEST_F(HitTest, ColumnUnderThePressWithTheHorizontalScroll)
{
    create(TREE_STYLE, 200, 200);
    TreeColumn columns[2] = {{60, 0, 0, nullptr}, {50, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
    build({0, 1});
    send(BRXM_SETHORIZONTALEXTENT, 600);
    send(BRXM_SETHORIZONTALPOS, 30);
    const TreeControl *tc = record();
    ASSERT_EQ(tc->hScrollPos, 30);
    int mid = tc->rowHeight / 2;
    int edge0 = tc->treeWidth + 60;   // right edge of column 0 in the title row
    int edge1 = edge0 + 50;

    // Column ranges include their left edge and exclude their right one, so edge0 already belongs
    // to column 1 and edge1 to none, reported as -1. Content x 30 and 229 are client x 0 and 199,
    // the outermost pixels at this scroll.
    struct {
        int contentX;
        int column;
    } cases[] = {{30, 0}, {edge0 - 1, 0}, {edge0, 1}, {edge1 - 1, 1}, {edge1, -1}, {229, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(codeAt(0, c.contentX, mid), BRXN_LCLICKTEXT) << c.contentX;
        EXPECT_EQ(record()->hitColumn, c.column) << "content x " << c.contentX;
    }
}

TEST_F(HitTest, ColumnIsFoundForPressesThatReachNoRow)
{
    create(TREE_STYLE, 200, 200);
    TreeColumn columns[2] = {{40, 0, 0, nullptr}, {30, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
    add("only");
    const TreeControl *tc = record();
    int below = listArea(tc).top + 5 * tc->rowHeight;
    // One item fills row 0, so row 5 is empty. Offset 45 falls in column 1, which spans 40 to 70
    // after treeWidth.
    mouse(WM_RBUTTONDOWN, tc->treeWidth + 45, below);
    mouse(WM_RBUTTONUP, tc->treeWidth + 45, below);
    EXPECT_EQ(record()->hitColumn, 1);
    send(BRXM_SETSHOWHEADER, 1);
    // Offset 75 lies past the last column's end at 70. The result has to change from 1 to -1,
    // which shows that a press in the title row looks the column up afresh.
    mouse(WM_LBUTTONDOWN, tc->treeWidth + 75, headerHeight(tc) / 2);
    mouse(WM_LBUTTONUP, tc->treeWidth + 75, headerHeight(tc) / 2);
    EXPECT_EQ(record()->hitColumn, -1);
}

}  // namespace
