// A control painted with WM_PRINT into a 32-bit DIB section, for pixel
// checks. The image is filled with an odd colour first, so that pixels
// the control leaves unpainted show.
#ifndef BRXTREE_TEST_PRINTED_IMAGE_H
#define BRXTREE_TEST_PRINTED_IMAGE_H

#include <windows.h>

#include "support/canvas.h"

class PrintedImage {
public:
    explicit PrintedImage(HWND hwnd, COLORREF fill = UNPAINTED);

    int width() const { return canvas.width(); }
    int height() const { return canvas.height(); }
    COLORREF at(int x, int y) const { return canvas.at(x, y); }
    // Number of pixels of the given colour in a rectangle.
    int count(COLORREF color, const RECT &area) const;
    int count(COLORREF color) const;

private:
    static RECT clientRect(HWND hwnd);

    Canvas canvas;
};

#endif
