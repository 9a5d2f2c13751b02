// Every length that painting and hit-testing share, the scroll bars and
// the invalidation of rows and of the title row. Horizontal positions are
// content positions: content x is shown at client x - hScrollPos.
#ifndef BRXTREE_GEOMETRY_H
#define BRXTREE_GEOMETRY_H

#include "frame/tree_control.h"

// Derived lengths, computed when needed.
int  headerHeight(const TreeControl *tc);
RECT listArea(const TreeControl *tc);
int  clientWidth(const TreeControl *tc);
// The cell of one expand/collapse button: an image of the strip, or the
// themed glyph where that is larger.
int  imageWidth(const TreeControl *tc);
int  buttonHeight(const TreeControl *tc);
int  itemBitmapSpan(const TreeControl *tc);
int  stateBitmapSpan(const TreeControl *tc);
int  rootButtonSpan(const TreeControl *tc);
int  labelBitmapSpan(const TreeControl *tc);
int  treeOrigin(const TreeControl *tc);
int  indentStep(const TreeControl *tc);
// The check box under BRXTREE_EX_CHECKBOXES: it starts where the row's
// level puts the item, before the label bitmap, and its span (the box and
// a gap) is 0 without the style.
int  checkBoxLeft(const TreeControl *tc, int level);
int  checkBoxSpan(const TreeControl *tc);
int  textStart(const TreeControl *tc, int level);

// Cell extents of a column for an item of the given level (-1: title row).
int  columnLeft(const TreeControl *tc, int column, int level);
int  columnRight(const TreeControl *tc, int column, int level);

// Recomputation of the stored lengths.
void recalcRowHeight(TreeControl *tc);
void recalcVisibleRows(TreeControl *tc);
void recalcTreeWidth(TreeControl *tc);

// Scroll bars in step with the items, the view and the extent.
void updateVScrollBar(TreeControl *tc);
void updateHScrollBar(TreeControl *tc);

// WM_NCPAINT: the frame is drawn, with any scroll bar that waited for it.
LRESULT onNcPaint(TreeControl *tc, WPARAM region, LPARAM lParam);

// Marks the row of one item, or everything from it down, for repainting.
void invalidateRows(TreeControl *tc, int index, int toEnd);
// Marks the rows of the shown items among first..last, as one band: the
// same area as marking each of them, in one call to the system.
void invalidateItemRange(TreeControl *tc, int first, int last);
void invalidateHeader(TreeControl *tc);

// Both invalidations and scroll-bar updates run only while this holds.
inline bool canRedraw(const TreeControl *tc)
{
    return tc->isVisible && tc->redrawEnabled;
}

#endif
