// The drawing routines called directly on a DIB, the default button strip
// resource, and the measure of a last-column text.
#include "paint_fixture.h"

#include "paint/measure.h"
#include "paint/primitives.h"
#include "res/resource_ids.h"

namespace {

// A canvas with the system font selected, black text on white.
class TextCanvas : public Canvas {
public:
    TextCanvas(int width, int height) : Canvas(width, height, WHITE)
    {
        // The stock font needs no deletion, but the previous font is kept so that it can be put
        // back.
        previous = SelectObject(dc(), GetStockObject(SYSTEM_FONT));
        SetTextColor(dc(), BLACK);
        SetBkColor(dc(), WHITE);
        GetTextMetricsA(dc(), &metrics);
    }
    // Runs before the Canvas destructor, so the DC still exists when its old font is restored.
    ~TextCanvas() { SelectObject(dc(), previous); }
    int extent(const char *text) const
    {
        SIZE size;
        GetTextExtentPoint32A(dc(), text, lstrlenA(text), &size);
        return size.cx;
    }
    InkBox ink() const
    {
        // Searches the whole canvas, so text drawn outside its cell widens the box and fails the
        // tests' limits.
        RECT all = {0, 0, width(), height()};
        return findInk(pixels(*this), all, WHITE);
    }
    TEXTMETRICA metrics;

private:
    HGDIOBJ previous;
};

struct AlignCase {
    DWORD format;
    const char *name;
};

TEST(CellTextTest, AlignsInTheCellAndCentresVertically)
{
    const int x = 10, y = 5, w = 200;
    for (AlignCase c : {AlignCase{0, "left"}, AlignCase{1, "centre"}, AlignCase{2, "right"}, AlignCase{3, "3: left"}}) {
        TextCanvas canvas(240, 60);
        // A cell twice as high as the text leaves half a text height free above and below, so a
        // top-aligned text would be noticed.
        int h = 2 * canvas.metrics.tmHeight;
        drawCellText(canvas.dc(), "Middle", x, y, w, h, c.format);
        InkBox ink = canvas.ink();
        ASSERT_TRUE(ink.found) << c.name;
        int textWidth = canvas.extent("Middle");
        // Format 3 falls through to left alignment. For a text 48 wide the start is 10 + (200 -
        // 48) / 2 = 86 when centred, 10 + 200 - 48 = 162 when right-aligned and 10 otherwise.
        int expectedLeft = c.format == 1 ? x + (w - textWidth) / 2 : c.format == 2 ? x + w - textWidth : x;
        EXPECT_GE(ink.left, expectedLeft) << c.name;
        EXPECT_LE(ink.right, expectedLeft + textWidth) << c.name;
        // Ink may end a little before the measured width because glyphs carry blank space at their
        // sides, so one average character is allowed.
        EXPECT_GE(ink.right, expectedLeft + textWidth - canvas.metrics.tmAveCharWidth) << c.name;
        int top = y + (h - canvas.metrics.tmHeight) / 2;
        EXPECT_GE(ink.top, top) << c.name;
        EXPECT_LE(ink.bottom, top + canvas.metrics.tmHeight) << c.name;
    }
}

TEST(CellTextTest, ShowsAmpersandsCutsAtTheCellAndDrawsNothingForEmptyText)
{
    TextCanvas amp(240, 40);
    drawCellText(amp.dc(), "&&&", 0, 0, 240, 40, 0);
    InkBox ampInk = amp.ink();
    ASSERT_TRUE(ampInk.found);
    // If ampersands were taken as prefix marks, some would vanish or merge and the ink would be no
    // wider than two of them.
    EXPECT_GT(ampInk.right - ampInk.left, 2 * amp.extent("&"));

    TextCanvas cut(240, 40);
    drawCellText(cut.dc(), "A text that is much wider than its cell", 10, 0, 60, 40, 0);
    InkBox cutInk = cut.ink();
    ASSERT_TRUE(cutInk.found);
    // The cell runs from 10 to 10 + 60 = 70. Ink must stop there, yet come within one average
    // character of it, which shows that the text is cut at the edge and not at a whole word.
    EXPECT_LE(cutInk.right, 70);
    EXPECT_GE(cutInk.right, 70 - cut.metrics.tmAveCharWidth);
    EXPECT_LT(cutInk.bottom - cutInk.top, cut.metrics.tmHeight + 1);   // not wrapped

    TextCanvas empty(100, 40);
    drawCellText(empty.dc(), "", 0, 0, 100, 40, 0);
    EXPECT_FALSE(empty.ink().found);
}

TEST(CellTextTest, MultilineBitBreaksOnlyAtTheTextsLineBreaks)
{
    TextCanvas single(240, 80), multi(240, 80);
    drawCellText(single.dc(), "One\nTwo", 0, 0, 240, 80, 0);
    drawCellText(multi.dc(), "One\nTwo", 0, 0, 240, 80, BRXFORMAT_MULTILINE);
    int tm = single.metrics.tmHeight;
    // Without the format bit the line break does not start a second line, so the ink fits one text
    // height. With it the ink needs more than one height and at most two.
    EXPECT_LE(single.ink().bottom - single.ink().top, tm);
    EXPECT_GT(multi.ink().bottom - multi.ink().top, tm);
    EXPECT_LE(multi.ink().bottom - multi.ink().top, 2 * tm);
}

struct FrameCase {
    int raised;
    int topLeft, bottomRight;
};

TEST(Frame3DTest, HighlightAndShadowEdges)
{
    for (FrameCase c : {FrameCase{1, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}, FrameCase{0, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}}) {
        Canvas canvas(40, 30, RED);
        // The last two coordinates are an exclusive right and bottom, not sizes: the frame's edges
        // lie at x = 24 and y = 19, and pixels at 25 and 20 stay red. The inside also stays red,
        // so just the edges are drawn.
        drawFrame3D(canvas.dc(), 5, 4, 25, 20, c.raised);
        EXPECT_EQ(canvas.at(10, 4), sys(c.topLeft)) << c.raised;
        EXPECT_EQ(canvas.at(5, 12), sys(c.topLeft)) << c.raised;
        EXPECT_EQ(canvas.at(10, 19), sys(c.bottomRight)) << c.raised;
        EXPECT_EQ(canvas.at(24, 12), sys(c.bottomRight)) << c.raised;
        EXPECT_EQ(canvas.at(10, 12), RED) << c.raised;
        EXPECT_EQ(canvas.at(25, 12), RED) << c.raised;
        EXPECT_EQ(canvas.at(10, 20), RED) << c.raised;
    }
}

TEST(SeparatorTest, ShadowWithTheThreeDLookElseButtonFace)
{
    // A zeroed record without a window is enough here, as the look is the one setting the test
    // varies.
    TreeControl control = {};
    for (int threeD : {0, 1}) {
        control.threeDLook = threeD;
        Canvas canvas(20, 20, RED);
        fillSeparator(&control, canvas.dc(), 2, 3, 10, 1);
        EXPECT_EQ(canvas.at(2, 3), sys(threeD ? COLOR_BTNSHADOW : COLOR_BTNFACE)) << threeD;
        EXPECT_EQ(canvas.at(11, 3), sys(threeD ? COLOR_BTNSHADOW : COLOR_BTNFACE)) << threeD;
        EXPECT_EQ(canvas.at(12, 3), RED) << threeD;
        EXPECT_EQ(canvas.at(2, 4), RED) << threeD;
    }
}

// Paints part of a bitmap with a stock brush.
void fillBitmapRect(HBITMAP bitmap, RECT area, int stockBrush)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    FillRect(dc, &area, (HBRUSH)GetStockObject(stockBrush));
    // Deselected so that the drawing routine can select the bitmap into a DC of its own.
    SelectObject(dc, previous);
    DeleteDC(dc);
}

