// Row geometry: the row height, the rows that fit, the layout of the tree
// part and of the column cells, the invalidation of rows and of the
// title row, and both scroll bars.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

#include <functional>

#include "support/update_region.h"

#include "paint/geometry.h"

namespace {

// Drives a live tree control through its messages and compares its record, the results of the
// geometry functions, the update region and the scroll bar values with numbers worked out from the
// font metrics. GeometryTest creates a control before each test; a test that needs another size or
// style calls create again and takes the record after that. InvalidationTest builds on it with a
// title row, a collapsed branch and a partly visible last row, and compares update regions as
// text. Several tests write fields of the record directly to reach a state that messages alone
// would not leave behind.
class GeometryTest : public TreeTest {
protected:
    void SetUp() override
    {
        // No test here sets a font, so the expected numbers rest on the control starting out with
        // the stock system font.
        metrics = textMetricsOf(nullptr, (HFONT)GetStockObject(SYSTEM_FONT));
        create(TREE_STYLE, 200, 200);
    }

    RECT client() const
    {
        RECT r;
        GetClientRect(tree, &r);
        return r;
    }

    int scrollMax(int bar) const
    {
        // Starting at -1 keeps a call that writes nothing from passing as an empty range.
        int low = -1, high = -1;
        GetScrollRange(tree, bar, &low, &high);
        // EXPECT and not ASSERT: a fatal check returns without a value, which a function returning
        // int cannot do.
        EXPECT_EQ(low, 0);
        return high;
    }

    // All three pictures of the set are the same bitmap, since only its size matters here. A
    // failed ASSERT leaves just this helper; the calling test goes on.
    void setSet(UINT message, HBITMAP expanded)
    {
        TreeBitmapSet set = {expanded, expanded, expanded};
        ASSERT_EQ(send(message, 0, (LPARAM)&set), 1);
    }

    TEXTMETRICA metrics;
};

TEST_F(GeometryTest, RowHeightFormula)
{
    const int text = metrics.tmHeight;
    // The heights are relative to the text height, and differ, so that the expected number shows
    // which part decided the row height. The strip is four images side by side, 48 / 4 = 12 pixels
    // each.
    TestBitmap tall(10, text + 7), taller(10, text + 11), strip(48, text + 3);
    struct Case {
        const char *name;
        std::function<void()> apply;
        int expected;
    };
    // With a text height of 16 the first cases expect 16, 3 * 16 = 48, 16 + 4 = 20 and 16 + 1 =
    // 17.
    const Case cases[] = {
        {"one line of text", [] {}, text > 11 ? text : 11},
        {"three lines", [&] { send(BRXM_SETITEMLINES, 3); }, 3 * text},
        {"3-D look", [&] { send(BRXM_SET3DLOOK, 1); }, text + 4},
        {"row separators", [&] { send(BRXM_SETROWSEPARATORS, 1); }, text + 1},
        {"both: the 3-D look's four pixels only",
         [&] {
             // Separators alone add one pixel, but together with the 3-D look the result is text +
             // 4, not text + 5.
             send(BRXM_SETROWSEPARATORS, 1);
             send(BRXM_SET3DLOOK, 1);
         },
         text + 4},
        {"item bitmaps", [&] { send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)tall.handle); }, text + 7},
        {"state bitmaps", [&] { setSet(BRXM_SETSTATEBITMAPS, taller.handle); }, text + 11},
        {"label bitmaps", [&] { setSet(BRXM_SETLABELBITMAPS, tall.handle); }, text + 7},
        {"a tall bitmap and the 3-D look: the bitmap as it is",
         [&] {
             // The 3-D look enlarges the text height only: text + 4 is below the bitmap's text +
             // 11, so the bitmap decides and the sum text + 15 never arises.
             send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)taller.handle);
             send(BRXM_SET3DLOOK, 1);
         },
         text + 11},
        {"a tall bitmap and separators: one more",
         [&] {
             // The separator pixel comes on top of whichever part is tallest: 11 + 1 = 12 above
             // the text height.
             send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)taller.handle);
             send(BRXM_SETROWSEPARATORS, 1);
         },
         text + 12},
        {"a tall button strip",
         [&] {
             // Going to two lines and back has the height worked out again with the strip in
             // place, and ends at one line, where the strip is taller than the text.
             send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)strip.handle);
             send(BRXM_SETITEMLINES, 1);
             send(BRXM_SETITEMLINES, 2);
             send(BRXM_SETITEMLINES, 1);
         },
         text + 3},
        {"a tall strip with the buttons off",
         [&] {
             // The strip stays set but counts toward the height only while some buttons are shown.
             send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)strip.handle);
             send(BRXM_SETSHOWBUTTONS, 0);
         },
         text},
        {"a tall strip with root buttons only",
         [&] {
             // Root buttons alone are enough to make the strip count again.
             send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)strip.handle);
             send(BRXM_SETSHOWBUTTONS, 0);
             send(BRXM_SETSHOWROOTBUTTONS, 1);
         },
         text + 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new control for each case, because the settings of one case would otherwise add to the
        // next.
        create(TREE_STYLE, 200, 200);
        c.apply();
        EXPECT_EQ(record()->rowHeight, c.expected);
    }
}

