/*
 * Turns client requests into the control's own selection, caret, check box and scroll operations,
 * and its refusals into UI Automation results. An item index must be valid on entry. Where the
 * item is needed after a notification, it is held in a HeldIndex together with its record and
 * looked up again, because the parent may change the items or destroy the control meanwhile.
 * Scroll requests check both axes before moving either, so a refused request moves nothing.
 */
#include "automation/automation_actions.h"

#include <math.h>
#include <oleacc.h>

#include "access/access_actions.h"
#include "frame/notify.h"
#include "input/check_toggle.h"
#include "input/scrolling.h"
#include "items/extended_style.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/selection.h"
#include "items/structure.h"
#include "paint/geometry.h"

namespace {

bool controlEnabled(const TreeControl *tc)
{
    return IsWindowEnabled(tc->hwnd) != FALSE;
}

// The accessibility server refuses a disabled control with E_FAIL.
HRESULT selectAsServer(TreeControl *tc, LONG flags, int index)
{
    HRESULT result = selectForClient(tc, flags, index);
    return result == E_FAIL ? UIA_ELEMENT_NOT_ENABLED : result;
}

// The scroll range of one axis. All four members are in that axis's own unit, so ratios between
// them can be given as percentages.
struct Axis {
    int position;
    int maximum;    // the last position; 0: nothing to scroll
    int view;
    int total;
};

// Vertically in shown rows, horizontally in pixels, as the scroll bars.
Axis axisOf(const TreeControl *tc, int axis)
{
    if (axis == 0) {
        int width = clientWidth(tc);
        // An extent of 900 pixels in a client width of 600 leaves a maximum of 300; a width above
        // the extent would make it negative, hence the 0.
        int maximum = tc->hExtent - width;
        return Axis{tc->hScrollPos, maximum > 0 ? maximum : 0, width, tc->hExtent};
    }
    // With 50 shown rows of which 20 fit, the last top position is 30.
    int maximum = tc->shownCount - tc->rowsFull;
    return Axis{shownPosition(tc, tc->topIndex), maximum > 0 ? maximum : 0, tc->rowsFull, tc->shownCount};
}

bool validAmount(ScrollAmount amount)
{
    // Relies on the enum's order, in which ScrollAmount_NoAmount lies between the two ends and so
    // passes too.
    return amount >= ScrollAmount_LargeDecrement && amount <= ScrollAmount_SmallIncrement;
}

// The scroll bar's request for an amount.
WORD scrollCode(ScrollAmount amount)
{
    // The SB_ codes for up and down equal those for left and right, so one mapping serves both
    // axes. ScrollAmount_NoAmount would fall into the default; scrollView leaves it out before
    // calling.
    switch (amount) {
    case ScrollAmount_LargeDecrement: return SB_PAGEUP;
    case ScrollAmount_SmallDecrement: return SB_LINEUP;
    case ScrollAmount_LargeIncrement: return SB_PAGEDOWN;
    default:                          return SB_LINEDOWN;
    }
}

bool validPercent(double percent)
{
    // A NaN fails every comparison here and is refused.
    return percent == UIA_SCROLL_NO_SCROLL || (percent >= 0 && percent <= 100);
}

// The view moves as a drag of the scroll bar's thumb moves it.
void scrollTo(TreeControl *tc, int axis, double percent)
{
    Axis a = axisOf(tc, axis);
    // Rounds to the nearest position: 50 percent of a maximum of 25 is 12.5 and becomes 13.
    int target = (int)floor(percent * a.maximum / 100 + 0.5);
    if (axis == 0)
        scrollHorizontallyTo(tc, target);
    else
        scrollVertically(tc, SB_THUMBPOSITION, target);
}

}  // namespace

HRESULT expandOrCollapse(TreeControl *tc, int index, bool expand)
{
    // Tested before the enabled state, so a childless item gives the same answer in a disabled
    // control.
    if (!hasChildren(tc, index))
        return UIA_INVALID_OPERATION;
    if (!controlEnabled(tc))
        return UIA_ELEMENT_NOT_ENABLED;
    // An item already in the wanted state succeeds without moving the caret or notifying the
    // parent.
    if (isExpanded(tc, index) == expand)
        return S_OK;
    // The hold and the record are taken before the caret moves; afterwards index may name another
    // item.
    HeldIndex item(tc, index);
    const TreeItem *record = tc->items[index];
    setCaretNotify(tc, index);
    // The parent reads the caret on the click code; it may have acted on
    // the caret's notification already.
    if (!tc->destroyed && findHeldItem(tc, &item, record) && tc->caretIndex == item.index &&
        hasChildren(tc, item.index) && isExpanded(tc, item.index) != expand)
        sendGatedNotification(tc, BRXN_LCLICKBUTTON);
    // Success means that the request was handled, not that the item changed its state: that is up
    // to the parent.
    return S_OK;
}

HRESULT selectItem(TreeControl *tc, int index)
{
    return selectAsServer(tc, SELFLAG_TAKESELECTION, index);
}

