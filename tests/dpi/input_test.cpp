// Hit testing at the DPI: a press on any pixel of a drawn button hits the
// button, a press on any pixel of a drawn check box toggles it, and the
// separator zone of the title row and the resize line scale.
#include "dpi_fixture.h"

#include "input/title_row.h"
#include "paint/check_box.h"

namespace {

class DpiInputTest : public DpiTest {
protected:
    // The click code of a left press and release at client (x, y), 0 for none.
    int clickAt(int x, int y)
    {
        clearCodes();
        send(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
        send(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        std::vector<int> received = codes();
        return received.empty() ? 0 : received.back();
    }
};

TEST_F(DpiInputTest, APressOnAnyPixelOfADrawnButtonHitsTheButton)
{
    create();
    for (int level : {0, 1, 2, 1})
        add("", level);
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    PrintedImage image(tree);
    struct Button {
        const char *name;
        int row, left;
    };
    for (Button b : {Button{"tree button", 1, buttonLeft(0)}, Button{"root button", 0, tc()->gap}}) {
        int top = buttonTop(b.row), right = b.left + imageWidth(tc()), bottom = top + buttonHeight(tc());
        int drawn = 0, missed = 0;
        // One pixel of each line-wide square of the drawing.
        for (int y = top; y < bottom; y += line())
            for (int x = b.left; x < right; x += line()) {
                if (image.at(x, y) == tc()->treeBackColor)
                    continue;
                ++drawn;
                missed += clickAt(x, y) != BRXN_LCLICKBUTTON;
            }
        EXPECT_GT(drawn, (right - b.left) * (bottom - top) / (2 * line() * line())) << b.name;
        EXPECT_EQ(missed, 0) << b.name;
        int middle = (top + bottom) / 2;
        EXPECT_NE(clickAt(right, middle), BRXN_LCLICKBUTTON) << b.name << ", right of the cell";
        if (b.left > 0) {
            EXPECT_NE(clickAt(b.left - 1, middle), BRXN_LCLICKBUTTON) << b.name << ", left of the cell";
        }
    }
}

// The box is the system's check box size for the window's DPI, drawn as
// the system draws a check box of that size.
TEST_F(DpiInputTest, TheCheckBoxIsOfTheDpiAndAPressOnAnyOfItsPixelsTogglesIt)
{
    create();
    for (int level : {0, 1, 1})
        add("Item", level);
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    int side = GetSystemMetricsForDpi(SM_CXMENUCHECK, (UINT)windowDpi());
    ASSERT_EQ(checkBoxSize(tc()), side);
    EXPECT_GE(rowHeight(), side);
    const int row = 2;
    int left = checkBoxLeft(tc(), 1), top = rowTop(row) + (rowHeight() - side) / 2;
    PrintedImage image(tree);
    Canvas expected(side, side);
    RECT square = {0, 0, side, side};
    DrawFrameControl(expected.dc(), &square, DFC_BUTTON, DFCS_BUTTONCHECK);
    EXPECT_EQ(pixelsDiffering(pixels(image), left, top, expected), 0);

    // Each press toggles the box, told in a changing and a changed.
    int missed = 0;
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) {
            int before = (int)send(BRXM_GETCHECK, row);
            clickAt(x, y);
            missed += send(BRXM_GETCHECK, row) == before || parent.itemNotifications().size() != 2;
        }
    EXPECT_EQ(missed, 0);
    int middle = top + side / 2;
    int before = (int)send(BRXM_GETCHECK, row);
    clickAt(left - 1, middle);
    EXPECT_EQ(send(BRXM_GETCHECK, row), before) << "left of the box";
}

TEST_F(DpiInputTest, TheSeparatorZoneAndTheResizeLineScale)
{
    create();
    selectColumns({90, 70, -1});
    send(BRXM_SETSHOWHEADER, 1);
    int edge = columnRight(tc(), 0, -1), half = scaledLength(4);
    EXPECT_EQ(resizableSeparatorAt(tc(), edge - half), 0);
    EXPECT_EQ(resizableSeparatorAt(tc(), edge + half - 1), 0);
    EXPECT_EQ(resizableSeparatorAt(tc(), edge - half - 1), -1);
    EXPECT_EQ(resizableSeparatorAt(tc(), edge + half), -1);

    focusTree();
    send(WM_LBUTTONDOWN, 0, MAKELPARAM(edge + half - 1, 2));
    ASSERT_EQ(tc()->resizeColumn, 0);
    send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(edge + 20, 2));
    RECT line = tc()->resizeLineRect;
    EXPECT_EQ(line.right - line.left, 2 * this->line());
    EXPECT_EQ((line.left + line.right) / 2, edge + 20);
    send(WM_LBUTTONUP, 0, MAKELPARAM(edge + 20, 2));
    EXPECT_TRUE(IsRectEmpty(&tc()->resizeLineRect));
}

}  // namespace
