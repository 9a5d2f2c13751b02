// A change of the window's DPI, made here through the control's test
// control of its DPI source (under Wine a window's DPI cannot change):
// the strip and the layout are made for the new DPI, the view stays, and
// the client area is repainted once.
#include "support/tree_fixture.h"

#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "support/strip_design.h"
#include "support/update_region.h"

namespace {

// Fakes a DPI change by overriding the control's DPI source for the length of one message, and
// counts paints by putting its own window procedure in front of the control's.
class DpiChangeTest : public TreeTest {
protected:
    void TearDown() override
    {
        // The override and the planned creation failures live outside the control. They are
        // cleared here as well because a failed ASSERT leaves a test early and would carry them
        // into the next one.
        dpiOverrideForTests(0);
        for (int kind = 0; kind < GDI_KIND_COUNT; ++kind)
            gdiFailCreation((GdiKind)kind, 0);
        if (paints)
            SetWindowLongPtrA(tree, GWLP_WNDPROC, (LONG_PTR)original);
        TreeTest::TearDown();
    }
    // The control's DPI becomes dpi, as the system would tell it.
    void changeDpi(int dpi, UINT message = WM_DPICHANGED_AFTERPARENT, LPARAM suggested = 0)
    {
        // The override is needed only while the message is handled: the control stores the DPI in
        // its record, which the tests read afterwards. As in the system's message, both words of
        // wParam carry the DPI, so changeDpi(192) packs 192 twice.
        dpiOverrideForTests(dpi);
        send(message, MAKEWPARAM(dpi, dpi), suggested);
        dpiOverrideForTests(0);
    }
    // Counts the WM_PAINT messages the control receives from now on.
    void countPaints()
    {
        paints = 0;
        // Set before the procedure is exchanged, because countingProc is static and reaches the
        // fixture only through this pointer.
        counting = this;
        original = (WNDPROC)SetWindowLongPtrA(tree, GWLP_WNDPROC, (LONG_PTR)countingProc);
    }
    const TreeControl *tc() const { return record(); }

    int paints = 0;

private:
    static LRESULT CALLBACK countingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT)
            ++counting->paints;
        // Paint messages are passed on too, so the control still validates its client area;
        // otherwise WM_PAINT would keep coming and the count would mean nothing.
        return CallWindowProcA(counting->original, hwnd, message, wParam, lParam);
    }
    static DpiChangeTest *counting;
    WNDPROC original = nullptr;
};

DpiChangeTest *DpiChangeTest::counting;

TEST_F(DpiChangeTest, ANewDpiRemakesTheStripAndTheLayoutKeepsTheViewAndRepaintsOnce)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL | WS_VSCROLL, 200, 120);
    for (int i = 0; i < 40; ++i)
        add("Item " + std::to_string(i), i % 3 ? 1 : 0);
    send(BRXM_SET3DLOOK, 1);
    send(BRXM_SETTOPINDEX, 6);
    send(BRXM_SETCARETINDEX, 8);
    send(BRXM_SELITEMRANGE, 1, MAKELPARAM(7, 9));
    int anchor = tc()->anchorIndex;
    HBITMAP before = tc()->buttonBitmap;
    UpdateWindow(tree);
    // Taken while the 96-DPI strip is in use. One object more is expected at 192 DPI and the same
    // number again back at 96, so a strip left behind by either change would show.
    long live = gdiLiveObjects();
    countPaints();
    clearCodes();

    changeDpi(192);
    EXPECT_EQ(tc()->dpi, 192);
    EXPECT_EQ(tc()->defaultButtonDrawn, 1);
    EXPECT_EQ(tc()->buttonBitmap, tc()->defaultButtonBitmap);
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(GetObjectType(before), 0u) << "the 96-DPI strip is deleted";
    EXPECT_EQ(stripDesignProblems(tc()->buttonBitmap, 192), "");
    EXPECT_EQ(gdiLiveObjects(), live + 1) << "the drawn strip";
    StripSizes sizes = stripSizesAt(192);
    EXPECT_EQ(imageWidth(tc()), sizes.imageWidth);
    int text = tc()->fontMetrics.tmHeight + 8;   // four lines of two pixels
    EXPECT_EQ(send(BRXM_GETITEMHEIGHT), text > sizes.square ? text : sizes.square);
    EXPECT_EQ(tc()->treeWidth, textStart(tc(), tc()->maxLevel));
    // Only whole rows count, so the division drops the rest: an area of 100 pixels with rows of 24
    // holds 4.
    RECT area = listArea(tc());
    EXPECT_EQ(tc()->rowsFull, (area.bottom - area.top) / tc()->rowHeight);

    EXPECT_EQ(send(BRXM_GETTOPINDEX), 6);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 8);
    EXPECT_EQ(tc()->anchorIndex, anchor);
    EXPECT_EQ(send(BRXM_GETSELCOUNT), 3);
    // The sum is 3 only if each of the three items is selected; with the count of 3 above, no
    // other item can be.
    EXPECT_EQ(send(BRXM_GETSEL, 7) + send(BRXM_GETSEL, 8) + send(BRXM_GETSEL, 9), 3);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    RECT client;
    GetClientRect(tree, &client);
    // Compared before the messages are pumped, since painting empties the region. It must be
    // exactly the client rectangle, and the pump then delivers it as a single WM_PAINT.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({client}));
    pumpMessages();
    EXPECT_EQ(paints, 1);

    // Back at 96 DPI the strip is bitmap 32600 again.
    changeDpi(96);
    EXPECT_EQ(tc()->defaultButtonDrawn, 0);
    EXPECT_EQ(tc()->buttonBitmapInfo.bmWidth, 48);
    EXPECT_EQ(gdiLiveObjects(), live);
    DestroyWindow(tree);
    // The handle is cleared so that nothing later in the fixture uses the destroyed window.
    tree = nullptr;
}

