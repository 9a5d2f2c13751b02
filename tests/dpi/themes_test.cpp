// The visual styles at the DPI: the theme's glyph for the window's DPI,
// at its own size and centred on the strip's square, and the title row at
// least as high as the theme's header item for that DPI.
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
    int stripWidth = tc()->buttonBitmapInfo.bmWidth / 4, square = tc()->buttonBitmapInfo.bmHeight;
    ASSERT_LE(glyph.cx, square);
    EXPECT_EQ(imageWidth(tc()), stripWidth);
    PrintedImage image(tree);
    for (int row : {0, 2}) {
        int left = tc()->gap, top = buttonTop(row);
        Canvas expected(image.width(), image.height(), tc()->treeBackColor);
        RECT at = {left + stripWidth - square + (square - glyph.cx) / 2, top + (square - glyph.cy) / 2, 0, 0};
        at.right = at.left + glyph.cx;
        at.bottom = at.top + glyph.cy;
        DrawThemeBackground(theme, expected.dc(), TVP_GLYPH, row == 0 ? GLPS_OPENED : GLPS_CLOSED, &at, nullptr);
        int differing = 0, inked = 0;
        for (int y = top; y < top + square; ++y)
            for (int x = left; x < left + stripWidth; ++x) {
                differing += image.at(x, y) != expected.at(x, y);
                inked += image.at(x, y) != tc()->treeBackColor;
            }
        EXPECT_EQ(differing, 0) << "row " << row;
        EXPECT_GT(inked, glyph.cx) << "row " << row;
    }
    CloseThemeData(theme);

    HTHEME header = openForDpi(tree, L"HEADER", windowDpi());
    ASSERT_NE(header, nullptr);
    SIZE item = {};
    GetThemePartSize(header, nullptr, HP_HEADERITEM, HIS_NORMAL, nullptr, TS_TRUE, &item);
    CloseThemeData(header);
    int fontHeight = tc()->headerMetrics.tmHeight * 3 / 2;
    EXPECT_EQ(headerHeight(tc()), item.cy > fontHeight ? item.cy : fontHeight);
}

}  // namespace
