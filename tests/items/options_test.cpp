// Display options: normalised flags, nothing done when unchanged, and what
// each option recomputes and repaints; the title font, the bitmap sets,
// the button strip and the paint callback.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"
#include "support/update_region.h"

#include "items/options.h"

namespace {

// Works on a control with a title row and three items at levels 0, 1 and 0. The rectangle helpers
// measure the live control on each call, so they follow a change of title font or client size.
class OptionsTest : public TreeTest {
protected:
    void SetUp() override
    {
        create(TREE_STYLE, 200, 200);
        // The title row is switched on here so that the client area has both a header band and a
        // list band; the "show header" case counts on this and starts at 1.
        send(BRXM_SETSHOWHEADER, 1);
        build({0, 1, 0});
    }

    RECT client() const
    {
        RECT r;
        GetClientRect(tree, &r);
        return r;
    }
    // The title row is one and a half times the title font's height, rounded down: a height of 15
    // gives 45 / 2 = 22.
    int header() const { return (int)(record()->headerMetrics.tmHeight * 3 / 2); }
    RECT headerBand() const { return rectOf(0, 0, client().right, header()); }
    RECT listBand() const { return rectOf(0, header(), client().right, client().bottom); }
};

// The part of the client area that must be waiting for a repaint after an option changes.
enum Repaint { NOTHING, ROWS, HEADER, ROWS_AND_HEADER, WHOLE_CLIENT };

// One on/off option: its message pair, its value after SetUp, what a switch away from that value
// repaints, and by how many pixels that switch changes the row height.
struct FlagCase {
    const char *name;
    UINT set, get;
    int start;
    Repaint repaint;
    int rowHeightChange;
};

// The start values hold only for a control fresh from SetUp. The repaint and height columns
// describe one switch: from 1 to 0, or from 0 to 1.
const FlagCase FLAG_CASES[] = {
    {"show lines", BRXM_SETSHOWLINES, BRXM_GETSHOWLINES, 1, ROWS_AND_HEADER, 0},
    {"highlight text only", BRXM_SETHIGHLIGHTTEXTONLY, BRXM_GETHIGHLIGHTTEXTONLY, 0, ROWS, 0},
    {"show buttons", BRXM_SETSHOWBUTTONS, BRXM_GETSHOWBUTTONS, 1, ROWS_AND_HEADER, 0},
    {"show root buttons", BRXM_SETSHOWROOTBUTTONS, BRXM_GETSHOWROOTBUTTONS, 0, ROWS_AND_HEADER, 0},
    {"show header", BRXM_SETSHOWHEADER, BRXM_GETSHOWHEADER, 1, WHOLE_CLIENT, 0},
    {"3-D look", BRXM_SET3DLOOK, BRXM_GET3DLOOK, 0, ROWS, 4},
    {"row separators", BRXM_SETROWSEPARATORS, BRXM_GETROWSEPARATORS, 0, ROWS, 1},
    {"header buttons", BRXM_SETHEADERBUTTONS, BRXM_GETHEADERBUTTONS, 0, HEADER, 0},
    {"column resizing", BRXM_SETCOLUMNRESIZING, BRXM_GETCOLUMNRESIZING, 1, NOTHING, 0},
};

TEST_F(OptionsTest, FlagOptions)
{
    for (const FlagCase &c : FLAG_CASES) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the state SetUp builds, so an option switched by the case
        // before cannot affect this one. The record is read only afterwards, because it belongs to
        // the new control.
        SetUp();
        TreeControl *tc = record();
        ASSERT_EQ(send(c.get), c.start);
        int rowHeight = tc->rowHeight;
        std::string expected;
        switch (c.repaint) {
        case NOTHING:         expected = "empty"; break;
        case ROWS:            expected = describeRects({listBand()}); break;
        case HEADER:          expected = describeRects({headerBand()}); break;
        // Header band and list band together cover the client area, so both kinds expect the same
        // single rectangle.
        case ROWS_AND_HEADER:
        case WHOLE_CLIENT:    expected = describeRects({client()}); break;
        }

        // Emptying the update region first means that what is described below comes from the set
        // message alone.
        validateAll(tree);
        // An option that starts at 1 is sent 0; one that starts at 0 is sent 5, which must read
        // back as 1.
        EXPECT_EQ(send(c.set, c.start ? 0 : 5), 0);
        EXPECT_EQ(send(c.get), c.start ? 0 : 1) << "any non-zero value counts as 1";
        EXPECT_EQ(describeUpdateRegion(tree), expected);
        EXPECT_EQ(tc->rowHeight, rowHeight + c.rowHeightChange);

        // The same value again does nothing.
        std::string before = treeSnapshot(tc);
        validateAll(tree);
        // This sends the normalised value: an option set with 5 now gets 1, which must count as
        // unchanged.
        send(c.set, c.start ? 0 : 1);
        EXPECT_EQ(describeUpdateRegion(tree), "empty");
        EXPECT_EQ(treeSnapshot(tc), before);
    }
}

