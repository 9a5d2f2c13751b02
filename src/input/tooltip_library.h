// The system functions that the tooltip of cut texts needs, none of them
// imported: the tooltip class of the common-controls library, which is
// loaded on the first need (as the accessibility library is), the
// notice of the pointer leaving a window (which the hot parts of the
// visual styles use too), and the work area of a monitor.
#ifndef BRXTREE_TOOLTIP_LIBRARY_H
#define BRXTREE_TOOLTIP_LIBRARY_H

#include <windows.h>

// Loads comctl32 and registers its tooltip class (InitCommonControlsEx,
// or InitCommonControls where that is missing); false without them.
bool loadTooltipClass();

// WM_MOUSELEAVE when the pointer leaves the window (TrackMouseEvent);
// false, and nothing asked, where the system lacks it.
bool requestMouseLeave(HWND hwnd);

// The work area of the monitor nearest to the point, or the primary
// monitor's where the system has no monitor functions.
RECT workAreaAt(POINT point);

#endif
