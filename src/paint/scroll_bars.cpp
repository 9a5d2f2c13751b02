// The two scroll bars. Vertically the unit is one shown item and the
// position the shown position of the top item; horizontally the unit is
// one pixel and the position hScrollPos.
#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

struct BarState {
    int  bar;        // SB_VERT or SB_HORZ
    int *enabled;    // vScrollOn or hScrollOn
    int  position;
    int  maximum;
    bool nothingToScroll;
};

// The steps common to both bars: disable a bar with nothing to scroll
// under BRXTREESTYLE_DISABLENOSCROLL, else set its range and position with
// as few calls as possible. While the control scrolls its own view in
// answer to the bar, the enabled state and (where the position follows)
// the range are left alone so that a dragged thumb is not disturbed.
bool readBar(const TreeControl *tc, int bar, SCROLLBARINFO *info)
{
    *info = SCROLLBARINFO{};
    info->cbSize = sizeof(*info);
    return GetScrollBarInfo(tc->hwnd, bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, info) != FALSE;
}

// Marks the bar for the next non-client paint instead of drawing it now:
// a list filled with redraw on changes its range with every item, and the
// bar is drawn once, in its final state, when the window next paints.
void drawBarLater(TreeControl *tc, int bar)
{
    int mark = 1 << bar;
    if (tc->scrollBarsToDraw & mark)
        return;
    SCROLLBARINFO info;
    if (!readBar(tc, bar, &info)) {
        RedrawWindow(tc->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        return;
    }
    RECT area = info.rcScrollBar;
    if (IsRectEmpty(&area))
        return;
    MapWindowPoints(nullptr, tc->hwnd, (POINT *)&area, 2);
    RedrawWindow(tc->hwnd, &area, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    tc->scrollBarsToDraw |= mark;
}

// Sets the position; the bar is drawn again (at the next paint) only when
// the thumb lands on other pixels, which a step of a few rows in a long
// list seldom makes it do.
void moveThumb(TreeControl *tc, int bar, int position)
{
    SCROLLBARINFO before, after;
    bool known = readBar(tc, bar, &before);
    SetScrollPos(tc->hwnd, bar, position, FALSE);
    if (!known || !readBar(tc, bar, &after) || after.xyThumbTop != before.xyThumbTop ||
        after.xyThumbBottom != before.xyThumbBottom)
        drawBarLater(tc, bar);
}

void updateBar(TreeControl *tc, BarState state)
{
    HWND hwnd = tc->hwnd;
    if (state.nothingToScroll && hasStyle(tc, BRXTREESTYLE_DISABLENOSCROLL)) {
        if (!*state.enabled)
            return;
        if (!tc->scrollInProgress) {
            // Setting a range enables the bar again, so it is disabled
            // after the range is set.
            SetScrollRange(hwnd, state.bar, 0, 1, FALSE);
            EnableScrollBar(hwnd, state.bar, ESB_DISABLE_BOTH);
            *state.enabled = 0;
        }
        SetScrollPos(hwnd, state.bar, 0, TRUE);
        return;
    }
    if (*state.enabled) {
        int low = 0, high = 0;
        GetScrollRange(hwnd, state.bar, &low, &high);
        int barPosition = GetScrollPos(hwnd, state.bar);
        if (high != state.maximum) {
            if (state.position == barPosition) {
                SetScrollRange(hwnd, state.bar, 0, state.maximum, FALSE);
                drawBarLater(tc, state.bar);
                return;
            }
            if (!tc->scrollInProgress) {
                SetScrollRange(hwnd, state.bar, 0, state.maximum, FALSE);
                drawBarLater(tc, state.bar);
            }
            moveThumb(tc, state.bar, state.position);
        } else if (state.position != barPosition) {
            moveThumb(tc, state.bar, state.position);
        }
        return;
    }
    if (!tc->scrollInProgress) {
        EnableScrollBar(hwnd, state.bar, ESB_ENABLE_BOTH);
        SetScrollRange(hwnd, state.bar, 0, state.maximum, FALSE);
        *state.enabled = 1;
    }
    SetScrollPos(hwnd, state.bar, state.position, TRUE);
}

}  // namespace

void updateVScrollBar(TreeControl *tc)
{
    if (!canRedraw(tc))
        return;
    int position = shownPosition(tc, tc->topIndex);
    int maximum = tc->shownCount - tc->rowsFull;
    if (maximum < position)
        maximum = position;
    if (maximum < 0)
        maximum = 0;
    updateBar(tc, BarState{SB_VERT, &tc->vScrollOn, position, maximum, maximum == 0});
}

void updateHScrollBar(TreeControl *tc)
{
    if (!canRedraw(tc))
        return;
    int width = clientWidth(tc);
    int maximum = tc->hExtent - width;
    if (maximum < 0)
        maximum = 0;
    updateBar(tc, BarState{SB_HORZ, &tc->hScrollOn, tc->hScrollPos, maximum, tc->hExtent <= width});
}

LRESULT onNcPaint(TreeControl *tc, WPARAM region, LPARAM lParam)
{
    tc->scrollBarsToDraw = 0;
    return defaultWindowProc(tc, WM_NCPAINT, region, lParam);
}
