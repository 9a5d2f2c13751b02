/*
 * Centers a dialog over its owner, or over the desktop when it has none, then shifts it onto the
 * primary screen without changing its size, z-order or activation.
 */
#include "frame/style_dialog.h"

namespace {

// Moves [low, low + length) into [0, limit) where it fits; a span longer
// than the limit starts at 0.
int keepOnScreen(int low, int length, int limit)
{
    // The low edge is checked last so that it wins: with limit 1024, 900 and length 300 give 724,
    // while length 1200 gives -176, then 0.
    if (low + length > limit)
        low = limit - length;
    if (low < 0)
        low = 0;
    return low;
}

}  // namespace

void centerDialog(HWND dialog)
{
    RECT dialogRect;
    RECT ownerRect;
    GetWindowRect(dialog, &dialogRect);
    HWND owner = GetWindow(dialog, GW_OWNER);
    GetWindowRect(owner ? owner : GetDesktopWindow(), &ownerRect);

    int width = dialogRect.right - dialogRect.left;
    int height = dialogRect.bottom - dialogRect.top;
    int left = ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2;
    int top = ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2;
    left = keepOnScreen(left, width, GetSystemMetrics(SM_CXSCREEN));
    top = keepOnScreen(top, height, GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
