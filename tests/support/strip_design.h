// The design of the default button strip as the reference gives it, at
// any DPI: image and square sizes from its rounding rules, and a check of
// a strip's pixels against the design's properties (colours, edges one
// line wide, the sign centred and one line thick, the pressed images'
// sign one line right and down).
#ifndef BRXTREE_TEST_STRIP_DESIGN_H
#define BRXTREE_TEST_STRIP_DESIGN_H

#include <windows.h>

#include <string>

struct StripSizes {
    int line;         // DPI / 96, at least 1
    int imageWidth;   // 12 x DPI / 96, rounded, halves up
    int square;       // 11 x DPI / 96 rounded, one less when its parity is not the line's
};

StripSizes stripSizesAt(int dpi);

// The first way in which the strip differs from the design at dpi, or an
// empty string.
std::string stripDesignProblems(HBITMAP strip, int dpi);

// Pixels of a bitmap, top row first.
class BitmapPixels {
public:
    explicit BitmapPixels(HBITMAP bitmap);
    int width() const { return cx; }
    int height() const { return cy; }
    COLORREF at(int x, int y) const;

private:
    int cx = 0, cy = 0;
    std::basic_string<COLORREF> pixels;
};

#endif
