// A button going down: focus, latch, the column, the title row, the row
// and its region, the caret and selection effect, the capture and the
// click code.
#include "frame/callouts.h"
#include "frame/notify.h"
#include "input/check_toggle.h"
#include "input/apply_selection.h"
#include "input/header_press.h"
#include "input/hit_test.h"
#include "input/label_edit_click.h"
#include "input/mouse.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

// Base of the click codes of each button; a double click adds 10.
int clickBase(MouseButton button)
{
    switch (button) {
    case BUTTON_MIDDLE: return BRXN_MCLICKITEMBITMAP;
    case BUTTON_RIGHT:  return BRXN_RCLICKITEMBITMAP;
    default:            return BRXN_LCLICKITEMBITMAP;
    }
}

struct Press {
    MouseButton button;
    int  code;          // click code of the row's item bitmap
    int  item;
    int  shift;
    int  ctrl;
    bool notify;        // the style had BRXTREESTYLE_NOTIFY at the press
    bool dragAllowed;
};

// The press is still the one the control tracks: neither a focus change
// nor WM_CANCELMODE during a notification ended it, and its item exists.
bool stillPressed(const TreeControl *tc, const Press &press, const HeldIndex &item)
{
    return tc->dragInfo.mouseButtonState == press.button && !item.gone;
}

// Not for an item that the parent deleted during the press's caret and
// selection notifications.
void sendClick(const TreeControl *tc, const Press &press, const HeldIndex &item, RowRegion region)
{
    if (press.notify && !item.gone)
        sendNotification(tc, press.code + region);
}

void pressButton(TreeControl *tc, const Press &press, const HeldIndex &item)
{
    ApplyCaretSelection(tc, item.index, press.shift);
    if (stillPressed(tc, press, item)) {
        // The button is drawn pressed until the release.
        takeCapture(tc->hwnd);
        tc->pressedButtonItem = item.index;
        invalidateRows(tc, item.index, 0);
    }
    sendClick(tc, press, item, REGION_BUTTON);
}

void pressText(TreeControl *tc, const Press &press, const HeldIndex &item)
{
    takeCapture(tc->hwnd);
    if (isSelected(tc, item.index)) {
        // The selection is settled at the release, or left alone by a drag.
        tc->downItem = item.index;
        tc->dragInfo.dragTargetItem = item.index;
        setCaretNotify(tc, item.index);
        if (press.dragAllowed && stillPressed(tc, press, item)) {
            tc->dragArmed = 1;
            tc->dragging = 0;
        }
    } else {
        if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
            ApplyMultipleSelection(tc, item.index, 1, press.shift, press.ctrl);
        else
            ApplyCaretSelection(tc, item.index, press.shift);
        tc->downItem = -1;
        tc->dragInfo.dragTargetItem = -1;
    }
    sendClick(tc, press, item, REGION_TEXT);
}

}  // namespace

void onButtonDown(TreeControl *tc, MouseButton button, int isDouble, WPARAM keys, LPARAM position)
{
    int x = (short)LOWORD(position);
    int y = (short)HIWORD(position);
    bool hadFocus = tc->focused != 0;
    SetFocus(tc->hwnd);
    if (tc->dragInfo.mouseButtonState != 0 || tc->destroyed)
        return;
    tc->dragInfo.mouseButtonState = button;

    LONG style = windowStyle(tc);
    Press press = {};
    press.button = button;
    press.code = clickBase(button) + (isDouble ? 10 : 0);
    press.shift = (keys & MK_SHIFT) != 0;
    press.ctrl = (keys & MK_CONTROL) != 0;
    press.notify = (style & BRXTREESTYLE_NOTIFY) != 0;
    press.dragAllowed = (style & BRXTREESTYLE_DRAGDROP) != 0;

    int contentX = x + tc->hScrollPos;
    tc->hitColumn = hitTestColumn(tc, contentX);
    if (headerPress(tc, x, y))
        return;
    int yInRow = 0;
    press.item = hitTestRow(tc, y, &yInRow);
    if (press.item < 0)
        return;

    RowRegion region = classifyRegion(tc, press.item, contentX, yInRow);
    HeldIndex item(tc, press.item);
    bool secondClick = pressMayOpenEditor(tc, button, isDouble, keys, hadFocus, press.item, region);
    if (region == REGION_CHECK_BOX) {
        if (button == BUTTON_LEFT)
            toggleCheckByUser(tc, item.index);
    } else if (region == REGION_BUTTON) {
        pressButton(tc, press, item);
    } else if (region != REGION_TEXT) {
        ApplyCaretSelection(tc, item.index, press.shift);
        sendClick(tc, press, item, region);
    } else if (isDouble) {
        // The first press of the pair moved the caret and the selection.
        sendClick(tc, press, item, REGION_TEXT);
    } else {
        pressText(tc, press, item);
        if (secondClick && !item.gone)
            awaitSecondClickEnd(tc, item.index, tc->hitColumn);
    }
}
