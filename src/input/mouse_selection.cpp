#include "input/mouse_selection.h"

#include "input/apply_selection.h"
#include "input/tracking_target.h"
#include "items/selection.h"

namespace {

bool multipleSelection(const TreeControl *tc)
{
    return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL);
}

}  // namespace

void trackSelection(TreeControl *tc, int y, WPARAM keys)
{
    int target = trackingTarget(tc, y).item;
    if (target == tc->caretIndex)
        return;
    if (multipleSelection(tc))
        ApplyMultipleSelection(tc, target, 1, 1, (keys & MK_CONTROL) != 0);
    else
        ApplyCaretSelection(tc, target, 1);
    tc->dragInfo.dragTargetItem = target;
}

void applyDeferredSelection(TreeControl *tc, WPARAM keys)
{
    int item = tc->downItem;
    tc->downItem = -1;
    if (!validIndex(tc, item))
        return;
    int shift = (keys & MK_SHIFT) != 0;
    bool ctrl = (keys & MK_CONTROL) != 0;
    if (!multipleSelection(tc))
        ApplyCaretSelection(tc, item, shift);
    else if (ctrl)
        ApplyMultipleSelection(tc, item, 0, shift, 1);
    else
        ApplyMultipleSelection(tc, item, 1, shift, 0);
}
