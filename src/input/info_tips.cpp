#include "input/info_tips.h"

#include <commctrl.h>
#include <stddef.h>
#include <string.h>

#include "frame/callouts.h"
#include "frame/memory.h"
#include "input/hit_test.h"
#include "input/title_row.h"
#include "input/tooltip_library.h"
#include "items/extended_style.h"
#include "items/item_array.h"
#include "items/text_encoding.h"
#include "paint/fit_text.h"
#include "paint/geometry.h"
#include "paint/primitives.h"
#include "paint/text_boxes.h"

// Older headers lack the flags of later tooltips; older tooltips ignore them.
#ifndef TTS_NOANIMATE
#define TTS_NOANIMATE 0x10
#endif
#ifndef TTS_NOFADE
#define TTS_NOFADE 0x20
#endif

namespace {

// The tooltip's one tool is the control itself, shown where the control
// puts it; the pointer passes through it to the control.
const UINT TOOL_FLAGS = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
const DWORD TOOLTIP_STYLE = WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_NOANIMATE | TTS_NOFADE;
// A multi-line text breaks at its own line breaks and nowhere else.
const LPARAM NO_WRAP_WIDTH = 0x7FFF;
const char NO_TEXT[sizeof(wchar_t)] = {};

static_assert(sizeof(TTTOOLINFOA) == sizeof(TTTOOLINFOW) && offsetof(TTTOOLINFOA, lpszText) == offsetof(TTTOOLINFOW, lpszText),
              "the two tool records share one layout");

void CALLBACK timerProc(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    sendMessageAs(IsWindowUnicode(hwnd) != FALSE, hwnd, WM_TIMER, id, (LPARAM)timerProc);
}

// A message about the tool, in the control's encoding (text: UTF-16 in a
// wide control).
LRESULT toolMessage(const TreeControl *tc, UINT ansiMessage, UINT wideMessage, WPARAM wParam, const char *text)
{
    TTTOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TOOL_FLAGS;
    tool.hwnd = tc->hwnd;
    tool.lpszText = (LPSTR)text;
    return sendMessageAs(tc, tc->infoTip.window, tc->wide ? wideMessage : ansiMessage, wParam, (LPARAM)&tool);
}

LRESULT tipMessage(const TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sendMessageAs(tc, tc->infoTip.window, message, wParam, lParam);
}

bool hasWindow(const TreeControl *tc)
{
    return tc->infoTip.window && IsWindow(tc->infoTip.window);
}

// The tooltip, made on the first need: comctl32 is loaded then.
bool ensureWindow(TreeControl *tc)
{
    InfoTipState &tip = tc->infoTip;
    if (hasWindow(tc))
        return true;
    tip.window = nullptr;
    if (tip.unavailable)
        return false;
    if (!loadTooltipClass()) {
        tip.unavailable = 1;
        return false;
    }
    // Hooks of the application see the creation.
    noteCallout();
    HWND window = tc->wide ? CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, TOOLTIP_STYLE, 0, 0, 0, 0,
                                             tc->hwnd, nullptr, nullptr, nullptr)
                           : CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, TOOLTIP_STYLE, 0, 0, 0, 0,
                                             tc->hwnd, nullptr, nullptr, nullptr);
    if (!window) {
        tip.unavailable = 1;
        return false;
    }
    tip.window = window;
    if (tc->destroyed || !toolMessage(tc, TTM_ADDTOOLA, TTM_ADDTOOLW, 0, NO_TEXT)) {
        tip.window = nullptr;
        DestroyWindow(window);
        tip.unavailable = tc->destroyed ? tip.unavailable : 1;
        return false;
    }
    return true;
}

