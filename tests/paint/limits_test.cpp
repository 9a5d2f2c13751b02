// Painting at the ends of the control's ranges: a text of a million
// characters, 64 levels, a column count at its maximum, every GDI creation
// failing for a whole paint, the paint callback changing the columns and
// texts, and a paint whose update region is empty.
#include "paint_fixture.h"
#include "support/no_access_array.h"

#include <string>
#include <vector>

#include "frame/memory.h"
#include "paint/gdi_objects.h"

namespace {

class PaintLimitsTest : public PaintTest {
protected:
    void TearDown() override
    {
        gdiFailEveryCreation(0);
        memorySetLargestBlock(0);
        PaintTest::TearDown();
    }

    bool clientUpdateEmpty() const
    {
        RECT update = {};
        GetUpdateRect(tree, &update, FALSE);
        return IsRectEmpty(&update) != FALSE;
    }
};

// A paint with nothing but the frame to draw (a scroll bar that waited
// for it) still takes the colours: a change of the parent's colours is
// seen there and repaints the whole window.
TEST_F(PaintLimitsTest, APaintOfTheFrameAloneAsksForTheColours)
{
    create(TREE_STYLE | WS_VSCROLL);
    for (int i = 0; i < 40; ++i)
        add("Item " + std::to_string(i));
    UpdateWindow(tree);
    ASSERT_FALSE(GetUpdateRect(tree, nullptr, FALSE));

    auto invalidateScrollBar = [&] {
        SCROLLBARINFO info = {};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetScrollBarInfo(tree, OBJID_VSCROLL, &info));
        RECT bar = info.rcScrollBar;
        MapWindowPoints(nullptr, tree, (POINT *)&bar, 2);
        RedrawWindow(tree, &bar, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        ASSERT_TRUE(clientUpdateEmpty()) << "nothing of the client area";
    };
    int asked = parent.ctlColorRequests;
    invalidateScrollBar();
    UpdateWindow(tree);
    EXPECT_EQ(parent.ctlColorRequests, asked + 1);
    EXPECT_TRUE(clientUpdateEmpty()) << "the same colours: nothing more to paint";

    HBRUSH brush = CreateSolidBrush(RGB(200, 220, 255));
    parent.ctlColorBrush = brush;
    parent.ctlColorText = RED;
    parent.ctlColorBack = RGB(255, 255, 200);
    invalidateScrollBar();
    UpdateWindow(tree);
    EXPECT_EQ(parent.ctlColorRequests, asked + 2);
    RECT invalid, client;
    ASSERT_TRUE(GetUpdateRect(tree, &invalid, FALSE)) << "new colours: the whole window again";
    GetClientRect(tree, &client);
    EXPECT_TRUE(EqualRect(&invalid, &client));
    UpdateWindow(tree);
    PrintedImage image(tree);
    EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(0, textStart(tc(), 0)), RGB(255, 255, 200), RED));
    DestroyWindow(tree);
    tree = nullptr;
    DeleteObject(brush);
}

// GDI objects running out for a whole paint: nothing is painted (the
// scratch DCs come first), nothing is leaked, and the next paint is the
// one before. With DCs but no brush, pen or bitmap the paint draws what it
// can and leaks nothing either.
TEST_F(PaintLimitsTest, EveryGdiCreationFailingForAWholePaint)
{
    HBITMAP picture = makeTestBitmap(RED);
    struct Look {
        const char *name;
        bool threeD;
    };
    for (Look look : {Look{"flat", false}, Look{"3-D with separators", true}}) {
        SCOPED_TRACE(look.name);
        create(TREE_STYLE | WS_VSCROLL);
        selectColumns({60, -1});
        setTitle(0, "Name");
        send(BRXM_SETSHOWHEADER, 1);
        send(BRXM_SETHEADERBUTTONS, 1);
        send(BRXM_SETSHOWROOTBUTTONS, 1);
        TreeBitmapSet set = {picture, picture, picture};
        send(BRXM_SETSTATEBITMAPS, 0, (LPARAM)&set);
        send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&set);
        send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)picture);
        send(BRXM_SET3DLOOK, look.threeD);
        send(BRXM_SETROWSEPARATORS, look.threeD);
        for (int i = 0; i < 30; ++i)
            add("Item " + std::to_string(i), i % 3);
        send(BRXM_SETCURSEL, 1);
        focusTree();
        settleColors();
        PrintedImage before(tree);
        ASSERT_EQ(before.count(UNPAINTED), 0);
        long live = gdiLiveObjects();

        for (unsigned failing : {GDI_EVERY_KIND, GDI_EVERY_KIND & ~(1u << GDI_KIND_DC)}) {
            gdiFailEveryCreation(failing);
            {
                PrintedImage failed(tree);
                if (failing == GDI_EVERY_KIND) {
                    EXPECT_EQ(failed.count(UNPAINTED), failed.width() * failed.height()) << "nothing painted";
                }
            }
            InvalidateRect(tree, nullptr, FALSE);
            UpdateWindow(tree);
            EXPECT_FALSE(GetUpdateRect(tree, nullptr, FALSE)) << "BeginPaint validated the window all the same";
            gdiFailEveryCreation(0);
            EXPECT_LE(gdiLiveObjects(), live) << "nothing leaked (the background brush could not be made again)";
            PrintedImage after(tree);
            EXPECT_EQ(pixelsDiffering(pixels(before), pixels(after), wholeImage(after)), 0) << "the next paint is the one before";
            EXPECT_EQ(gdiLiveObjects(), live);
        }
        DestroyWindow(tree);
        tree = nullptr;
    }
    DeleteObject(picture);
}

