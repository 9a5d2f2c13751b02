// The library's cursors, and the cursor the control chooses at WM_SETCURSOR.
#include "header_test.h"

#include "frame/library.h"
#include "res/resource_ids.h"

namespace {

HCURSOR libraryCursor(int id)
{
    return LoadCursorA(libraryInstance, MAKEINTRESOURCEA(id));
}

TEST(Cursors, LoadFromTheModuleWithTheirHotSpotsOnTheDrawing)
{
    struct {
        int id;
        DWORD hotX, hotY;
    } cases[] = {
        {IDC_DRAG_OUTSIDE, 15, 15},
        {IDC_DRAG_INSIDE, 5, 9},
        {IDC_RESIZE_COLUMN, 15, 15},
    };
    for (const auto &c : cases) {
        HCURSOR cursor = libraryCursor(c.id);
        ASSERT_NE(cursor, nullptr) << c.id;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(cursor, &info)) << c.id;
        EXPECT_FALSE(info.fIcon) << c.id;
        EXPECT_EQ(info.xHotspot, c.hotX) << c.id;
        EXPECT_EQ(info.yHotspot, c.hotY) << c.id;
        // Monochrome: one mask bitmap, the AND mask above the XOR mask.
        EXPECT_EQ(info.hbmColor, nullptr) << c.id;
        BITMAP mask = {};
        ASSERT_TRUE(GetObjectA(info.hbmMask, sizeof(mask), &mask)) << c.id;
        EXPECT_EQ(mask.bmWidth, 32) << c.id;
        EXPECT_EQ(mask.bmHeight, 64) << c.id;
        EXPECT_EQ(mask.bmBitsPixel, 1) << c.id;
        // The hot spot lies on a black pixel of the picture.
        BYTE bits[4 * 64] = {};
        ASSERT_EQ(GetBitmapBits(info.hbmMask, sizeof(bits), bits), (LONG)sizeof(bits)) << c.id;
        auto bit = [&](DWORD x, DWORD y) { return (bits[y * 4 + x / 8] >> (7 - x % 8)) & 1; };
        EXPECT_EQ(bit(c.hotX, c.hotY), 0) << c.id << ": transparent at the hot spot";
        EXPECT_EQ(bit(c.hotX, c.hotY + 32), 0) << c.id << ": white at the hot spot";
        DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
    }
}

class SetCursorChoice : public HeaderTest {
protected:
    void SetUp() override
    {
        // Away from the corner where the other test windows lie, since
        // moving the pointer sends mouse messages to the window under it.
        SetWindowPos(parent.hwnd(), nullptr, 560, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Moves the pointer to client (x, y) and sends WM_SETCURSOR as the
    // system does; true when the control chose the resize cursor.
    bool resizeCursorAt(int x, int y)
    {
        POINT screen = {x, y};
        ClientToScreen(tree, &screen);
        EXPECT_TRUE(SetCursorPos(screen.x, screen.y));
        pumpMessages();
        SetCursor(nullptr);
        LRESULT result = send(WM_SETCURSOR, (WPARAM)tree, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        HCURSOR shown = GetCursor();
        if (result == 1) {
            EXPECT_EQ(shown, record()->resizeCursor);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(shown, LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));
        }
        return result == 1;
    }
};

TEST_F(SetCursorChoice, ResizeCursorWithinFourPixelsOfAnEdgeInTheTitleRow)
{
    createWithColumns({100, 80, -1});
    ASSERT_EQ(record()->resizeCursor, libraryCursor(IDC_RESIZE_COLUMN));
    int edge0 = edgeX(0), edge1 = edgeX(1);
    int bottom = headerHeight(record()) - 1;
    struct {
        int x, y;
        bool resize;
    } cases[] = {
        {edge0 - 4, titleY(), true}, {edge0 + 3, bottom, true},     {edge0 - 5, titleY(), false},
        {edge0 + 4, titleY(), false}, {edge1, titleY(), true},      {edge0, bottom + 1, false},
        {titleX(0), titleY(), false}, {clientWidth(record()) - 1, titleY(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resizeCursorAt(c.x, c.y), c.resize) << "at " << c.x << ", " << c.y;

    // Scrolled, the edges move with the content.
    send(BRXM_SETHORIZONTALEXTENT, 1000);
    send(BRXM_SETHORIZONTALPOS, 30);
    ASSERT_EQ(edgeX(0), edge0 - 30);
    EXPECT_TRUE(resizeCursorAt(edge0 - 30, titleY()));
    EXPECT_FALSE(resizeCursorAt(edge0, titleY()));
}

TEST_F(SetCursorChoice, ArrowWhereNoSeparatorCanBeDragged)
{
    createWithColumns({100, 80});
    int edge = edgeX(0);
    ASSERT_TRUE(resizeCursorAt(edge, titleY()));
    send(BRXM_SETCOLUMNRESIZING, 0);
    EXPECT_FALSE(resizeCursorAt(edge, titleY()));
    send(BRXM_SETCOLUMNRESIZING, 1);
    send(BRXM_SETSHOWHEADER, 0);
    EXPECT_FALSE(resizeCursorAt(edge, 2));
}

}  // namespace