// The two heights do not add up: separators alone need 1 pixel and the 3-D look 4, yet both
// together give 4, not 5. Switching the 3-D look off must bring back the separators' 1 pixel.
TEST_F(OptionsTest, ThreeDLookAndSeparatorsTogetherAddFourPixels)
{
    TreeControl *tc = record();
    int rowHeight = tc->rowHeight;
    send(BRXM_SETROWSEPARATORS, 1);
    send(BRXM_SET3DLOOK, 1);
    EXPECT_EQ(tc->rowHeight, rowHeight + 4);
    send(BRXM_SET3DLOOK, 0);
    EXPECT_EQ(tc->rowHeight, rowHeight + 1);
}

TEST_F(OptionsTest, HeaderChangesTheVisibleRows)
{
    TreeControl *tc = record();
    int h = tc->rowHeight;
    // Full rows are counted in the space below the title row, rounded down.
    EXPECT_EQ(tc->rowsFull, (client().bottom - header()) / h);
    send(BRXM_SETSHOWHEADER, 0);
    EXPECT_EQ(tc->rowsFull, client().bottom / h);
    // Visible rows include a partly shown last one, so the division rounds up: a client height of
    // 200 with rows of 16 gives 12 full rows and 215 / 16 = 13 visible ones.
    EXPECT_EQ(tc->rowsVisible, (client().bottom + h - 1) / h);
}

TEST_F(OptionsTest, RootButtonsWidenTheTreePart)
{
    TreeControl *tc = record();
    int width = tc->treeWidth;
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    // A quarter of the strip's width is added, plus the gap; a strip 80 pixels wide would add 20
    // and the gap.
    EXPECT_EQ(tc->treeWidth, width + tc->buttonBitmapInfo.bmWidth / 4 + tc->gap);
}

// The style bit changes at run time, and both bars follow it.
TEST_F(OptionsTest, DisableNoScrollSwitchesTheStyleBit)
{
    create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, 200, 200);
    int low = -1, high = -1;
    GetScrollRange(tree, SB_VERT, &low, &high);
    EXPECT_EQ(high, 0) << "a hidden bar";
    // Any non-zero value switches the bit on, so 3 serves as well as 1.
    send(BRXM_SETDISABLENOSCROLL, 3);
    EXPECT_NE(GetWindowLongA(tree, GWL_STYLE) & BRXTREESTYLE_DISABLENOSCROLL, 0);
    GetScrollRange(tree, SB_VERT, &low, &high);
    EXPECT_EQ(high, 1) << "a disabled bar stays";
    // The bar is on screen but disabled, and the control still records that there is nothing to
    // scroll.
    EXPECT_EQ(record()->vScrollOn, 0);
    SCROLLBARINFO info = {};
    // GetScrollBarInfo needs the structure's size filled in before the call. In its result,
    // rgstate[0] describes the bar as a whole.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetScrollBarInfo(tree, OBJID_VSCROLL, &info));
    EXPECT_EQ(info.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u);
    // Wine marks the two arrows unavailable (rgstate 1 and 5), not the bar.
    EXPECT_NE(info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE, 0u);
    EXPECT_NE(info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE, 0u);

    send(BRXM_SETDISABLENOSCROLL, 0);
    EXPECT_EQ(GetWindowLongA(tree, GWL_STYLE) & BRXTREESTYLE_DISABLENOSCROLL, 0);
    GetScrollRange(tree, SB_VERT, &low, &high);
    EXPECT_EQ(high, 0);
}

