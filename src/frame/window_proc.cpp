// treeWindowProc and treeWindowProcW: find the window's record, create it
// on the first message and release it on the last, and route every message
// to the one function that handles it. The two differ only in the encoding
// the record is made with.
#include "frame/window_proc.h"

#include "access/access_events.h"
#include "access/access_object.h"
#include "automation/automation_calls.h"
#include "frame/dpi_change.h"
#include "frame/memory.h"
#include "frame/standard_messages.h"
#include "frame/tree_control.h"
#include "input/auto_scroll.h"
#include "input/info_tips.h"
#include "input/hot_tracking.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/mouse_mode.h"
#include "input/mouse_wheel.h"
#include "input/scrolling.h"
#include "input/type_ahead.h"
#include "items/message_table.h"
#include "paint/geometry.h"
#include "paint/paint_control.h"

namespace {

// The 16-bit WM_CTLCOLOR message, which child windows of old may still send.
const UINT WM_CTLCOLOR_LEGACY = 0x0019;

// Stored in the window's extra bytes in place of the pointer once WM_NCDESTROY has come. It must
// differ from 0, which means that no record exists yet and would let a late message allocate a new
// one.
const LONG_PTR RECORD_RELEASED = -1;

// On failure the window's slot keeps its 0, so the window still counts as having no record.
TreeControl *allocateRecord(HWND hwnd, bool wide)
{
    TreeControl *tc = (TreeControl *)localAllocZeroed(sizeof(TreeControl));
    if (!tc)
        return nullptr;
    SetWindowLongPtrA(hwnd, 0, (LONG_PTR)tc);
    tc->hwnd = hwnd;
    // The allocation is zeroed, so only the fields that start at something other than 0 are set
    // here.
    tc->showLines = 1;
    tc->wide = wide ? 1 : 0;
    return tc;
}

// The record stays allocated until the outermost message of the window
// returns, so that a handler that sent a notification during which the
// parent destroyed the control still finds its record, items and columns
// when the notification returns.
LRESULT releaseRecord(TreeControl *tc, WPARAM wParam, LPARAM lParam)
{
    // Does not free anything itself. It marks the slot, so that later messages get default
    // processing, and leaves the freeing to releaseHeldRecord. The hold that handleMessage took
    // keeps tc valid for the default call below.
    HWND hwnd = tc->hwnd;
    SetWindowLongPtrA(hwnd, 0, RECORD_RELEASED);
    tc->releasePending = 1;
    return defaultWindowProc(tc, WM_NCDESTROY, wParam, lParam);
}

// Standard messages. Custom messages go through the message table.
LRESULT routeMessage(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (tc->destroyed && message != WM_NCDESTROY)
        return defaultWindowProc(tc, message, wParam, lParam);
    if (tc->infoTip.active && dismissesInfoTip(message))
        dismissInfoTip(tc);
    switch (message) {
    case WM_CREATE:         return onCreate(tc, (const CREATESTRUCTA *)lParam);
    case WM_DESTROY:        onDestroy(tc); return 0;
    case WM_SIZE:           onSize(tc, wParam); return 0;
    case WM_SETFOCUS:       onSetFocus(tc); return 0;
    case WM_KILLFOCUS:      onKillFocus(tc); return 0;
    case WM_ENABLE:         onEnable(tc); return 0;
    case WM_SETREDRAW:      onSetRedraw(tc, wParam); return 0;
    case WM_PAINT:          paintMessage(tc, (HDC)wParam); return 0;
    case WM_CLOSE:          onClose(tc); return 0;
    case WM_ERASEBKGND:     return 1;  // the paint covers every pixel
    case WM_SHOWWINDOW:     onShowWindow(tc, wParam); return 0;
    case WM_GETMINMAXINFO:  return defaultWindowProc(tc, message, wParam, lParam);
    case WM_SETFONT:        onSetFont(tc, (HFONT)wParam, lParam); return 0;
    case WM_GETFONT:        return (LRESULT)tc->font;
    case WM_NCCREATE:       return defaultWindowProc(tc, message, wParam, lParam);
    case WM_NCDESTROY:      return releaseRecord(tc, wParam, lParam);
    case WM_PRINT:          paintMessage(tc, (HDC)wParam); return 0;
    case WM_NCPAINT:        return onNcPaint(tc, wParam, lParam);

    case WM_LBUTTONDOWN:    onButtonDown(tc, BUTTON_LEFT, 0, wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK:  onButtonDown(tc, BUTTON_LEFT, 1, wParam, lParam); return 0;
    case WM_MBUTTONDOWN:    onButtonDown(tc, BUTTON_MIDDLE, 0, wParam, lParam); return 0;
    case WM_MBUTTONDBLCLK:  onButtonDown(tc, BUTTON_MIDDLE, 1, wParam, lParam); return 0;
    case WM_RBUTTONDOWN:    onButtonDown(tc, BUTTON_RIGHT, 0, wParam, lParam); return 0;
    case WM_RBUTTONDBLCLK:  onButtonDown(tc, BUTTON_RIGHT, 1, wParam, lParam); return 0;
    case WM_LBUTTONUP:      onButtonUp(tc, BUTTON_LEFT, wParam, lParam); return 0;
    case WM_MBUTTONUP:      onButtonUp(tc, BUTTON_MIDDLE, wParam, lParam); return 0;
    case WM_RBUTTONUP:      onButtonUp(tc, BUTTON_RIGHT, wParam, lParam); return 0;
    case WM_MOUSEMOVE:      onMouseMove(tc, wParam, lParam); return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:    return onMouseWheel(tc, message, wParam, lParam);
    case WM_SETCURSOR:      return onSetCursor(tc);
    case WM_CANCELMODE:     EndMouseMode(tc); return 0;
    case WM_CAPTURECHANGED: onCaptureChanged(tc, (HWND)lParam); return 0;
    case WM_TIMER:          onTimer(tc, wParam, lParam); return 0;
    case WM_KEYDOWN:        onKeyDown(tc, wParam); return 0;
    case WM_CHAR:
    case WM_IME_CHAR:       return onCharacter(tc, message, wParam, lParam);
    case WM_GETDLGCODE:     return onGetDlgCode(tc, (const MSG *)lParam);
    case WM_VSCROLL:        onVScroll(tc, wParam, lParam); return 0;
    case WM_HSCROLL:        onHScroll(tc, wParam, lParam); return 0;
    case WM_GETOBJECT:      return onGetObject(tc, wParam, lParam);
    case WM_MOUSELEAVE:     onMouseLeave(tc); return 0;
    case WM_DPICHANGED_AFTERPARENT: onDpiChanged(tc, nullptr); return 0;
    case WM_DPICHANGED:     return onDpiChangedTopLevel(tc, wParam, lParam);
    case WM_THEMECHANGED:
        onThemeChanged(tc);
        return defaultWindowProc(tc, message, wParam, lParam);

    case WM_NOTIFY:
        // The tooltip of cut texts reports to the control alone.
        return fromInfoTip(tc, lParam) ? 0 : forwardToParent(tc, message, wParam, lParam);
    case WM_CTLCOLOR_LEGACY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_COMPAREITEM:
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return forwardToParent(tc, message, wParam, lParam);

    default:
        if (isTreeMessage(message))
            return dispatchTreeMessage(tc, message, wParam, lParam);
        if (isAutomationCallMessage(message))
            return runSentAutomationCall(tc, lParam);
        return defaultWindowProc(tc, message, wParam, lParam);
    }
}

// The slot has three states: 0 before the record exists, a pointer while it is in use, and
// RECORD_RELEASED afterwards. The wide flag matters for the record only when this call creates it;
// later messages use the encoding stored in it.
LRESULT handleMessage(bool wide, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LONG_PTR word = GetWindowLongPtrA(hwnd, 0);
    if (word == RECORD_RELEASED)
        return defaultWindowProc(wide, hwnd, message, wParam, lParam);

    TreeControl *tc = (TreeControl *)word;
    if (!tc) {
        // WM_GETMINMAXINFO can reach a window before WM_NCCREATE, so either may be the first to
        // create the record. If the allocation fails, the 0 returned for WM_NCCREATE makes the
        // window creation fail.
        if (message != WM_NCCREATE && message != WM_GETMINMAXINFO)
            return 0;
        tc = allocateRecord(hwnd, wide);
        if (!tc)
            return 0;
    }

    // Messages nest when a handler sends a notification. If WM_NCDESTROY arrives inside a mouse
    // message, messageDepth goes from 1 to 2 and back to 1, and the record survives; the mouse
    // message's own release then brings it to 0 and frees it.
    holdRecord(tc);
    LRESULT result = routeMessage(tc, message, wParam, lParam);
    // This may free the record, so tc must not be touched afterwards.
    releaseHeldRecord(tc);
    return result;
}

}  // namespace

LRESULT CALLBACK treeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return handleMessage(false, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK treeWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return handleMessage(true, hwnd, message, wParam, lParam);
}

TreeControl *treeRecordOf(HWND control)
{
    LONG_PTR word = GetWindowLongPtrA(control, 0);
    return word == RECORD_RELEASED ? nullptr : (TreeControl *)word;
}

void holdRecord(TreeControl *tc)
{
    noteCallout();
    ++tc->messageDepth;
}

void releaseHeldRecord(TreeControl *tc)
{
    if (tc->messageDepth == 1) {
        accessMessageDone(tc);
        checkInfoTip(tc);
    }
    if (--tc->messageDepth == 0 && tc->releasePending) {
        releaseContents(tc);
        localFree(tc);
    }
}