TEST_F(GeometryTest, RowsThatFit)
{
    // Taken from the control of SetUp and used to size the later ones, which works because the row
    // height does not depend on the window height.
    int row = record()->rowHeight;
    struct Case {
        int height, visible, full;
    };
    // The visible count rounds up and the full count rounds down: one pixel over five rows gives 6
    // and 5, and so does one pixel short of six rows. Neither goes below 1, even for half a row.
    const Case cases[] = {
        {row / 2, 1, 1}, {row, 1, 1}, {5 * row, 5, 5}, {5 * row + 1, 6, 5}, {6 * row - 1, 6, 5},
    };
    for (const Case &c : cases) {
        create(TREE_STYLE, 200, c.height);
        EXPECT_EQ(record()->rowsVisible, c.visible) << c.height;
        EXPECT_EQ(record()->rowsFull, c.full) << c.height;
    }
    // The title row takes its height from the list area.
    create(TREE_STYLE, 200, 5 * row);
    send(BRXM_SETSHOWHEADER, 1);
    // With a text and row height of 16 the title row takes 24 of the 80 pixels. The 56 left hold
    // 56 / 16 = 3 full rows and (56 + 15) / 16 = 4 visible ones.
    int list = 5 * row - metrics.tmHeight * 3 / 2;
    EXPECT_EQ(record()->rowsFull, list / row);
    EXPECT_EQ(record()->rowsVisible, (list + row - 1) / row);

    // Two pixels are less than the title row, so the division above would give no usable count;
    // both counts stay at their minimum of 1.
    create(TREE_STYLE, 200, 2);
    send(BRXM_SETSHOWHEADER, 1);
    EXPECT_EQ(record()->rowsVisible, 1) << "a list area of no height";
    EXPECT_EQ(record()->rowsFull, 1);
}

TEST_F(GeometryTest, TitleRowIsOneAndAHalfFontHeights)
{
    TreeControl *tc = record();
    EXPECT_EQ(headerHeight(tc), 0) << "while hidden";
    send(BRXM_SETSHOWHEADER, 1);
    // Multiplying before dividing matters for odd heights: 17 gives 51 / 2 = 25, whereas 17 / 2 *
    // 3 would give 24.
    EXPECT_EQ(headerHeight(tc), metrics.tmHeight * 3 / 2);
    RECT area = listArea(tc);
    EXPECT_EQ(area.top, metrics.tmHeight * 3 / 2);
    EXPECT_EQ(area.bottom, client().bottom);
}

// The indentation step from the tree lines, the buttons' image width and
// the label bitmaps.
TEST_F(GeometryTest, IndentationStep)
{
    TreeControl *tc = record();
    const int font = metrics.tmMaxCharWidth;
    // Fatal, because the expected steps below are all built from this base width.
    ASSERT_EQ(tc->indentWidth, font);
    // A strip holds four images, so its width is four times that of the image wanted: one image 5
    // pixels wider than the font's step, one 3 pixels narrower.
    TestBitmap label(16, 10), wideStrip(4 * (font + 5), 11), narrowStrip(4 * (font - 3), 11);

    send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)wideStrip.handle);
    EXPECT_EQ(indentStep(tc), font + 5) << "the button image when it is wider";
    send(BRXM_SETSHOWLINES, 0);
    EXPECT_EQ(indentStep(tc), font) << "buttons play no part without lines";
    send(BRXM_SETSHOWLINES, 1);
    send(BRXM_SETSHOWBUTTONS, 0);
    EXPECT_EQ(indentStep(tc), font);
    // The narrow strip is set while the buttons are off and judged only after they are back on,
    // when the larger of image and font width counts.
    send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)narrowStrip.handle);
    send(BRXM_SETSHOWBUTTONS, 1);
    EXPECT_EQ(indentStep(tc), font) << "the font when the image is narrower";

    // A 16-pixel label set with the default 12-pixel button images.
    send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)tc->defaultButtonBitmap);
    ASSERT_EQ(tc->buttonBitmapInfo.bmWidth / 4, 12);
    setSet(BRXM_SETLABELBITMAPS, label.handle);
    EXPECT_EQ(indentStep(tc), 16) << "the label bitmap width with lines";
    // Without lines the step is 16 / 2 = 8, less than the 12-pixel button image, so that image
    // sets no lower limit here.
    send(BRXM_SETSHOWLINES, 0);
    EXPECT_EQ(indentStep(tc), 8) << "half of it without";
}