// A million characters in one row: painted from the text start, cut at the
// row's right edge; scrolled to the end of the measured extent, the end of
// the text shows.
TEST_F(PaintLimitsTest, AMillionCharacterText)
{
    create(TREE_STYLE | WS_HSCROLL);
    std::string longText(1000000, 'W');
    add(longText);
    add("short");
    settleColors();
    PrintedImage start(tree);
    EXPECT_EQ(start.count(UNPAINTED), 0);
    InkBox ink = findInk(pixels(start), rowBand(0), tc()->textBackColor);
    ASSERT_TRUE(ink.found);
    EXPECT_GE(ink.left, textStart(tc(), 0));
    EXPECT_GE(ink.right, start.width() - tc()->fontMetrics.tmMaxCharWidth) << "to the right edge";

    send(BRXM_CALCHORIZONTALEXTENT);
    int extent = (int)send(BRXM_GETHORIZONTALEXTENT);
    send(BRXM_SETHORIZONTALPOS, (WPARAM)extent);
    int position = (int)send(BRXM_GETHORIZONTALPOS);
    EXPECT_EQ(position, extent - start.width());
    PrintedImage end(tree);
    EXPECT_EQ(end.count(UNPAINTED), 0);
    InkBox endInk = findInk(pixels(end), rowBand(0), tc()->textBackColor);
    ASSERT_TRUE(endInk.found);
    // The text starts half a margin into its cell and the extent keeps a
    // whole margin after it.
    EXPECT_LE(endInk.right, end.width() - tc()->indentWidth / 2 + 1) << "the margin after the text";
    EXPECT_GT(endInk.right, end.width() - tc()->indentWidth / 2 - tc()->fontMetrics.tmMaxCharWidth);
    EXPECT_FALSE(findInk(pixels(end), rowBand(1), tc()->textBackColor).found) << "the short text lies far left";
}

// The deepest level: the row's lines reach its parent at level 63 and its
// text starts after 64 indentation steps.
TEST_F(PaintLimitsTest, SixtyFourLevels)
{
    create(TREE_STYLE | WS_HSCROLL, 200, 200);
    for (int level = 0; level <= 64; ++level)
        add(level == 64 ? "deepest" : "", level);
    add("", 65);
    send(BRXM_CALCHORIZONTALEXTENT);
    send(BRXM_SETTOPINDEX, 60);   // as far as the last row allows
    int position = textStart(tc(), 64) - 100;
    send(BRXM_SETHORIZONTALPOS, (WPARAM)position);
    ASSERT_EQ(send(BRXM_GETHORIZONTALPOS), position);
    settleColors();
    PrintedImage image(tree);
    EXPECT_EQ(image.count(UNPAINTED), 0);

    const int row = 64 - (int)send(BRXM_GETTOPINDEX);
    ASSERT_LT(row + 1, tc()->rowsFull);
    InkBox ink = findInk(pixels(image), rowBand(row, textStart(tc(), 64) - position), tc()->textBackColor);
    ASSERT_TRUE(ink.found);
    EXPECT_LT(ink.left, textStart(tc(), 64) - position + tc()->fontMetrics.tmMaxCharWidth);
    // Item 64 continues to its sibling, clamped to level 64: a tee at the
    // level-63 cell centre through the whole row, and the next row ends it.
    COLORREF line = tc()->lineColor;
    int x = cellCentre(63) - position;
    EXPECT_EQ(image.at(x, rowTop(row)), line);
    EXPECT_EQ(image.at(x, rowTop(row) + rowHeight() - 1), line);
    EXPECT_EQ(image.at(x, rowMid(row + 1)), line);
    EXPECT_EQ(image.at(x, rowMid(row + 1) + 1), tc()->treeBackColor);
}

