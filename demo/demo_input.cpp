/*
 * Works out client points from the rectangles the control reports, then sends mouse and key
 * messages straight to the window, so that such input has been handled when the call returns. The
 * button and check box points share one row layout: going left from the column-0 text come the
 * label bitmap with its gap, the check box with its gap, and one indentation per level. Waiting
 * for a tooltip and the slow click dispatch messages themselves, because what they wait for comes
 * later.
 */
#include "demo_input.h"

#include <commctrl.h>

namespace {

const POINT NOWHERE = {-1, -1};

bool cell(brxtree::Tree tree, int item, int column, RECT *rect)
{
    std::optional<RECT> found = tree.GetCellRect(item, column);
    if (!found)
        return false;
    *rect = *found;
    return true;
}

// The gap the control leaves before the pieces of a row: half the average
// character width of its font.
int gap(brxtree::Tree tree)
{
    return fontMetrics(tree).tmAveCharWidth / 2;
}

// The bottom of the title row: the top of the first row.
int listTop(brxtree::Tree tree)
{
    std::optional<RECT> row = tree.GetItemRect(tree.GetTopIndex());
    return row ? row->top : 0;
}

// Packs the point as mouse messages carry it, 16 bits for each coordinate: {3, 5} becomes
// 0x00050003. A negative coordinate survives only if the receiver reads the halves as signed.
LPARAM position(POINT at)
{
    return MAKELPARAM(at.x, at.y);
}

// The side of the check box: the system's size for the window's DPI
// (both functions are looked up, as older systems lack them).
int checkBoxSide(brxtree::Tree tree)
{
    typedef UINT(WINAPI * DpiForWindow)(HWND);
    typedef int(WINAPI * MetricsForDpi)(int, UINT);
    HMODULE user = GetModuleHandleA("user32.dll");
    DpiForWindow dpi = (DpiForWindow)(void (*)())GetProcAddress(user, "GetDpiForWindow");
    MetricsForDpi metrics = (MetricsForDpi)(void (*)())GetProcAddress(user, "GetSystemMetricsForDpi");
    if (dpi && metrics)
        return metrics(SM_CXMENUCHECK, dpi(tree));
    return GetSystemMetrics(SM_CXMENUCHECK);
}

// The width of the check box with its gap, 0 without the boxes.
int checkBoxSpan(brxtree::Tree tree)
{
    if (!(tree.GetExtendedStyle() & BRXTREE_EX_CHECKBOXES))
        return 0;
    return checkBoxSide(tree) + gap(tree);
}

void pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace

TEXTMETRICA fontMetrics(brxtree::Tree tree)
{
    // The font has to be selected before measuring, or the DC's default font would be measured;
    // the previous object goes back in before the DC is released.
    HDC dc = GetDC(tree);
    HGDIOBJ previous = SelectObject(dc, tree.GetFont());
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(tree, dc);
    return metrics;
}

int textWidth(brxtree::Tree tree, const std::string &text)
{
    HDC dc = GetDC(tree);
    HGDIOBJ previous = SelectObject(dc, tree.GetFont());
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, previous);
    ReleaseDC(tree, dc);
    return size.cx;
}

POINT textPoint(brxtree::Tree tree, int item)
{
    RECT r;
    if (!cell(tree, item, 0, &r))
        return NOWHERE;
    return {r.left + 8, (r.top + r.bottom) / 2};
}

POINT buttonPoint(brxtree::Tree tree, int item, int labelWidth)
{
    RECT r;
    if (!cell(tree, item, 0, &r))
        return NOWHERE;
    int level = tree.GetLevel(item).value_or(0);
    int indent = labelWidth;
    // The text begins after the indentation of its level, the check box
    // and the label bitmap with their gaps.
    int treeOrigin = r.left - level * indent - checkBoxSpan(tree) - (labelWidth + gap(tree));
    int y = (r.top + r.bottom) / 2;
    if (level == 0)
        return {treeOrigin / 2, y};  // between the leading gap and the gap before the indentation
    // The parent's level is read instead of taking level - 1, so a skipped level would not shift
    // the point. With 16-pixel labels, a gap of 3, no check boxes and text at 54, a level-2 item
    // has treeOrigin 54 - 32 - 19 = 3; under a level-1 parent its button is at 3 + 16 + 8 = 27.
    std::optional<int> parent = tree.GetParent(item);
    int parentLevel = parent ? tree.GetLevel(*parent).value_or(0) : 0;
    return {treeOrigin + parentLevel * indent + indent / 2, y};
}

POINT checkBoxPoint(brxtree::Tree tree, int item, int labelWidth)
{
    RECT r;
    if (!cell(tree, item, 0, &r))
        return NOWHERE;
    // The gap goes with the bitmap: width 16 and gap 3 take off 19 pixels, width 0 takes off
    // nothing.
    int label = labelWidth > 0 ? labelWidth + gap(tree) : 0;
    int left = r.left - label - checkBoxSpan(tree);
    return {left + checkBoxSide(tree) / 2, (r.top + r.bottom) / 2};
}

