// The control's own scroll bars: vertically by shown items, horizontally
// by pixels.
#ifndef BRXTREE_SCROLLING_H
#define BRXTREE_SCROLLING_H

#include "frame/tree_control.h"

// WM_VSCROLL and WM_HSCROLL; messages from separate scroll-bar controls
// (bar not null) are ignored.
void onVScroll(TreeControl *tc, WPARAM request, LPARAM bar);
void onHScroll(TreeControl *tc, WPARAM request, LPARAM bar);

#endif
