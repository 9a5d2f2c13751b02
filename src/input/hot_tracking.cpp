/*
 * Turns pointer positions into the hot row, button, check box and title. A tracked move builds a
 * fresh state from the hit tests, and a leave builds an empty one. Both go through showHotParts,
 * which compares the state with tc->hot, stores it and invalidates what looks different.
 */
#include "input/hot_tracking.h"

#include "input/hit_test.h"
#include "input/title_row.h"
#include "input/tooltip_library.h"
#include "paint/check_box.h"
#include "paint/geometry.h"
#include "paint/themed_parts.h"

namespace {

HotState hotPartsAt(const TreeControl *tc, int x, int y)
{
    // The pending leave request is carried over, because showHotParts replaces tc->hot as a whole.
    HotState hot = {-1, 0, -1, tc->hot.leaveRequested, 0};
    int contentX = x + tc->hScrollPos;
    if (inTitleRow(tc, x, y)) {
        hot.column = hitTestColumn(tc, contentX);
        return hot;
    }
    int yInRow = 0;
    hot.item = hitTestRow(tc, y, &yInRow);
    if (hot.item >= 0) {
        RowRegion region = classifyRegion(tc, hot.item, contentX, yInRow);
        hot.onButton = region == REGION_BUTTON ? 1 : 0;
        hot.onCheckBox = region == REGION_CHECK_BOX ? 1 : 0;
    }
    return hot;
}

// Repaints what shows the change: the rows whose look changed, the title
// row when the hot title changed.
void showHotParts(TreeControl *tc, const HotState &next)
{
    HotState before = tc->hot;
    tc->hot = next;
    bool rowChanged = before.item != next.item;
    bool buttonChanged = before.onButton != next.onButton;
    // A hot box came or went.
    bool boxChanged = (before.onCheckBox || next.onCheckBox) && (rowChanged || before.onCheckBox != next.onCheckBox);
    // Between the buttons of two rows onButton stays 1, so the row change must count as well.
    if ((rowChanged && themedRows(tc)) || ((rowChanged || buttonChanged) && tc->themes.hotGlyph) ||
        (boxChanged && themedCheckBoxes(tc))) {
        // The stored index may be -1, or outdated if items went since the last move.
        if (validIndex(tc, before.item))
            invalidateRows(tc, before.item, 0);
        if (validIndex(tc, next.item))
            invalidateRows(tc, next.item, 0);
    }
    if (before.column != next.column && themedHeader(tc))
        invalidateHeader(tc);
}

}  // namespace

void trackHotParts(TreeControl *tc, int x, int y)
{
    if (!themedRows(tc) && !themedHeader(tc) && !tc->themes.hotGlyph && !themedCheckBoxes(tc))
        return;
    if (!tc->hot.leaveRequested)
        tc->hot.leaveRequested = requestMouseLeave(tc->hwnd) ? 1 : 0;
    showHotParts(tc, hotPartsAt(tc, x, y));
}

void hotPartsMouseLeave(TreeControl *tc)
{
    // One WM_MOUSELEAVE uses up the request, so the cleared flag makes the next tracked move ask
    // again.
    HotState none = {-1, 0, -1, 0, 0};
    showHotParts(tc, none);
}
