// Size, focus, enabling, redraw, visibility, font and close.
#include "access/access_events.h"
#include "frame/notify.h"
#include "frame/standard_messages.h"
#include "input/label_edit.h"
#include "input/mouse_mode.h"
#include "items/horizontal.h"
#include "items/options.h"
#include "items/selection.h"
#include "paint/geometry.h"
#include "paint/themed_parts.h"

void onSize(TreeControl *tc, WPARAM sizeType)
{
    // A minimized window has no useful client area, so the rows, extent and scroll positions keep
    // their values until it is restored.
    if (sizeType == SIZE_MINIMIZED)
        return;
    if (tc->caretIndex >= 0)
        invalidateRows(tc, tc->caretIndex, 0);
    // The visible row count comes first, then the current top index, extent and position go
    // through their setters again under the new size.
    recalcVisibleRows(tc);
    setTopIndexNotify(tc, tc->topIndex);
    invalidateHeader(tc);
    setHorizontalExtent(tc, tc->hExtent);
    setHorizontalPos(tc, tc->hScrollPos);
    updateVScrollBar(tc);
    updateHScrollBar(tc);
}

namespace {

// Themed selected rows look otherwise in a control without the focus.
void invalidateFocusedLook(TreeControl *tc)
{
    if (themedRows(tc))
        invalidateRows(tc, 0, 1);
    else
        invalidateRows(tc, tc->caretIndex, 0);
}

}  // namespace

void onSetFocus(TreeControl *tc)
{
    tc->focused = 1;
    HWND child = childTakingFocus(tc);
    if (child)
        SetFocus(child);
    invalidateFocusedLook(tc);
    accessCaretEvent(tc);
    sendNotification(tc, BRXN_SETFOCUS);
}

void onKillFocus(TreeControl *tc)
{
    tc->focused = 0;
    EndMouseMode(tc);
    invalidateFocusedLook(tc);
    sendNotification(tc, BRXN_KILLFOCUS);
}

void onEnable(TreeControl *tc)
{
    endChildBeforeChange(tc);
    invalidateRows(tc, 0, 1);
    accessEvent(tc, EVENT_OBJECT_STATECHANGE, -1);
}

void onSetRedraw(TreeControl *tc, WPARAM redraw)
{
    endChildBeforeChange(tc);
    tc->redrawEnabled = flagArgument(redraw);
    accessRedrawEvent(tc);
    // The scroll bars are brought up to date when redrawing is switched on, not when it is
    // switched off.
    if (tc->redrawEnabled) {
        updateVScrollBar(tc);
        updateHScrollBar(tc);
    }
}

void onShowWindow(TreeControl *tc, WPARAM shown)
{
    endChildBeforeChange(tc);
    tc->isVisible = flagArgument(shown);
    if (tc->isVisible) {
        updateVScrollBar(tc);
        updateHScrollBar(tc);
    }
}

void onSetFont(TreeControl *tc, HFONT font, LPARAM redraw)
{
    tc->font = font;
    readItemFontMetrics(tc);
    recalcRowHeight(tc);
    recalcVisibleRows(tc);
    if (redraw) {
        invalidateRows(tc, 0, 1);
        invalidateHeader(tc);
    }
}

// The control does not destroy itself. The parent receives IDCANCEL, as from a dialog's Cancel
// button, and decides; without a parent nothing happens.
void onClose(TreeControl *tc)
{
    HWND parent = GetParent(tc->hwnd);
    if (parent)
        sendMessageAs(tc, parent, WM_COMMAND, IDCANCEL, 0);
}

LRESULT forwardToParent(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND parent = GetParent(tc->hwnd);
    if (!parent)
        return defaultWindowProc(tc, message, wParam, lParam);
    return sendMessageAs(tc, parent, message, wParam, lParam);
}
