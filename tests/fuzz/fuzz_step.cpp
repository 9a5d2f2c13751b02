/*
 * Changes a control's style bits and keeps a process-wide set of the controls whose
 * multiple-selection bit was flipped; flipping it back does not remove a control, only
 * forgetStyleChanges() does.
 */
#include "fuzz_step.h"

#include <set>

#include "brxtree.h"

namespace {

std::set<HWND> &changedModel()
{
    static std::set<HWND> controls;
    return controls;
}

}  // namespace

void setTreeStyleBits(HWND tree, LONG bits, LONG keptStyle)
{
    LONG style = GetWindowLongA(tree, GWL_STYLE);
    // With keptStyle 0 only the low five bits are replaced: style 0x50000003 and bits 0x14 give
    // 0x50000014.
    LONG now = (style & ~0x1F & ~keptStyle) | (bits & 0x1F) | (bits & keptStyle);
    if ((now ^ style) & BRXTREESTYLE_MULTIPLESEL)
        changedModel().insert(tree);
    SetWindowLongA(tree, GWL_STYLE, now);
}

bool selectionModelChanged(HWND tree)
{
    return changedModel().count(tree) != 0;
}

void forgetStyleChanges(HWND tree)
{
    changedModel().erase(tree);
}
