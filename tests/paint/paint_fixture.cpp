/*
 * Reads pixels through a callback, so one set of loops bounds, counts and compares ink on a
 * printed window and on a canvas alike. The area helpers take half-open rectangles, and the
 * overlay helpers take the size of the expected canvas and shift it by (left, top). The PaintTest
 * methods turn the control's record into row and button coordinates, which the tests then hand to
 * those helpers. Its setters send column messages and assert the reply, so the control has to
 * exist before they are called.
 */
#include "paint_fixture.h"

#include <vssym32.h>

InkBox findInk(const PixelReader &at, const RECT &area, COLORREF background)
{
    InkBox box;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (at(x, y) == background)
                continue;
            if (!box.found) {
                // The scan goes down row by row, so the first ink pixel already fixes the top. Ink
                // at (3, 2) and (1, 4) gives left 1, top 2, right 4, bottom 5.
                box = {true, x, y, x + 1, y + 1};
                continue;
            }
            box.left = x < box.left ? x : box.left;
            box.right = x + 1 > box.right ? x + 1 : box.right;
            // y does not decrease during the scan, so the bottom needs no comparison.
            box.bottom = y + 1;
        }
    return box;
}

int countColor(const PixelReader &at, const RECT &area, COLORREF color)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at(x, y) == color)
                ++n;
    return n;
}

int pixelsDiffering(const PixelReader &at, int left, int top, const Canvas &expected)
{
    int n = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            n += at(left + x, top + y) != expected.at(x, y);
    return n;
}

int pixelsDiffering(const PixelReader &a, const PixelReader &b, const RECT &area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += a(x, y) != b(x, y);
    return n;
}

int largestChannelDifference(const PixelReader &at, int left, int top, const Canvas &expected)
{
    int largest = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            for (int shift : {0, 8, 16}) {
                int a = (int)((at(left + x, top + y) >> shift) & 0xFF);
                int b = (int)((expected.at(x, y) >> shift) & 0xFF);
                int difference = a > b ? a - b : b - a;
                largest = difference > largest ? difference : largest;
            }
    return largest;
}

namespace {

bool between(int value, int a, int b)
{
    // The ends may come in either order, since ink can be darker or lighter than its background in
    // each channel.
    return value >= (a < b ? a : b) && value <= (a < b ? b : a);
}

}  // namespace

bool inkBlendsTo(const PixelReader &at, const RECT &area, COLORREF background, COLORREF ink)
{
    bool sawInk = false;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            COLORREF p = at(x, y);
            if (p == background)
                continue;
            if (!between(GetRValue(p), GetRValue(background), GetRValue(ink)) ||
                !between(GetGValue(p), GetGValue(background), GetGValue(ink)) ||
                !between(GetBValue(p), GetBValue(background), GetBValue(ink)))
                return false;
            // At least one pixel has to reach the full ink colour, so an area of bare background,
            // or one with faint blends alone, gives false.
            sawInk = sawInk || p == ink;
        }
    return sawInk;
}

RECT PaintTest::rowBand(int row, int left, int right) const
{
    // A negative right stands for the client area's right edge. With a header of 20 and rows of
    // 16, row 2 spans 52 to 68.
    RECT band = {left, rowTop(row), right < 0 ? clientWidth(tc()) : right, rowTop(row) + rowHeight()};
    return band;
}

int PaintTest::buttonLeft(int parentLevel) const
{
    int s = indentStep(tc());
    // The image is centred in the indentation cell of the parent's level: a step of 20 and an
    // image of 12 put level 1 at the origin + 20 + 4.
    return treeOrigin(tc()) + parentLevel * s + (s - imageWidth(tc())) / 2;
}

int PaintTest::buttonTop(int row) const
{
    return rowTop(row) + (rowHeight() - tc()->buttonBitmapInfo.bmHeight) / 2;
}

int PaintTest::rootGlyphDifferences(const PrintedImage &image, HTHEME theme, int row, int state) const
{
    SIZE glyph = {};
    if (GetThemePartSize(theme, nullptr, TVP_GLYPH, GLPS_CLOSED, nullptr, TS_DRAW, &glyph) != S_OK)
        return -1;
    // The strip holds four images side by side. The glyph's square is as wide as the strip is high
    // and lies at the right end of one image.
    int stripWidth = tc()->buttonBitmapInfo.bmWidth / 4, square = tc()->buttonBitmapInfo.bmHeight;
    int left = tc()->gap, top = buttonTop(row);
    // The canvas has the image's size, so both are read at the same coordinates.
    Canvas expected(image.width(), image.height(), tc()->treeBackColor);
    RECT at = {left + stripWidth - square + (square - glyph.cx) / 2, top + (square - glyph.cy) / 2, 0, 0};
    at.right = at.left + glyph.cx;
    at.bottom = at.top + glyph.cy;
    DrawThemeBackground(theme, expected.dc(), TVP_GLYPH, state, &at, nullptr);
    int differing = 0;
    for (int y = top; y < top + square; ++y)
        for (int x = left; x < left + stripWidth; ++x)
            differing += image.at(x, y) != expected.at(x, y);
    return differing;
}

void PaintTest::focusTree()
{
    SetFocus(tree);
    ASSERT_EQ(GetFocus(), tree);
}

void PaintTest::settleColors()
{
    InvalidateRect(tree, nullptr, FALSE);
    // UpdateWindow delivers the first paint at once; the repaint which that one asks for is left
    // to the message pump.
    UpdateWindow(tree);
    pumpMessages();
}

void PaintTest::selectColumns(std::initializer_list<LONG> widths, DWORD cellFormat, DWORD titleFormat)
{
    std::vector<TreeColumn> columns;
    for (LONG w : widths)
        columns.push_back({w, cellFormat, titleFormat, nullptr});
    ASSERT_EQ(send(BRXM_SETCOLUMNS, columns.size(), (LPARAM)columns.data()), 1);
}

void PaintTest::setTitle(int column, const char *title)
{
    send(BRXM_SETTEXTCOLUMN, column);
    ASSERT_EQ(send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)title), 1);
    send(BRXM_SETTEXTCOLUMN, 0);
}

void PaintTest::setText(int index, int column, const char *value)
{
    send(BRXM_SETTEXTCOLUMN, column);
    ASSERT_EQ(send(BRXM_SETTEXT, index, (LPARAM)value), 1);
    send(BRXM_SETTEXTCOLUMN, 0);
}

HBITMAP makeTestBitmap(COLORREF color, int width, int height, COLORREF key)
{
    HDC screen = GetDC(nullptr);
    // The screen DC sets the format: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    RECT firstColumn = {0, 0, 1, height};
    HBRUSH body = CreateSolidBrush(color);
    HBRUSH transparent = CreateSolidBrush(key);
    FillRect(dc, &all, body);
    FillRect(dc, &firstColumn, transparent);
    DeleteObject(body);
    DeleteObject(transparent);
    // The bitmap has to leave the DC before the DC is deleted and before the caller can select it
    // elsewhere.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}
