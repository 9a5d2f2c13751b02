// The parts drawn with the visual styles while the control holds theme
// handles (paint/themes.h): the expand glyphs, the title-row items and
// the list-view item of selected and hot rows. Each query is false, and
// the classic look is drawn, without the handle it needs.
#ifndef BRXTREE_THEMED_PARTS_H
#define BRXTREE_THEMED_PARTS_H

#include "frame/tree_control.h"

// Glyphs replace the default strip's images; a strip the application set
// is drawn as given.
bool themedGlyphs(const TreeControl *tc);

inline bool themedHeader(const TreeControl *tc)
{
    return tc->themes.header != nullptr;
}

inline bool themedRows(const TreeControl *tc)
{
    return tc->themes.list != nullptr;
}

// The glyph of a button whose cell (imageWidth x buttonHeight) has its
// top-left corner at (x, y), centred where the strip's square would be.
void drawThemedGlyph(const TreeControl *tc, HDC dc, int x, int y, bool expanded, bool hot);

// The state of a column's title item: pressed, hot or normal.
int titleItemState(const TreeControl *tc, int column);
void drawTitleItem(const TreeControl *tc, HDC dc, const RECT &cell, int state);
COLORREF titleTextColor(const TreeControl *tc, int state);

// The list-view item state of a row (LISS_), or 0 for a row drawn as in
// the classic look: rows neither selected nor hot, disabled items and
// rows of a disabled window, and hot rows whose colours the parent set.
int themedRowState(const TreeControl *tc, int index, bool selected, bool enabled);
void drawRowItem(const TreeControl *tc, HDC dc, const RECT &area, int state);
// The theme's text colour for the state, else the fallback.
COLORREF rowTextColor(const TreeControl *tc, int state, COLORREF fallback);

#endif
