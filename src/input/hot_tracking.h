// The parts under the pointer that the visual styles show hot: the row,
// its expand button or check box, and the title. Only while the control draws with
// theme handles; it asks for WM_MOUSELEAVE (TrackMouseEvent) when the
// pointer comes in, and the hot parts go when it leaves.
#ifndef BRXTREE_HOT_TRACKING_H
#define BRXTREE_HOT_TRACKING_H

#include "frame/tree_control.h"

// WM_MOUSEMOVE without the capture, at client (x, y).
void trackHotParts(TreeControl *tc, int x, int y);

// WM_MOUSELEAVE.
void hotPartsMouseLeave(TreeControl *tc);

#endif
