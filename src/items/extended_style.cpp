#include "items/extended_style.h"

#include "frame/notify.h"
#include "paint/geometry.h"
#include "paint/themes.h"

namespace {

// The bits that move the pieces of a row.
const DWORD LAYOUT_BITS = BRXTREE_EX_CHECKBOXES;

}  // namespace

DWORD setExtendedStyle(TreeControl *tc, DWORD mask, DWORD bits)
{
    DWORD previous = tc->extendedStyle;
    if (mask == 0)
        mask = ~(DWORD)0;
    // A change of the layout asks the parent to end its child windows
    // first, and the parent may set the style meanwhile.
    if ((((previous & ~mask) | (bits & mask)) ^ previous) & LAYOUT_BITS)
        endChildBeforeChange(tc);
    DWORD before = tc->extendedStyle;
    tc->extendedStyle = (before & ~mask) | (bits & mask);
    if ((tc->extendedStyle ^ before) & LAYOUT_BITS)
        recalcRowHeight(tc);
    // A bit may change how any row or title looks: one repaint of the
    // whole window, only when something changed.
    if (tc->extendedStyle != before && canRedraw(tc))
        InvalidateRect(tc->hwnd, nullptr, FALSE);
    // The theme handles: those of the visual styles, with the check boxes'
    // among them while the boxes are shown.
    DWORD changed = tc->extendedStyle ^ before;
    if ((changed & BRXTREE_EX_VISUALSTYLES) ||
        ((changed & BRXTREE_EX_CHECKBOXES) && hasExtendedStyle(tc, BRXTREE_EX_VISUALSTYLES)))
        refreshThemes(tc);
    return previous;
}
