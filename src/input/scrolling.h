// The control's own scroll bars: vertically by shown items, horizontally
// by pixels.
#ifndef BRXTREE_SCROLLING_H
#define BRXTREE_SCROLLING_H

#include "frame/tree_control.h"

// WM_VSCROLL and WM_HSCROLL; messages from separate scroll-bar controls
// (bar not null) are ignored.
void onVScroll(TreeControl *tc, WPARAM request, LPARAM bar);
void onHScroll(TreeControl *tc, WPARAM request, LPARAM bar);

// The scroll of one vertical scroll code (SB_LINEUP to SB_BOTTOM; thumb
// for the two thumb codes), with BRXN_TOPINDEXCHANGE; false when the top
// row stays.
bool scrollVertically(TreeControl *tc, int code, int thumb = 0);

// Scrolls horizontally to position, limited to the extent; false when the
// position stays or everything fits.
bool scrollHorizontallyTo(TreeControl *tc, int position);

#endif
