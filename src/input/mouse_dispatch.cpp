// Releases and moves, handed to the tracking mode that the press started.
#include "input/mouse.h"
#include "input/mouse_mode.h"
#include "input/mouse_selection.h"

namespace {

bool holdsCapture(const TreeControl *tc)
{
    return GetCapture() == tc->hwnd;
}

}  // namespace

void onButtonUp(TreeControl *tc, MouseButton button, WPARAM keys, LPARAM)
{
    if (tc->dragInfo.mouseButtonState != button)
        return;
    if (!holdsCapture(tc)) {
        // A press that took no capture, or whose capture was lost.
        tc->dragInfo.mouseButtonState = 0;
        return;
    }
    // A held expand/collapse button needs nothing but the end of the mode.
    if (tc->pressedButtonItem == -1 && tc->downItem != -1 &&
        tc->dragInfo.dragTargetItem == tc->downItem)
        applyDeferredSelection(tc, keys);
    EndMouseMode(tc);
}

void onMouseMove(TreeControl *tc, WPARAM keys, LPARAM position)
{
    if (!holdsCapture(tc))
        return;
    // Moves are ignored while an expand/collapse button is held, and do
    // not change the selection while a drag is armed.
    if (tc->pressedButtonItem != -1 || tc->dragArmed)
        return;
    if (tc->itemCount > 0)
        trackSelection(tc, (short)HIWORD(position), keys);
}