// The text at client (x, y) and what it is laid out in, found without a
// device context; TIP_NONE for an empty cell, the tree part of a row, a
// place outside the cells. Whether the text is cut is not known yet.
TipTarget locateTarget(const TreeControl *tc, int x, int y)
{
    TipTarget target = {};
    target.place = TIP_NONE;
    // Being hidden is known first from WM_SHOWWINDOW, sent before the
    // window goes; a window hidden otherwise, or under a hidden parent, is
    // known from the system.
    if (!hasExtendedStyle(tc, BRXTREE_EX_INFOTIPS) || !tc->isVisible || !IsWindowVisible(tc->hwnd) ||
        !IsWindowEnabled(tc->hwnd))
        return target;
    RECT client;
    GetClientRect(tc->hwnd, &client);
    POINT point = {x, y};
    int contentX = x + tc->hScrollPos;
    int column = PtInRect(&client, point) ? hitTestColumn(tc, contentX) : -1;
    if (column < 0)
        return target;
    int shift = tc->hScrollPos;
    TipTarget found = {};
    found.column = column;
    TextBox box;
    int top, height;
    if (inTitleRow(tc, x, y)) {
        TitleLayout layout = titleLayout(tc, column);
        int pressed = column == tc->pressedColumn ? 1 : 0;
        found.place = TIP_TITLE;
        found.item = -1;
        found.cell = {layout.cellLeft - shift, 0, layout.cellLeft + layout.cellWidth - shift, headerHeight(tc)};
        found.text = tc->columns[column].title;
        found.font = tc->headerFont;
        found.format = tc->columns[column].titleFormat;
        box = {layout.text.left + pressed, layout.text.width};
        top = pressed;
        height = headerHeight(tc) - 1;
    } else {
        int yInRow = 0;
        int item = hitTestRow(tc, y, &yInRow);
        if (item < 0)
            return target;
        int level = itemLevel(tc, item);
        int left = columnLeft(tc, column, level);
        if (contentX < left)
            return target;
        found.place = TIP_CELL;
        found.item = item;
        found.record = tc->items[item];
        found.cell = {left - shift, y - yInRow, columnRight(tc, column, level) - shift, y - yInRow + tc->rowHeight};
        found.text = tc->items[item]->texts[column];
        found.font = tc->font;
        found.format = tc->columns[column].cellFormat;
        box = cellTextBox(tc, column, level);
        top = found.cell.top;
        height = tc->rowHeight;
    }
    if (textIsEmpty(tc->wide != 0, found.text))
        return target;
    found.textBox = {box.left - shift, top, box.left - shift + box.width, top + height};
    return found;
}

// True when the located text is cut; then its drawn origin is filled in.
// Measures the whole text.
bool measureTarget(const TreeControl *tc, TipTarget &target)
{
    HDC dc = GetDC(tc->hwnd);
    if (!dc)
        return false;
    bool wide = tc->wide != 0;
    const RECT &box = target.textBox;
    HGDIOBJ previous = target.font ? SelectObject(dc, target.font) : nullptr;
    bool cut = textIsCut(dc, wide, target.text, box.right - box.left, (target.format & BRXFORMAT_MULTILINE) != 0);
    RECT drawn = cellTextRect(dc, target.text, box.left, box.top, box.right - box.left, box.bottom - box.top,
                              target.format, wide);
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(tc->hwnd, dc);
    if (cut)
        target.textOrigin = {drawn.left, drawn.top};
    return cut;
}

bool sameCell(const TipTarget &a, const TipTarget &b)
{
    return a.place == b.place && a.item == b.item && a.column == b.column && a.record == b.record &&
           EqualRect(&a.cell, &b.cell);
}

// The tooltip's text, byte for byte: a text that was replaced may come
// back at the same address, so the pointer alone proves nothing.
bool sameText(const TreeControl *tc, const char *text)
{
    bool wide = tc->wide != 0;
    size_t bytes = textBytes(wide, tc->infoTip.text);
    return textBytes(wide, text) == bytes && memcmp(text, tc->infoTip.text, bytes) == 0;
}

// The located cell holds the tooltip's text, laid out as when it was
// measured: measuring again would give the same result.
bool unchangedTarget(const TreeControl *tc, const TipTarget &now)
{
    const TipTarget &then = tc->infoTip.target;
    return now.place != TIP_NONE && sameCell(now, then) && EqualRect(&now.textBox, &then.textBox) &&
           now.font == then.font && now.format == then.format && sameText(tc, now.text);
}

