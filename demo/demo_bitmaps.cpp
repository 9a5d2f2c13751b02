/*
 * Paints seven 16 by 16 pictures with GDI and returns their bitmap handles in one structure. A
 * shared routine creates each bitmap, floods it with the key colour and lends a painter to a
 * drawing function, which covers just the pixels that should show. The caller owns the handles
 * until it passes the structure to deleteDemoBitmaps.
 */
#include "demo_bitmaps.h"

#include <initializer_list>

namespace {

// The drawing functions use literal coordinates within this square, so changing the size does not
// scale the pictures.
const int SIZE = 16;
// Every drawing must leave pixel (0, 0) uncovered, because the transparent colour is taken from
// there.
const COLORREF KEY = RGB(255, 0, 255);

struct Painter {
    HDC dc;
    void fill(int left, int top, int right, int bottom, COLORREF color)
    {
        RECT r = {left, top, right, bottom};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    // Draws four one-pixel strips inside the rectangle. Right and bottom are exclusive, as in
    // FillRect: frame(1, 4, 15, 14) covers columns 1 to 14 and rows 4 to 13.
    void frame(int left, int top, int right, int bottom, COLORREF color)
    {
        fill(left, top, right, top + 1, color);
        fill(left, bottom - 1, right, bottom, color);
        fill(left, top, left + 1, bottom, color);
        fill(right - 1, top, right, bottom, color);
    }
    void polygon(const POINT *points, int count, COLORREF fillColor, COLORREF edge)
    {
        HBRUSH brush = CreateSolidBrush(fillColor);
        HPEN pen = CreatePen(PS_SOLID, 1, edge);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        Polygon(dc, points, count);
        // The old objects go back first, because a pen or brush must not be deleted while a DC has
        // it selected.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
};

template <typename Draw>
HBITMAP makeBitmap(Draw draw)
{
    HDC screen = GetDC(nullptr);
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and a bitmap compatible
    // with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, SIZE, SIZE);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    Painter p = {dc};
    p.fill(0, 0, SIZE, SIZE, KEY);
    draw(p);
    // Deselected before it is returned, since a bitmap can be selected into just one DC at a time.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

const COLORREF FOLDER = RGB(240, 200, 80);
const COLORREF FOLDER_DARK = RGB(170, 120, 30);
const COLORREF PAPER_EDGE = RGB(110, 110, 110);

void folderClosed(Painter &p)
{
    p.fill(1, 3, 7, 5, FOLDER_DARK);
    p.fill(1, 4, 15, 14, FOLDER);
    p.frame(1, 4, 15, 14, FOLDER_DARK);
}

void folderOpen(Painter &p)
{
    p.fill(1, 3, 7, 5, FOLDER_DARK);
    p.fill(1, 4, 14, 14, RGB(210, 170, 60));
    p.frame(1, 4, 14, 14, FOLDER_DARK);
    const POINT lid[] = {{3, 7}, {15, 7}, {13, 13}, {1, 13}};
    p.polygon(lid, 4, FOLDER, FOLDER_DARK);
}

void document(Painter &p)
{
    p.fill(3, 1, 13, 15, RGB(255, 255, 255));
    p.frame(3, 1, 13, 15, PAPER_EDGE);
    for (int y = 4; y <= 11; y += 2)
        p.fill(5, y, 11, y + 1, RGB(120, 140, 200));
}

void picture(Painter &p)
{
    p.fill(1, 3, 15, 13, RGB(150, 200, 240));
    const POINT hill[] = {{2, 12}, {7, 6}, {10, 9}, {12, 7}, {14, 12}};
    p.polygon(hill, 5, RGB(60, 150, 60), RGB(40, 110, 40));
    p.fill(11, 4, 13, 6, RGB(250, 220, 60));
    p.frame(1, 3, 15, 13, PAPER_EDGE);
}

HBITMAP marker(COLORREF color)
{
    return makeBitmap([color](Painter &p) {
        const POINT diamond[] = {{8, 2}, {14, 8}, {8, 14}, {2, 8}};
        p.polygon(diamond, 4, color, RGB(60, 60, 60));
    });
}

}  // namespace

DemoBitmaps createDemoBitmaps()
{
    DemoBitmaps b;
    b.folderClosed = makeBitmap(folderClosed);
    b.folderOpen = makeBitmap(folderOpen);
    b.document = makeBitmap(document);
    b.picture = makeBitmap(picture);
    b.markerRed = marker(RGB(220, 60, 50));
    b.markerGreen = marker(RGB(60, 170, 70));
    b.markerBlue = marker(RGB(60, 110, 220));
    return b;
}

void deleteDemoBitmaps(DemoBitmaps &b)
{
    for (HBITMAP *bitmap : {&b.folderClosed, &b.folderOpen, &b.document, &b.picture, &b.markerRed, &b.markerGreen,
                            &b.markerBlue}) {
        DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
}
