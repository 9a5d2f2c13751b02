#include "input/keyboard.h"

#include "frame/notify.h"
#include "input/apply_selection.h"
#include "input/check_toggle.h"
#include "input/label_edit_click.h"
#include "input/mouse_mode.h"
#include "items/item_array.h"
#include "items/selection.h"

namespace {

// WM_VKEYTOITEM answers besides an item index.
const LRESULT VKEY_HANDLED = -2;
const LRESULT VKEY_DEFAULT = -1;

bool keyHeld(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Lets the parent take the key first. False when the control must not act
// on it; otherwise index is the item the '+' and '-' keys test.
bool offerKeyToParent(TreeControl *tc, WPARAM key, int *index)
{
    HWND parent = GetParent(tc->hwnd);
    if (!hasStyle(tc, BRXTREESTYLE_WANTKEYBOARDINPUT) || !parent)
        return true;
    WPARAM request = MAKEWPARAM(LOWORD(key), LOWORD(tc->caretIndex));
    LRESULT answer = sendMessageAs(tc, parent, WM_VKEYTOITEM, request, (LPARAM)tc->hwnd);
    if (answer == VKEY_HANDLED)
        return false;
    if (answer == VKEY_DEFAULT)
        return true;
    if (answer >= 0 && answer < tc->itemCount) {
        *index = (int)answer;
        return true;
    }
    return false;
}

// The shown position a movement key moves the caret to; false for a key
// that does not move it.
bool movementTarget(const TreeControl *tc, WPARAM key, int *position)
{
    int caret = shownPosition(tc, tc->caretIndex);
    int last = tc->shownCount - 1;
    int page = tc->rowsFull;
    switch (key) {
    case VK_PRIOR: *position = caret - page > 0 ? caret - page : 0; return true;
    case VK_NEXT:  *position = caret + page < last ? caret + page : last; return true;
    case VK_END:   *position = last; return true;
    case VK_HOME:  *position = 0; return true;
    case VK_LEFT:
    case VK_UP:    *position = caret > 0 ? caret - 1 : 0; return true;
    case VK_RIGHT:
    case VK_DOWN:  *position = caret < last ? caret + 1 : last; return true;
    default:       return false;
    }
}

void moveCaretByKey(TreeControl *tc, int position)
{
    if (tc->shownCount < 1)
        return;
    int target = itemAtShownPosition(tc, position);
    if (tc->dragArmed) {
        // During a drag the keys move only the caret.
        setCaretNotify(tc, target);
        return;
    }
    if (target == tc->caretIndex)
        return;
    int ctrl = keyHeld(VK_CONTROL);
    int shift = keyHeld(VK_SHIFT);
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
        ApplyMultipleSelection(tc, target, 1, shift, ctrl);
    else
        ApplyCaretSelection(tc, target, shift);
}

// The keypad '+' asks the parent to expand a collapsed item, '-' to
// collapse an expanded one, with the code of a click on its button.
void requestExpansion(TreeControl *tc, int index, bool expand)
{
    if (validIndex(tc, index) && isExpanded(tc, index) != expand)
        sendNotification(tc, BRXN_LCLICKBUTTON);
}

}  // namespace

void onKeyDown(TreeControl *tc, WPARAM key)
{
    int index = tc->caretIndex;
    if (!offerKeyToParent(tc, key, &index))
        return;
    if (toggleChecksByKey(tc, key) || editLabelByKey(tc, key)) {
        UpdateWindow(tc->hwnd);
        return;
    }
    switch (key) {
    case VK_RETURN:
        sendNotification(tc, BRXN_LDBLCLKTEXT);
        break;
    case VK_ESCAPE:
        if (tc->dragArmed)
            EndMouseMode(tc);
        break;
    case VK_ADD:
        requestExpansion(tc, index, true);
        break;
    case VK_SUBTRACT:
        requestExpansion(tc, index, false);
        break;
    default: {
        int position = 0;
        if (movementTarget(tc, key, &position))
            moveCaretByKey(tc, position);
        break;
    }
    }
    UpdateWindow(tc->hwnd);
}

LRESULT onGetDlgCode(const TreeControl *tc, const MSG *message)
{
    const LRESULT arrows = DLGC_WANTARROWS;
    const LRESULT allKeys = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    if (!message)
        return arrows;
    WPARAM key = message->wParam;
    if (message->message == WM_KEYDOWN) {
        if (key == VK_RETURN || (key >= VK_PRIOR && key <= VK_SELECT) || key == VK_ADD || key == VK_SUBTRACT)
            return allKeys;
        if (key == VK_ESCAPE)
            return tc->dragArmed ? allKeys : arrows;
        return arrows;
    }
    if (message->message == WM_CHAR && (key == '\n' || key == '\r' || key == '+' || key == '-'))
        return allKeys;
    return arrows;
}
