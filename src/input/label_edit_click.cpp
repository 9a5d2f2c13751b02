/*
 * Turns a slow second click or F2 into a call of beginLabelEdit. A press first goes through
 * pressMayOpenEditor, which drops a pending click; awaitSecondClickEnd then starts a timer, whose
 * tick reaches onSecondClickTimer as WM_TIMER. A nonzero clickTimer in tc->labelEdit marks a click
 * as pending.
 */
#include "input/label_edit_click.h"

#include "input/label_edit.h"
#include "items/extended_style.h"

namespace {

// The auto-scroll timer is 1, the delay of the tooltips of cut texts 2.
const UINT_PTR SECOND_CLICK_TIMER_ID = 3;

void CALLBACK secondClickTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    // Windows calls a timer procedure in place of the window procedure, so the tick is sent on,
    // with this address in lParam to tell it from another timer numbered 3.
    sendMessageAs(IsWindowUnicode(hwnd) != FALSE, hwnd, WM_TIMER, id, (LPARAM)secondClickTimerProc);
}

bool editsLabels(const TreeControl *tc)
{
    return hasExtendedStyle(tc, BRXTREE_EX_EDITLABELS);
}

}  // namespace

bool pressMayOpenEditor(TreeControl *tc, MouseButton button, int isDouble, WPARAM keys, bool hadFocus, int item,
                        RowRegion region)
{
    cancelSecondClick(tc);
    if (button != BUTTON_LEFT)
        return false;
    LabelEditState &state = tc->labelEdit;
    DWORD now = (DWORD)GetMessageTime();
    // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFF00 to 0x00000200 gives
    // 0x300, 768 ms.
    bool slow = state.pressed && now - (DWORD)state.lastPressTime >= GetDoubleClickTime();
    state.pressed = 1;
    state.lastPressTime = (LONG)now;
    // The caret is compared before the press acts, so a press that itself selects the item does
    // not count.
    return editsLabels(tc) && slow && !isDouble && hadFocus && region == REGION_TEXT && item >= 0 &&
           item == tc->caretIndex && !(keys & (MK_SHIFT | MK_CONTROL));
}

void awaitSecondClickEnd(TreeControl *tc, int item, int column)
{
    if (!validIndex(tc, item) || item != tc->caretIndex || column < 0 || tc->destroyed)
        return;
    LabelEditState &state = tc->labelEdit;
    state.clickItem = item;
    state.clickColumn = column;
    // A failed SetTimer returns 0, which reads as no click pending.
    state.clickTimer = SetTimer(tc->hwnd, SECOND_CLICK_TIMER_ID, GetDoubleClickTime(), secondClickTimerProc);
}

void cancelSecondClick(TreeControl *tc)
{
    if (!tc->labelEdit.clickTimer)
        return;
    KillTimer(tc->hwnd, SECOND_CLICK_TIMER_ID);
    tc->labelEdit.clickTimer = 0;
}

bool onSecondClickTimer(TreeControl *tc, WPARAM timerId, LPARAM callback)
{
    if (timerId != SECOND_CLICK_TIMER_ID || callback != (LPARAM)secondClickTimerProc)
        return false;
    // A tick that was on its way when the timer stopped opens nothing.
    if (!tc->labelEdit.clickTimer)
        return true;
    // A window timer repeats until killed, so it stops at its first tick.
    cancelSecondClick(tc);
    const LabelEditState &state = tc->labelEdit;
    // Not while the button is still held (a drag, a long press), nor once
    // the caret or the focus moved on.
    if (editsLabels(tc) && tc->dragInfo.mouseButtonState == 0 && state.clickItem == tc->caretIndex &&
        GetFocus() == tc->hwnd)
        beginLabelEdit(tc, state.clickItem, state.clickColumn);
    return true;
}

bool editLabelByKey(TreeControl *tc, WPARAM key)
{
    if (key != VK_F2 || !editsLabels(tc))
        return false;
    if (validIndex(tc, tc->caretIndex))
        beginLabelEdit(tc, tc->caretIndex, 0);
    return true;
}