TEST_F(GeometryTest, TreePartLayout)
{
    TreeControl *tc = record();
    TestBitmap item(20, 10), state(14, 10), label(18, 10);
    // The gap is half an average character, rounded down; it also separates the parts of a row
    // from each other.
    int gap = metrics.tmAveCharWidth / 2;
    int image = tc->buttonBitmapInfo.bmWidth / 4;
    EXPECT_EQ(treeOrigin(tc), gap);
    EXPECT_EQ(textStart(tc, 0), gap);

    send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)item.handle);
    setSet(BRXM_SETSTATEBITMAPS, state.handle);
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    // Each part that is shown adds its own width and one gap behind it. With a gap of 4 and
    // 12-pixel button images this is 4 + 24 + 18 + 16 = 62.
    int origin = gap + (20 + gap) + (14 + gap) + (image + gap);
    EXPECT_EQ(treeOrigin(tc), origin);
    int step = indentStep(tc);
    EXPECT_EQ(textStart(tc, 3), origin + 3 * step);

    setSet(BRXM_SETLABELBITMAPS, label.handle);
    step = indentStep(tc);
    EXPECT_EQ(step, 18);
    // The label bitmap stands between the indentation and the text, so it adds its width and a gap
    // once, whatever the level. From an origin of 62 with a gap of 4, level 2 starts its text at
    // 62 + 36 + 18 + 4 = 120.
    EXPECT_EQ(textStart(tc, 2), origin + 2 * 18 + 18 + gap);

    build({0, 1, 2});
    EXPECT_EQ(tc->treeWidth, textStart(tc, 2)) << "the text start of the deepest level";
}

TEST_F(GeometryTest, ColumnEdges)
{
    // A width of -1 leaves the last column open, without a right edge of its own.
    TreeColumn columns[3] = {{50, 0, 0, nullptr}, {60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns), 1);
    build({0, 1, 2});
    TreeControl *tc = record();
    int tw = tc->treeWidth;
    // The level matters only for the left edge of column 0, where the tree part ends. Level -1
    // stands for the title row, which has no tree part.
    EXPECT_EQ(columnLeft(tc, 0, 1), textStart(tc, 1));
    EXPECT_EQ(columnLeft(tc, 0, -1), 0) << "the title row";
    EXPECT_EQ(columnRight(tc, 0, 1), tw + 50) << "column 0 ends at the same place for every level";
    EXPECT_EQ(columnRight(tc, 0, -1), tw + 50);
    EXPECT_EQ(columnLeft(tc, 1, 0), tw + 50);
    // The declared widths are counted from the tree width: 50 + 60 = 110.
    EXPECT_EQ(columnRight(tc, 1, 0), tw + 110);
    EXPECT_EQ(columnLeft(tc, 2, 0), tw + 110);
    EXPECT_EQ(columnRight(tc, 2, 0), client().right) << "to the right edge";
    send(BRXM_SETHORIZONTALEXTENT, 700);
    EXPECT_EQ(columnRight(tc, 2, 0), 700) << "or to the extent when that is wider";

    send(BRXM_RESETCONTENT);
    TreeColumn one[1] = {{80, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 1, (LPARAM)one), 1);
    build({0, 1});
    // With a single fixed column the right edge moves with the level, unlike the shared edge of
    // several columns above.
    EXPECT_EQ(columnRight(tc, 0, 1), textStart(tc, 1) + 80) << "a single column of declared width";
    EXPECT_EQ(columnRight(tc, 0, -1), 80);
}

