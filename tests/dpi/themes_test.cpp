// The visual styles at the DPI: the theme's glyph for the window's DPI,
// at its own size and centred on the strip's square, the title row at
// least as high as the theme's header item for that DPI, and the theme's
// check box drawn into the box's square.
#include "dpi_fixture.h"

#include <uxtheme.h>
#include <vssym32.h>


namespace {

// The theme of a class for the window's DPI (the import library lacks
// the function).
HTHEME openForDpi(HWND hwnd, LPCWSTR className, int dpi)
{
    typedef HTHEME(WINAPI * OpenForDpi)(HWND, LPCWSTR, UINT);
    OpenForDpi open = (OpenForDpi)(void (*)())GetProcAddress(GetModuleHandleA("uxtheme.dll"), "OpenThemeDataForDpi");
    return open ? open(hwnd, className, (UINT)dpi) : OpenThemeData(hwnd, className);
}

TEST_F(DpiTest, TheGlyphsAndTitleItemsAreTheThemesForTheWindowsDpi)
{
    create(TREE_STYLE, 400, 300);
    send(BRXM_SETSHOWLINES, 0);
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    send(BRXM_SETSHOWHEADER, 1);
    for (int level : {0, 1, 0, 1})
        add("", level);
    send(BRXM_EXPAND, 2, BRXEXPAND_PARAM(0, 0));
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_VISUALSTYLES, BRXTREE_EX_VISUALSTYLES);
    HTHEME theme = openForDpi(tree, L"TREEVIEW", windowDpi());
    ASSERT_NE(theme, nullptr);
    SIZE glyph = {};
    ASSERT_EQ(GetThemePartSize(theme, nullptr, TVP_GLYPH, GLPS_CLOSED, nullptr, TS_DRAW, &glyph), S_OK);
    ASSERT_LE(glyph.cx, tc()->buttonBitmapInfo.bmHeight);
    EXPECT_EQ(imageWidth(tc()), tc()->buttonBitmapInfo.bmWidth / 4);
    PrintedImage image(tree);
    EXPECT_EQ(rootGlyphDifferences(image, theme, 0, GLPS_OPENED), 0);
    EXPECT_EQ(rootGlyphDifferences(image, theme, 2, GLPS_CLOSED), 0);
    RECT cell = {tc()->gap, buttonTop(2), tc()->gap + imageWidth(tc()), buttonTop(2) + buttonHeight(tc())};
    EXPECT_GT(findInk(pixels(image), cell, tc()->treeBackColor).right - tc()->gap, glyph.cx / 2) << "a glyph is drawn";
    CloseThemeData(theme);

    HTHEME header = openForDpi(tree, L"HEADER", windowDpi());
    ASSERT_NE(header, nullptr);
    SIZE item = {};
    GetThemePartSize(header, nullptr, HP_HEADERITEM, HIS_NORMAL, nullptr, TS_TRUE, &item);
    CloseThemeData(header);
    int fontHeight = tc()->headerMetrics.tmHeight * 3 / 2;
    EXPECT_EQ(headerHeight(tc()), item.cy > fontHeight ? item.cy : fontHeight);
}

// The part is drawn into the square of the DPI's box; where it leaves
// pixels of the square uncovered (a part of a fixed size), the row's
// background shows through.
TEST_F(DpiTest, TheThemedCheckBoxIsTheThemesPartInTheSquareOfTheDpi)
{
    create();
    add("Unchecked");
    add("Checked");
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES | BRXTREE_EX_VISUALSTYLES,
         BRXTREE_EX_CHECKBOXES | BRXTREE_EX_VISUALSTYLES);
    HTHEME button = openForDpi(tree, L"BUTTON", windowDpi());
    ASSERT_NE(button, nullptr);
    int side = GetSystemMetricsForDpi(SM_CXMENUCHECK, (UINT)windowDpi());
    PrintedImage image(tree);
    for (int row : {0, 1}) {
        Canvas expected(side, side, tc()->treeBackColor);
        RECT square = {0, 0, side, side};
        DrawThemeBackground(button, expected.dc(), BP_CHECKBOX, row ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL, &square,
                            nullptr);
        int top = rowTop(row) + (rowHeight() - side) / 2;
        int largest = largestChannelDifference(pixels(image), checkBoxLeft(tc(), 0), top, expected);
        EXPECT_LE(largest, 1) << "row " << row << ": at most the rounding of a blend";
    }
    CloseThemeData(button);
}

}  // namespace
