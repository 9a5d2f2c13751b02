// The horizontal extent, the horizontal position and the extent computed
// from the texts.
#include "support/tree_fixture.h"
#include "support/update_region.h"

namespace {

// Sets the horizontal extent and position by message, or has the control compute the extent from
// its contents, and checks the values read back, the bar and the update region. The fixture works
// out text widths and text starts on its own from the record's font, gap, indentation and button
// images, so the computed extents are compared with an independent sum. Setting an extent and
// calculating one treat the position differently: only the calculation pulls it back.
class HorizontalTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }

    RECT client() const
    {
        RECT r;
        GetClientRect(tree, &r);
        return r;
    }

    int scrollMax() const
    {
        int low = -1, high = -1;
        GetScrollRange(tree, SB_HORZ, &low, &high);
        return high;
    }

    void setColumns(std::initializer_list<LONG> widths)
    {
        std::vector<TreeColumn> columns;
        for (LONG w : widths)
            columns.push_back({w, 0, 0, nullptr});
        ASSERT_EQ(send(BRXM_SETCOLUMNS, columns.size(), (LPARAM)columns.data()), 1);
    }

    int textWidth(const char *text) const
    {
        HDC dc = GetDC(tree);
        // A device context starts with the system font, so the control's own font has to be
        // selected for the widths to agree; it is taken out again before the release.
        HGDIOBJ previous = SelectObject(dc, record()->font);
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        SelectObject(dc, previous);
        ReleaseDC(tree, dc);
        return size.cx;
    }

    int textStartOf(int level) const
    {
        const TreeControl *tc = record();
        int base = tc->indentWidth;
        int image = tc->buttonBitmapInfo.bmWidth / 4;
        // The step is the wider of button image and font width. This holds for lines and buttons
        // without label, item or state bitmaps: with a gap of 4, a base of 14 and 12-pixel images,
        // level 2 starts at 4 + 28 = 32.
        return tc->gap + level * (image >= base ? image : base);
    }
};

TEST_F(HorizontalTest, ExtentBelowTheColumnWidthsIsIgnored)
{
    setColumns({100, 80, -1});
    send(BRXM_SETHORIZONTALEXTENT, 400);
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), 400);
    EXPECT_EQ(scrollMax(), 400 - client().right);
    // The widths sum to 100 + 80 - 1 = 179, so 178 is the largest value still ignored. The second
    // value is negative once read as a LONG.
    for (WPARAM ignored : {(WPARAM)178, (WPARAM)-1}) {
        send(BRXM_SETHORIZONTALEXTENT, ignored);
        EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), 400) << (LONG)ignored;
    }
    send(BRXM_SETHORIZONTALEXTENT, 179);
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), 179) << "the sum counts the -1 of the last column";
}

TEST_F(HorizontalTest, PositionStopsAtTheExtent)
{
    send(BRXM_SETHORIZONTALPOS, 50);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 0) << "an extent narrower than the window";
    send(BRXM_SETHORIZONTALEXTENT, 150);
    send(BRXM_SETHORIZONTALPOS, 50);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 0);

    send(BRXM_SETHORIZONTALEXTENT, 500);
    send(BRXM_SETHORIZONTALPOS, 1000);
    // The limit is the position at which the right end of the extent meets the right edge: 500 -
    // 200 = 300 for a client area 200 pixels wide.
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 500 - client().right);
    EXPECT_EQ(GetScrollPos(tree, SB_HORZ), 500 - client().right);
    // A negative position is ignored, not taken as 0.
    send(BRXM_SETHORIZONTALPOS, (WPARAM)-5);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 500 - client().right);

    // A lower extent does not move the position by itself.
    send(BRXM_SETHORIZONTALEXTENT, 250);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 500 - client().right);
}

// The whole client area, title row included, scrolls: only the strip that
// comes into view needs painting.
TEST_F(HorizontalTest, PositionChangeScrollsTheClientArea)
{
    send(BRXM_SETSHOWHEADER, 1);
    build({0, 0});
    send(BRXM_SETHORIZONTALEXTENT, 600);
    RECT r = client();
    validateAll(tree);
    send(BRXM_SETHORIZONTALPOS, 30);
    // Moving from 0 to 30 shifts the picture left and uncovers 30 pixels at the right edge; going
    // back to 20 uncovers 10 at the left.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rectOf(r.right - 30, 0, r.right, r.bottom)}));
    validateAll(tree);
    send(BRXM_SETHORIZONTALPOS, 20);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rectOf(0, 0, 10, r.bottom)}));
    validateAll(tree);
    send(BRXM_SETHORIZONTALPOS, 20);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
}

TEST_F(HorizontalTest, CalculatedExtentFollowsTheLongestText)
{
    build({0, 1});
    send(BRXM_SETTEXT, 1, (LPARAM) "a rather long text");
    send(BRXM_CALCHORIZONTALEXTENT);
    const TreeControl *tc = record();
    // One indentation width is added behind the longest text as a margin.
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), textStartOf(1) + textWidth("a rather long text") + tc->indentWidth);
}

TEST_F(HorizontalTest, CalculatedExtentOfFixedColumns)
{
    setColumns({40, 50});
    build({0, 1, 2});
    send(BRXM_CALCHORIZONTALEXTENT);
    // With every width declared the extent is the deepest text start plus 40 + 50, without that
    // margin.
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), textStartOf(2) + 90);
}

// Calculating the extent is the one way besides emptying the control to
// lower the deepest level and with it the tree width.
TEST_F(HorizontalTest, CalculatedExtentLowersTheDeepestLevel)
{
    build({0, 1, 2, 3});
    TreeControl *tc = record();
    ASSERT_EQ(tc->maxLevel, 3);
    // Deleting from the end keeps the other indexes valid and leaves levels 0 and 1; the deepest
    // level still reads 3 until the extent is calculated.
    send(BRXM_DELETEITEM, 3);
    send(BRXM_DELETEITEM, 2);
    EXPECT_EQ(tc->maxLevel, 3);
    send(BRXM_CALCHORIZONTALEXTENT);
    EXPECT_EQ(tc->maxLevel, 1);
    EXPECT_EQ(tc->treeWidth, textStartOf(1));
}

TEST_F(HorizontalTest, CalculatedExtentClampsThePosition)
{
    build({0});
    send(BRXM_SETHORIZONTALEXTENT, 600);
    send(BRXM_SETHORIZONTALPOS, 300);
    send(BRXM_SETTEXT, 0, (LPARAM) "short");
    send(BRXM_CALCHORIZONTALEXTENT);
    int extent = (int)send(BRXM_GETHORIZONTALEXTENT);
    // Position 0 is the only one possible only if the extent fits the window, so this has to hold
    // first.
    ASSERT_LT(extent, client().right);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 0);
}

TEST_F(HorizontalTest, CalculatedExtentBelowTheColumnWidthsLeavesTheExtent)
{
    setColumns({100, 100, -1});
    send(BRXM_SETHORIZONTALEXTENT, 500);
    // The result of 0 is below the column sum of 100 + 100 - 1 = 199, and is dropped just as a
    // value set by message would be.
    send(BRXM_CALCHORIZONTALEXTENT);  // no items: an extent of 0
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), 500);
}

}  // namespace
