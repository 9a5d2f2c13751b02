#include "input/auto_scroll.h"

#include "input/apply_selection.h"
#include "input/info_tips.h"
#include "input/label_edit_click.h"
#include "items/horizontal.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

const UINT_PTR AUTO_SCROLL_TIMER_ID = 1;
const UINT AUTO_SCROLL_INTERVAL = 0;   // the shortest the system allows

void CALLBACK verticalTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    sendMessageAs(IsWindowUnicode(hwnd) != FALSE, hwnd, WM_TIMER, id, (LPARAM)verticalTimerProc);
}

void CALLBACK horizontalTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    sendMessageAs(IsWindowUnicode(hwnd) != FALSE, hwnd, WM_TIMER, id, (LPARAM)horizontalTimerProc);
}

void startTimer(TreeControl *tc, TIMERPROC callback)
{
    if (!tc->scrollTimer)
        tc->scrollTimer = SetTimer(tc->hwnd, AUTO_SCROLL_TIMER_ID, AUTO_SCROLL_INTERVAL, callback);
}

// The first shown item after the caret (from item 0 when there is no
// caret), or -1.
int nextShownAfterCaret(const TreeControl *tc)
{
    return nextShownItem(tc, tc->caretIndex < 0 ? 0 : tc->caretIndex + 1);
}

// The last shown item before the caret, or -1.
int previousShownBeforeCaret(const TreeControl *tc)
{
    if (tc->caretIndex <= 0 || tc->caretIndex >= tc->itemCount)
        return -1;
    return previousShownItem(tc, tc->caretIndex - 1);
}

}  // namespace

void startVerticalAutoScroll(TreeControl *tc, int down)
{
    tc->autoScrollDown = down;
    startTimer(tc, verticalTimerProc);
}

void startHorizontalAutoScroll(TreeControl *tc, int left)
{
    tc->resizeScrollLeft = left;
    startTimer(tc, horizontalTimerProc);
}

void stopAutoScroll(TreeControl *tc)
{
    if (!tc->scrollTimer)
        return;
    KillTimer(tc->hwnd, tc->scrollTimer);
    tc->scrollTimer = 0;
}

void verticalAutoScrollTick(TreeControl *tc)
{
    int item = tc->autoScrollDown ? nextShownAfterCaret(tc) : previousShownBeforeCaret(tc);
    if (item < 0)
        return;
    if (tc->dragArmed) {
        // A drag moves only the caret; its target stays where the
        // pointer left it.
        setCaretNotify(tc, item);
    } else if (item != tc->caretIndex) {
        // Items reached by auto-scrolling join the selection.
        if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
            ApplyMultipleSelection(tc, item, 1, 1, 1);
        else
            ApplyCaretSelection(tc, item, 1);
    }
    UpdateWindow(tc->hwnd);
}

void horizontalAutoScrollTick(TreeControl *tc)
{
    int width = clientWidth(tc);
    int step = width / 8;
    int position = tc->hScrollPos + (tc->resizeScrollLeft ? -step : step);
    int limit = tc->hExtent - width;
    if (position > limit)
        position = limit;
    if (position < 0)
        position = 0;
    if (position != tc->hScrollPos)
        setHorizontalPos(tc, position);
    UpdateWindow(tc->hwnd);
}

void onTimer(TreeControl *tc, WPARAM timerId, LPARAM callback)
{
    if (timerId == INFO_TIP_TIMER_ID) {
        infoTipTimer(tc, callback);
        return;
    }
    if (onSecondClickTimer(tc, timerId, callback))
        return;
    // Only the running auto-scroll timer ticks; a message that was on its
    // way when the timer stopped is dropped.
    if (timerId != AUTO_SCROLL_TIMER_ID || !tc->scrollTimer)
        return;
    if (callback == (LPARAM)verticalTimerProc)
        verticalAutoScrollTick(tc);
    else if (callback == (LPARAM)horizontalTimerProc)
        horizontalAutoScrollTick(tc);
}
