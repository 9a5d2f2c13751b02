/*
 * Chooses the theme state for glyphs, titles and rows from the control's pointer, press, selection
 * and focus fields, and draws the parts through the function table kept with the handles. The
 * state queries come first, and their result goes to both the drawing and the text colour
 * functions, so background and text match. The drawing functions do not test their handle, so
 * callers must have asked the matching query before.
 */
#include "paint/themed_parts.h"

#include <vssym32.h>

#include "paint/colors.h"
#include "paint/geometry.h"
#include "paint/themes.h"

namespace {

COLORREF themeColor(const TreeControl *tc, HTHEME theme, int part, int state, COLORREF fallback)
{
    COLORREF color;
    if (SUCCEEDED(tc->themes.api->getThemeColor(theme, part, state, TMT_TEXTCOLOR, &color)))
        return color;
    return fallback;
}

int clampTo(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

}  // namespace

bool themedGlyphs(const TreeControl *tc)
{
    // Without the null test, two null bitmaps would compare equal and pass for the default strip.
    return tc->themes.tree && tc->buttonBitmap && tc->buttonBitmap == tc->defaultButtonBitmap;
}

void drawThemedGlyph(const TreeControl *tc, HDC dc, int x, int y, bool expanded, bool hot)
{
    // The default strip's images hold a square of their height at their
    // right, after the transparent columns.
    int stripWidth = tc->buttonBitmapInfo.bmWidth / 4;
    int square = tc->buttonBitmapInfo.bmHeight;
    SIZE glyph = tc->themes.glyph;
    int cellWidth = imageWidth(tc), cellHeight = buttonHeight(tc);
    // With a strip image 20 wide, a square of 16 and a glyph of 9, the offset is 4 + 3 = 7; the
    // upper limit pulls the glyph left in a narrower cell.
    int left = clampTo(stripWidth - square + (square - glyph.cx) / 2, 0, cellWidth - glyph.cx);
    int top = (cellHeight - glyph.cy) / 2;
    RECT area = {x + left, y + top, x + left + glyph.cx, y + top + glyph.cy};
    bool hotPart = hot && tc->themes.hotGlyph;
    int part = hotPart ? TVP_HOTGLYPH : TVP_GLYPH;
    int state = hotPart ? (int)(expanded ? HGLPS_OPENED : HGLPS_CLOSED) : (int)(expanded ? GLPS_OPENED : GLPS_CLOSED);
    tc->themes.api->drawThemeBackground(tc->themes.tree, dc, part, state, &area, nullptr);
}

int titleItemState(const TreeControl *tc, int column)
{
    // hot.column is -1 while no title is hot, so without this test a column of -1 would come out
    // as hot.
    if (column < 0)
        return HIS_NORMAL;
    if (column == tc->pressedColumn)
        return HIS_PRESSED;
    return column == tc->hot.column ? HIS_HOT : HIS_NORMAL;
}

void drawTitleItem(const TreeControl *tc, HDC dc, const RECT &cell, int state)
{
    if (!IsRectEmpty(&cell))
        tc->themes.api->drawThemeBackground(tc->themes.header, dc, HP_HEADERITEM, state, &cell, nullptr);
}

COLORREF titleTextColor(const TreeControl *tc, int state)
{
    return themeColor(tc, tc->themes.header, HP_HEADERITEM, state, GetSysColor(COLOR_BTNTEXT));
}

int themedRowState(const TreeControl *tc, int index, bool selected, bool enabled)
{
    if (!themedRows(tc) || !enabled)
        return 0;
    bool hot = index == tc->hot.item;
    if (selected) {
        // A selected row in an unfocused control looks the same whether or not the pointer is on
        // it.
        if (!tc->focused)
            return LISS_SELECTEDNOTFOCUS;
        return hot ? LISS_HOTSELECTED : LISS_SELECTED;
    }
    // Colours the parent gave keep their rows.
    return hot && !parentColorsInUse(tc) ? LISS_HOT : 0;
}

void drawRowItem(const TreeControl *tc, HDC dc, const RECT &area, int state)
{
    if (!IsRectEmpty(&area))
        tc->themes.api->drawThemeBackground(tc->themes.list, dc, LVP_LISTITEM, state, &area, nullptr);
}

COLORREF rowTextColor(const TreeControl *tc, int state, COLORREF fallback)
{
    return themeColor(tc, tc->themes.list, LVP_LISTITEM, state, fallback);
}
