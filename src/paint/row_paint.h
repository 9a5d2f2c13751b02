// Painting one row: backgrounds, bitmaps, buttons, tree lines, the texts
// of every column and the 3-D frame or separators, after the application's
// paint callback has had its say on colours, font, bitmaps and texts.
#ifndef BRXTREE_ROW_PAINT_H
#define BRXTREE_ROW_PAINT_H

#include "frame/tree_control.h"
#include "paint/tree_lines.h"

// Paints the shown item index into dc inside row (the rectangle before the
// horizontal scroll). The scratch DCs serve the bitmap drawing. path
// carries the tree-line context from the previous row of the same paint;
// null builds it for this row alone.
void paintRow(TreeControl *tc, HDC dc, HDC scratch1, HDC scratch2, int index, const RECT &row,
              AncestorPath *path = nullptr);

// The column texts of a row of the given level; R is already shifted by
// hScrollPos. A null array draws no text.
void paintRowTexts(const TreeControl *tc, HDC dc, int level, char *const *texts, const RECT &R);

#endif