TEST_F(OptionsTest, ItemLines)
{
    TreeControl *tc = record();
    // Zero and negative line counts are ignored, and the count stays at 1.
    for (WPARAM ignored : {(WPARAM)0, (WPARAM)-3}) {
        send(BRXM_SETITEMLINES, ignored);
        EXPECT_EQ(send(BRXM_GETITEMLINES), 1);
    }
    validateAll(tree);
    send(BRXM_SETITEMLINES, 3);
    EXPECT_EQ(send(BRXM_GETITEMLINES), 3);
    // The row height is exactly the lines times the font height, with nothing added while the 3-D
    // look and separators are off.
    EXPECT_EQ(tc->rowHeight, 3 * tc->fontMetrics.tmHeight);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({listBand()}));
    validateAll(tree);
    send(BRXM_SETITEMLINES, 3);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
}

TEST_F(OptionsTest, PressedColumn)
{
    send(BRXM_RESETCONTENT);
    TreeColumn given[2] = {{30, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)given), 1);
    EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), -1);
    validateAll(tree);
    send(BRXM_SETPRESSEDCOLUMN, 1);
    EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), 1);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({headerBand()}));
    // With two columns the valid values are 0, 1 and -1 for none. 2 is one past the end, -2 lies
    // below the "none" value, and 0xFFFF must not be taken for a 16-bit -1; each leaves column 1
    // pressed.
    for (WPARAM ignored : {(WPARAM)2, (WPARAM)-2, (WPARAM)0xFFFF}) {
        send(BRXM_SETPRESSEDCOLUMN, ignored);
        EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), 1) << (LONG)ignored;
    }
    send(BRXM_SETPRESSEDCOLUMN, (WPARAM)-1);
    EXPECT_EQ(send(BRXM_GETPRESSEDCOLUMN), -1);
}

TEST_F(OptionsTest, HeaderFont)
{
    TreeControl *tc = record();
    // The negative height asks for a character height of 13 rather than a cell height, so the test
    // uses the measured tmHeight instead of 13.
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    TEXTMETRICA metrics = textMetricsOf(tree, font);

    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETHEADERFONT, (WPARAM)font, 0), 0);
    EXPECT_EQ((HFONT)send(BRXM_GETHEADERFONT), font);
    EXPECT_EQ(tc->headerMetrics.tmHeight, metrics.tmHeight);
    EXPECT_EQ(header(), metrics.tmHeight * 3 / 2);
    EXPECT_EQ(tc->rowsFull, (client().bottom - metrics.tmHeight * 3 / 2) / tc->rowHeight);
    // With lParam 0 the title height and the row count are already updated, but the repaint is
    // left to the caller.
    EXPECT_EQ(describeUpdateRegion(tree), "empty");

    // The font is the same as before, yet a low word of 1 still repaints the whole client area.
    send(BRXM_SETHEADERFONT, (WPARAM)font, MAKELPARAM(1, 0));
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({client()}));
    validateAll(tree);
    send(BRXM_SETHEADERFONT, (WPARAM)font, MAKELPARAM(0, 1));
    EXPECT_EQ(describeUpdateRegion(tree), "empty") << "only the low word asks for a repaint";
    // The control still refers to the font, so the window goes first and the font is deleted after
    // it.
    DestroyWindow(tree);
    tree = nullptr;
    DeleteObject(font);
}

