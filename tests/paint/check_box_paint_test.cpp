// The check boxes under BRXTREE_EX_CHECKBOXES: where each row's box lies,
// how each state looks, what moves to make room for it, a control without
// the style painting as before, the box measured again at a DPI change,
// and the theme's check box under the visual styles.
#include "paint_fixture.h"

#include <vssym32.h>

#include "support/canvas.h"
#include "support/control_helpers.h"
#include "support/fake_theme.h"

#include "paint/check_box.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/themes.h"

namespace {

class CheckBoxPaint : public PaintTest {
protected:
    int boxSize() const { return GetSystemMetrics(SM_CXMENUCHECK); }

    void showBoxes(bool on)
    {
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, on ? BRXTREE_EX_CHECKBOXES : 0);
    }

    // The pixels of the square at (x, y) of the image are those of the
    // system's check box drawn with these flags.
    ::testing::AssertionResult boxAt(const PrintedImage &image, int x, int y, UINT flags) const
    {
        int size = boxSize();
        Canvas expected(size, size);
        RECT square = {0, 0, size, size};
        DrawFrameControl(expected.dc(), &square, DFC_BUTTON, flags);
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
                if (image.at(x + i, y + j) != expected.at(i, j))
                    return ::testing::AssertionFailure() << "pixel " << i << "," << j << " of the box at " << x << ","
                                                         << y << " differs";
        return ::testing::AssertionSuccess();
    }

    int boxTop(int row) const { return rowTop(row) + (rowHeight() - boxSize()) / 2; }
};

const UINT UNCHECKED_LOOK = DFCS_BUTTONCHECK;
const UINT CHECKED_LOOK = DFCS_BUTTONCHECK | DFCS_CHECKED;
const UINT MIXED_LOOK = DFCS_BUTTON3STATE | DFCS_CHECKED;

