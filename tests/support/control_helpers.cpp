/*
 * The item helpers read the control through its BRXM_ messages, the count first and then index by
 * index, while the drawing helpers borrow a window or screen device context and release it before
 * they return.
 */
#include "support/control_helpers.h"

#include "brxtree.h"

TestBitmap::TestBitmap(int width, int height)
{
    HDC screen = GetDC(nullptr);
    handle = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
}

TestBitmap::~TestBitmap()
{
    DeleteObject(handle);
}

TEXTMETRICA textMetricsOf(HWND hwnd, HFONT font)
{
    TEXTMETRICA metrics = {};
    HDC dc = GetDC(hwnd);
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    GetTextMetricsA(dc, &metrics);
    // Puts the old font back before the context is released, so that the caller can delete its own
    // font; previous is null when no font was given.
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return metrics;
}

HWND addChildWindow(HWND control)
{
    return CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, control, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

std::string itemTexts(HWND control)
{
    std::string out;
    int count = (int)SendMessageA(control, BRXM_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char buffer[256] = "";
        // A text of 256 or more is not fetched: its place stays empty, but its separator is still
        // added.
        if (SendMessageA(control, BRXM_GETTEXTLEN, i, 0) < (LRESULT)sizeof(buffer))
            SendMessageA(control, BRXM_GETTEXT, i, (LPARAM)buffer);
        out += (i ? " " : "") + std::string(buffer);
    }
    return out;
}

std::vector<int> selectedItems(HWND control)
{
    std::vector<int> items;
    int count = (int)SendMessageA(control, BRXM_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i)
        if (SendMessageA(control, BRXM_GETSEL, (WPARAM)i, 0) == 1)
            items.push_back(i);
    return items;
}