POINT titlePoint(brxtree::Tree tree, int column)
{
    // The column's edges come from a cell of the top row, so the tree must show at least one item.
    RECT r;
    if (!cell(tree, tree.GetTopIndex(), column, &r))
        return NOWHERE;
    // The column-0 cell starts at the item's text, behind indentation and bitmaps, but its title
    // starts at the window's edge.
    int left = column == 0 ? 0 : r.left;
    return {(left + r.right) / 2, listTop(tree) / 2};
}

POINT separatorPoint(brxtree::Tree tree, int column)
{
    RECT r;
    if (!cell(tree, tree.GetTopIndex(), column, &r))
        return NOWHERE;
    return {r.right, listTop(tree) / 2};
}

void click(HWND window, POINT at)
{
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, position(at));
    SendMessageA(window, WM_LBUTTONUP, 0, position(at));
}

void doubleClick(HWND window, POINT at)
{
    // The system sends the second press of a double click as WM_LBUTTONDBLCLK in place of
    // WM_LBUTTONDOWN, after a complete first click.
    click(window, at);
    SendMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, position(at));
    SendMessageA(window, WM_LBUTTONUP, 0, position(at));
}

void drag(HWND window, POINT from, POINT to)
{
    const int STEPS = 6;
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, position(from));
    for (int k = 1; k <= STEPS; ++k) {
        // Multiplying before dividing makes the last step land exactly on to: from x 10 to 25 the
        // moves go to 12, 15, 17, 20, 22 and 25.
        POINT at = {from.x + (to.x - from.x) * k / STEPS, from.y + (to.y - from.y) * k / STEPS};
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, position(at));
    }
    SendMessageA(window, WM_LBUTTONUP, 0, position(to));
}

void restPointer(HWND window, POINT at)
{
    POINT screen = at;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(window, WM_MOUSEMOVE, 0, position(at));
}

namespace {

struct TooltipSearch {
    HWND control;
    HWND found;
};

// Returning FALSE ends the enumeration at the first match; found stays null when no window
// matches.
BOOL CALLBACK findShownTooltip(HWND window, LPARAM context)
{
    TooltipSearch *search = (TooltipSearch *)context;
    char name[32] = "";
    GetClassNameA(window, name, sizeof(name));
    // Index 0 asks for the tooltip's first tool only. The V1 size leaves out the later lpReserved
    // member, which older common controls do not accept.
    TTTOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && IsWindowVisible(window) &&
        SendMessageA(window, TTM_ENUMTOOLSA, 0, (LPARAM)&tool) && tool.hwnd == search->control) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND waitForTooltip(HWND control, DWORD milliseconds)
{
    // The search comes before the time check, so it runs once even for 0 milliseconds, and the
    // unsigned difference stays right when the tick count wraps. Only windows of the calling
    // thread are searched, so call this on the tooltip's thread.
    DWORD start = GetTickCount();
    for (;;) {
        TooltipSearch search = {control, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), findShownTooltip, (LPARAM)&search);
        if (search.found || GetTickCount() - start >= milliseconds)
            return search.found;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    }
}

std::string tooltipText(HWND tooltip, HWND control)
{
    char text[256] = "";
    // The tool is identified by hwnd and the zeroed uId. If the tooltip writes nothing, the buffer
    // stays an empty string.
    TTTOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = control;
    tool.lpszText = text;
    SendMessageA(tooltip, TTM_GETTEXTA, sizeof(text), (LPARAM)&tool);
    return text;
}

void pressKey(HWND window, WPARAM key)
{
    // In the key-up value bits 30 and 31 say that the key was down and is being released. No
    // WM_CHAR follows, since sent messages do not pass through TranslateMessage; typeText supplies
    // characters.
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SendMessageA(window, WM_KEYUP, key, 0xC0000001);
}

void typeText(HWND window, const char *text)
{
    // The BYTE cast keeps characters above 127 from being sign-extended into wParam.
    for (const char *c = text; *c; ++c)
        SendMessageA(window, WM_CHAR, (BYTE)*c, 1);
}

void turnWheel(HWND window, POINT at, int notches)
{
    // Wheel messages carry screen coordinates, unlike the button messages. One notch towards the
    // user is -120, which becomes 0xFF88 in the high word.
    ClientToScreen(window, &at);
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)(notches * WHEEL_DELTA)), MAKELPARAM(at.x, at.y));
}

bool slowClickOpensEditor(brxtree::Tree tree, POINT at)
{
    DWORD wait = GetDoubleClickTime();
    Sleep(wait + 50);
    PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, position(at));
    PostMessageA(tree, WM_LBUTTONUP, 0, position(at));
    DWORD start = GetTickCount();
    while (!tree.GetEditControl() && GetTickCount() - start < 2 * wait) {
        pump();
        Sleep(5);
    }
    return tree.GetEditControl() != nullptr;
}

bool moveCaretWithKeys(brxtree::Tree tree, int item)
{
    pressKey(tree, VK_HOME);
    // The count bounds the loop, so it also ends when Down cannot reach the item, for instance
    // inside a collapsed folder.
    for (int k = 0; k < tree.GetCount() && tree.GetCaretIndex() != item; ++k)
        pressKey(tree, VK_DOWN);
    return tree.GetCaretIndex() == item;
}
