// The paint pipeline: every pixel painted, nothing erased, only the rows
// that need it, the focus rectangle, failures of GDI creations, and the
// count of GDI objects.
#include "paint_fixture.h"

#include "paint/gdi_objects.h"
#include "paint/paint_control.h"

namespace {

class PaintPipelineTest : public PaintTest {
protected:
    // Asking for failure number 0 disarms a kind. Doing so for all kinds here keeps a failure
    // armed by one test from reaching the next, even if an assertion ended that test early.
    void TearDown() override
    {
        for (int kind = 0; kind < GDI_KIND_COUNT; ++kind)
            gdiFailCreation((GdiKind)kind, 0);
        PaintTest::TearDown();
    }
    void fillTree(int count)
    {
        // Levels run 0, 1, 2, 0, 1, 2 and so on, so items 0 and 1 have children and item 2 has
        // none.
        for (int i = 0; i < count; ++i)
            add("Item " + std::to_string(i), i % 3);
    }
};

struct Setup {
    const char *name;
    std::function<void(PaintPipelineTest &)> apply;
};

TEST_F(PaintPipelineTest, EveryPixelOfTheClientAreaIsPainted)
{
    HBITMAP picture = makeTestBitmap(RED);
    // The lambdas run later, after create() has made a new window for their case, so they see the
    // current tree and not the one that existed when the list was built.
    const std::vector<std::pair<const char *, std::function<void()>>> setups = {
        {"empty", [] {}},
        {"few items", [&] { fillTree(4); }},
        {"more items than rows, scrolled", [&] {
             fillTree(40);
             send(BRXM_SETTOPINDEX, 7);
         }},
        {"title row and columns", [&] {
             selectColumns({50, 40, -1});
             send(BRXM_SETSHOWHEADER, 1);
             send(BRXM_SETHEADERBUTTONS, 1);
             fillTree(30);
         }},
        {"3-D look and separators", [&] {
             send(BRXM_SET3DLOOK, 1);
             send(BRXM_SETROWSEPARATORS, 1);
             fillTree(30);
         }},
        {"bitmaps and root buttons", [&] {
             TreeBitmapSet set = {picture, picture, picture};
             send(BRXM_SETSTATEBITMAPS, 0, (LPARAM)&set);
             send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&set);
             send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)picture);
             send(BRXM_SETSHOWROOTBUTTONS, 1);
             fillTree(30);
         }},
        {"disabled, selected", [&] {
             fillTree(10);
             send(BRXM_SETCURSEL, 2);
             EnableWindow(tree, FALSE);
         }},
        {"scrolled sideways", [&] {
             fillTree(10);
             send(BRXM_SETHORIZONTALEXTENT, 500);
             send(BRXM_SETHORIZONTALPOS, 120);
         }},
        {"list area lower than one row", [&] {
             send(BRXM_SETSHOWHEADER, 1);
             // Leaves three pixels below the title row, so even the first row is cut. The title
             // row must be switched on first, because its height goes into the window height.
             SetWindowPos(tree, nullptr, 0, 0, 200, headerHeight(tc()) + 3, SWP_NOMOVE | SWP_NOZORDER);
             fillTree(3);
         }},
    };
    for (const auto &setup : setups) {
        create();
        setup.second();
        // Without this the picture could be taken during the paint that merely picks up new
        // colours and leaves the pixels alone.
        settleColors();
        PrintedImage image(tree);
        EXPECT_EQ(image.count(UNPAINTED), 0) << setup.first;
    }
    // The window goes before the bitmap, since the control was given this handle and must not
    // paint with it after deletion.
    DestroyWindow(tree);
    DeleteObject(picture);
}

TEST_F(PaintPipelineTest, EraseBackgroundErasesNothing)
{
    create();
    fillTree(3);
    Canvas canvas(200, 200);
    // The reply 1 tells Windows that the background is dealt with, while the canvas must keep its
    // marker colour in all 40,000 pixels.
    EXPECT_EQ(send(WM_ERASEBKGND, (WPARAM)canvas.dc()), 1);
    RECT all = {0, 0, 200, 200};
    EXPECT_EQ(countColor(pixels(canvas), all, UNPAINTED), 200 * 200);
}

