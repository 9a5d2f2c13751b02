/*
 * Turns pointer moves and a release into calls on the selection operations. A press on an already
 * selected item leaves its index in downItem. onButtonUp runs the deferred selection only if
 * dragTargetItem, which tracking updates, still equals it, so a release over another item skips
 * it.
 */
#include "input/mouse_selection.h"

#include "input/apply_selection.h"
#include "input/tracking_target.h"
#include "items/held_index.h"
#include "items/selection.h"

namespace {

bool multipleSelection(const TreeControl *tc)
{
    return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL);
}

}  // namespace

void trackSelection(TreeControl *tc, int y, WPARAM keys)
{
    int item = trackingTarget(tc, y).item;
    if (item == tc->caretIndex)
        return;
    // Held before the selection calls, since the parent may delete items while they notify it.
    HeldIndex target(tc, item);
    if (multipleSelection(tc))
        ApplyMultipleSelection(tc, item, 1, 1, (keys & MK_CONTROL) != 0);
    else
        ApplyCaretSelection(tc, item, 1);
    // No item lies under the pointer when the parent deleted it meanwhile.
    tc->dragInfo.dragTargetItem = target.gone ? -1 : target.index;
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
