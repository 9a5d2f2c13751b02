// Releases and moves, handed to the tracking mode that the press started.
#include "input/column_resize.h"
#include "input/drag_drop.h"
#include "input/info_tips.h"
#include "input/hot_tracking.h"
#include "input/mouse.h"
#include "input/mouse_mode.h"
#include "input/mouse_selection.h"
#include "input/title_press.h"

namespace {

bool holdsCapture(const TreeControl *tc)
{
    return GetCapture() == tc->hwnd;
}

}  // namespace

void onButtonUp(TreeControl *tc, MouseButton button, WPARAM keys, LPARAM position)
{
    if (tc->dragInfo.mouseButtonState != button)
        return;
    if (!holdsCapture(tc)) {
        // A press that took no capture, or whose capture was lost.
        tc->dragInfo.mouseButtonState = 0;
        return;
    }
    int x = (short)LOWORD(position);
    int y = (short)HIWORD(position);
    if (tc->resizeColumn != -1)
        releaseColumnResize(tc, x);
    else if (tc->titleClickColumn != -1)
        releaseTitlePress(tc, x, y);
    else if (tc->pressedButtonItem != -1)
        ;   // a held expand/collapse button needs nothing but the end of the mode
    else if (tc->dragArmed && tc->dragging)
        dropDrag(tc);
    else if (tc->downItem != -1 && tc->dragInfo.dragTargetItem == tc->downItem)
        applyDeferredSelection(tc, keys);
    EndMouseMode(tc);
}

void onMouseLeave(TreeControl *tc)
{
    infoTipMouseLeave(tc);
    hotPartsMouseLeave(tc);
}

void onMouseMove(TreeControl *tc, WPARAM keys, LPARAM position)
{
    int x = (short)LOWORD(position);
    int y = (short)HIWORD(position);
    if (!holdsCapture(tc)) {
        infoTipMouseMove(tc, x, y);
        trackHotParts(tc, x, y);
        return;
    }
    if (tc->titleClickColumn != -1)
        trackTitlePress(tc, x, y);
    else if (tc->resizeColumn != -1)
        trackColumnResize(tc, x);
    else if (tc->pressedButtonItem != -1)
        ;   // moves are ignored while an expand/collapse button is held
    else if (tc->dragArmed) {
        if (!tc->dropping)
            trackDrag(tc, x, y, keys);
    }
    else if (tc->itemCount > 0)
        trackSelection(tc, y, keys);
}
