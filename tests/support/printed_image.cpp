/*
 * Paints the client area into a canvas once, in the constructor, and answers pixel queries from
 * that copy, so later changes of the window do not show in it.
 */
#include "support/printed_image.h"

RECT PrintedImage::clientRect(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return client;
}

PrintedImage::PrintedImage(HWND hwnd, COLORREF fill)
    : canvas(clientRect(hwnd).right, clientRect(hwnd).bottom, fill)
{
    SendMessageA(hwnd, WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);
    GdiFlush();
}

int PrintedImage::count(COLORREF color, const RECT &area) const
{
    int n = 0;
    // The right and bottom edges are exclusive. Positions outside the image read as CLR_INVALID,
    // so they do not match an ordinary colour.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at(x, y) == color)
                ++n;
    return n;
}

int PrintedImage::count(COLORREF color) const
{
    RECT all = {0, 0, width(), height()};
    return count(color, all);
}
