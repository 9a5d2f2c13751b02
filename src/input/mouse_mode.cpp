#include "input/mouse_mode.h"

#include "frame/notify.h"
#include "input/resize_line.h"
#include "paint/geometry.h"

void EndMouseMode(TreeControl *tc)
{
    HWND hwnd = tc->hwnd;
    if (GetCapture() == hwnd) {
        tc->releasingCapture = 1;
        ReleaseCapture();
        tc->releasingCapture = 0;
    }
    if (tc->scrollTimer) {
        KillTimer(hwnd, tc->scrollTimer);
        tc->scrollTimer = 0;
    }
    if (tc->titleClickColumn != -1) {
        tc->titleClickColumn = -1;
        if (tc->pressedColumn != tc->savedPressedColumn) {
            tc->pressedColumn = tc->savedPressedColumn;
            invalidateHeader(tc);
        }
    }
    if (tc->pressedButtonItem >= 0) {
        invalidateRows(tc, tc->pressedButtonItem, 0);
        tc->pressedButtonItem = -1;
    }
    if (tc->resizeColumn != -1) {
        tc->resizeColumn = -1;
        eraseResizeLine(tc);
    }
    if (tc->dragArmed) {
        // Disarmed before the parent hears of it, so that a parent that
        // ends the mode again meanwhile (moving the focus, for example)
        // does not cancel the same drag twice.
        tc->dragArmed = 0;
        if (tc->dragging && !tc->dropping)
            sendNotification(tc, BRXN_DRAGCANCEL);
    }
    tc->downItem = -1;
    tc->dragInfo.mouseButtonState = 0;
}

void onCaptureChanged(TreeControl *tc, HWND gainingCapture)
{
    if (tc->releasingCapture || gainingCapture == tc->hwnd)
        return;
    EndMouseMode(tc);
}
