// The two encodings of the control's windows. A window of the wide classes
// hands every default processing to DefWindowProcW and sends every message
// with SendMessageW, so that the system converts nothing behind its back;
// a window of the ANSI classes uses the A functions, as it always has.
#ifndef BRXTREE_WINDOW_ENCODING_H
#define BRXTREE_WINDOW_ENCODING_H

#include <windows.h>

inline LRESULT defaultWindowProc(bool wide, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return wide ? DefWindowProcW(hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
}

inline LRESULT sendMessageAs(bool wide, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return wide ? SendMessageW(hwnd, message, wParam, lParam) : SendMessageA(hwnd, message, wParam, lParam);
}

#endif
