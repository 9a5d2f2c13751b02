#ifndef BRXTREE_TEST_CANVAS_H
#define BRXTREE_TEST_CANVAS_H

#include <windows.h>

// The odd colour a canvas starts with, so that pixels a paint leaves
// untouched show.
const COLORREF UNPAINTED = RGB(1, 254, 3);

// A 32-bit top-down DIB section selected into a memory DC, filled with
// one colour; for painting with WM_PRINT at sizes other than the client
// area, and for calling the drawing routines directly.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = UNPAINTED);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    HDC dc() const { return memory; }
    int width() const { return cx; }
    int height() const { return cy; }
    COLORREF at(int x, int y) const;
    void fill(COLORREF color);

private:
    int cx, cy;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    const DWORD *bits = nullptr;
};

#endif
