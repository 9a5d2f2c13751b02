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

}  // namespace
