// Where the DPI comes from: the window, the screen where the system lacks
// GetDpiForWindow, 96 for a thread that is not DPI aware; and the DPI
// change message at the window's own DPI.
#include "dpi_fixture.h"

#include "paint/dpi.h"
#include "support/control_helpers.h"
#include "support/strip_design.h"

namespace {

// The expected value is read from the screen itself, so the test holds at whatever DPI the run is
// set to.
int screenDpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

TEST_F(DpiTest, WithoutGetDpiForWindowTheScreensDpiIsTaken)
{
    // The lookup is hidden only while the control is created, since that is when the record's dpi
    // is taken. windowDpi() asks the system directly, so the second comparison shows that the
    // fallback gives the same DPI as the window's own.
    dpiHideSystemLookupForTests(true);
    create();
    dpiHideSystemLookupForTests(false);
    EXPECT_EQ(tc()->dpi, screenDpi());
    EXPECT_EQ(tc()->dpi, windowDpi());
}

// A thread that is not DPI aware sees the control as at 96 DPI: the
// library's bitmap 32600, the 96-DPI lengths.
TEST_F(DpiTest, AThreadThatIsNotDpiAwareSeesTheControlAt96)
{
    // The thread's awareness applies to the windows it creates, so it is set before the parent and
    // the control exist. It is put back at the end, because later tests run on the same thread;
    // the inner block destroys the parent before that.
    DPI_AWARENESS_CONTEXT previous = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE);
    ASSERT_NE(previous, nullptr);
    {
        RecordingParent unaware;
        HWND control = CreateWindowExA(0, BRXTREE_CLASSNAME, "", TREE_STYLE, 0, 0, 200, 200, unaware.hwnd(),
                                       (HMENU)(INT_PTR)TREE_ID, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(control, nullptr);
        const TreeControl *record = (const TreeControl *)GetWindowLongPtrA(control, 0);
        EXPECT_EQ(GetDpiForWindow(control), 96u);
        EXPECT_EQ(record->dpi, 96);
        EXPECT_EQ(record->defaultButtonDrawn, 0);
        EXPECT_EQ(record->buttonBitmapInfo.bmWidth, 48);
        EXPECT_EQ(record->buttonBitmapInfo.bmHeight, 11);
        EXPECT_EQ(stripDesignProblems(record->buttonBitmap, 96), "");
        TEXTMETRICA metrics = textMetricsOf(control, (HFONT)GetStockObject(SYSTEM_FONT));
        // A row is as high as the taller of the font and the 11-pixel strip: a 16-pixel font gives
        // 16, a 9-pixel font 11.
        EXPECT_EQ(record->rowHeight, metrics.tmHeight > 11 ? metrics.tmHeight : 11);
        DestroyWindow(control);
    }
    SetThreadDpiAwarenessContext(previous);
}

TEST_F(DpiTest, TheChangeMessageAtTheWindowsDpiKeepsEverythingAndRepaintsOnce)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL | WS_VSCROLL, 200, 120);
    for (int i = 0; i < 40; ++i)
        add("Item " + std::to_string(i), i % 3 ? 1 : 0);
    // Top, caret and selection are all moved away from their starting values, so that a reset by
    // the message would show.
    send(BRXM_SETTOPINDEX, 6);
    send(BRXM_SETCARETINDEX, 8);
    send(BRXM_SELITEMRANGE, 1, MAKELPARAM(7, 9));
    int top = (int)send(BRXM_GETTOPINDEX), caret = (int)send(BRXM_GETCARETINDEX);
    int anchor = tc()->anchorIndex, rowHeightBefore = rowHeight();
    HBITMAP strip = tc()->buttonBitmap;
    // Painting now empties the update region, so whatever is found in it below comes from the
    // message alone.
    UpdateWindow(tree);
    clearCodes();

    send(WM_DPICHANGED_AFTERPARENT);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), top);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), caret);
    EXPECT_EQ(tc()->anchorIndex, anchor);
    EXPECT_EQ(send(BRXM_GETSELCOUNT), 3);
    EXPECT_EQ(send(BRXM_GETSEL, 8), 1);
    EXPECT_EQ(rowHeight(), rowHeightBefore);
    EXPECT_EQ(tc()->buttonBitmap, strip) << "the same DPI keeps its strip";
    RECT update;
    ASSERT_TRUE(GetUpdateRect(tree, &update, FALSE));
    RECT client;
    GetClientRect(tree, &client);
    EXPECT_TRUE(EqualRect(&update, &client));
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

}  // namespace