TEST_F(OptionsTest, BitmapSets)
{
    TreeControl *tc = record();
    int rowHeight = tc->rowHeight;
    // Only the expanded bitmap is larger than the others and taller than a row, so the width of 16
    // and the 6 extra pixels checked below can come from no other bitmap.
    TestBitmap collapsed(8, 8), expanded(16, rowHeight + 6), leaf(8, 8);
    TreeBitmapSet set = {collapsed.handle, expanded.handle, leaf.handle};

    // The pointers lead into the control's own record, so each check reads what the control holds
    // at that moment.
    struct SetCase {
        UINT set, get;
        HBITMAP *handles;
        BITMAP *info;
    } cases[] = {
        {BRXM_SETSTATEBITMAPS, BRXM_GETSHOWSTATEBITMAPS, tc->stateBitmaps, &tc->stateBitmapInfo},
        {BRXM_SETLABELBITMAPS, BRXM_GETSHOWLABELBITMAPS, tc->labelBitmaps, &tc->labelBitmapInfo},
    };
    for (const SetCase &c : cases) {
        validateAll(tree);
        EXPECT_EQ(send(c.set, 0, (LPARAM)&set), 1);
        EXPECT_EQ(send(c.get), 1);
        EXPECT_EQ(c.handles[0], collapsed.handle);
        EXPECT_EQ(c.handles[1], expanded.handle);
        EXPECT_EQ(c.handles[2], leaf.handle);
        EXPECT_EQ(c.info->bmWidth, 16) << "the expanded parent's size serves for all three";
        EXPECT_EQ(tc->rowHeight, rowHeight + 6);
        EXPECT_EQ(describeUpdateRegion(tree), describeRects({client()}));

        // One invalid handle makes the control refuse the whole set, including the two valid
        // bitmaps; the set given before stays in place.
        TreeBitmapSet bad = {collapsed.handle, (HBITMAP)0x1234, leaf.handle};
        std::string before = treeSnapshot(tc);
        EXPECT_EQ(send(c.set, 0, (LPARAM)&bad), 0);
        EXPECT_EQ(treeSnapshot(tc), before);
        EXPECT_EQ(c.handles[1], expanded.handle);

        // A null set clears all three handles and gives the extra row height back. The next case
        // relies on this, as it measures from the original row height.
        EXPECT_EQ(send(c.set, 0, 0), 1);
        EXPECT_EQ(send(c.get), 0);
        EXPECT_EQ(c.handles[0], nullptr);
        EXPECT_EQ(c.handles[1], nullptr);
        EXPECT_EQ(c.handles[2], nullptr);
        EXPECT_EQ(tc->rowHeight, rowHeight);

        validateAll(tree);
        EXPECT_EQ(send(c.set, 0, 0), 1);
        EXPECT_EQ(describeUpdateRegion(tree), describeRects({client()})) << "also when nothing changed";
    }
}

// A new strip takes effect at the next layout change; a null strip turns
// the buttons off, the root buttons stay.
TEST_F(OptionsTest, ButtonStrip)
{
    TreeControl *tc = record();
    int rowHeight = tc->rowHeight;
    TestBitmap strip(80, rowHeight + 10);
    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)strip.handle), 1);
    EXPECT_EQ(tc->buttonBitmap, strip.handle);
    EXPECT_EQ(tc->buttonBitmapInfo.bmWidth, 80);
    EXPECT_EQ(tc->rowHeight, rowHeight);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
    // The 3-D look serves as the layout change. The row grows to the strip's height, 10 pixels
    // more, and the look's own 4 pixels are not added on top.
    send(BRXM_SET3DLOOK, 1);
    EXPECT_EQ(tc->rowHeight, rowHeight + 10);
    send(BRXM_SET3DLOOK, 0);

    // An invalid handle is refused and the present strip stays, whereas the null handle further
    // down is accepted and removes it.
    EXPECT_EQ(send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)(HBITMAP)0x1234), 0);
    EXPECT_EQ(tc->buttonBitmap, strip.handle);

    send(BRXM_SETSHOWROOTBUTTONS, 1);
    EXPECT_EQ(send(BRXM_SETBUTTONBITMAP, 0, 0), 1);
    EXPECT_EQ(tc->buttonBitmap, nullptr);
    EXPECT_EQ(send(BRXM_GETSHOWBUTTONS), 0);
    EXPECT_EQ(send(BRXM_GETSHOWROOTBUTTONS), 1);
    send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)tc->defaultButtonBitmap);
}