// An 8 x 8 image: purple (the key) with a black 4 x 4 square at (2, 2).
HBITMAP makeSquareBitmap()
{
    // Body and default key are both purple, so the image is one plain colour before the square is
    // added.
    HBITMAP bitmap = makeTestBitmap(PURPLE, 8, 8);
    fillBitmapRect(bitmap, {2, 2, 6, 6}, BLACK_BRUSH);
    return bitmap;
}

TEST(TransparentBitmapTest, KeyColourShowsTheBackgroundAndDisabledIsEmbossed)
{
    const COLORREF GREEN = RGB(0, 160, 0), ORANGE = RGB(250, 150, 0);
    HBITMAP square = makeSquareBitmap();
    BITMAP info;
    GetObjectA(square, sizeof(info), &info);
    HDC scratch1 = CreateCompatibleDC(nullptr), scratch2 = CreateCompatibleDC(scratch1);

    Canvas enabled(30, 30, ORANGE);
    // The image covers 10 to 17 both ways, and its square lands on 12 to 15. Key pixels take the
    // green passed in and not the orange already on the canvas, which must survive at 9 and 18.
    drawTransparentBitmap(scratch1, scratch2, enabled.dc(), square, 0, 8, 10, 10, info, GREEN, 1);
    EXPECT_EQ(enabled.at(10, 10), GREEN);
    EXPECT_EQ(enabled.at(17, 17), GREEN);
    EXPECT_EQ(enabled.at(12, 12), BLACK);
    EXPECT_EQ(enabled.at(15, 15), BLACK);
    EXPECT_EQ(enabled.at(9, 10), ORANGE);
    EXPECT_EQ(enabled.at(18, 18), ORANGE);

    // Disabled: the square in shadow grey with a light edge one pixel
    // down and right, on the background colour.
    Canvas disabled(30, 30, ORANGE);
    drawTransparentBitmap(scratch1, scratch2, disabled.dc(), square, 0, 8, 10, 10, info, GREEN, 0);
    EXPECT_EQ(disabled.at(12, 12), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(disabled.at(15, 15), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(disabled.at(16, 16), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(disabled.at(16, 13), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(disabled.at(11, 11), GREEN);
    EXPECT_EQ(disabled.at(10, 10), GREEN);

    // A strip of two images: source x chooses the second, whose key
    // colour is its own top-left pixel (white).
    HBITMAP strip = makeTestBitmap(PURPLE, 16, 8);
    fillBitmapRect(strip, {8, 0, 16, 8}, WHITE_BRUSH);
    fillBitmapRect(strip, {10, 2, 14, 6}, BLACK_BRUSH);
    BITMAP stripInfo;
    GetObjectA(strip, sizeof(stripInfo), &stripInfo);
    Canvas chosen(30, 30, ORANGE);
    // Source x 8 skips the first image. The square at 10 to 13 in the strip lands on 2 to 5, and
    // the width of 8 ends the drawing before x = 8.
    drawTransparentBitmap(scratch1, scratch2, chosen.dc(), strip, 8, 8, 0, 0, stripInfo, GREEN, 1);
    EXPECT_EQ(chosen.at(0, 0), GREEN);
    EXPECT_EQ(chosen.at(3, 3), BLACK);
    EXPECT_EQ(chosen.at(8, 3), ORANGE);

    // The scratch DCs go first, because a bitmap still selected into a DC cannot be deleted.
    DeleteDC(scratch2);
    DeleteDC(scratch1);
    DeleteObject(square);
    DeleteObject(strip);
}

TEST(ButtonStripTest, DefaultStripHasTheFourImagesPixelForPixel)
{
    // A character stands for one pixel, with x along the string and y down the list. The strings
    // must keep 48 characters and the list 11 entries, as the loop below indexes them by the
    // bitmap's size.
    static const char *const ROWS[] = {
        "500000000000500000000000500000000000500000000000", "50fffffffff050fffffffff0507777777770507777777770",
        "50f66666667050f666666670507666666660507666666660", "50f66606667050f666666670507666666660507666666660",
        "50f66606667050f666666670507666606660507666666660", "50f60000067050f600000670507666606660507666666660",
        "50f66606667050f666666670507660000060507660000060", "50f66606667050f666666670507666606660507666666660",
        "50f66666667050f666666670507666606660507666666660", "50f77777777050f777777770507666666660507666666660",
        "500000000000500000000000500000000000500000000000",
    };
    auto colorOf = [](char digit) {
        switch (digit) {
        case '0': return BLACK;
        case '5': return PURPLE;
        case '6': return DARK_CYAN;
        case '7': return GREY;
        // Takes the letter f, and would also turn a mistyped character into white.
        default:  return WHITE;
        }
    };
    // Loaded from the running program itself, so the resource must be linked into the test
    // executable.
    HBITMAP strip = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_BUTTON_STRIP));
    ASSERT_NE(strip, nullptr);
    BITMAP info;
    GetObjectA(strip, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 48);
    EXPECT_EQ(info.bmHeight, 11);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, strip);
    // Mismatches are added up, so a wrong strip gives one failure with a count and not hundreds of
    // messages.
    int wrong = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 48; ++x)
            wrong += GetPixel(dc, x, y) != colorOf(ROWS[y][x]);
    EXPECT_EQ(wrong, 0);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(strip);
}

