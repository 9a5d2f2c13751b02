/*
 * Backs a memory DC with a DIB section, so that drawing goes through GDI while pixels are read
 * straight from the bitmap's memory.
 */
#include "support/canvas.h"

Canvas::Canvas(int width, int height, COLORREF color) : cx(width), cy(height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = cx;
    // The negative height puts row 0 at the top, which the index y * cx + x in at() relies on.
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *data = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &data, nullptr, 0);
    bits = (const DWORD *)data;
    memory = CreateCompatibleDC(nullptr);
    previous = SelectObject(memory, bitmap);
    fill(color);
}

Canvas::~Canvas()
{
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

COLORREF Canvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= cx || y >= cy)
        return CLR_INVALID;
    // GDI may batch drawing calls; flushing completes them before the memory is read directly.
    GdiFlush();
    DWORD p = bits[y * cx + x];
    // The DIB holds 0x00RRGGBB and a COLORREF 0x00BBGGRR, so red and blue change places:
    // 0x0001FE03 becomes RGB(1, 254, 3).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void Canvas::fill(COLORREF color)
{
    RECT all = {0, 0, cx, cy};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(memory, &all, brush);
    DeleteObject(brush);
}
