/*
 * Wraps the creation and deletion of GDI objects around one shared count. Each creation first asks
 * mayCreate, where a test can force a failure, and then passes its result through counted.
 * Deletion lowers the same count, so only objects made here may be deleted here, or the count goes
 * wrong.
 */
#include "paint/gdi_objects.h"

namespace {

long liveObjects = 0;
long failCountdown[GDI_KIND_COUNT] = {};
unsigned failingKinds = 0;

// False when the test seam makes this creation fail.
bool mayCreate(GdiKind kind)
{
    if (failingKinds & (1u << kind))
        return false;
    // With a countdown of 2 the first creation passes (2 to 1), the second fails (1 to 0), and
    // later ones pass again. Creations refused by the mask above do not use it up.
    if (failCountdown[kind] > 0 && --failCountdown[kind] == 0)
        return false;
    return true;
}

template <typename Handle>
Handle counted(Handle object)
{
    if (object)
        ++liveObjects;
    return object;
}

}  // namespace

HDC gdiCreateCompatibleDC(HDC dc)
{
    return mayCreate(GDI_KIND_DC) ? counted(CreateCompatibleDC(dc)) : nullptr;
}

HBITMAP gdiCreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel)
{
    return mayCreate(GDI_KIND_BITMAP) ? counted(CreateBitmap(width, height, planes, bitsPerPixel, nullptr))
                                      : nullptr;
}

HBITMAP gdiCreateDIBSection32(int width, int height, DWORD **bits)
{
    *bits = nullptr;
    if (!mayCreate(GDI_KIND_BITMAP))
        return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory. At 32 bits rows have no padding, so row
    // y starts at bits + y * width.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap)
        *bits = (DWORD *)pixels;
    return counted(bitmap);
}

HBRUSH gdiCreateSolidBrush(COLORREF color)
{
    return mayCreate(GDI_KIND_BRUSH) ? counted(CreateSolidBrush(color)) : nullptr;
}

HBRUSH gdiCreatePatternBrush(HBITMAP pattern)
{
    return mayCreate(GDI_KIND_BRUSH) ? counted(CreatePatternBrush(pattern)) : nullptr;
}

HPEN gdiCreatePen(int style, int width, COLORREF color)
{
    return mayCreate(GDI_KIND_PEN) ? counted(CreatePen(style, width, color)) : nullptr;
}

void gdiDeleteObject(HGDIOBJ object)
{
    // DeleteObject fails for an object still selected into a DC, which then stays in the count.
    if (object && DeleteObject(object))
        --liveObjects;
}

void gdiDeleteDC(HDC dc)
{
    if (dc && DeleteDC(dc))
        --liveObjects;
}

long gdiLiveObjects()
{
    return liveObjects;
}

void gdiFailCreation(GdiKind kind, long k)
{
    failCountdown[kind] = k > 0 ? k : 0;
}

void gdiFailEveryCreation(unsigned kinds)
{
    failingKinds = kinds & GDI_EVERY_KIND;
}
