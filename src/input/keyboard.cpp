#include "input/keyboard.h"

#include "frame/notify.h"
#include "input/apply_selection.h"
#include "input/check_toggle.h"
#include "input/label_edit_click.h"
#include "input/mouse_mode.h"
#include "items/extended_style.h"
#include "items/item_array.h"
#include "items/navigation.h"
#include "items/selection.h"

namespace {

// WM_VKEYTOITEM and WM_CHARTOITEM answers besides an item index.
const LRESULT PARENT_HANDLED = -2;
const LRESULT PARENT_DEFAULT = -1;

bool keyHeld(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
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

// What a movement key does with its target: during a drag the caret
// moves alone; otherwise the selection follows as the style says, with
// Shift and Ctrl as they are held, or as if neither were.
void applyKeyMove(TreeControl *tc, int target, KeyMove how = KeyMove::WITH_HELD_KEYS)
{
    if (tc->dragArmed) {
        // During a drag the keys move only the caret.
        setCaretNotify(tc, target);
        return;
    }
    if (target == tc->caretIndex)
        return;
    bool held = how == KeyMove::WITH_HELD_KEYS;
    int ctrl = held && keyHeld(VK_CONTROL);
    int shift = held && keyHeld(VK_SHIFT);
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
        ApplyMultipleSelection(tc, target, 1, shift, ctrl);
    else
        ApplyCaretSelection(tc, target, shift);
}

void moveCaretByKey(TreeControl *tc, int position)
{
    if (tc->shownCount < 1)
        return;
    applyKeyMove(tc, itemAtShownPosition(tc, position));
}

// The keypad '+' asks the parent to expand a collapsed item, '-' to
// collapse an expanded one, with the code of a click on its button.
void requestExpansion(TreeControl *tc, int index, bool expand)
{
    if (validIndex(tc, index) && isExpanded(tc, index) != expand)
        sendNotification(tc, BRXN_LCLICKBUTTON);
}

// Left, Right and Backspace under BRXTREE_EX_TREEKEYS, on the item that
// the keypad keys would test; false for any other key, or without the bit.
bool treeKey(TreeControl *tc, WPARAM key, int index)
{
    if (!hasExtendedStyle(tc, BRXTREE_EX_TREEKEYS) || (key != VK_LEFT && key != VK_RIGHT && key != VK_BACK))
        return false;
    if (!validIndex(tc, index))
        return true;
    if (key == VK_RIGHT) {
        if (isExpanded(tc, index))
            moveCaretToItem(tc, index + 1);   // the first child
        else if (hasChildren(tc, index))
            requestExpansion(tc, index, true);
    } else if (key == VK_LEFT && isExpanded(tc, index)) {
        requestExpansion(tc, index, false);
    } else {
        int parent = findParent(tc, index);
        if (parent >= 0)
            moveCaretToItem(tc, parent);
    }
    return true;
}

}  // namespace

bool offerToParent(TreeControl *tc, UINT message, WORD code, int *index)
{
    HWND parent = GetParent(tc->hwnd);
    if (!hasStyle(tc, BRXTREESTYLE_WANTKEYBOARDINPUT) || !parent)
        return true;
    WPARAM request = MAKEWPARAM(code, LOWORD(tc->caretIndex));
    LRESULT answer = sendMessageAs(tc, parent, message, request, (LPARAM)tc->hwnd);
    if (answer == PARENT_HANDLED)
        return false;
    if (answer == PARENT_DEFAULT)
        return true;
    if (answer >= 0 && answer < tc->itemCount) {
        *index = (int)answer;
        return true;
    }
    return false;
}

void moveCaretToItem(TreeControl *tc, int item, KeyMove how)
{
    // A key never opens a folder: an item without a row is not reached.
    if (validIndex(tc, item) && isShown(tc, item))
        applyKeyMove(tc, item, how);
}

void onKeyDown(TreeControl *tc, WPARAM key)
{
    int caret = tc->caretIndex;
    int answered = -1;
    if (!offerToParent(tc, WM_VKEYTOITEM, LOWORD(key), &answered))
        return;
    // The keypad keys test the caret as it was when the key came; the tree
    // keys move from where the caret is now that the parent had the word.
    int index = answered >= 0 ? answered : caret;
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
        if (treeKey(tc, key, answered >= 0 ? answered : tc->caretIndex))
            break;
        if (movementTarget(tc, key, &position))
            moveCaretByKey(tc, position);
        break;
    }
    }
    UpdateWindow(tc->hwnd);
}

LRESULT onGetDlgCode(const TreeControl *tc, const MSG *message)
{
    // Type-ahead wants the characters that a dialog box would take as
    // mnemonics of other controls.
    const LRESULT chars = hasExtendedStyle(tc, BRXTREE_EX_TYPEAHEAD) ? DLGC_WANTCHARS : 0;
    const LRESULT arrows = DLGC_WANTARROWS | chars;
    const LRESULT allKeys = DLGC_WANTARROWS | DLGC_WANTALLKEYS | chars;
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
