// Placement of the style dialog: centred on its owner, kept on the screen.
#include <gtest/gtest.h>

#include "frame/style_dialog.h"

namespace {

// Runs centerDialog over a table of owner rectangles and dialog sizes and compares the window's
// final rectangle with the expected corner. For each row popup creates real but unshown windows,
// the owner first because creating the dialog needs its handle. The expected corner is the owner's
// corner plus half the size difference, then limited to the screen.
struct PlacementCase {
    const char *name;
    bool hasOwner;
    RECT owner;
    SIZE dialog;
    POINT expected;
};

HWND popup(const RECT &r, HWND owner)
{
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, r.left, r.top, r.right - r.left, r.bottom - r.top, owner,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    // Windows larger than the screen keep their size.
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return window;
}

TEST(CenterDialogTest, CentresOnOwnerAndKeepsOnScreen)
{
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    const int sh = GetSystemMetrics(SM_CYSCREEN);
    // In the second row the owner is 100 by 80 and the dialog 201 by 101: -101 / 2 gives -50 and
    // -21 / 2 gives -10, hence 250 and 290. Rounding down would give 249 and 289.
    const PlacementCase cases[] = {
        {"inside the owner", true, {100, 100, 500, 400}, {200, 100}, {200, 200}},
        {"owner smaller: halves rounded towards zero", true, {300, 300, 400, 380}, {201, 101}, {250, 290}},
        {"owner off the top left", true, {-300, -300, 100, 100}, {200, 200}, {0, 0}},
        {"owner off the bottom right", true, {sw - 100, sh - 100, sw + 300, sh + 300}, {200, 200}, {sw - 200, sh - 200}},
        {"no owner: the screen", false, {}, {200, 100}, {(sw - 200) / 2, (sh - 100) / 2}},
        {"larger than the screen", true, {0, 0, 100, 100}, {sw + 100, sh + 50}, {0, 0}},
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.name);
        HWND owner = c.hasOwner ? popup(c.owner, nullptr) : nullptr;
        // Starts away from the expected corners, so a call that moves nothing is noticed.
        RECT start = {40, 40, 40 + c.dialog.cx, 40 + c.dialog.cy};
        HWND dialog = popup(start, owner);
        centerDialog(dialog);
        RECT placed;
        GetWindowRect(dialog, &placed);
        EXPECT_EQ(placed.left, c.expected.x);
        EXPECT_EQ(placed.top, c.expected.y);
        EXPECT_EQ(placed.right - placed.left, c.dialog.cx);
        EXPECT_EQ(placed.bottom - placed.top, c.dialog.cy);
        // Destroying an owner also destroys the windows it owns, so the dialog goes first, while
        // its handle is still valid.
        DestroyWindow(dialog);
        if (owner)
            DestroyWindow(owner);
    }
}

}  // namespace
