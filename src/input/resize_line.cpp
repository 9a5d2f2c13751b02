/*
 * Moves the line by inverting the old rectangle back before the new one is stored and inverted, so
 * both functions depend on resizeLineRect matching the screen.
 */
#include "input/resize_line.h"

void moveResizeLine(TreeControl *tc, int x)
{
    HDC dc = GetDC(tc->hwnd);
    if (!dc)
        return;
    if (!IsRectEmpty(&tc->resizeLineRect))
        DrawFocusRect(dc, &tc->resizeLineRect);
    RECT client;
    GetClientRect(tc->hwnd, &client);
    // Two pixels wide: x = 100 covers columns 99 and 100.
    SetRect(&tc->resizeLineRect, x - 1, client.top, x + 1, client.bottom);
    DrawFocusRect(dc, &tc->resizeLineRect);
    ReleaseDC(tc->hwnd, dc);
}

void eraseResizeLine(TreeControl *tc)
{
    if (IsRectEmpty(&tc->resizeLineRect))
        return;
    HDC dc = GetDC(tc->hwnd);
    if (dc) {
        DrawFocusRect(dc, &tc->resizeLineRect);
        ReleaseDC(tc->hwnd, dc);
    }
    SetRectEmpty(&tc->resizeLineRect);
}
