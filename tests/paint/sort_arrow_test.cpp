// The sort arrow of BRXM_SETSORTMARK: an up or down triangle at the right
// end of the marked title in every title style, the title's text ending
// before it.
#include "paint_fixture.h"

#include "paint/sort_arrow.h"

namespace {

// The classic arrow at 96 DPI: its base 2 x height - 1 wide; the narrowest
// title that shows it holds it and its gap inside the two-pixel frame.
const int ARROW_WIDTH = 2 * SORT_ARROW_HEIGHT - 1;
const int ARROW_MIN_CELL = 2 + ARROW_WIDTH + SORT_ARROW_RIGHT_GAP;

class SortArrowTest : public PaintTest {
protected:
    void make(int width1 = 90)
    {
        create(TREE_STYLE, 320, 120);
        std::vector<TreeColumn> columns = {{90, 0, 0, nullptr}, {width1, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns.data()), 1);
        setTitle(0, "Name");
        setTitle(1, "Size");
        send(BRXM_SETSHOWHEADER, 1);
        add("Item");
    }
    int h() const { return headerHeight(tc()); }
    int right(int c) const { return columnRight(tc(), c, -1) - tc()->hScrollPos; }
    // The arrow's box in the title of column c; pressed titles move one
    // pixel right and down.
    RECT arrowBox(int c, int pressed) const
    {
        int left = right(c) - SORT_ARROW_RIGHT_GAP - ARROW_WIDTH + pressed;
        int top = (h() - 1 - SORT_ARROW_HEIGHT) / 2 + pressed;
        return {left, top, left + ARROW_WIDTH, top + SORT_ARROW_HEIGHT};
    }
    // Each row of the box has the triangle's pixels in the shadow colour,
    // centred: the base (the whole width) at the bottom for an upward
    // arrow, at the top for a downward one; button face around them.
    void expectArrow(const PrintedImage &image, const RECT &box, bool up, const std::string &what) const
    {
        COLORREF shadow = sys(COLOR_BTNSHADOW), face = sys(COLOR_BTNFACE);
        for (int row = 0; row < SORT_ARROW_HEIGHT; ++row) {
            int inset = up ? SORT_ARROW_HEIGHT - 1 - row : row;
            for (int x = box.left - 1; x <= box.right; ++x) {
                bool inside = x >= box.left + inset && x < box.right - inset;
                EXPECT_EQ(image.at(x, box.top + row), inside ? shadow : face)
                    << what << ": row " << row << ", x " << x - box.left;
            }
        }
        for (int x = box.left - 1; x <= box.right; ++x) {
            EXPECT_EQ(image.at(x, box.top - 1), face) << what << " above";
            EXPECT_EQ(image.at(x, box.bottom), face) << what << " below";
        }
    }
};

TEST_F(SortArrowTest, AnUpOrDownArrowAtTheRightEndOfTheTitleInEveryStyle)
{
    struct Style {
        const char *name;
        int buttons, threeD, pressed, scrolled;
    };
    const Style styles[] = {
        {"flat outlines", 0, 0, -1, 0}, {"buttons", 1, 0, -1, 0},           {"3-D look", 1, 1, -1, 0},
        {"pressed button", 1, 0, 1, 0}, {"pressed flat title", 0, 0, 1, 0}, {"scrolled", 1, 0, -1, 30},
    };
    for (const Style &s : styles) {
        for (int direction : {BRXSORTMARK_ASCENDING, BRXSORTMARK_DESCENDING}) {
            std::string what = std::string(s.name) + (direction == BRXSORTMARK_ASCENDING ? ", up" : ", down");
            make();
            send(BRXM_SETHEADERBUTTONS, s.buttons);
            send(BRXM_SET3DLOOK, s.threeD);
            send(BRXM_SETPRESSEDCOLUMN, s.pressed);
            if (s.scrolled) {
                send(BRXM_SETHORIZONTALEXTENT, 600);
                send(BRXM_SETHORIZONTALPOS, s.scrolled);
                ASSERT_EQ(tc()->hScrollPos, s.scrolled);
            }
            ASSERT_EQ(send(BRXM_SETSORTMARK, 1, direction), 1);
            settleColors();
            PrintedImage image(tree);
            expectArrow(image, arrowBox(1, s.pressed == 1 ? 1 : 0), direction == BRXSORTMARK_ASCENDING, what);
            // No other title has one.
            EXPECT_EQ(countColor(pixels(image), arrowBox(0, 0), sys(COLOR_BTNSHADOW)), 0) << what;
        }
    }
}

TEST_F(SortArrowTest, TheTitleEndsBeforeTheArrow)
{
    for (DWORD align : {(DWORD)BRXFORMAT_LEFT, (DWORD)BRXFORMAT_RIGHT, (DWORD)BRXFORMAT_CENTER}) {
        for (bool ellipsis : {false, true}) {
            std::string what = std::string(align == BRXFORMAT_LEFT ? "left" : align == BRXFORMAT_RIGHT ? "right" : "centre") +
                               (ellipsis ? ", ellipsis" : "");
            make();
            std::vector<TreeColumn> columns = {{90, 0, align, nullptr}, {90, 0, align, nullptr}, {-1, 0, align, nullptr}};
            send(BRXM_SETCOLUMNS, 3, (LPARAM)columns.data());
            setTitle(1, align == BRXFORMAT_LEFT ? "A long title" : "Size");
            send(BRXM_SETEXTENDEDSTYLE, 0, ellipsis ? BRXTREE_EX_ELLIPSIS : 0);
            send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
            settleColors();
            PrintedImage image(tree);
            RECT box = arrowBox(1, 0);
            int textRight = box.left - SORT_ARROW_TEXT_GAP;
            int left = columnLeft(tc(), 1, -1);
            RECT title = {left + 2, 2, box.left, h() - 3};
            InkBox ink = findInk(pixels(image), title, sys(COLOR_BTNFACE));
            ASSERT_TRUE(ink.found) << what;
            EXPECT_LE(ink.right, textRight) << what;
            if (align == BRXFORMAT_RIGHT) {
                EXPECT_GE(ink.right, textRight - tc()->headerMetrics.tmAveCharWidth) << what << ": against the arrow";
            } else if (align == BRXFORMAT_CENTER) {
                EXPECT_NEAR((ink.left + ink.right) / 2, (left + textRight) / 2, 2) << what << ": centred left of it";
            }
        }
    }
}

TEST_F(SortArrowTest, ATitleTooNarrowForTheArrowShowsNone)
{
    make(ARROW_MIN_CELL - 1);
    setTitle(1, "");
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    settleColors();
    PrintedImage image(tree);
    int left = columnLeft(tc(), 1, -1);
    // Inside the two-pixel frame there is only face.
    RECT inside = {left + 2, 2, right(1) - 2, h() - 3};
    EXPECT_EQ(countColor(pixels(image), inside, sys(COLOR_BTNFACE)),
              (inside.right - inside.left) * (inside.bottom - inside.top));
}

}  // namespace