// The tooltip's cell still holds the same cut text, drawn at the same
// place in the same font. The text is measured only when something it
// depends on changed.
bool stillTargetAt(TreeControl *tc, int x, int y)
{
    TipTarget now = locateTarget(tc, x, y);
    if (unchangedTarget(tc, now))
        return true;
    InfoTipState &tip = tc->infoTip;
    if (now.place == TIP_NONE || !measureTarget(tc, now))
        return false;
    bool still = sameCell(now, tip.target) && now.textOrigin.x == tip.target.textOrigin.x &&
                 now.textOrigin.y == tip.target.textOrigin.y && now.font == tip.target.font &&
                 now.format == tip.target.format && sameText(tc, now.text);
    // A text box that moved without moving the text: the next check need
    // not measure again.
    if (still)
        tip.target = now;
    return still;
}

void stopTimer(TreeControl *tc)
{
    if (!tc->infoTip.timerRunning)
        return;
    tc->infoTip.timerRunning = 0;
    KillTimer(tc->hwnd, INFO_TIP_TIMER_ID);
}

void hideWindow(TreeControl *tc)
{
    if (!tc->infoTip.shown)
        return;
    tc->infoTip.shown = 0;
    if (hasWindow(tc))
        toolMessage(tc, TTM_TRACKACTIVATE, TTM_TRACKACTIVATE, FALSE, nullptr);
}

// No cut text under the pointer any more.
void forgetTarget(TreeControl *tc)
{
    InfoTipState &tip = tc->infoTip;
    stopTimer(tc);
    hideWindow(tc);
    heapFree(tip.text);
    tip.text = nullptr;
    tip.active = 0;
    tip.dismissed = 0;
    tip.target = TipTarget();
}

// The delay before the tooltip shows: the tooltip's own initial delay, or
// its shorter reshow delay when the pointer comes from another cut text
// whose tooltip was up.
void startTarget(TreeControl *tc, const TipTarget &target, int x, int y, bool reshow)
{
    InfoTipState &tip = tc->infoTip;
    if (!ensureWindow(tc) || tc->destroyed)
        return;
    char *copy = heapCopyTextAs(tc->wide != 0, target.text);
    if (!copy)
        return;
    tip.text = copy;
    tip.target = target;
    tip.point = {x, y};
    tip.active = 1;
    requestMouseLeave(tc->hwnd);
    UINT delay = (UINT)tipMessage(tc, TTM_GETDELAYTIME, reshow ? TTDT_RESHOW : TTDT_INITIAL, 0);
    tip.timerRunning = SetTimer(tc->hwnd, INFO_TIP_TIMER_ID, delay, timerProc) ? 1 : 0;
}

// Moves the shown tooltip by what it takes to keep it in the work area.
void keepOnScreen(const TreeControl *tc, POINT at)
{
    RECT window;
    if (!GetWindowRect(tc->infoTip.window, &window))
        return;
    RECT area = workAreaAt(at);
    int dx = window.right > area.right ? area.right - window.right : 0;
    if (window.left + dx < area.left)
        dx = area.left - window.left;
    int dy = window.bottom > area.bottom ? area.bottom - window.bottom : 0;
    if (window.top + dy < area.top)
        dy = area.top - window.top;
    if (dx || dy)
        tipMessage(tc, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x + dx, at.y + dy));
}