// A column count at the largest block the seam hands out: the rows and the
// title row paint every column, and the last one's text shows.
TEST_F(PaintLimitsTest, AColumnCountAtItsMaximum)
{
    memorySetLargestBlock(64 * 1024);
    const int maximum = (int)(memoryLargestBlock() / sizeof(TreeColumn));
    create();
    std::vector<TreeColumn> columns((size_t)maximum, TreeColumn{0, 0, 0, nullptr});
    columns.back().width = -1;
    ASSERT_EQ(send(BRXM_SETCOLUMNS, (WPARAM)maximum, (LPARAM)columns.data()), 1);
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETTEXTCOLUMN, (WPARAM)(maximum - 1));
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "Last");
    add("");
    add("");
    send(BRXM_SETTEXT, 1, (LPARAM) "in the last column");
    settleColors();
    PrintedImage image(tree);
    EXPECT_EQ(image.count(UNPAINTED), 0);
    RECT title = {tc()->treeWidth, 0, image.width(), headerHeight(tc())};
    EXPECT_TRUE(findInk(pixels(image), title, image.at(image.width() - 2, 2)).found);
    EXPECT_FALSE(findInk(pixels(image), rowBand(0, tc()->treeWidth), tc()->textBackColor).found);
    InkBox ink = findInk(pixels(image), rowBand(1), tc()->textBackColor);
    ASSERT_TRUE(ink.found);
    EXPECT_GE(ink.left, tc()->treeWidth);
}

struct CallbackScript {
    std::function<void(TreeRowPaintInfo *)> change;
    int calls = 0;
};

LONG CALLBACK scriptedCallback(HWND, TreeRowPaintInfo *info, LPARAM data)
{
    CallbackScript *script = (CallbackScript *)data;
    ++script->calls;
    if (script->change)
        script->change(info);
    return 0;
}

// BRXM_SETCOLUMNS and BRXM_SETTEXT from inside the callback: the row is
// painted from the columns and texts as they are afterwards (the old
// text and columns are freed by then), as the next paint paints it.
TEST_F(PaintLimitsTest, TheCallbackSetsTheColumnsAndItsRowsText)
{
    create();
    selectColumns({60, -1});
    for (int i = 0; i < 4; ++i)
        add("Item " + std::to_string(i));
    settleColors();
    CallbackScript script;
    script.change = [&](TreeRowPaintInfo *info) {
        if (info->index != 0)
            return;
        TreeColumn wider[2] = {{110, BRXFORMAT_RIGHT, 0, nullptr}, {-1, 0, 0, nullptr}};
        EXPECT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)wider), 1);
        EXPECT_EQ(send(BRXM_SETTEXT, 0, (LPARAM) "A text set while its row is painted"), 1);
        send(BRXM_SETTEXTCOLUMN, 1);
        EXPECT_EQ(send(BRXM_SETTEXT, 2, (LPARAM) "second column"), 1);
        send(BRXM_SETTEXTCOLUMN, 0);
    };
    TreePaintCallback record = {scriptedCallback, (LPARAM)&script};
    send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&record);
    PrintedImage during(tree);
    EXPECT_EQ(script.calls, 4);
    EXPECT_EQ(during.count(UNPAINTED), 0);

    script.change = nullptr;
    PrintedImage after(tree);
    RECT rows = listArea(tc());
    EXPECT_EQ(pixelsDiffering(pixels(during), pixels(after), rows), 0) << "every row painted from the new columns and texts";
    EXPECT_TRUE(findInk(pixels(after), rowBand(2, textStart(tc(), 0) + 110), tc()->textBackColor).found);
}

// A callback that empties the control and fills it again with more columns
// hands back texts for the old count: the row shows only background, no
// text past the callback's array is read, and the next paint is whole.
TEST_F(PaintLimitsTest, TheCallbackChangesTheColumnCount)
{
    create();
    add("first");
    add("second");
    settleColors();
    static const char replaced[] = "the callback's text";
    // The callback's texts, one per column of the old count: reading past
    // them faults.
    ArrayBeforeNoAccess<LPSTR> texts(1);
    texts.records[0] = (LPSTR)replaced;
    CallbackScript script;
    script.change = [&](TreeRowPaintInfo *info) {
        if (info->index != 0)
            return;
        send(BRXM_RESETCONTENT);
        TreeColumn three[3] = {{120, 0, 0, nullptr}, {40, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        EXPECT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)three), 1);
        add("new first");
        add("new second");
        info->texts = texts.records;
    };
    TreePaintCallback record = {scriptedCallback, (LPARAM)&script};
    send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&record);
    {
        PrintedImage during(tree);
        EXPECT_EQ(during.count(UNPAINTED), 0);
        EXPECT_FALSE(findInk(pixels(during), rowBand(0), tc()->textBackColor).found) << "only background";
    }
    script.change = nullptr;
    PrintedImage after(tree);
    EXPECT_TRUE(findInk(pixels(after), rowBand(0), tc()->textBackColor).found);
    EXPECT_EQ(text(0), "new first");
}

}  // namespace
