/*
 * Checks a button strip's pixels against geometry computed from the DPI alone. stripDesignProblems
 * copies the bitmap into a BitmapPixels, compares its size with stripSizesAt and hands the four
 * images to checkImage from left to right. An empty string means that a check holds, and the first
 * message ends the run. Later steps of checkImage build on what earlier ones established, so their
 * order matters.
 */
#include "support/strip_design.h"

#include "support/canvas.h"

namespace {

const COLORREF KEY = RGB(128, 0, 128);
const COLORREF BLACK_PIXEL = RGB(0, 0, 0);
const COLORREF LIGHT = RGB(255, 255, 255);
const COLORREF SHADOW = RGB(128, 128, 128);
const COLORREF FACE = RGB(0, 128, 128);

// Adding 48, half the divisor, makes the truncating division round for lengths that are not
// negative: 11 at 120 DPI gives 1368 / 96 = 14.
int rounded(int length, int dpi)
{
    return (length * dpi + 48) / 96;
}

std::string at(int image, int x, int y)
{
    return " (image " + std::to_string(image) + ", x " + std::to_string(x) + ", y " + std::to_string(y) + ")";
}

// Every pixel of the rectangle (image coordinates) has the colour.
std::string filled(const BitmapPixels &pixels, int image, int x0, int left, int top, int right, int bottom,
                   COLORREF color, const char *what)
{
    // An empty rectangle passes; a pixel outside the bitmap reads as CLR_INVALID and so fails.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (pixels.at(x0 + x, y) != color)
                return std::string(what) + at(image, x, y);
    return "";
}

// A gap between black pixels shows as a count below last - first + 1; when none is found, first
// and last stay -1.
struct Extent {
    int first = -1, last = -1, count = 0;
};

// The sign's pixels (black inside the face) along one row or column.
Extent signAlong(const BitmapPixels &pixels, int x0, int from, int to, int fixed, bool alongX)
{
    Extent e;
    for (int v = from; v < to; ++v) {
        COLORREF c = alongX ? pixels.at(x0 + v, fixed) : pixels.at(x0 + fixed, v);
        if (c != BLACK_PIXEL)
            continue;
        if (e.first < 0)
            e.first = v;
        e.last = v;
        ++e.count;
    }
    return e;
}

std::string checkImage(const BitmapPixels &pixels, const StripSizes &s, int image)
{
    int w = s.line, b = s.square, x0 = image * s.imageWidth;
    int left = s.imageWidth - b;
    // The images run raised plus, raised minus, pressed plus, pressed minus: the lowest bit picks
    // the sign.
    bool pressed = image >= 2, expanded = (image & 1) != 0;
    std::string problem = filled(pixels, image, x0, 0, 0, left, b, KEY, "transparent column not purple");
    if (problem.empty())
        problem = filled(pixels, image, x0, left, 0, left + b, w, BLACK_PIXEL, "top frame");
    if (problem.empty())
        problem = filled(pixels, image, x0, left, b - w, left + b, b, BLACK_PIXEL, "bottom frame");
    if (problem.empty())
        problem = filled(pixels, image, x0, left, 0, left + w, b, BLACK_PIXEL, "left frame");
    if (problem.empty())
        problem = filled(pixels, image, x0, left + b - w, 0, left + b, b, BLACK_PIXEL, "right frame");
    COLORREF upper = pressed ? SHADOW : LIGHT;
    if (problem.empty())
        problem = filled(pixels, image, x0, left + w, w, left + b - w, 2 * w, upper, "upper inner edge");
    if (problem.empty())
        problem = filled(pixels, image, x0, left + w, w, left + 2 * w, b - w, upper, "left inner edge");
    // A pressed image has no lower or right inner edge, so its face reaches the frame. Both edges
    // start at 2 * w because the corners they share with the left and upper edges belong to those.
    if (!pressed && problem.empty())
        problem = filled(pixels, image, x0, left + 2 * w, b - 2 * w, left + b - w, b - w, SHADOW, "lower inner edge");
    if (!pressed && problem.empty())
        problem = filled(pixels, image, x0, left + b - 2 * w, 2 * w, left + b - w, b - w, SHADOW, "right inner edge");
    if (!problem.empty())
        return problem;

    // The face holds only its colour and the sign; the sign of a raised
    // image is centred on the raised face, a pressed one sits a line
    // right and down of there.
    int faceEnd = pressed ? b - w : b - 2 * w;
    for (int y = 2 * w; y < faceEnd; ++y)
        for (int x = 2 * w; x < faceEnd; ++x) {
            COLORREF c = pixels.at(x0 + left + x, y);
            if (c != FACE && c != BLACK_PIXEL)
                return "face pixel of another colour" + at(image, left + x, y);
        }
    int shift = pressed ? w : 0;
    int faceFirst = 2 * w + shift, faceLast = b - 2 * w - 1 + shift;   // the raised face, moved
    // Kept doubled because the centre can fall between two pixels. At 96 DPI the raised face spans
    // 2 to 8 and gives 10, the pressed one 3 to 9 and gives 12.
    int centre2 = faceFirst + faceLast;                                // twice its centre
    int ink = 0, inkLeft = b, inkRight = -1;
    for (int y = 2 * w; y < faceEnd; ++y)
        for (int x = 2 * w; x < faceEnd; ++x)
            if (pixels.at(x0 + left + x, y) == BLACK_PIXEL) {
                ++ink;
                inkLeft = x < inkLeft ? x : inkLeft;
                inkRight = x > inkRight ? x : inkRight;
            }
    if (ink == 0)
        return "no sign" + at(image, left, 0);
    // The bar across, whose ends the plus's stem does not reach: one line
    // thick, centred both ways, with a margin at each end.
    Extent rows = signAlong(pixels, x0 + left, 2 * w, faceEnd, inkLeft, false);
    int length = inkRight - inkLeft + 1;
    if (rows.count != w || rows.last - rows.first + 1 != w)
        return "the bar is not one line thick" + at(image, left + inkLeft, rows.first);
    if (rows.first + rows.last != centre2)
        return "the bar is not centred vertically" + at(image, left + inkLeft, rows.first);
    // Equal sums put the bar's middle on the face's, so testing the left margin covers the right
    // one too.
    if (inkLeft + inkRight != centre2 || inkLeft <= faceFirst)
        return "the bar is not centred across the face" + at(image, left + inkLeft, rows.first);
    problem = filled(pixels, image, x0, left + inkLeft, rows.first, left + inkRight + 1, rows.last + 1, BLACK_PIXEL,
                     "a gap in the bar");
    if (!problem.empty())
        return problem;
    if (expanded)
        return ink == w * length ? "" : "the minus has more than its bar" + at(image, left, 0);
    // The stem down: one line wide, centred, as long as the bar.
    Extent stemColumns = signAlong(pixels, x0 + left, 2 * w, faceEnd, rows.first - 1, true);
    // Measured in the row just above the bar, where only the stem should be black.
    if (stemColumns.count != w || stemColumns.first + stemColumns.last != centre2)
        return "the stem is not one line wide and centred" + at(image, left + stemColumns.first, rows.first - 1);
    // The face is square, so the bar's x range serves as the stem's y range.
    problem = filled(pixels, image, x0, left + stemColumns.first, inkLeft, left + stemColumns.last + 1,
                     inkRight + 1, BLACK_PIXEL, "a gap in the stem");
    if (!problem.empty())
        return problem;
    // Bar and stem have w * length pixels each and share a crossing of w by w: with w 1 and length
    // 5 that is 5 + 5 - 1 = 9.
    if (ink != 2 * w * length - w * w)
        return "the plus has more than its bar and stem" + at(image, left, 0);
    return "";
}

}  // namespace