class MeasureTest : public PaintTest {
protected:
    int measure(int level, char *const *texts)
    {
        HDC dc = GetDC(tree);
        // The control's font is selected here and in extent(), so both widths come from the same
        // font and can be compared exactly.
        HGDIOBJ previous = SelectObject(dc, tc()->font);
        int width = measureLastColumn(tc(), dc, level, texts);
        SelectObject(dc, previous);
        ReleaseDC(tree, dc);
        return width;
    }
    int extent(const char *text)
    {
        HDC dc = GetDC(tree);
        HGDIOBJ previous = SelectObject(dc, tc()->font);
        SIZE size;
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        SelectObject(dc, previous);
        ReleaseDC(tree, dc);
        return size.cx;
    }
};

TEST_F(MeasureTest, LastColumnTextEndsAfterItsStartAndTheMargin)
{
    static char text[] = "Measured";
    static char *single[] = {text};
    static char *none[] = {nullptr};
    create();
    build({0, 1, 2});
    // Read once and used for the second window too, which relies on both windows having the same
    // indentation width.
    int margin = tc()->indentWidth;
    EXPECT_EQ(measure(2, single), textStart(tc(), 2) + extent(text) + margin);
    // Level -1 leaves out the start of the text, so just the text and the margin remain.
    EXPECT_EQ(measure(-1, single), extent(text) + margin);
    // A null text counts as zero wide, but its start and the margin still apply.
    EXPECT_EQ(measure(1, none), textStart(tc(), 1) + margin);

    create();
    selectColumns({70, 30, -1});
    build({0, 1});
    static char *three[] = {nullptr, nullptr, text};
    // With several columns the last one starts after the tree part and the columns before it, 70 +
    // 30 = 100 pixels further on, and the item's level no longer matters.
    EXPECT_EQ(measure(1, three), tc()->treeWidth + 70 + 30 + extent(text) + margin);
}

}  // namespace