// Serves as an address to store and compare; the test checks the registration, not the painting.
LONG CALLBACK paintNothing(HWND, TreeRowPaintInfo *, LPARAM)
{
    return 0;
}

TEST_F(OptionsTest, PaintCallback)
{
    TreeControl *tc = record();
    // This local hides the fixture's record() from here on, which is why tc is fetched before it.
    TreePaintCallback record = {paintNothing, 77};
    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETPAINTCALLBACK, 0, (LPARAM)&record), 1);
    EXPECT_EQ(tc->paintCallback, paintNothing);
    EXPECT_EQ(tc->paintCallbackData, 77);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
    // A null record removes the function and also sets its data back to 0.
    EXPECT_EQ(send(BRXM_SETPAINTCALLBACK, 0, 0), 1);
    EXPECT_EQ(tc->paintCallback, nullptr);
    EXPECT_EQ(tc->paintCallbackData, 0);
}

// The extended style: a mask of the bits to change (0: every bit), the
// previous style returned, unknown bits kept, in both classes, through a
// reset; one repaint when it changes and none when it does not.
TEST_F(OptionsTest, ExtendedStyle)
{
    // One call and its outcome: mask and bits go in, previous is the returned style, and after is
    // what a query then gives.
    struct Step {
        DWORD mask, bits, previous, after;
    };
    // The steps form a chain, each starting from the style the one before left. In the third, mask
    // 0x0003 takes only the low two bits of 0xFFFF and keeps bit 0x0004, which gives 0x0007.
    const Step steps[] = {
        {0, 0x0005, 0x0000, 0x0005},
        {0x0001, 0x0000, 0x0005, 0x0004},
        {0x0003, 0xFFFF, 0x0004, 0x0007},
        {0x80000000, 0x80000000, 0x0007, 0x80000007},
        {0, 0x12340000, 0x80000007, 0x12340000},
        {0, 0, 0x12340000, 0},
    };
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide class" : "ANSI class");
        if (wide)
            createWide(TREE_STYLE, 200, 200);
        else
            create(TREE_STYLE, 200, 200);
        build({0, 1, 0});
        EXPECT_EQ(send(BRXM_GETEXTENDEDSTYLE), 0);
        for (const Step &s : steps) {
            validateAll(tree);
            // The cast keeps the low 32 bits, so a style with its top bit set compares equal even
            // if the wider LRESULT was sign-extended.
            EXPECT_EQ((DWORD)send(BRXM_SETEXTENDEDSTYLE, s.mask, (LPARAM)s.bits), s.previous);
            EXPECT_EQ((DWORD)send(BRXM_GETEXTENDEDSTYLE), s.after);
            EXPECT_EQ(describeUpdateRegion(tree), describeRects({client()}));
        }
        std::string before = treeSnapshot(record());
        validateAll(tree);
        // The last step left the style at 0, so clearing bit 0x0001 changes nothing.
        EXPECT_EQ(send(BRXM_SETEXTENDEDSTYLE, 0x0001, 0x0000), 0);
        EXPECT_EQ(describeUpdateRegion(tree), "empty") << "an unchanged style repaints nothing";
        EXPECT_EQ(treeSnapshot(record()), before);

        send(BRXM_SETEXTENDEDSTYLE, 0, 0x0042);
        send(BRXM_RESETCONTENT);
        EXPECT_EQ(send(BRXM_GETEXTENDEDSTYLE), 0x0042) << "a reset keeps the extended style";
    }
}

}  // namespace
