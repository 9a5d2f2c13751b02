// A control painted with WM_PRINT into a 32-bit DIB section, for pixel
// checks. The image is filled with an odd colour first, so that pixels
// the control leaves unpainted show.
#ifndef BRXTREE_TEST_PRINTED_IMAGE_H
#define BRXTREE_TEST_PRINTED_IMAGE_H

#include <windows.h>

const COLORREF UNPAINTED = RGB(1, 254, 3);

class PrintedImage {
public:
    explicit PrintedImage(HWND hwnd, COLORREF fill = UNPAINTED);
    ~PrintedImage();
    PrintedImage(const PrintedImage &) = delete;
    PrintedImage &operator=(const PrintedImage &) = delete;

    int width() const { return cx; }
    int height() const { return cy; }
    COLORREF at(int x, int y) const;
    // Number of pixels of the given colour in a rectangle.
    int count(COLORREF color, const RECT &area) const;
    int count(COLORREF color) const;

private:
    int cx = 0, cy = 0;
    HBITMAP bitmap = nullptr;
    const DWORD *bits = nullptr;
};

#endif