TEST_F(PaintPipelineTest, EmptyListIsFilledWithTheBackgroundBrush)
{
    const COLORREF FILL = RGB(200, 220, 255);
    // The brush and the background colour differ on purpose: filling with the colour instead of
    // the brush would fail the count.
    parent.ctlColorBrush = CreateSolidBrush(FILL);
    parent.ctlColorBack = RGB(255, 255, 240);
    create();
    PrintedImage image(tree);
    EXPECT_EQ(image.count(FILL), image.width() * image.height());
    DestroyWindow(tree);
    DeleteObject(parent.ctlColorBrush);
}

TEST_F(PaintPipelineTest, PrintPaintsNoMoreRowsThanFitTheWindow)
{
    create(TREE_STYLE, 200, 50);
    fillTree(20);
    int visible = tc()->rowsVisible;
    // Makes sure the last visible row reaches past the 50 pixel window. The larger canvas then
    // shows whether that row is painted in full and whether another follows it.
    ASSERT_GT(visible * rowHeight(), 50);
    Canvas canvas(200, 200);
    send(WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);
    int width = clientWidth(tc());   // the list's scroll bar takes its part of the window
    RECT last = {0, (visible - 1) * rowHeight(), width, visible * rowHeight()};
    RECT below = {0, visible * rowHeight(), width, 200};
    EXPECT_EQ(countColor(pixels(canvas), last, UNPAINTED), 0);
    // From the end of the last visible row down to the canvas bottom nothing may be touched. With
    // four rows of 16 that is 200 - 64 = 136 untouched lines.
    EXPECT_EQ(countColor(pixels(canvas), below, UNPAINTED), width * (200 - visible * rowHeight()));
}

TEST_F(PaintPipelineTest, OnlyRowsThatMeetTheUpdateRectangleArePainted)
{
    create();
    fillTree(6);
    Canvas canvas(200, 200);
    // One pixel high and ten wide, inside row 2. Row 2 must still be painted over its full width
    // and height, because a row is painted whole or not at all.
    RECT update = {10, rowTop(2) + 3, 20, rowTop(2) + 4};
    paintControl(record(), canvas.dc(), &update);
    for (int row = 0; row < 6; ++row) {
        int unpainted = countColor(pixels(canvas), rowBand(row), UNPAINTED);
        if (row == 2)
            EXPECT_EQ(unpainted, 0);
        else
            EXPECT_EQ(unpainted, 200 * rowHeight()) << row;
    }
}

// Records the painted rows in order. The data value carries the address of the test's vector,
// which must outlive the callback's use.
LONG CALLBACK noteIndex(HWND, TreeRowPaintInfo *info, LPARAM data)
{
    ((std::vector<int> *)data)->push_back(info->index);
    return 0;
}

TEST_F(PaintPipelineTest, PaintMessagePaintsTheInvalidRowsOnly)
{
    create();
    fillTree(6);
    // Finishes the paint pending from creation and filling before the callback is installed, so
    // those rows are not recorded.
    UpdateWindow(tree);
    std::vector<int> painted;
    TreePaintCallback callback = {noteIndex, (LPARAM)&painted};
    send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&callback);
    RECT row = rowBand(3);
    InvalidateRect(tree, &row, FALSE);
    UpdateWindow(tree);
    // Comparing the whole vector also catches row 3 being painted twice.
    EXPECT_EQ(painted, std::vector<int>{3});
    EXPECT_FALSE(GetUpdateRect(tree, nullptr, FALSE));
}

struct FocusCase {
    const char *name;
    int threeDLook, highlightTextOnly, rowSeparators;
};

