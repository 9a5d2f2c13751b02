#include "input/mouse_wheel.h"

#include <limits.h>
#include <windowsx.h>

#include "input/mouse.h"
#include "input/scrolling.h"
#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

// What the system answers when it keeps no setting (Windows before Vista
// has no horizontal one).
const UINT DEFAULT_WHEEL_LINES = 3;
const UINT DEFAULT_WHEEL_CHARS = 3;

UINT wheelSetting(UINT action, UINT fallback)
{
    UINT value = fallback;
    if (!SystemParametersInfoA(action, 0, &value, 0))
        return fallback;
    return value;
}

// Adds amount (in 1/WHEEL_DELTA of a step) to what is left over from the
// last turns of the wheel and returns the whole steps it makes; the rest is
// kept for the next turn, and dropped when the wheel turns the other way.
long long takeSteps(int *remainder, long long amount)
{
    if ((amount > 0 && *remainder < 0) || (amount < 0 && *remainder > 0))
        *remainder = 0;
    long long total = *remainder + amount;
    *remainder = (int)(total % WHEEL_DELTA);
    return total / WHEEL_DELTA;
}

bool canScrollVertically(const TreeControl *tc)
{
    return tc->shownCount > tc->rowsFull || shownPosition(tc, tc->topIndex) > 0;
}

bool canScrollHorizontally(const TreeControl *tc)
{
    return clientWidth(tc) < tc->hExtent;
}

// A positive delta turns the wheel away from the user: the rows move down
// and the top row goes up. Each step is one scroll-bar scroll with its
// notification; the parent may change or destroy the control in each.
void wheelVertically(TreeControl *tc, int delta)
{
    UINT lines = wheelSetting(SPI_GETWHEELSCROLLLINES, DEFAULT_WHEEL_LINES);
    bool pages = lines == WHEEL_PAGESCROLL;
    long long steps = takeSteps(&tc->wheelRemainder, pages ? (long long)delta : (long long)delta * lines);
    int code = steps > 0 ? (pages ? SB_PAGEUP : SB_LINEUP) : (pages ? SB_PAGEDOWN : SB_LINEDOWN);
    for (long long k = steps < 0 ? -steps : steps; k > 0 && !tc->destroyed; --k)
        if (!scrollVertically(tc, code))
            break;
}

// A positive amount scrolls to the right, by the average character width
// of the item font times the characters per notch.
void wheelHorizontally(TreeControl *tc, int amount)
{
    long long chars = wheelSetting(SPI_GETWHEELSCROLLCHARS, DEFAULT_WHEEL_CHARS);
    long long pixels = takeSteps(&tc->hWheelRemainder, amount * chars * tc->fontMetrics.tmAveCharWidth);
    if (pixels == 0)
        return;
    // Further than the whole extent is as far as the extent.
    long long limit = tc->hExtent;
    pixels = pixels > limit ? limit : pixels < -limit ? -limit : pixels;
    scrollHorizontallyTo(tc, tc->hScrollPos + (int)pixels);
}

// A mouse tracking mode runs: a button is latched and the control holds
// the capture (asked of the system only when the latch is set).
bool tracking(const TreeControl *tc)
{
    return tc->dragInfo.mouseButtonState != 0 && GetCapture() == tc->hwnd;
}

// During a mouse tracking mode the rows moved under a pointer that stayed:
// the mode follows as it would follow a move to the same place.
void followPointer(TreeControl *tc, WPARAM keys, LPARAM screenPosition)
{
    POINT at = {GET_X_LPARAM(screenPosition), GET_Y_LPARAM(screenPosition)};
    ScreenToClient(tc->hwnd, &at);
    onMouseMove(tc, keys, MAKELPARAM((WORD)(short)at.x, (WORD)(short)at.y));
}

}  // namespace

LRESULT onMouseWheel(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    WORD keys = GET_KEYSTATE_WPARAM(wParam);
    int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    bool horizontal = message == WM_MOUSEHWHEEL || (keys & MK_SHIFT) != 0;
    // Ctrl+wheel zooms, which is the application's; a disabled control
    // and one with nothing to scroll that way leave the wheel to it too.
    if ((keys & MK_CONTROL) || (windowStyle(tc) & WS_DISABLED)
        || !(horizontal ? canScrollHorizontally(tc) : canScrollVertically(tc)))
        return defaultWindowProc(tc, message, wParam, lParam);
    // A column resize draws its line over the rows: they stay while it runs.
    if (tc->resizeColumn != -1 && tracking(tc))
        return 0;
    if (!horizontal)
        wheelVertically(tc, delta);
    else
        // Shift turns the wheel's forward (positive) turn into a scroll to
        // the left; the tilt wheel's positive delta is a push to the right.
        wheelHorizontally(tc, message == WM_MOUSEHWHEEL ? delta : -delta);
    if (!tc->destroyed && tracking(tc))
        followPointer(tc, keys, lParam);
    return 0;
}
