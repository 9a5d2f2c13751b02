// A change of the window's DPI (WM_DPICHANGED_AFTERPARENT, and
// WM_DPICHANGED for a control that is a top-level window) and of the
// system's theme (WM_THEMECHANGED).
#ifndef BRXTREE_DPI_CHANGE_H
#define BRXTREE_DPI_CHANGE_H

#include "frame/tree_control.h"

// Re-reads the DPI, remakes the default button strip and the theme
// handles for it, re-reads the font metrics and recomputes the layout;
// the top item, caret, anchor and selection stay. The whole client area
// is repainted once, also when the DPI is unchanged. A top-level control
// takes the suggested rectangle (null: none).
void onDpiChanged(TreeControl *tc, const RECT *suggested);

// WM_DPICHANGED: the change of a top-level control, with the rectangle
// lParam suggests; a child hears of its change after its parent
// (WM_DPICHANGED_AFTERPARENT) and leaves this one to default processing.
LRESULT onDpiChangedTopLevel(TreeControl *tc, WPARAM wParam, LPARAM lParam);

// Closes and reopens the theme handles, re-measures and repaints; nothing
// while BRXTREE_EX_VISUALSTYLES is off.
void onThemeChanged(TreeControl *tc);

#endif
