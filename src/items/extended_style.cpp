#include "items/extended_style.h"

#include "paint/geometry.h"
#include "paint/themes.h"

DWORD setExtendedStyle(TreeControl *tc, DWORD mask, DWORD bits)
{
    DWORD previous = tc->extendedStyle;
    if (mask == 0)
        mask = ~(DWORD)0;
    tc->extendedStyle = (previous & ~mask) | (bits & mask);
    // A bit may change how any row or title looks: one repaint of the
    // whole window, only when something changed.
    if (tc->extendedStyle != previous && canRedraw(tc))
        InvalidateRect(tc->hwnd, nullptr, FALSE);
    if ((tc->extendedStyle ^ previous) & BRXTREE_EX_VISUALSTYLES)
        refreshThemes(tc);
    return previous;
}
