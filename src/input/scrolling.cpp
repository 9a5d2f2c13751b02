#include "input/scrolling.h"

#include "items/horizontal.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "paint/geometry.h"

namespace {

int clamp(int value, int low, int high)
{
    if (value > high)
        value = high;
    return value < low ? low : value;
}

// The shown position of the new top row for a vertical scroll code.
int verticalTarget(const TreeControl *tc, int code, int thumb)
{
    int top = shownPosition(tc, tc->topIndex);
    int page = tc->rowsFull;
    int lastTop = tc->shownCount - page > 0 ? tc->shownCount - page : 0;
    switch (code) {
    case SB_LINEUP:        return top - 1 > 0 ? top - 1 : 0;
    case SB_LINEDOWN:      return top + 1 < lastTop ? top + 1 : lastTop;
    case SB_PAGEUP:        return top - page > 0 ? top - page : 0;
    case SB_PAGEDOWN:      return top + page < lastTop ? top + page : lastTop;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:    return thumb;
    case SB_TOP:           return 0;
    default:               return lastTop;   // SB_BOTTOM
    }
}

// The horizontal position for a scroll code, before limiting.
int horizontalTarget(const TreeControl *tc, int code, int thumb, int width)
{
    int position = tc->hScrollPos;
    switch (code) {
    case SB_LINELEFT:      return position - tc->indentWidth;
    case SB_LINERIGHT:     return position + tc->indentWidth;
    case SB_PAGELEFT:      return position - width / 2;
    case SB_PAGERIGHT:     return position + width / 2;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:    return thumb;
    case SB_LEFT:          return 0;
    default:               return tc->hExtent - width;   // SB_RIGHT
    }
}

// The thumb position of a scroll request. The message carries 16 bits;
// when they are the low word of the bar's 32-bit track position, the
// request comes from a drag of the bar's own thumb and the track position
// is taken, so that a drag reaches every row of a list longer than 32,767
// rows. Any other value is read as the signed 16-bit value it is.
int thumbPosition(const TreeControl *tc, int bar, WPARAM request)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(tc->hwnd, bar, &info) && LOWORD(info.nTrackPos) == HIWORD(request))
        return info.nTrackPos;
    return (short)HIWORD(request);
}

bool isThumbCode(int code)
{
    return code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
}

// Sets the horizontal position, limited to the extent, for a client area
// of the given width narrower than the extent.
bool moveHorizontally(TreeControl *tc, int position, int width)
{
    position = clamp(position, 0, tc->hExtent - width);
    if (position == tc->hScrollPos)
        return false;
    tc->scrollInProgress = 1;
    setHorizontalPos(tc, position);
    UpdateWindow(tc->hwnd);
    tc->scrollInProgress = 0;
    return true;
}

}  // namespace

void onVScroll(TreeControl *tc, WPARAM request, LPARAM bar)
{
    int code = LOWORD(request);
    if (bar || code > SB_ENDSCROLL)
        return;
    if (code == SB_ENDSCROLL) {
        updateVScrollBar(tc);
        return;
    }
    int thumb = isThumbCode(code) ? thumbPosition(tc, SB_VERT, request) : 0;
    scrollVertically(tc, code, thumb);
}

bool scrollVertically(TreeControl *tc, int code, int thumb)
{
    if (tc->shownCount < 1)
        return false;
    int top = itemAtShownPosition(tc, verticalTarget(tc, code, thumb));
    if (top == tc->topIndex)
        return false;
    // The scroll bar is not disturbed while it moves the view itself.
    tc->scrollInProgress = 1;
    setTopIndexNotify(tc, top);
    UpdateWindow(tc->hwnd);
    tc->scrollInProgress = 0;
    return true;
}

void onHScroll(TreeControl *tc, WPARAM request, LPARAM bar)
{
    int code = LOWORD(request);
    int width = clientWidth(tc);
    if (bar || code > SB_ENDSCROLL || width >= tc->hExtent)
        return;
    if (code == SB_ENDSCROLL) {
        updateHScrollBar(tc);
        return;
    }
    int thumb = isThumbCode(code) ? thumbPosition(tc, SB_HORZ, request) : 0;
    moveHorizontally(tc, horizontalTarget(tc, code, thumb, width), width);
}

bool scrollHorizontallyTo(TreeControl *tc, int position)
{
    int width = clientWidth(tc);
    return width < tc->hExtent && moveHorizontally(tc, position, width);
}