// The whole text in the cell's font, with its text over the cell's text.
void showWindow(TreeControl *tc)
{
    InfoTipState &tip = tc->infoTip;
    if (!hasWindow(tc)) {
        forgetTarget(tc);
        return;
    }
    HFONT font = tip.target.font ? tip.target.font : (HFONT)GetStockObject(SYSTEM_FONT);
    bool multiline = (tip.target.format & BRXFORMAT_MULTILINE) != 0;
    toolMessage(tc, TTM_UPDATETIPTEXTA, TTM_UPDATETIPTEXTW, 0, tip.text);
    tipMessage(tc, WM_SETFONT, (WPARAM)font, FALSE);
    tipMessage(tc, TTM_SETMAXTIPWIDTH, 0, multiline ? NO_WRAP_WIDTH : -1);
    POINT origin = tip.target.textOrigin;
    ClientToScreen(tc->hwnd, &origin);
    // The tooltip's frame and margins go around its text.
    RECT place = {origin.x, origin.y, origin.x + 1, origin.y + 1};
    tipMessage(tc, TTM_ADJUSTRECT, TRUE, (LPARAM)&place);
    POINT at = {place.left, place.top};
    tipMessage(tc, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    tip.shown = 1;
    toolMessage(tc, TTM_TRACKACTIVATE, TTM_TRACKACTIVATE, TRUE, nullptr);
    if (hasWindow(tc) && tip.shown)
        keepOnScreen(tc, at);
}

}  // namespace

void infoTipMouseMove(TreeControl *tc, int x, int y)
{
    InfoTipState &tip = tc->infoTip;
    if (!tip.active && !hasExtendedStyle(tc, BRXTREE_EX_INFOTIPS))
        return;
    // Within the cell of the tooltip (up, waiting or put away) nothing is
    // measured: a change of its text or layout is found when the message is
    // done (checkInfoTip).
    TipTarget target = locateTarget(tc, x, y);
    if (tip.active && target.place != TIP_NONE && sameCell(target, tip.target)) {
        tip.point = {x, y};
        return;
    }
    bool reshow = tip.shown != 0;
    forgetTarget(tc);
    if (target.place != TIP_NONE && measureTarget(tc, target))
        startTarget(tc, target, x, y, reshow);
}

void infoTipMouseLeave(TreeControl *tc)
{
    if (tc->infoTip.active)
        forgetTarget(tc);
}

bool dismissesInfoTip(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:     case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_XBUTTONDOWN: case WM_XBUTTONDBLCLK:
    case WM_MOUSEWHEEL:  case WM_MOUSEHWHEEL:
    case WM_VSCROLL:     case WM_HSCROLL:
        return true;
    default:
        return false;
    }
}

void dismissInfoTip(TreeControl *tc)
{
    InfoTipState &tip = tc->infoTip;
    if (!tip.active)
        return;
    tip.dismissed = 1;
    stopTimer(tc);
    hideWindow(tc);
}

void infoTipTimer(TreeControl *tc, LPARAM callback)
{
    InfoTipState &tip = tc->infoTip;
    if (!tip.timerRunning || callback != (LPARAM)timerProc)
        return;
    stopTimer(tc);
    if (!tip.active || tip.dismissed || tip.shown)
        return;
    // The pointer is still there: a WM_MOUSEMOVE made up by an application
    // shows no tooltip where the user's pointer is not.
    POINT cursor;
    if (!GetCursorPos(&cursor) || !ScreenToClient(tc->hwnd, &cursor) || !stillTargetAt(tc, cursor.x, cursor.y)) {
        forgetTarget(tc);
        return;
    }
    showWindow(tc);
}

void checkInfoTip(TreeControl *tc)
{
    InfoTipState &tip = tc->infoTip;
    if (!tip.active || tc->destroyed)
        return;
    if (!stillTargetAt(tc, tip.point.x, tip.point.y))
        forgetTarget(tc);
}

bool fromInfoTip(const TreeControl *tc, LPARAM notification)
{
    const NMHDR *header = (const NMHDR *)notification;
    return tc->infoTip.window && header && header->hwndFrom == tc->infoTip.window;
}

void destroyInfoTip(TreeControl *tc)
{
    InfoTipState &tip = tc->infoTip;
    stopTimer(tc);
    heapFree(tip.text);
    HWND window = tip.window;
    tip = InfoTipState();
    // Destroyed already when the window it belongs to went first.
    char className[32] = "";
    if (window && IsWindow(window) && GetClassNameA(window, className, sizeof(className)) &&
        lstrcmpiA(className, TOOLTIPS_CLASSA) == 0)
        DestroyWindow(window);
}