TEST_F(CheckBoxPaint, EachRowHasItsBoxAtItsLevelInItsState)
{
    create(TREE_STYLE, 300, 200);
    add("unchecked");
    add("checked", 1);
    add("mixed", 2);
    add("selected and checked", 1);
    add("disabled and mixed", 1);
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    send(BRXM_SETCHECK, 2, BRXCHECK_MIXED);
    send(BRXM_SETCHECK, 3, BRXCHECK_CHECKED);
    send(BRXM_SETCHECK, 4, BRXCHECK_MIXED);
    send(BRXM_SETCURSEL, 3);
    send(BRXM_ENABLEITEM, 4, 0);
    showBoxes(true);
    settleColors();
    PrintedImage image(tree);
    const struct {
        int row;
        int level;
        UINT look;
    } cases[] = {
        {0, 0, UNCHECKED_LOOK}, {1, 1, CHECKED_LOOK}, {2, 2, MIXED_LOOK},
        {3, 1, CHECKED_LOOK},   {4, 1, MIXED_LOOK | DFCS_INACTIVE},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(boxAt(image, checkBoxLeft(tc(), c.level), boxTop(c.row), c.look)) << "row " << c.row;
    // The looks tell the states apart.
    EXPECT_FALSE(boxAt(image, checkBoxLeft(tc(), 1), boxTop(1), UNCHECKED_LOOK));
    EXPECT_FALSE(boxAt(image, checkBoxLeft(tc(), 2), boxTop(2), CHECKED_LOOK));
    EXPECT_FALSE(boxAt(image, checkBoxLeft(tc(), 1), boxTop(4), MIXED_LOOK));
}

// The box takes its width and a gap before the label bitmap and the text,
// and rows are at least as tall as the box.
TEST_F(CheckBoxPaint, TheTextMakesRoomForTheBox)
{
    create(TREE_STYLE, 300, 200);
    add("parent");
    add("child", 1);
    HFONT small = CreateFontA(-8, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    send(WM_SETFONT, (WPARAM)small, 1);
    int gap = textMetricsOf(tree, small).tmAveCharWidth / 2;
    int column = 0;
    int leftBefore = ((const RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column))->left;
    int heightBefore = (int)send(BRXM_GETITEMHEIGHT);
    ASSERT_LT(heightBefore, boxSize()) << "the font is to be smaller than the box";

    showBoxes(true);
    int leftAfter = ((const RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column))->left;
    EXPECT_EQ(leftAfter - leftBefore, boxSize() + gap);
    EXPECT_EQ(send(BRXM_GETITEMHEIGHT), boxSize());
    settleColors();
    PrintedImage image(tree);
    InkBox ink = findInk(pixels(image), rowBand(1, checkBoxLeft(tc(), 1) + boxSize()), tc()->textBackColor);
    ASSERT_TRUE(ink.found);
    EXPECT_GE(ink.left, leftAfter) << "no ink between the box and the text";

    showBoxes(false);
    EXPECT_EQ(send(BRXM_GETITEMHEIGHT), heightBefore);
    DestroyWindow(tree);
    tree = nullptr;
    DeleteObject(small);
}

// The looks are drawn once and copied: after a change of the system's
// colours they are drawn again, without the GDI objects they are kept in
// they are drawn straight into the row, and the control leaves no object
// behind.
TEST_F(CheckBoxPaint, KeptLooksFollowTheSystemColoursAndGoWithTheControl)
{
    long live = gdiLiveObjects();
    create(TREE_STYLE, 300, 200);
    build({0, 1});
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    showBoxes(true);
    settleColors();
    {
        PrintedImage image(tree);
        ASSERT_TRUE(boxAt(image, checkBoxLeft(tc(), 1), boxTop(1), CHECKED_LOOK));
    }
    int index = COLOR_WINDOW;
    COLORREF saved = GetSysColor(index);
    COLORREF changed = RGB(250, 240, 200);
    SetSysColors(1, &index, &changed);
    settleColors();
    {
        PrintedImage image(tree);
        EXPECT_TRUE(boxAt(image, checkBoxLeft(tc(), 1), boxTop(1), CHECKED_LOOK)) << "in the new window colour";
    }
    SetSysColors(1, &index, &saved);
    settleColors();
    // Straight into a canvas, with the looks gone and their bitmap or DC
    // refused.
    for (GdiKind kind : {GDI_KIND_BITMAP, GDI_KIND_DC}) {
        releaseCheckBoxImages(record());
        long before = gdiLiveObjects();
        Canvas drawn(boxSize(), rowHeight());
        gdiFailCreation(kind, 1);
        drawCheckBox(record(), drawn.dc(), 0, 0, BRXCHECK_MIXED, 1);
        gdiFailCreation(kind, 0);
        EXPECT_EQ(gdiLiveObjects(), before) << "kind " << kind;
        Canvas expected(boxSize(), boxSize());
        RECT square = {0, 0, boxSize(), boxSize()};
        DrawFrameControl(expected.dc(), &square, DFC_BUTTON, MIXED_LOOK);
        int top = (rowHeight() - boxSize()) / 2;
        EXPECT_EQ(pixelsDiffering(pixels(drawn), 0, top, expected), 0) << "kind " << kind;
    }
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(gdiLiveObjects(), live);
}

// Set and cleared again, the style leaves every pixel as it was.
TEST_F(CheckBoxPaint, WithoutTheStyleRowsPaintAsBefore)
{
    create(TREE_STYLE, 300, 200);
    build({0, 1, 2, 1, 0});
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    send(BRXM_SETCURSEL, 2);
    settleColors();
    PrintedImage before(tree);
    showBoxes(true);
    settleColors();
    PrintedImage with(tree);
    showBoxes(false);
    settleColors();
    PrintedImage after(tree);
    EXPECT_EQ(pixelsDiffering(pixels(before), pixels(after), wholeImage(before)), 0);
    EXPECT_GT(pixelsDiffering(pixels(before), pixels(with), wholeImage(before)), 0);
}

// At a DPI change the box takes the system's size for the new DPI (the
// size at the system's DPI where the system cannot tell it for another),
// the row and the text make room for it, its looks are drawn again at
// that size and a press on its far pixels toggles it.
TEST_F(CheckBoxPaint, ADpiChangeMeasuresTheBoxAgain)
{
    struct Case {
        const char *name;
        bool lookupsHidden;
    };
    for (Case c : {Case{"GetSystemMetricsForDpi", false}, Case{"GetSystemMetrics", true}}) {
        SCOPED_TRACE(c.name);
        create(TREE_STYLE, 300, 200);
        build({0, 1});
        showBoxes(true);
        settleColors();
        int column = 0;
        int leftBefore = ((const RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column))->left;
        int dpi = 2 * tc()->dpi;
        int expected = c.lookupsHidden ? GetSystemMetrics(SM_CXMENUCHECK) : GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi);
        dpiHideSystemLookupForTests(c.lookupsHidden);
        dpiOverrideForTests(dpi);
        send(WM_DPICHANGED_AFTERPARENT);
        dpiOverrideForTests(0);
        dpiHideSystemLookupForTests(false);
        ASSERT_EQ(tc()->dpi, dpi);
        int side = checkBoxSize(tc());
        EXPECT_EQ(side, expected);
        EXPECT_GE(rowHeight(), side);
        EXPECT_EQ(((const RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column))->left - leftBefore, side - boxSize());
        send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
        PrintedImage image(tree);
        int top = rowTop(1) + (rowHeight() - side) / 2;
        Canvas drawn(side, side);
        RECT square = {0, 0, side, side};
        DrawFrameControl(drawn.dc(), &square, DFC_BUTTON, CHECKED_LOOK);
        EXPECT_EQ(pixelsDiffering(pixels(image), checkBoxLeft(tc(), 1), top, drawn), 0)
            << "the box is drawn at its new size";
        send(WM_LBUTTONDOWN, 0, MAKELPARAM(checkBoxLeft(tc(), 1) + side - 1, top + side - 1));
        send(WM_LBUTTONUP, 0, MAKELPARAM(checkBoxLeft(tc(), 1) + side - 1, top + side - 1));
        EXPECT_EQ(send(BRXM_GETCHECK, 1), BRXCHECK_UNCHECKED) << "a press on the box's far corner toggles it";
    }
}

class ThemedCheckBoxPaint : public CheckBoxPaint {
protected:
    void TearDown() override
    {
        setHighContrastForTests(-1);
        CheckBoxPaint::TearDown();
    }

    void setVisualStyles(bool on)
    {
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_VISUALSTYLES, on ? BRXTREE_EX_VISUALSTYLES : 0);
    }

    void hover(int x, int y) { send(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

    // Pixels of the row's box that are not the colour.
    int boxPixelsOtherThan(const PrintedImage &image, int row, int level, COLORREF color) const
    {
        int differing = 0;
        for (int y = boxTop(row); y < boxTop(row) + boxSize(); ++y)
            for (int x = checkBoxLeft(tc(), level); x < checkBoxLeft(tc(), level) + boxSize(); ++x)
                differing += image.at(x, y) != color;
        return differing;
    }

    // Pixels of the row's box that differ between two images.
    int boxDifferences(const PrintedImage &a, const PrintedImage &b, int row, int level) const
    {
        int left = checkBoxLeft(tc(), level), top = boxTop(row);
        return pixelsDiffering(pixels(a), pixels(b), RECT{left, top, left + boxSize(), top + boxSize()});
    }
};

// Each state's part fills the square, in the item's check state, disabled
// for a disabled item or control, hot while the pointer is over the box.
TEST_F(ThemedCheckBoxPaint, EachStateDrawsItsPartIntoTheBox)
{
    FakeTheme theme;
    create(TREE_STYLE, 300, 200);
    const int checks[] = {BRXCHECK_UNCHECKED, BRXCHECK_CHECKED, BRXCHECK_MIXED};
    for (int i = 0; i < 6; ++i) {
        add("Item", i % 3 ? 1 : 0);
        send(BRXM_SETCHECK, i, checks[i % 3]);
    }
    for (int i = 3; i < 6; ++i)
        send(BRXM_ENABLEITEM, i, 0);
    showBoxes(true);
    setVisualStyles(true);
    struct Case {
        const char *name;
        int row, state;
    };
    auto expectStates = [&](const char *when, std::initializer_list<Case> cases) {
        PrintedImage image(tree);
        for (const Case &c : cases)
            EXPECT_EQ(boxPixelsOtherThan(image, c.row, c.row % 3 ? 1 : 0, FakeTheme::partColor(BP_CHECKBOX, c.state)),
                      0)
                << when << ", " << c.name;
    };
    expectStates("enabled", {{"unchecked", 0, CBS_UNCHECKEDNORMAL},
                             {"checked", 1, CBS_CHECKEDNORMAL},
                             {"mixed", 2, CBS_MIXEDNORMAL},
                             {"disabled unchecked", 3, CBS_UNCHECKEDDISABLED},
                             {"disabled checked", 4, CBS_CHECKEDDISABLED},
                             {"disabled mixed", 5, CBS_MIXEDDISABLED}});

    for (int row : {0, 1, 2}) {
        hover(checkBoxLeft(tc(), row % 3 ? 1 : 0) + 1, rowMid(row));
        int hot[] = {CBS_UNCHECKEDHOT, CBS_CHECKEDHOT, CBS_MIXEDHOT};
        expectStates("pointer over the box", {{"hot", row, hot[row]}});
    }
    hover(checkBoxLeft(tc(), 1) + 1, rowMid(4));
    expectStates("pointer over a disabled box", {{"disabled", 4, CBS_CHECKEDDISABLED}, {"left", 2, CBS_MIXEDNORMAL}});
    hover(textStart(tc(), 1) + 2, rowMid(1));
    expectStates("pointer over the text", {{"not hot", 1, CBS_CHECKEDNORMAL}});
    hover(checkBoxLeft(tc(), 1) + 1, rowMid(1));
    send(WM_MOUSELEAVE);
    expectStates("pointer gone", {{"not hot", 1, CBS_CHECKEDNORMAL}});

    EnableWindow(tree, FALSE);
    expectStates("disabled control", {{"unchecked", 0, CBS_UNCHECKEDDISABLED},
                                      {"checked", 1, CBS_CHECKEDDISABLED},
                                      {"mixed", 2, CBS_MIXEDDISABLED}});
}

// A part that leaves pixels of the square untouched lets the row show
// through them: the tree background, or the theme's selected item behind
// a selected row.
TEST_F(ThemedCheckBoxPaint, WhatThePartLeavesUncoveredShowsTheRow)
{
    FakeTheme theme;
    theme.checkBoxInset = 2;
    create(TREE_STYLE, 300, 200);
    build({0, 0});
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    showBoxes(true);
    setVisualStyles(true);
    send(BRXM_SETCURSEL, 1);
    focusTree();
    PrintedImage image(tree);
    struct Case {
        const char *name;
        int row, state;
        COLORREF behind;
    };
    for (Case c : {Case{"unselected", 0, CBS_UNCHECKEDNORMAL, tc()->treeBackColor},
                   Case{"selected", 1, CBS_CHECKEDNORMAL, FakeTheme::partColor(LVP_LISTITEM, LISS_SELECTED)}}) {
        int left = checkBoxLeft(tc(), 0), top = boxTop(c.row), inset = theme.checkBoxInset;
        RECT part = {left + inset, top + inset, left + boxSize() - inset, top + boxSize() - inset};
        RECT square = {left, top, left + boxSize(), top + boxSize()};
        int inner = (boxSize() - 2 * inset) * (boxSize() - 2 * inset);
        EXPECT_EQ(countColor(pixels(image), part, FakeTheme::partColor(BP_CHECKBOX, c.state)), inner) << c.name;
        EXPECT_EQ(countColor(pixels(image), square, c.behind), boxSize() * boxSize() - inner) << c.name;
    }
}

// The BUTTON handle is held while both bits are on and the theme has the
// part; the looks are drawn once and again for every new handle.
TEST_F(ThemedCheckBoxPaint, TheButtonHandleAndTheKeptLooksFollowTheTheme)
{
    FakeTheme theme;
    long objects = gdiLiveObjects();
    create(TREE_STYLE, 300, 200);
    build({0, 1});
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    setVisualStyles(true);
    EXPECT_EQ(theme.openHandles, 3) << "no BUTTON handle without the boxes";
    showBoxes(true);
    EXPECT_EQ(theme.openHandles, 4);
    EXPECT_EQ(theme.opened.back(), L"BUTTON");

    auto boxDrawsOfAPaint = [&] {
        int before = theme.draws[BP_CHECKBOX];
        PrintedImage image(tree);
        EXPECT_EQ(boxPixelsOtherThan(image, 1, 1, FakeTheme::partColor(BP_CHECKBOX, CBS_CHECKEDNORMAL)), 0);
        return theme.draws[BP_CHECKBOX] - before;
    };
    EXPECT_GT(boxDrawsOfAPaint(), 0);
    EXPECT_EQ(boxDrawsOfAPaint(), 0) << "kept looks are copied";
    send(WM_THEMECHANGED);
    EXPECT_GT(boxDrawsOfAPaint(), 0) << "after the handles were reopened";
    setVisualStyles(false);
    setVisualStyles(true);
    EXPECT_GT(boxDrawsOfAPaint(), 0) << "after the bit went off and on";
    dpiOverrideForTests(tc()->dpi);
    send(WM_DPICHANGED_AFTERPARENT);
    dpiOverrideForTests(0);
    EXPECT_GT(boxDrawsOfAPaint(), 0) << "after a DPI change";

    showBoxes(false);
    EXPECT_EQ(theme.openHandles, 3);
    theme.checkBoxDefined = false;
    showBoxes(true);
    EXPECT_EQ(theme.openHandles, 3) << "a theme without BP_CHECKBOX";
    settleColors();
    PrintedImage classic(tree);
    EXPECT_TRUE(boxAt(classic, checkBoxLeft(tc(), 1), boxTop(1), CHECKED_LOOK));
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(theme.openHandles, 0);
    EXPECT_EQ(gdiLiveObjects(), objects);
}

// With Wine's theme the box is the BUTTON theme's own check box, over the
// tree background: unlike the classic one, and checked unlike unchecked.
// Without a theme, with high contrast or without the bit it is classic.
TEST_F(ThemedCheckBoxPaint, TheSystemsThemeDrawsItsCheckBoxAndNoThemeTheClassicOne)
{
    create(TREE_STYLE, 300, 200);
    build({0, 0});
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    showBoxes(true);
    settleColors();
    PrintedImage classic(tree);
    setVisualStyles(true);
    HTHEME button = OpenThemeData(tree, L"BUTTON");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(IsThemePartDefined(button, BP_CHECKBOX, 0));
    PrintedImage themed(tree);
    EXPECT_GT(boxDifferences(classic, themed, 0, 0), 0);
    EXPECT_GT(boxDifferences(classic, themed, 1, 0), 0);
    // The theme's part, drawn by the test over the row's background.
    for (int row : {0, 1}) {
        Canvas expected(boxSize(), boxSize(), tc()->treeBackColor);
        RECT square = {0, 0, boxSize(), boxSize()};
        DrawThemeBackground(button, expected.dc(), BP_CHECKBOX, row ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL, &square,
                            nullptr);
        int largest = largestChannelDifference(pixels(themed), checkBoxLeft(tc(), 0), boxTop(row), expected);
        EXPECT_LE(largest, 1) << "row " << row << ": at most the rounding of a blend";
    }
    CloseThemeData(button);
    int checkedUnlikeUnchecked = 0;
    for (int y = 0; y < boxSize(); ++y)
        for (int x = 0; x < boxSize(); ++x)
            checkedUnlikeUnchecked += themed.at(checkBoxLeft(tc(), 0) + x, boxTop(0) + y) !=
                                      themed.at(checkBoxLeft(tc(), 0) + x, boxTop(1) + y);
    EXPECT_GT(checkedUnlikeUnchecked, 0);

    struct Case {
        const char *name;
        std::function<void()> takeThemeAway, restore;
    };
    const Case cases[] = {
        {"without the bit", [&] { setVisualStyles(false); }, [&] { setVisualStyles(true); }},
        {"no theme of that class", [&] { SetWindowTheme(tree, nullptr, L"NoSuchClass"); },
         [&] { SetWindowTheme(tree, nullptr, nullptr); }},
        {"high contrast",
         [&] {
             setHighContrastForTests(1);
             send(WM_THEMECHANGED);
         },
         [&] {
             setHighContrastForTests(-1);
             send(WM_THEMECHANGED);
         }},
    };
    for (const Case &c : cases) {
        c.takeThemeAway();
        PrintedImage now(tree);
        EXPECT_EQ(boxDifferences(classic, now, 0, 0), 0) << c.name;
        EXPECT_EQ(boxDifferences(classic, now, 1, 0), 0) << c.name;
        c.restore();
        PrintedImage back(tree);
        EXPECT_EQ(boxDifferences(themed, back, 1, 0), 0) << c.name << ": the theme again";
    }
}

}  // namespace
