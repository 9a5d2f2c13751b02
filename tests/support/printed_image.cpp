#include "support/printed_image.h"

PrintedImage::PrintedImage(HWND hwnd, COLORREF fill)
{
    RECT client;
    GetClientRect(hwnd, &client);
    cx = client.right;
    cy = client.bottom;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = -cy;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *pixels = nullptr;
    HDC screen = GetDC(nullptr);
    bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    ReleaseDC(nullptr, screen);
    bits = (const DWORD *)pixels;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    SendMessageA(hwnd, WM_PRINT, (WPARAM)dc, PRF_CLIENT);
    GdiFlush();
    SelectObject(dc, previous);
    DeleteDC(dc);
}

PrintedImage::~PrintedImage()
{
    DeleteObject(bitmap);
}

COLORREF PrintedImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= cx || y >= cy)
        return CLR_INVALID;
    DWORD p = bits[y * cx + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int PrintedImage::count(COLORREF color, const RECT &area) const
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at(x, y) == color)
                ++n;
    return n;
}

int PrintedImage::count(COLORREF color) const
{
    RECT all = {0, 0, cx, cy};
    return count(color, all);
}