class InvalidationTest : public GeometryTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates a first control just so that the row height and the font metrics
        // are known; the window made next is sized from them.
        GeometryTest::SetUp();
        h = record()->rowHeight;
        top = metrics.tmHeight * 3 / 2;
        // A title row and six and a half rows below it.
        create(TREE_STYLE, 200, top + 6 * h + h / 2);
        send(BRXM_SETSHOWHEADER, 1);
        // Items 0 to 11; items 2 and 3 are children of 1, shown, and 5 is a
        // hidden child of 4.
        build({0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0});
        // Item 5 keeps its index but loses its row, so from item 6 on the row is the index less
        // one.
        send(BRXM_EXPAND, 4, BRXEXPAND_PARAM(0, 0));
    }

    // The band of the k-th row of the list area, cut at the client bottom.
    RECT rowBand(int k) const
    {
        // Row 6 would end at top + 7 * h, but the client area ends half a row earlier, and an
        // update region never reaches past it.
        int bottom = top + (k + 1) * h;
        return rectOf(0, top + k * h, client().right, bottom < client().bottom ? bottom : client().bottom);
    }
    RECT fromRow(int k) const { return rectOf(0, top + k * h, client().right, client().bottom); }
    RECT wholeList() const { return fromRow(0); }

    std::string invalidated(int index, int toEnd)
    {
        // Validating first leaves only what this one call adds in the region.
        validateAll(tree);
        invalidateRows(record(), index, toEnd);
        return describeUpdateRegion(tree);
    }

    int top = 0;
    int h = 0;
};

TEST_F(InvalidationTest, RowsOfItems)
{
    const std::string empty = "empty";
    // Rows from the top: 0, 1, 2, 3, 4, 6, 7 (7 partly visible).
    EXPECT_EQ(invalidated(0, 1), describeRects({wholeList()}));
    EXPECT_EQ(invalidated(0, 0), describeRects({rowBand(0)}));
    EXPECT_EQ(invalidated(3, 0), describeRects({rowBand(3)}));
    EXPECT_EQ(invalidated(6, 0), describeRects({rowBand(5)})) << "hidden items take no row";
    EXPECT_EQ(invalidated(6, 1), describeRects({fromRow(5)}));
    EXPECT_EQ(invalidated(7, 0), describeRects({rowBand(6)})) << "the partly visible row";
    EXPECT_EQ(invalidated(8, 0), empty) << "below the visible rows";
    EXPECT_EQ(invalidated(5, 0), empty) << "hidden";
    EXPECT_EQ(invalidated(5, 1), empty) << "hidden, not met in the walk";
    EXPECT_EQ(invalidated(12, 1), describeRects({rowBand(0)})) << "an index at itemCount: the first row only";
    EXPECT_EQ(invalidated(-1, 0), empty);
    EXPECT_EQ(invalidated(-1, 1), describeRects({wholeList()}));

    // The rows now begin with item 2, so bands are counted from the top index: item 2 has row 0,
    // and item 1 has none.
    send(BRXM_SETTOPINDEX, 2);
    EXPECT_EQ(invalidated(1, 0), empty) << "above the top";
    // An item above the top has no row of its own, yet everything visible lies after it.
    EXPECT_EQ(invalidated(1, 1), describeRects({wholeList()}));
    EXPECT_EQ(invalidated(5, 1), empty) << "hidden below the top: skipped by the walk";
    EXPECT_EQ(invalidated(2, 0), describeRects({rowBand(0)}));
}

TEST_F(InvalidationTest, HiddenItemAboveTheTopInvalidatesTheWholeListToTheEnd)
{
    // Item 5 is hidden as before, but now lies above the top index. To the end that gives the
    // whole list, where the same item below the top gives nothing.
    send(BRXM_SETTOPINDEX, 6);
    EXPECT_EQ(invalidated(5, 1), describeRects({wholeList()}));
    EXPECT_EQ(invalidated(5, 0), "empty");
}

TEST_F(InvalidationTest, NothingWhileHiddenOrWithoutRedraw)
{
    send(WM_SETREDRAW, 0);
    EXPECT_EQ(invalidated(0, 1), "empty");
    validateAll(tree);
    invalidateHeader(record());
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
    send(WM_SETREDRAW, 1);
    // The field is changed directly while the window itself stays visible, so an empty region
    // comes from the control's own check and not from Windows.
    record()->isVisible = 0;
    EXPECT_EQ(invalidated(3, 0), "empty");
    record()->isVisible = 1;
}

