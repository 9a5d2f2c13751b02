#include "frame/dpi_change.h"

#include "input/resize_line.h"
#include "items/extended_style.h"
#include "items/options.h"
#include "paint/button_strip.h"
#include "paint/dpi.h"
#include "paint/geometry.h"
#include "paint/themes.h"

namespace {

// The default strip at the new DPI; when it cannot be made the old one
// stays. A strip the application set stays in use.
void remakeDefaultStrip(TreeControl *tc)
{
    int drawn = 0;
    HBITMAP strip = loadDefaultButtonStrip(tc->dpi, &drawn);
    BITMAP info;
    if (!strip || !GetObjectA(strip, sizeof(info), &info)) {
        deleteDefaultButtonStrip(strip, drawn);
        return;
    }
    if (tc->buttonBitmap && tc->buttonBitmap == tc->defaultButtonBitmap) {
        tc->buttonBitmap = strip;
        tc->buttonBitmapInfo = info;
    }
    deleteDefaultButtonStrip(tc->defaultButtonBitmap, tc->defaultButtonDrawn);
    tc->defaultButtonBitmap = strip;
    tc->defaultButtonDrawn = drawn;
}

}  // namespace

void onDpiChanged(TreeControl *tc, const RECT *suggested)
{
    // A resize line on screen was drawn one line wide at the old DPI.
    eraseResizeLine(tc);
    int dpi = readWindowDpi(tc->hwnd);
    if (dpi != tc->dpi) {
        tc->dpi = dpi;
        remakeDefaultStrip(tc);
    }
    // The fonts are the application's, which sends new ones for the new
    // DPI; their metrics are read again all the same.
    readItemFontMetrics(tc);
    readFontMetrics(tc, tc->headerFont, &tc->headerMetrics);
    if (hasExtendedStyle(tc, BRXTREE_EX_VISUALSTYLES))
        refreshThemes(tc);
    // Each recomputation may end a child window first, and the parent may
    // destroy the control meanwhile.
    if (tc->destroyed)
        return;
    recalcRowHeight(tc);
    if (tc->destroyed)
        return;
    if (suggested)
        SetWindowPos(tc->hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (canRedraw(tc))
        InvalidateRect(tc->hwnd, nullptr, FALSE);
}

LRESULT onDpiChangedTopLevel(TreeControl *tc, WPARAM wParam, LPARAM lParam)
{
    if (hasStyle(tc, WS_CHILD))
        return defaultWindowProc(tc, WM_DPICHANGED, wParam, lParam);
    onDpiChanged(tc, (const RECT *)lParam);
    return 0;
}

void onThemeChanged(TreeControl *tc)
{
    if (hasExtendedStyle(tc, BRXTREE_EX_VISUALSTYLES))
        refreshThemes(tc);
}
