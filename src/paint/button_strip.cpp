#include "paint/button_strip.h"

#include "frame/library.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/primitives.h"
#include "res/resource_ids.h"

namespace {

// The 96-DPI design.
const int IMAGE_WIDTH_96 = 12;   // one image, its transparent first column included
const int BOX_96 = 11;           // the framed square, as high as the image
const int SIGN_MARGIN_96 = 1;    // between the ends of the sign and the face's edge

// The colours of the design; black serves the frame and the sign.
enum Ink { KEY, BLACK_INK, LIGHT, SHADOW, FACE, INK_COUNT };
const COLORREF INK_COLORS[INK_COUNT] = {
    RGB(128, 0, 128),     // the transparent colour
    RGB(0, 0, 0),
    RGB(255, 255, 255),
    RGB(128, 128, 128),
    RGB(0, 128, 128),
};
const Ink FRAME = BLACK_INK;
const Ink SIGN = BLACK_INK;

// One brush of each colour, for the whole strip.
struct Inks {
    HDC dc;
    HBRUSH brushes[INK_COUNT];
};

struct StripLayout {
    int imageWidth;
    int box;
    int line;
    int signMargin;
};

// The box keeps the parity of the line width, so that a sign one line
// wide sits exactly in the middle of the face.
StripLayout layoutAt(int dpi)
{
    StripLayout layout;
    layout.line = lineWidthAt(dpi);
    layout.imageWidth = scaleFromBase(dpi, IMAGE_WIDTH_96);
    layout.box = scaleFromBase(dpi, BOX_96);
    if (layout.box % 2 != layout.line % 2)
        --layout.box;
    layout.signMargin = scaleFromBase(dpi, SIGN_MARGIN_96);
    return layout;
}

void fillArea(const Inks &inks, int left, int top, int right, int bottom, Ink ink)
{
    RECT area = {left, top, right, bottom};
    fillWithBrush(inks.dc, area, inks.brushes[ink]);
}

// One image with its left edge at x. The raised face lies inside the
// frame and both edges; a pressed one reaches the frame on the bottom and
// right, and its sign moves one line right and down.
void drawImage(const Inks &inks, const StripLayout &s, int x, bool expanded, bool pressed)
{
    int w = s.line, b = s.box;
    int left = x + s.imageWidth - b;   // the box; the columns before it are transparent
    fillArea(inks, x, 0, left, b, KEY);
    fillArea(inks, left, 0, left + b, b, FRAME);
    // Light edges first: they keep the top-right and bottom-left corners.
    fillArea(inks, left + w, w, left + b - w, 2 * w, pressed ? SHADOW : LIGHT);
    fillArea(inks, left + w, w, left + 2 * w, b - w, pressed ? SHADOW : LIGHT);
    if (!pressed) {
        fillArea(inks, left + 2 * w, b - 2 * w, left + b - w, b - w, SHADOW);
        fillArea(inks, left + b - 2 * w, 2 * w, left + b - w, b - w, SHADOW);
    }
    int faceEnd = pressed ? b - w : b - 2 * w;
    fillArea(inks, left + 2 * w, 2 * w, left + faceEnd, faceEnd, FACE);

    int face = b - 4 * w;            // the raised face, which the sign is centred on
    int shift = pressed ? w : 0;
    int stroke = 2 * w + (face - w) / 2 + shift;
    int from = 2 * w + s.signMargin + shift;
    int to = 2 * w + face - s.signMargin + shift;
    fillArea(inks, left + from, stroke, left + to, stroke + w, SIGN);
    if (!expanded)
        fillArea(inks, left + stroke, from, left + stroke + w, to, SIGN);
}

}  // namespace

HBITMAP makeDefaultButtonStrip(int dpi)
{
    StripLayout layout = layoutAt(dpi);
    Inks inks = {};
    OwnedBrush owners[INK_COUNT];
    for (int ink = 0; ink < INK_COUNT; ++ink) {
        owners[ink].reset(gdiCreateSolidBrush(INK_COLORS[ink]));
        if (!owners[ink].get())
            return nullptr;
        inks.brushes[ink] = owners[ink].get();
    }
    HDC screen = GetDC(nullptr);
    if (!screen)
        return nullptr;
    UINT planes = (UINT)GetDeviceCaps(screen, PLANES);
    UINT bits = (UINT)GetDeviceCaps(screen, BITSPIXEL);
    OwnedDC memory(gdiCreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    if (!memory.get())
        return nullptr;
    HBITMAP strip = gdiCreateBitmap(4 * layout.imageWidth, layout.box, planes, bits);
    if (!strip)
        return nullptr;
    {
        Selection selected(memory.get(), strip);
        if (!selected.selected()) {
            gdiDeleteObject(strip);
            return nullptr;
        }
        inks.dc = memory.get();
        for (int image = 0; image < 4; ++image)
            drawImage(inks, layout, image * layout.imageWidth, (image & 1) != 0, image >= 2);
    }
    return strip;
}

HBITMAP loadDefaultButtonStrip(int dpi, int *drawn)
{
    *drawn = dpi != BASE_DPI;
    if (*drawn)
        return makeDefaultButtonStrip(dpi);
    return LoadBitmapA(libraryInstance, MAKEINTRESOURCEA(IDB_BUTTON_STRIP));
}

void deleteDefaultButtonStrip(HBITMAP strip, int drawn)
{
    if (drawn)
        gdiDeleteObject(strip);
    else if (strip)
        DeleteObject(strip);
}