// The focus rectangle as DrawFocusRect draws it: the pixels that change
// when the control gains the focus lie on the edge of the expected
// rectangle and cover a good part of it.
TEST_F(PaintPipelineTest, FocusRectangleMarksTheCaretRowWhileFocused)
{
    const FocusCase cases[] = {
        {"whole row", 0, 0, 0},
        {"text only", 0, 1, 0},
        {"row separators", 0, 0, 1},
        {"3-D look", 1, 0, 0},
    };
    for (const FocusCase &c : cases) {
        create();
        add("");
        add("", 1);
        add("");
        send(BRXM_SET3DLOOK, c.threeDLook);
        send(BRXM_SETHIGHLIGHTTEXTONLY, c.highlightTextOnly);
        send(BRXM_SETROWSEPARATORS, c.rowSeparators);
        send(BRXM_SETCARETINDEX, 1);
        settleColors();
        // Both pictures are taken in the same state except for the focus, so whatever differs
        // between them is the focus rectangle.
        SetFocus(parent.hwnd());
        PrintedImage unfocused(tree);
        focusTree();
        PrintedImage focused(tree);

        RECT r = rowBand(1);
        int ts = textStart(tc(), 1);
        // The 3-D look insets the rectangle by two pixels at top and bottom and starts it two
        // pixels right of the text start. A row from 16 to 32 gives 18 to 30. This case is
        // separate from the other two adjustments, which can add up.
        if (c.threeDLook) {
            r.left = ts + 2;
            r.top += 2;
            r.bottom -= 2;
        } else {
            if (c.highlightTextOnly)
                r.left = ts;
            if (c.rowSeparators)
                r.bottom -= 1;
        }
        int changed = 0, outside = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.at(x, y) == unfocused.at(x, y))
                    continue;
                ++changed;
                // Right and bottom are exclusive, so the last column and line of the rectangle are
                // at right - 1 and bottom - 1.
                bool onEdge = y >= r.top && y < r.bottom && x >= r.left && x < r.right &&
                              (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
                outside += onEdge ? 0 : 1;
            }
        // DrawFocusRect draws a dotted line, so about half the edge changes. For 200 by 16 the
        // perimeter is 432 and more than 144 pixels must differ, which leaves room for the dot
        // pattern and the corners counted twice.
        int perimeter = 2 * (r.right - r.left) + 2 * (r.bottom - r.top);
        EXPECT_EQ(outside, 0) << c.name;
        EXPECT_GT(changed, perimeter / 3) << c.name;
    }
}

TEST_F(PaintPipelineTest, EmptyFocusedListShowsTheFocusOnTheFirstRow)
{
    create();
    focusTree();
    PrintedImage image(tree);
    COLORREF back = tc()->textBackColor;
    RECT top = {0, 0, image.width(), 1};
    RECT bottom = {0, rowHeight() - 1, image.width(), rowHeight()};
    RECT rest = {0, rowHeight(), image.width(), image.height()};
    // The dotted line leaves gaps in the background colour, so a third of the width is asked for
    // and not all of it. The last check then proves that nothing is drawn below the first row.
    EXPECT_GT(image.width() - countColor(pixels(image), top, back), image.width() / 3);
    EXPECT_GT(image.width() - countColor(pixels(image), bottom, back), image.width() / 3);
    EXPECT_EQ(countColor(pixels(image), rest, back), image.width() * (image.height() - rowHeight()));
}

struct FailureCase {
    const char *name;
    GdiKind kind;
    long which;   // the creation of that kind in the paint that fails
};

TEST_F(PaintPipelineTest, FailedCreationsPaintLessButLeakNothing)
{
    create();
    send(BRXM_SETSHOWHEADER, 1);
    fillTree(8);
    // Taken before any failure is armed, as the reference for the fallback that must look the
    // same.
    PrintedImage normal(tree);
    RECT header = {0, 0, normal.width(), headerHeight(tc())};
    RECT list = listArea(tc());
    int listPixels = (list.right - list.left) * (list.bottom - list.top);

    const FailureCase cases[] = {
        {"first scratch DC", GDI_KIND_DC, 1},
        {"second scratch DC", GDI_KIND_DC, 2},
        {"row bitmap", GDI_KIND_BITMAP, 1},
        {"row bitmap DC", GDI_KIND_DC, 3},
        {"first mask", GDI_KIND_BITMAP, 2},
    };
    for (const FailureCase &c : cases) {
        // The count is taken afresh for each case, after the earlier paints, so that a leak is
        // charged to the case that caused it.
        long live = gdiLiveObjects();
        gdiFailCreation(c.kind, c.which);
        PrintedImage image(tree);
        // Disarmed at once, so that a failure that was not reached cannot hit the next case.
        gdiFailCreation(c.kind, 0);
        EXPECT_EQ(gdiLiveObjects(), live) << c.name;
        int unpaintedHeader = countColor(pixels(image), header, UNPAINTED);
        int unpaintedList = countColor(pixels(image), list, UNPAINTED);
        // Without either scratch DC the paint gives up before the title row, and the whole image
        // stays untouched.
        if (c.kind == GDI_KIND_DC && c.which < 3) {
            EXPECT_EQ(image.count(UNPAINTED), image.width() * image.height()) << c.name;
        } else if (c.kind == GDI_KIND_DC) {
            // The title row is painted before the row bitmap's DC is created, so it survives this
            // failure while the list stays empty.
            EXPECT_EQ(unpaintedHeader, 0) << c.name;
            EXPECT_EQ(unpaintedList, listPixels) << c.name;
        } else if (c.which == 1) {
            // Straight into the paint DC, each row clipped: the same picture.
            int differing = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    differing += image.at(x, y) != normal.at(x, y);
            EXPECT_EQ(differing, 0) << c.name;
        } else {
            // The first button, whose mask failed, is drawn opaque.
            EXPECT_EQ(image.at(buttonLeft(0), buttonTop(1) + 5), PURPLE) << c.name;
            EXPECT_EQ(normal.at(buttonLeft(0), buttonTop(1) + 5), tc()->treeBackColor) << c.name;
        }
    }
}