StripSizes stripSizesAt(int dpi)
{
    StripSizes s;
    s.line = dpi / 96 > 0 ? dpi / 96 : 1;
    s.imageWidth = rounded(12, dpi);
    s.square = rounded(11, dpi);
    // A line can be centred in the square only when both widths are odd or both even. At 120 DPI
    // the line is 1 and the square rounds to 14, so it becomes 13.
    if (s.square % 2 != s.line % 2)
        --s.square;
    return s;
}

std::string stripDesignProblems(HBITMAP strip, int dpi)
{
    StripSizes s = stripSizesAt(dpi);
    BitmapPixels pixels(strip);
    // A bitmap whose data could not be read has size 0 x 0 and is reported here.
    if (pixels.width() != 4 * s.imageWidth || pixels.height() != s.square)
        return "the strip is " + std::to_string(pixels.width()) + " x " + std::to_string(pixels.height()) +
               ", not " + std::to_string(4 * s.imageWidth) + " x " + std::to_string(s.square);
    for (int image = 0; image < 4; ++image) {
        std::string problem = checkImage(pixels, s, image);
        if (!problem.empty())
            return problem;
    }
    return "";
}

BitmapPixels::BitmapPixels(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!GetObjectA(bitmap, sizeof(info), &info))
        return;
    cx = info.bmWidth;
    cy = info.bmHeight;
    Canvas canvas(cx, cy);
    HDC source = CreateCompatibleDC(nullptr);
    // A bitmap can be selected into only one device context at a time, so the caller must not hold
    // it in another.
    HGDIOBJ previous = SelectObject(source, bitmap);
    BitBlt(canvas.dc(), 0, 0, cx, cy, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    pixels.resize((size_t)cx * (size_t)cy);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            pixels[(size_t)y * (size_t)cx + (size_t)x] = canvas.at(x, y);
}

COLORREF BitmapPixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= cx || y >= cy)
        return CLR_INVALID;
    return pixels[(size_t)y * (size_t)cx + (size_t)x];
}
