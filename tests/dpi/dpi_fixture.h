// The DPI tests' fixture: a painted tree control and the lengths the
// reference gives at the window's DPI, read from the window.
#ifndef BRXTREE_TEST_DPI_FIXTURE_H
#define BRXTREE_TEST_DPI_FIXTURE_H

#include "paint/paint_fixture.h"

class DpiTest : public PaintTest {
protected:
    int windowDpi() const { return (int)GetDpiForWindow(tree); }
    // A line: DPI / 96, at least 1; another length: x DPI / 96, rounded.
    int line() const { return windowDpi() / 96 > 0 ? windowDpi() / 96 : 1; }
    int scaledLength(int length96) const { return (length96 * windowDpi() + 48) / 96; }
};

// The first and one-past-last index of a run of pixels of the colour that
// holds the given one, along a row (dx 1) or a column (dy 1).
struct PixelRun {
    int first, end;
};
PixelRun runThrough(const PrintedImage &image, int x, int y, int dx, int dy, COLORREF color);

#endif
