#include "input/resize_line.h"

#include "paint/dpi.h"
#include "paint/primitives.h"

void moveResizeLine(TreeControl *tc, int x)
{
    HDC dc = GetDC(tc->hwnd);
    if (!dc)
        return;
    int line = lineWidth(tc);
    if (!IsRectEmpty(&tc->resizeLineRect))
        drawFocusFrame(dc, tc->resizeLineRect, line);
    RECT client;
    GetClientRect(tc->hwnd, &client);
    // Two lines wide, centred on x.
    SetRect(&tc->resizeLineRect, x - line, client.top, x + line, client.bottom);
    drawFocusFrame(dc, tc->resizeLineRect, line);
    ReleaseDC(tc->hwnd, dc);
}

void eraseResizeLine(TreeControl *tc)
{
    if (IsRectEmpty(&tc->resizeLineRect))
        return;
    HDC dc = GetDC(tc->hwnd);
    if (dc) {
        drawFocusFrame(dc, tc->resizeLineRect, lineWidth(tc));
        ReleaseDC(tc->hwnd, dc);
    }
    SetRectEmpty(&tc->resizeLineRect);
}