HRESULT addItemToSelection(TreeControl *tc, int index)
{
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
        return selectAsServer(tc, SELFLAG_ADDSELECTION, index);
    if (!controlEnabled(tc))
        return UIA_ELEMENT_NOT_ENABLED;
    if (isSelected(tc, index))
        return S_OK;
    // One item at most carries the single selection.
    return tc->curSel < 0 ? selectItem(tc, index) : UIA_INVALID_OPERATION;
}

HRESULT removeItemFromSelection(TreeControl *tc, int index)
{
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
        return selectAsServer(tc, SELFLAG_REMOVESELECTION, index);
    if (!controlEnabled(tc))
        return UIA_ELEMENT_NOT_ENABLED;
    // The user cannot clear a single selection either.
    return isSelected(tc, index) ? UIA_INVALID_OPERATION : S_OK;
}

HRESULT invokeItem(TreeControl *tc, int index)
{
    HRESULT result = doItemDefaultAction(tc, index);
    return result == E_FAIL ? UIA_ELEMENT_NOT_ENABLED : result;
}

HRESULT toggleItem(TreeControl *tc, int index)
{
    if (!hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
        return UIA_INVALID_OPERATION;
    if (!controlEnabled(tc))
        return UIA_ELEMENT_NOT_ENABLED;
    HeldIndex item(tc, index);
    const TreeItem *record = tc->items[index];
    toggleCheckByUser(tc, index);
    // The box is not compared with its earlier state, so a toggle that changed nothing also gives
    // S_OK.
    if (tc->destroyed || !findHeldItem(tc, &item, record))
        return UIA_ELEMENT_NOT_AVAILABLE;
    return S_OK;
}

HRESULT bringItemIntoView(TreeControl *tc, int index)
{
    HeldIndex item(tc, index);
    const TreeItem *record = tc->items[index];
    // When showItem fails because the item or the control went away, there is nothing left to show
    // and the request counts as done. Only an item that still exists makes it an invalid
    // operation.
    if (!showItem(tc, index, 1))
        return item.gone || tc->destroyed ? S_OK : UIA_INVALID_OPERATION;
    if (!tc->destroyed && findHeldItem(tc, &item, record))
        scrollItemIntoView(tc, item.index);
    return S_OK;
}

HRESULT focusNode(TreeControl *tc, const TreeNode &node)
{
    switch (node.kind) {
    case NodeKind::ROOT: return selectAsServer(tc, SELFLAG_TAKEFOCUS, -1);
    case NodeKind::ITEM: return selectAsServer(tc, SELFLAG_TAKEFOCUS, node.index);
    default:             return UIA_INVALID_OPERATION;   // cells and headers take no focus
    }
}

ScrollFigures scrollFigures(const TreeControl *tc)
{
    ScrollFigures figures = {};
    for (int axis = 0; axis < 2; ++axis) {
        Axis a = axisOf(tc, axis);
        figures.scrollable[axis] = a.maximum > 0;
        // At position 15 of a maximum of 30 the percentage is 50; with 20 of 50 rows in view the
        // view size is 40. A positive maximum means that total exceeds view; other axes skip the
        // divisions.
        figures.percent[axis] = a.maximum > 0 ? 100.0 * a.position / a.maximum : UIA_SCROLL_NO_SCROLL;
        figures.viewSize[axis] = a.maximum > 0 ? 100.0 * a.view / a.total : 100.0;
    }
    return figures;
}

HRESULT scrollView(TreeControl *tc, ScrollAmount horizontal, ScrollAmount vertical)
{
    if (!validAmount(horizontal) || !validAmount(vertical))
        return E_INVALIDARG;
    ScrollFigures figures = scrollFigures(tc);
    if ((horizontal != ScrollAmount_NoAmount && !figures.scrollable[0]) ||
        (vertical != ScrollAmount_NoAmount && !figures.scrollable[1]))
        return UIA_INVALID_OPERATION;
    if (horizontal != ScrollAmount_NoAmount)
        SendMessageW(tc->hwnd, WM_HSCROLL, scrollCode(horizontal), 0);
    // The horizontal scroll may have run the parent's code, which can destroy the control.
    if (vertical != ScrollAmount_NoAmount && !tc->destroyed)
        SendMessageW(tc->hwnd, WM_VSCROLL, scrollCode(vertical), 0);
    return S_OK;
}

HRESULT setScrollPercent(TreeControl *tc, double horizontal, double vertical)
{
    if (!validPercent(horizontal) || !validPercent(vertical))
        return E_INVALIDARG;
    ScrollFigures figures = scrollFigures(tc);
    if ((horizontal != UIA_SCROLL_NO_SCROLL && !figures.scrollable[0]) ||
        (vertical != UIA_SCROLL_NO_SCROLL && !figures.scrollable[1]))
        return UIA_INVALID_OPERATION;
    if (horizontal != UIA_SCROLL_NO_SCROLL)
        scrollTo(tc, 0, horizontal);
    if (vertical != UIA_SCROLL_NO_SCROLL && !tc->destroyed)
        scrollTo(tc, 1, vertical);
    return S_OK;
}