TEST_F(InvalidationTest, TitleRow)
{
    validateAll(tree);
    invalidateHeader(record());
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rectOf(0, 0, client().right, top)}));
    send(BRXM_SETSHOWHEADER, 0);
    // Hiding the title row may leave an update region of its own, which has to be cleared before
    // the call under test.
    validateAll(tree);
    invalidateHeader(record());
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
}

TEST_F(GeometryTest, VerticalBarFollowsTheShownItems)
{
    // Created without WS_VSCROLL, so that a bar seen later was added by the control.
    create(WS_CHILD | WS_VISIBLE, 200, 200);
    TreeControl *tc = record();
    for (int i = 0; i < 5; ++i)
        add("x");
    EXPECT_EQ(scrollMax(SB_VERT), 0);
    EXPECT_EQ(GetWindowLongA(tree, GWL_STYLE) & WS_VSCROLL, 0) << "nothing to scroll: no bar";
    for (int i = 0; i < 25; ++i)
        add("x");
    EXPECT_NE(GetWindowLongA(tree, GWL_STYLE) & WS_VSCROLL, 0) << "a range makes the bar appear";
    // The highest position is the top index at which the last item ends a full page: with 12 full
    // rows, 30 - 12 = 18.
    EXPECT_EQ(scrollMax(SB_VERT), 30 - tc->rowsFull);
    send(BRXM_SETTOPINDEX, 7);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 7);

    // A top index past the last item counts as position 0.
    tc->topIndex = 30;
    updateVScrollBar(tc);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 0);
    // Puts back the top index the rest of the test relies on.
    tc->topIndex = 7;
    updateVScrollBar(tc);

    // The range is never below the position: the top may lie beyond the
    // last full page after items were collapsed or deleted below it.
    send(WM_SETREDRAW, 0);
    // Every deletion is at index 9, below the top at 7, so the top index stays. With redraw off
    // the bar is checked only after the last one.
    while (send(BRXM_GETCOUNT) > 10)
        send(BRXM_DELETEITEM, 9);
    send(WM_SETREDRAW, 1);
    EXPECT_EQ(tc->topIndex, 7);
    // Ten items less a full page would allow less than 7, so the position sets the range.
    EXPECT_EQ(scrollMax(SB_VERT), 7);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 7);
}

// With the disable-no-scroll style a bar with nothing to scroll stays on
// screen, disabled, with the range 0 to 1; without it the range is 0 to 0.
TEST_F(GeometryTest, DisabledBarsKeepTheirPlace)
{
    create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | BRXTREESTYLE_DISABLENOSCROLL, 200, 200);
    TreeControl *tc = record();
    for (int bar : {SB_VERT, SB_HORZ}) {
        EXPECT_EQ(scrollMax(bar), 1) << bar;
        EXPECT_EQ(GetScrollPos(tree, bar), 0) << bar;
    }
    EXPECT_NE(GetWindowLongA(tree, GWL_STYLE) & WS_VSCROLL, 0);
    // These fields say whether there is anything to scroll, not whether the bar is on screen.
    EXPECT_EQ(tc->vScrollOn, 0);
    EXPECT_EQ(tc->hScrollOn, 0);
    SCROLLBARINFO info = {};
    // GetScrollBarInfo fails unless the size is filled in beforehand.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetScrollBarInfo(tree, OBJID_VSCROLL, &info));
    // Element 1 is the state of the arrow button at the top; element 0 would be the bar as a
    // whole.
    EXPECT_NE(info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE, 0u);

    for (int i = 0; i < 30; ++i)
        add("x");
    EXPECT_EQ(tc->vScrollOn, 1);
    EXPECT_EQ(scrollMax(SB_VERT), 30 - tc->rowsFull);
    ASSERT_TRUE(GetScrollBarInfo(tree, OBJID_VSCROLL, &info));
    EXPECT_EQ(info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE, 0u);

    send(BRXM_SETHORIZONTALEXTENT, 500);
    EXPECT_EQ(tc->hScrollOn, 1);
    EXPECT_EQ(scrollMax(SB_HORZ), 500 - client().right);
    send(BRXM_SETHORIZONTALPOS, 40);
    EXPECT_EQ(GetScrollPos(tree, SB_HORZ), 40);

    send(BRXM_RESETCONTENT);
    EXPECT_EQ(tc->vScrollOn, 0);
    EXPECT_EQ(scrollMax(SB_VERT), 1);
    // An extent equal to the client width leaves zero pixels to scroll, the limit case for
    // switching the bar off.
    send(BRXM_SETHORIZONTALEXTENT, client().right);
    EXPECT_EQ(tc->hScrollOn, 0) << "an extent that fits";
    EXPECT_EQ(scrollMax(SB_HORZ), 1);
}

