// The control's DPI and the lengths it chooses itself. Every such length
// is written as its value at 96 DPI and scaled here to the window's DPI:
// a line (one pixel at 96 DPI) becomes one device pixel per whole 96 DPI,
// so that lines stay crisp and of equal width; every other length becomes
// length x DPI / 96, rounded to the nearest pixel with halves up. At 96
// DPI both give the 96-DPI value. Lengths that follow a font (row height,
// indentation, gap, title row) follow it and are not scaled here.
#ifndef BRXTREE_DPI_H
#define BRXTREE_DPI_H

#include "frame/tree_control.h"

const int BASE_DPI = 96;

// 96-DPI lengths shared by painting and hit-testing.
const int LINE_96 = 1;                 // tree lines, frames, separators, focus rectangles
const int TREE_LINE_DASH_96 = 3;       // on and off of the dotted tree lines
const int SEPARATOR_HALF_WIDTH_96 = 4; // either side of a column edge in the title row
const int FRAME_3D_LINES = 2;          // lines of the 3-D frame of a row, on each side

// The DPI of the window: GetDpiForWindow where the system has it, else
// LOGPIXELSY of the screen; values below 96 count as 96.
int readWindowDpi(HWND hwnd);

// A system metric (SM_) at dpi: GetSystemMetricsForDpi where the system
// has it, else GetSystemMetrics, the metric at the system's DPI.
int systemMetricAt(int index, int dpi);

// A 96-DPI length at dpi, and the width of a line at dpi.
int scaleFromBase(int dpi, int length96);
int lineWidthAt(int dpi);

inline int scaled(const TreeControl *tc, int length96)
{
    return scaleFromBase(tc->dpi, length96);
}

inline int lineWidth(const TreeControl *tc)
{
    return lineWidthAt(tc->dpi);
}

// Test control: readWindowDpi answers dpi (0: the system's answer again),
// so that a test can change a window's DPI, which Wine cannot; and the
// system's GetDpiForWindow and GetSystemMetricsForDpi can be hidden, as
// on systems that lack them.
void dpiOverrideForTests(int dpi);
void dpiHideSystemLookupForTests(bool hidden);

#endif
