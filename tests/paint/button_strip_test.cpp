// The default button strip drawn at a DPI: the design of bitmap 32600 at
// every DPI, that bitmap itself at 96, and nothing left behind when a GDI
// creation fails.
#include "paint_fixture.h"

#include "paint/button_strip.h"
#include "paint/gdi_objects.h"
#include "res/resource_ids.h"
#include "support/strip_design.h"

namespace {

TEST(ButtonStripTest, EveryDpiGetsTheDesignWithLinesOfWholePixels)
{
    for (int dpi : {96, 100, 120, 144, 168, 192, 240, 288, 384, 480}) {
        // Counted afresh for each DPI, so a strip that leaks an object is reported under its own
        // DPI.
        long live = gdiLiveObjects();
        HBITMAP strip = makeDefaultButtonStrip(dpi);
        ASSERT_NE(strip, nullptr) << dpi;
        EXPECT_EQ(stripDesignProblems(strip, dpi), "") << dpi << " DPI";
        gdiDeleteObject(strip);
        EXPECT_EQ(gdiLiveObjects(), live) << dpi;
    }
}

TEST(ButtonStripTest, At96DpiTheDrawnStripIsBitmap32600)
{
    HBITMAP drawn = makeDefaultButtonStrip(96);
    HBITMAP resource = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_BUTTON_STRIP));
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(resource, nullptr);
    BitmapPixels a(drawn), b(resource);
    // Equal sizes are asserted first because the comparison below walks a's rectangle and reads b
    // at the same coordinates.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    // The inner lambda keeps a reference to the bitmap, so a and b must outlive the readers made
    // from them.
    auto at = [](const BitmapPixels &bitmap) { return [&bitmap](int x, int y) { return bitmap.at(x, y); }; };
    EXPECT_EQ(pixelsDiffering(at(a), at(b), RECT{0, 0, a.width(), a.height()}), 0);
    gdiDeleteObject(drawn);
    // LoadBitmapA bypasses the counted creations, so this bitmap goes to plain DeleteObject, while
    // the drawn strip goes through gdiDeleteObject to bring the live count down again.
    DeleteObject(resource);
}

TEST(ButtonStripTest, AFailedCreationGivesNoStripAndLeavesNothing)
{
    long live = gdiLiveObjects();
    struct Case {
        GdiKind kind;
        long which;
    };
    // The number picks which creation of that kind fails: with brush 5, four brushes already exist
    // and must be released for the count to return to live.
    for (Case c : {Case{GDI_KIND_BRUSH, 1}, Case{GDI_KIND_BRUSH, 5}, Case{GDI_KIND_DC, 1}, Case{GDI_KIND_BITMAP, 1}}) {
        gdiFailCreation(c.kind, c.which);
        HBITMAP strip = makeDefaultButtonStrip(192);
        // Disarmed before the checks, so that a failure not yet used up cannot hit the next case
        // or a later test.
        gdiFailCreation(c.kind, 0);
        EXPECT_EQ(strip, nullptr) << c.kind << " " << c.which;
        EXPECT_EQ(gdiLiveObjects(), live) << c.kind << " " << c.which;
    }
}

// The control's own strip: the resource at 96 DPI, exactly as before.
class ControlStripTest : public PaintTest {};

TEST_F(ControlStripTest, AControlAt96DpiUsesBitmap32600)
{
    long live = gdiLiveObjects();
    create();
    EXPECT_EQ(tc()->dpi, 96);
    // Zero here means the strip was loaded from the resource, which is also why the live count
    // below stays unchanged.
    EXPECT_EQ(tc()->defaultButtonDrawn, 0);
    EXPECT_EQ(stripDesignProblems(tc()->defaultButtonBitmap, 96), "");
    EXPECT_EQ(gdiLiveObjects() - live, 0) << "the resource bitmap is not among the counted objects";
}

}  // namespace
