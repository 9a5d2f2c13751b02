#include "access/access_actions.h"

#include <oleacc.h>

#include "frame/notify.h"
#include "input/apply_selection.h"
#include "items/item_array.h"
#include "items/selection.h"

namespace {

const LONG ALL_FLAGS = SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION | SELFLAG_EXTENDSELECTION |
                       SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;
const LONG CHANGING_FLAGS = SELFLAG_EXTENDSELECTION | SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;

bool flagsCombine(LONG flags, bool multiple)
{
    if (flags & ~ALL_FLAGS)
        return false;
    if ((flags & SELFLAG_ADDSELECTION) && (flags & SELFLAG_REMOVESELECTION))
        return false;
    if ((flags & SELFLAG_TAKESELECTION) && (flags & CHANGING_FLAGS))
        return false;
    // One selected item at most: only taking the selection keeps to that.
    return multiple || !(flags & CHANGING_FLAGS);
}

// The caret goes to the item, as Ctrl with an arrow key would move it; it
// becomes the anchor unless the selection is extended from the anchor.
void takeCaret(TreeControl *tc, LONG flags, int index)
{
    if (!(flags & SELFLAG_EXTENDSELECTION))
        tc->anchorIndex = index;
    setCaretNotify(tc, index);
}

// Multiple selection: the selection bits the flags ask for, then one
// BRXN_SELCHANGE, as after a selecting key.
void changeMultipleSelection(TreeControl *tc, LONG flags, int index)
{
    int low = index, high = index;
    int select = (flags & SELFLAG_REMOVESELECTION) ? 0 : 1;
    if (flags & SELFLAG_EXTENDSELECTION) {
        int anchor = validIndex(tc, tc->anchorIndex) ? tc->anchorIndex : index;
        low = anchor < index ? anchor : index;
        high = anchor < index ? index : anchor;
        if (!(flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION)))
            select = isSelected(tc, anchor) ? 1 : 0;
    }
    if (flags & SELFLAG_TAKEFOCUS) {
        takeCaret(tc, flags, index);
        if (tc->destroyed)
            return;
    }
    // The parent may have changed the items during the caret's
    // notifications: the bits go to the items that still exist.
    if (flags & SELFLAG_TAKESELECTION) {
        for (int i = 0; i < tc->itemCount; ++i)
            if (i != index && isSelected(tc, i))
                setSel(tc, 0, i);
    }
    for (int i = low; i <= high && i < tc->itemCount; ++i)
        setSel(tc, select, i);
    sendGatedNotification(tc, BRXN_SELCHANGE);
}

}  // namespace

HRESULT selectForClient(TreeControl *tc, LONG flags, int index)
{
    bool multiple = hasStyle(tc, BRXTREESTYLE_MULTIPLESEL);
    if (!flagsCombine(flags, multiple) || (index < 0 && (flags & ~SELFLAG_TAKEFOCUS)))
        return E_INVALIDARG;
    if (flags == 0)
        return S_OK;
    if (!IsWindowEnabled(tc->hwnd))
        return E_FAIL;
    if ((flags & SELFLAG_TAKEFOCUS) && GetFocus() != tc->hwnd) {
        SetFocus(tc->hwnd);
        // The parent hears BRXN_SETFOCUS and may change the items.
        if (tc->destroyed || !validIndex(tc, index))
            return S_OK;
    }
    if (index < 0)
        return S_OK;

    if (multiple) {
        if (flags & ~SELFLAG_TAKEFOCUS)
            changeMultipleSelection(tc, flags, index);
        else
            takeCaret(tc, flags, index);
    } else if (flags & SELFLAG_TAKESELECTION) {
        // The selection follows the caret, as with the arrow keys.
        ApplyCaretSelection(tc, index, 0);
    } else {
        takeCaret(tc, flags, index);
    }
    return S_OK;
}

HRESULT doItemDefaultAction(TreeControl *tc, int index)
{
    if (!IsWindowEnabled(tc->hwnd))
        return E_FAIL;
    setCaretNotify(tc, index);
    if (!tc->destroyed)
        sendGatedNotification(tc, BRXN_LDBLCLKTEXT);
    return S_OK;
}
