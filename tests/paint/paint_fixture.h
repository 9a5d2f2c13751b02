// Shared pieces of the painting tests: a DIB canvas of any size, helpers
// that find where ink lies, and a fixture that knows the control's row
// geometry from its record.
#ifndef BRXTREE_TEST_PAINT_FIXTURE_H
#define BRXTREE_TEST_PAINT_FIXTURE_H

#include "support/printed_image.h"
#include "support/tree_fixture.h"

#include <uxtheme.h>

#include <functional>

#include "paint/geometry.h"

using PixelReader = std::function<COLORREF(int x, int y)>;

inline PixelReader pixels(const PrintedImage &image)
{
    return [&image](int x, int y) { return image.at(x, y); };
}

inline PixelReader pixels(const Canvas &canvas)
{
    return [&canvas](int x, int y) { return canvas.at(x, y); };
}

// Pixels in the area whose colour differs from the background: text ink.
struct InkBox {
    bool found = false;
    int left = 0, top = 0, right = 0, bottom = 0;   // right and bottom exclusive
};
InkBox findInk(const PixelReader &at, const RECT &area, COLORREF background);

// Pixels of exactly this colour in the area.
int countColor(const PixelReader &at, const RECT &area, COLORREF color);

// Every pixel of the area whose colour differs from the background lies
// on the way from the background to ink (antialiased text of that colour).
bool inkBlendsTo(const PixelReader &at, const RECT &area, COLORREF background, COLORREF ink);

// The canvas laid over the image with its top-left corner at (left, top):
// the pixels that differ, and the largest difference of a colour channel
// (for a blend, whose rounding may differ by one).
int pixelsDiffering(const PixelReader &at, int left, int top, const Canvas &expected);
int largestChannelDifference(const PixelReader &at, int left, int top, const Canvas &expected);

// The pixels of the area whose colours differ between two images.
int pixelsDiffering(const PixelReader &a, const PixelReader &b, const RECT &area);

inline RECT wholeImage(const PrintedImage &image)
{
    return RECT{0, 0, image.width(), image.height()};
}

inline COLORREF sys(int index)
{
    return GetSysColor(index);
}

const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF RED = RGB(255, 0, 0);
const COLORREF PURPLE = RGB(128, 0, 128);
const COLORREF DARK_CYAN = RGB(0, 128, 128);
const COLORREF GREY = RGB(128, 128, 128);

class PaintTest : public TreeTest {
protected:
    const TreeControl *tc() const { return record(); }
    int rowHeight() const { return tc()->rowHeight; }
    int rowTop(int row) const { return headerHeight(tc()) + row * rowHeight(); }
    int rowMid(int row) const { return rowTop(row) + rowHeight() / 2; }
    RECT rowBand(int row, int left = 0, int right = -1) const;

    // Centre of the level-k indentation cell and the tree origin, content x.
    int cellCentre(int level) const { return treeOrigin(tc()) + level * indentStep(tc()) + indentStep(tc()) / 2; }
    // Left edge of the expand/collapse button of an item whose parent has
    // level p, and its top in the given row.
    int buttonLeft(int parentLevel) const;
    int buttonTop(int row) const;

    // The pixels of the root button in a row (a level-0 item, the
    // default strip) that differ from the theme's glyph drawn by the test
    // itself at the glyph's own size, centred on the strip's square, over
    // the tree background; -1 when the theme has no size for the glyph.
    int rootGlyphDifferences(const PrintedImage &image, HTHEME theme, int row, int state) const;

    void focusTree();
    // Lets the control take its colours: the first paint after a change of
    // colours paints nothing and invalidates the window.
    void settleColors();
    void selectColumns(std::initializer_list<LONG> widths, DWORD cellFormat = 0, DWORD titleFormat = 0);
    void setTitle(int column, const char *title);
    void setText(int index, int column, const char *value);
};

// A bitmap of one colour whose first column has the key colour (so its
// top-left pixel makes it transparent); the caller deletes it.
HBITMAP makeTestBitmap(COLORREF color, int width = 16, int height = 16, COLORREF key = PURPLE);

#endif