TEST_F(GeometryTest, HorizontalRangeIsNotRaisedToThePosition)
{
    create(WS_CHILD | WS_VISIBLE | WS_HSCROLL, 200, 200);
    TreeControl *tc = record();
    send(BRXM_SETHORIZONTALEXTENT, 600);
    send(BRXM_SETHORIZONTALPOS, 350);
    // The range falls to 400 less the client width, below the position of 350, and the position is
    // kept. The vertical bar would raise its range instead.
    send(BRXM_SETHORIZONTALEXTENT, 400);
    EXPECT_EQ(tc->hScrollPos, 350);
    EXPECT_EQ(scrollMax(SB_HORZ), 400 - client().right);
}

// While the control scrolls its own view in answer to the bar, a bar that
// must change its range keeps it, and only its position moves.
TEST_F(GeometryTest, ScrollInProgressKeepsTheRange)
{
    create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, 200, 200);
    TreeControl *tc = record();
    for (int i = 0; i < 30; ++i)
        add("x");
    int range = scrollMax(SB_VERT);
    send(BRXM_SETTOPINDEX, 3);
    // Set by hand to stand for a scroll that is under way.
    tc->scrollInProgress = 1;
    // With redraw off the ten items and the new top index reach the bar in one update, when redraw
    // comes back while the flag is still set.
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 10; ++i)
        add("x");
    tc->topIndex = 5;
    send(WM_SETREDRAW, 1);
    tc->scrollInProgress = 0;
    EXPECT_EQ(scrollMax(SB_VERT), range);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 5);
    // Once the flag is cleared, the next update brings the range up to all 40 items.
    updateVScrollBar(tc);
    EXPECT_EQ(scrollMax(SB_VERT), 40 - tc->rowsFull);
}

// Appending with redraw on changes the range with every item; the bar is
// drawn once, at the next paint of the frame, and the rows are left alone.
int framePaints;
// The procedure that was replaced; a window procedure is a plain function, so it and the counter
// are kept outside the fixture.
WNDPROC controlProcedure;

LRESULT CALLBACK countFramePaints(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCPAINT)
        ++framePaints;
    // Each message still goes to the control, so counting does not change how it behaves.
    return CallWindowProcA(controlProcedure, hwnd, message, wParam, lParam);
}

TEST_F(GeometryTest, ARangeChangeDrawsTheBarAtTheNextFramePaint)
{
    create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, 200, 200);
    TreeControl *tc = record();
    for (int i = 0; i < 30; ++i)
        add("x");
    // Finishes the painting left over from the first 30 items, so that the count starts with
    // nothing waiting.
    pumpMessages();
    controlProcedure = (WNDPROC)SetWindowLongPtrA(tree, GWLP_WNDPROC, (LONG_PTR)countFramePaints);
    framePaints = 0;
    for (int i = 0; i < 20; ++i) {
        add("x");
        // After pass i there are 31 + i items, and the range must already include the newest.
        EXPECT_EQ(scrollMax(SB_VERT), 31 + i - tc->rowsFull) << "the range follows every item at once";
    }
    EXPECT_EQ(framePaints, 0) << "not drawn item by item";
    RECT rows;
    EXPECT_FALSE(GetUpdateRect(tree, &rows, FALSE) && !IsRectEmpty(&rows)) << "no row was invalidated";
    pumpMessages();
    EXPECT_EQ(framePaints, 1);
    add("x");
    UpdateWindow(tree);
    EXPECT_EQ(framePaints, 2) << "UpdateWindow draws a waiting bar";
    // Only non-fatal checks stand between the replacement and this line, so the control's own
    // procedure is back before the window is torn down.
    SetWindowLongPtrA(tree, GWLP_WNDPROC, (LONG_PTR)controlProcedure);
}

}  // namespace