// A first row cut short by the bottom of the list area: painted straight
// into the DC it is clipped as the copy from the row bitmap would be.
TEST_F(PaintPipelineTest, RowsPaintedWithoutTheRowBitmapStayInsideTheirRows)
{
    create(TREE_STYLE, 200, 10);
    fillTree(3);
    // The test needs a row taller than the window; otherwise nothing would be cut.
    ASSERT_GT(rowHeight(), 10);
    Canvas normal(200, 40), direct(200, 40);
    send(WM_PRINT, (WPARAM)normal.dc(), PRF_CLIENT);
    // Armed after the normal picture, so the two paints differ in nothing but the missing row
    // bitmap.
    gdiFailCreation(GDI_KIND_BITMAP, 1);
    send(WM_PRINT, (WPARAM)direct.dc(), PRF_CLIENT);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            differing += normal.at(x, y) != direct.at(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(direct.at(5, 10), UNPAINTED);
}

LONG CALLBACK reddenText(HWND, TreeRowPaintInfo *info, LPARAM)
{
    info->textColor = RED;
    return 0;
}

TEST_F(PaintPipelineTest, PaintsLeaveNoGdiObjectsBehind)
{
    HBITMAP picture = makeTestBitmap(RED);
    HBRUSH parentBrush = CreateSolidBrush(RGB(230, 240, 255));
    // Taken before create(), so objects the control makes for itself count against it until the
    // window is destroyed.
    long beforeCreation = gdiLiveObjects();
    create();
    selectColumns({50, -1});
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETHEADERBUTTONS, 1);
    send(BRXM_SETPRESSEDCOLUMN, 0);
    TreeBitmapSet set = {picture, picture, picture};
    send(BRXM_SETSTATEBITMAPS, 0, (LPARAM)&set);
    send(BRXM_SETLABELBITMAPS, 0, (LPARAM)&set);
    send(BRXM_SETITEMBITMAP, (WPARAM)-1, (LPARAM)picture);
    fillTree(30);
    send(BRXM_SETCURSEL, 1);
    TreePaintCallback callback = {reddenText, 0};
    send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&callback);
    focusTree();

    // The states build on each other and are not undone: the parent's brush, for example, comes
    // into use while the tree is disabled and still has the 3-D look and separators.
    const std::vector<std::function<void()>> states = {
        [] {},
        [&] { send(BRXM_SET3DLOOK, 1); },
        [&] { send(BRXM_SETROWSEPARATORS, 1); },
        [&] { EnableWindow(tree, FALSE); },
        [&] { parent.ctlColorBrush = parentBrush; },
        [&] { EnableWindow(tree, TRUE); },
    };
    for (const auto &state : states) {
        // The control holds one brush of its own, or none while it uses
        // the parent's; the first paint in new colours replaces it.
        state();
        { PrintedImage first(tree); }
        long settled = gdiLiveObjects();
        EXPECT_LE(settled - beforeCreation, 1);
        // Twenty paints make even a leak of one object per paint plain, since the count must match
        // exactly.
        for (int i = 0; i < 20; ++i) {
            PrintedImage image(tree);
            UpdateWindow(tree);
        }
        EXPECT_EQ(gdiLiveObjects(), settled);
    }
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(gdiLiveObjects(), beforeCreation);
    // The control borrows the parent's brush, so the handle must still be a live brush after the
    // window is gone.
    EXPECT_EQ(GetObjectType(parentBrush), (DWORD)OBJ_BRUSH);
    // Cleared before the deletion, so the parent no longer refers to a dead brush.
    parent.ctlColorBrush = nullptr;
    DeleteObject(parentBrush);
    DeleteObject(picture);
}

}  // namespace
