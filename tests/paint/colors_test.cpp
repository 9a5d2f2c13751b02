// The control's colours: taken from the system and the parent's answer to
// WM_CTLCOLORLISTBOX before every paint, and one full repaint after they
// change.
#include "paint_fixture.h"

#include "paint/gdi_objects.h"

namespace {

// Row background and brush get different colours in these tests, so one pixel tells whether it
// came from the parent's background colour or from its brush.
const COLORREF PALE_YELLOW = RGB(255, 255, 220);
const COLORREF PALE_BLUE = RGB(210, 225, 255);
const COLORREF DARK_GREEN = RGB(0, 100, 0);

class ColorsTest : public PaintTest {
protected:
    void TearDown() override
    {
        // The base teardown runs while the brushes still exist. Then the parent's handle is
        // cleared before the brushes are deleted, so it cannot hand out a deleted one.
        PaintTest::TearDown();
        parent.ctlColorBrush = nullptr;
        for (HBRUSH brush : brushes)
            DeleteObject(brush);
    }
    // The parent answers with a brush of its own and these DC colours.
    void parentAnswers(COLORREF text, COLORREF back, COLORREF brushColor)
    {
        // Each call makes another brush and keeps the earlier ones until teardown, since a control
        // may still hold the brush from an earlier answer.
        brushes.push_back(CreateSolidBrush(brushColor));
        parent.ctlColorBrush = brushes.back();
        parent.ctlColorText = text;
        parent.ctlColorBack = back;
    }
    std::vector<HBRUSH> brushes;
};

TEST_F(ColorsTest, ParentsAnswerColoursRowsAndItsBrushFillsBelowTheItems)
{
    parentAnswers(RED, PALE_YELLOW, PALE_BLUE);
    create();
    add("Parent");
    add("Child", 1);
    // Creating the control and adding items may already have asked the parent, so only the growth
    // during the print is compared.
    int requests = parent.ctlColorRequests;
    PrintedImage image(tree);
    EXPECT_GT(parent.ctlColorRequests, requests);
    EXPECT_TRUE(inkBlendsTo(pixels(image), rowBand(0), PALE_YELLOW, RED));
    EXPECT_EQ(image.at(cellCentre(0), rowTop(1)), RED);   // tree lines too
    RECT below = {0, rowTop(2), image.width(), image.height()};
    // Two rows are filled, so each pixel from rowTop(2) down to the bottom edge has to show the
    // brush colour, which differs from the rows' yellow.
    EXPECT_EQ(countColor(pixels(image), below, PALE_BLUE), image.width() * (image.height() - rowTop(2)));
    EXPECT_EQ(tc()->backBrush, parent.ctlColorBrush);
    EXPECT_EQ(tc()->backBrushBorrowed, 1);

    // The parent's brush is never deleted by the control.
    DestroyWindow(tree);
    // Cleared because the window is already gone when TearDown runs.
    tree = nullptr;
    EXPECT_EQ(GetObjectType(parent.ctlColorBrush), (DWORD)OBJ_BRUSH);
}

TEST_F(ColorsTest, ThreeDLookKeepsButtonFaceColoursWhenTheParentAnswersByDefault)
{
    create();
    add("Item");
    send(BRXM_SET3DLOOK, 1);
    settleColors();
    EXPECT_EQ(tc()->textBackColor, sys(COLOR_BTNFACE));
    EXPECT_EQ(tc()->textColor, sys(COLOR_BTNTEXT));
    EXPECT_EQ(tc()->backBrushBorrowed, 0);
    PrintedImage image(tree);
    // The right edge is away from the short text, so it shows plain background: row 0 holds the
    // item, and row 3 lies below the last item.
    EXPECT_EQ(image.at(image.width() - 1, rowMid(0)), sys(COLOR_BTNFACE));
    EXPECT_EQ(image.at(image.width() - 1, rowMid(3)), sys(COLOR_BTNFACE));

    // An answer of the parent's own colours is taken with the 3-D look too.
    parentAnswers(DARK_GREEN, PALE_YELLOW, PALE_BLUE);
    settleColors();
    PrintedImage answered(tree);
    EXPECT_EQ(answered.at(answered.width() - 1, rowMid(0)), PALE_YELLOW);
    // Row 3 has no item and takes the brush colour, while row 0 above takes the background colour
    // of the answer.
    EXPECT_EQ(answered.at(answered.width() - 1, rowMid(3)), PALE_BLUE);
}

TEST_F(ColorsTest, ParentIsNotAskedWhileTheControlHasAChildWindow)
{
    create();
    add("Item");
    // A plain STATIC window is enough: the test depends on a child being present, not on its kind.
    HWND editor = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, tree, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(editor, nullptr);
    COLORREF before = tc()->textBackColor;
    parentAnswers(RED, PALE_YELLOW, PALE_BLUE);
    int requests = parent.ctlColorRequests;
    PrintedImage image(tree);
    EXPECT_EQ(parent.ctlColorRequests, requests);
    EXPECT_EQ(tc()->textBackColor, before);
    EXPECT_EQ(image.at(image.width() - 1, rowMid(0)), before);
    // Not asking the parent has to leave the old colours in use and the paint complete, with no
    // pixel left out.
    EXPECT_EQ(image.count(UNPAINTED), 0);
    DestroyWindow(editor);
}

TEST_F(ColorsTest, ChangedColoursAbandonThePaintAndRepaintEverything)
{
    create();
    add("Item");
    // Pending paints are finished first. Otherwise the update region found later could be left
    // over from creating the control and would prove nothing about the colours.
    UpdateWindow(tree);
    ASSERT_FALSE(GetUpdateRect(tree, nullptr, FALSE));
    parentAnswers(RED, PALE_YELLOW, PALE_BLUE);
    {
        // The first print meets the new colours, draws nothing and leaves the whole client area
        // invalid. The second one below finds the colours settled and draws everything.
        PrintedImage abandoned(tree);
        EXPECT_EQ(abandoned.count(UNPAINTED), abandoned.width() * abandoned.height());
    }
    RECT invalid, client;
    ASSERT_TRUE(GetUpdateRect(tree, &invalid, FALSE));
    GetClientRect(tree, &client);
    EXPECT_TRUE(EqualRect(&invalid, &client));

    PrintedImage repainted(tree);
    EXPECT_EQ(repainted.count(UNPAINTED), 0);
    EXPECT_TRUE(inkBlendsTo(pixels(repainted), rowBand(0), PALE_YELLOW, RED));
    EXPECT_EQ(repainted.at(0, rowMid(2)), PALE_BLUE);
}

TEST_F(ColorsTest, OwnBrushTakesTheBackgroundColour)
{
    // With the 3-D look the control makes its own brush, in its colours.
    create();
    send(BRXM_SET3DLOOK, 1);
    settleColors();
    ASSERT_NE(tc()->backBrush, nullptr);
    EXPECT_EQ(tc()->backBrushBorrowed, 0);
    LOGBRUSH brush;
    // GetObjectA copies the brush's description, so the colour can be read without painting.
    ASSERT_TRUE(GetObjectA(tc()->backBrush, sizeof(brush), &brush));
    EXPECT_EQ(brush.lbColor, sys(COLOR_BTNFACE));
}

// The parent's window procedure, replaced for one test: it destroys the
// control while it answers for its colours.
WNDPROC parentProcedure;
// Set back to nullptr once used, so the control is destroyed only on the first request for its
// colours.
HWND doomedTree;

LRESULT CALLBACK destroyingParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // With WM_CTLCOLORLISTBOX lParam holds the handle of the control that asks, so requests from
    // other windows pass straight on.
    if (message == WM_CTLCOLORLISTBOX && doomedTree && (HWND)lParam == doomedTree) {
        DestroyWindow(doomedTree);
        doomedTree = nullptr;
    }
    return CallWindowProcA(parentProcedure, hwnd, message, wParam, lParam);
}

TEST_F(ColorsTest, ParentMayDestroyTheControlWhileItAnswersForColours)
{
    // Counted before the control exists, so the comparison at the end covers both its own objects
    // and those in use when the paint was broken off.
    long before = gdiLiveObjects();
    create();
    // Columns, a title row and three nested levels give the paint plenty of work to break off.
    selectColumns({40, -1});
    send(BRXM_SETSHOWHEADER, 1);
    build({0, 1, 2});
    parentProcedure = (WNDPROC)SetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC, (LONG_PTR)destroyingParent);
    doomedTree = tree;
    {
        PrintedImage image(tree);
        // Every pixel keeps the canvas's initial colour, so nothing was drawn once the window was
        // gone.
        EXPECT_EQ(image.count(UNPAINTED), image.width() * image.height());
    }
    // The original procedure is put back before the fixture's teardown uses the parent window
    // again.
    SetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC, (LONG_PTR)parentProcedure);
    EXPECT_FALSE(IsWindow(tree));
    tree = nullptr;
    EXPECT_EQ(gdiLiveObjects(), before);
}

}  // namespace