TEST_F(DpiChangeTest, AStripTheApplicationSetStaysAndAFailedStripKeepsTheOldOne)
{
    create();
    build({0, 1, 1});
    HBITMAP own = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(32600));
    ASSERT_EQ(send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)own), 1);
    // The application's strip stays in use at its 48 pixels, while the control still redraws its
    // own default strip for 144 DPI behind it.
    changeDpi(144);
    EXPECT_EQ(tc()->buttonBitmap, own);
    EXPECT_EQ(tc()->buttonBitmapInfo.bmWidth, 48);
    EXPECT_EQ(tc()->defaultButtonDrawn, 1);
    EXPECT_EQ(stripDesignProblems(tc()->defaultButtonBitmap, 144), "");

    // The control goes back to its default strip, so that both bitmap fields name the one the next
    // change tries to replace.
    ASSERT_EQ(send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)tc()->defaultButtonBitmap), 1);
    HBITMAP at144 = tc()->defaultButtonBitmap;
    long live = gdiLiveObjects();
    // With bitmap creation failing, no strip can be made for 192 DPI. The control must still take
    // the new DPI but keep the 144-DPI strip; the unchanged object count shows that nothing was
    // half made or deleted.
    gdiFailCreation(GDI_KIND_BITMAP, 1);
    changeDpi(192);
    gdiFailCreation(GDI_KIND_BITMAP, 0);
    EXPECT_EQ(tc()->dpi, 192);
    EXPECT_EQ(tc()->defaultButtonBitmap, at144);
    EXPECT_EQ(tc()->buttonBitmap, at144);
    EXPECT_EQ(stripDesignProblems(at144, 144), "");
    EXPECT_EQ(gdiLiveObjects(), live);
    DestroyWindow(tree);
    tree = nullptr;
    // The test loaded this bitmap, so the test deletes it, after the control that was given it is
    // gone.
    DeleteObject(own);
}

TEST_F(DpiChangeTest, ATopLevelControlTakesTheSuggestedRectangleAndAChildIgnoresItsMessage)
{
    create();
    // The override says 144 during this message, so a child that acted on it would not stay at 96.
    changeDpi(144, WM_DPICHANGED);
    EXPECT_EQ(tc()->dpi, 96) << "a child hears of its change after its parent";

    HWND popup = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(popup, nullptr);
    // The rectangle differs from the window's in place and in size, from 100 x 80 at (10, 10) to
    // 200 x 160 at (20, 30), so taking only one of the two fails.
    RECT suggested = {20, 30, 220, 190};
    dpiOverrideForTests(144);
    SendMessageA(popup, WM_DPICHANGED, MAKEWPARAM(144, 144), (LPARAM)&suggested);
    dpiOverrideForTests(0);
    RECT placed;
    GetWindowRect(popup, &placed);
    EXPECT_TRUE(EqualRect(&placed, &suggested));
    const TreeControl *record = (const TreeControl *)GetWindowLongPtrA(popup, 0);
    EXPECT_EQ(record->dpi, 144);
    DestroyWindow(popup);
}

TEST_F(DpiChangeTest, AResizeLineOnScreenIsErasedAtTheOldWidth)
{
    create();
    TreeColumn columns[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    send(BRXM_SETSHOWHEADER, 1);
    int edge = columnRight(tc(), 0, -1);
    send(WM_LBUTTONDOWN, 0, MAKELPARAM(edge, 2));
    send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(edge + 10, 2));
    ASSERT_FALSE(IsRectEmpty(&tc()->resizeLineRect));
    // The line on screen was drawn for 96 DPI, and an empty rectangle is how the record says that
    // none is shown. The drag itself goes on: the next move draws a new line, now at the width for
    // 192 DPI.
    changeDpi(192);
    EXPECT_TRUE(IsRectEmpty(&tc()->resizeLineRect));
    send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(edge + 20, 2));
    EXPECT_EQ(tc()->resizeLineRect.right - tc()->resizeLineRect.left, 4) << "two lines of two pixels";
    send(WM_LBUTTONUP, 0, MAKELPARAM(edge + 20, 2));
}

}  // namespace
