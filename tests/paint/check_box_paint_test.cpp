// The check boxes under BRXTREE_EX_CHECKBOXES: where each row's box lies,
// how each state looks, what moves to make room for it, and a control
// without the style painting as before.
#include "paint_fixture.h"

#include "support/canvas.h"
#include "support/control_helpers.h"

#include "paint/check_box.h"
#include "paint/gdi_objects.h"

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
        int differing = 0;
        for (int y = 0; y < boxSize(); ++y)
            for (int x = 0; x < boxSize(); ++x)
                differing += drawn.at(x, top + y) != expected.at(x, y);
        EXPECT_EQ(differing, 0) << "kind " << kind;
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
    int differing = 0, changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            differing += before.at(x, y) != after.at(x, y);
            changed += before.at(x, y) != with.at(x, y);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, 0);
}

}  // namespace
