/*
 * Makes a control's tooltip appear quickly, delivers the timer tick it waits for, and checks the
 * state that results. The delays can be shortened only once the tooltip window exists, so the
 * control must have made it before shortenTooltipDelays is called.
 */
#include "fuzz_tooltips.h"

#include <commctrl.h>

#include "brxtree.h"

namespace {

const UINT_PTR TOOLTIP_TIMER = 2;

}  // namespace

void shortenTooltipDelays(HWND control)
{
    HWND tooltip = nullptr;
    if (tooltipWindows(control, &tooltip) == 0)
        return;
    SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_RESHOW, 1);
}

void serveTooltipTimer(HWND control, POINT cursor, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    MSG msg;
    // The unsigned difference stays right when the tick count wraps to zero.
    while (IsWindow(control) && GetTickCount() - start < milliseconds) {
        // The tick is looked at before it is removed, so one of another timer stays queued.
        if (PeekMessageA(&msg, control, WM_TIMER, WM_TIMER, PM_NOREMOVE) && msg.wParam == TOOLTIP_TIMER) {
            PeekMessageA(&msg, control, WM_TIMER, WM_TIMER, PM_REMOVE);
            // Fuzzers running beside this one share the pointer: it is put
            // back just before the control looks where it is.
            SetCursorPos(cursor.x, cursor.y);
            DispatchMessageA(&msg);
            return;
        }
        Sleep(1);
    }
}

std::string checkTooltip(HWND control, bool *shown)
{
    HWND tooltip = nullptr;
    int count = tooltipWindows(control, &tooltip);
    *shown = tooltip && IsWindowVisible(tooltip);
    // Counted before visibility, so a second tooltip is reported even while both are hidden.
    if (count > 1)
        return std::to_string(count) + " tooltips for one control";
    if (!*shown)
        return "";
    DWORD style = (DWORD)SendMessageA(control, BRXM_GETEXTENDEDSTYLE, 0, 0);
    if (!(style & BRXTREE_EX_INFOTIPS))
        return "a tooltip shows without BRXTREE_EX_INFOTIPS";
    if (!IsWindowVisible(control) || !IsWindowEnabled(control))
        return "a tooltip shows for a hidden or disabled control";
    return "";
}
