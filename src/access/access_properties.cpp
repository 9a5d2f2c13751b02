#include "access/access_properties.h"

#include <oleacc.h>

#include "frame/memory.h"
#include "items/check_state.h"
#include "items/extended_style.h"
#include "items/item_array.h"

namespace {

// GetFocus knows only the calling thread's focus, so this is true only on the thread that owns the
// window. Focus in a child window of the control does not count.
bool focused(const TreeControl *tc)
{
    return GetFocus() == tc->hwnd;
}

// The item's row lies in the rows of the list area (a partly visible
// last row counted), as BRXM_GETITEMRECT finds it.
bool rowInView(const TreeControl *tc, int index)
{
    if (index < tc->topIndex)
        return false;
    // Counts in shown positions, not indexes: with the top item at position 10, an item at 14 has
    // row 4, which is in view when rowsVisible is 5 but not when it is 4.
    int row = shownPosition(tc, index) - shownPosition(tc, tc->topIndex);
    return row >= 0 && row < tc->rowsVisible;
}

// A static control that shows text: what labels the control after it.
bool isTextLabel(HWND window)
{
    // This test comes first because the low style bits have the SS_ meaning only in static
    // controls.
    if (!(SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_STATIC))
        return false;
    switch (GetWindowLongA(window, GWL_STYLE) & SS_TYPEMASK) {
    case SS_LEFT: case SS_CENTER: case SS_RIGHT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP:
        return true;
    default:
        return false;
    }
}

// A window's text; with mnemonics, "&&" reads as "&" and a single "&",
// which underlines the next letter, is left out.
void appendWindowText(WideText *text, HWND window, bool mnemonics)
{
    int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return;
    WCHAR *buffer = (WCHAR *)heapAlloc(sizeof(WCHAR) * (size_t)(length + 1));
    if (!buffer) {
        text->failed = true;
        return;
    }
    // The length query may report more than the text has, so the count really copied replaces it.
    length = GetWindowTextW(window, buffer, length + 1);
    if (!mnemonics) {
        appendWide(text, buffer, length);
    } else {
        for (int i = 0; i < length; ++i) {
            // An ampersand steps on to the character after it, which is then appended whatever it
            // is: "&Open" gives "Open", "A&&B" gives "A&B", and a lone "&" at the end is dropped.
            if (buffer[i] == L'&' && ++i == length)
                break;
            appendWide(text, &buffer[i], 1);
        }
    }
    heapFree(buffer);
}

// Fills the digits from the end of the array backwards: 42 puts 2 in the last place and 4 before
// it, then appends the two from there. A negative value is written as 0, and the do loop makes 0
// give one digit.
void appendDecimal(WideText *text, int value)
{
    WCHAR digits[12];
    int count = 0;
    unsigned rest = value < 0 ? 0u : (unsigned)value;
    do {
        digits[sizeof(digits) / sizeof(digits[0]) - 1 - count++] = (WCHAR)(L'0' + rest % 10);
        rest /= 10;
    } while (rest);
    appendWide(text, digits + sizeof(digits) / sizeof(digits[0]) - count, count);
}

void appendLiteral(WideText *text, const WCHAR *chars)
{
    appendWide(text, chars, lstrlenW(chars));
}

void appendSortDirection(WideText *text, const TreeControl *tc)
{
    appendLiteral(text, tc->sortMarkDirection == BRXSORTMARK_ASCENDING ? L"ascending" : L"descending");
}

// After the title of the column that carries the sort mark.
void appendSortedTitle(WideText *text, const TreeControl *tc, int column)
{
    if (column != tc->sortMarkColumn)
        return;
    appendLiteral(text, L" (sorted ");
    appendSortDirection(text, tc);
    appendLiteral(text, L")");
}

}  // namespace

LONG controlState(const TreeControl *tc)
{
    LONG state = STATE_SYSTEM_FOCUSABLE;
    if (focused(tc))
        state |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowEnabled(tc->hwnd))
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (!IsWindowVisible(tc->hwnd))
        state |= STATE_SYSTEM_INVISIBLE;
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL))
        state |= STATE_SYSTEM_MULTISELECTABLE;
    return state;
}

LONG itemState(const TreeControl *tc, int index)
{
    const TreeItem *item = tc->items[index];
    LONG state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (item->flags & ITEM_SELECTED)
        state |= STATE_SYSTEM_SELECTED;
    if (index == tc->caretIndex && focused(tc))
        state |= STATE_SYSTEM_FOCUSED;
    if (hasChildren(tc, index))
        state |= isExpanded(tc, index) ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    // A disabled control paints every item greyed.
    if (!(item->flags & ITEM_ENABLED) || !IsWindowEnabled(tc->hwnd))
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES)) {
        int check = itemCheckState(tc, index);
        if (check == BRXCHECK_CHECKED)
            state |= STATE_SYSTEM_CHECKED;
        else if (check == BRXCHECK_MIXED)
            state |= STATE_SYSTEM_MIXED;
    }
    if (!(item->flags & ITEM_SHOWN))
        state |= STATE_SYSTEM_INVISIBLE;
    else if (!rowInView(tc, index))
        state |= STATE_SYSTEM_OFFSCREEN;
    return state;
}

void appendControlName(WideText *text, const TreeControl *tc)
{
    appendWindowText(text, tc->hwnd, false);
    // A non-empty text ends the search, so the caller must pass an empty one for the label to be
    // tried.
    if (text->length > 0 || !(windowStyle(tc) & WS_CHILD))
        return;
    HWND label = GetWindow(tc->hwnd, GW_HWNDPREV);
    if (label && isTextLabel(label))
        appendWindowText(text, label, !(GetWindowLongA(label, GWL_STYLE) & SS_NOPREFIX));
}

void appendItemName(WideText *text, const TreeControl *tc, int index)
{
    appendItemText(text, tc, index, 0);
}

void appendControlDescription(WideText *text, const TreeControl *tc)
{
    int column = tc->sortMarkColumn;
    if (column < 0 || column >= tc->columnCount)
        return;
    appendLiteral(text, L"Sorted by ");
    int before = text->length;
    appendColumnTitle(text, tc, column);
    if (text->length == before) {
        appendLiteral(text, L"column ");
        appendDecimal(text, column + 1);
    }
    appendLiteral(text, L", ");
    appendSortDirection(text, tc);
}

void appendItemDescription(WideText *text, const TreeControl *tc, int index)
{
    static const WCHAR SEPARATOR[] = L", ";
    static const WCHAR AFTER_TITLE[] = L": ";
    bool first = true;
    for (int column = 1; column < tc->columnCount; ++column) {
        WideText cell = {};
        appendItemText(&cell, tc, index, column);
        if (cell.failed)
            text->failed = true;
        if (cell.length > 0) {
            if (!first)
                appendWide(text, SEPARATOR, 2);
            first = false;
            int before = text->length;
            appendColumnTitle(text, tc, column);
            if (text->length > before) {
                appendSortedTitle(text, tc, column);
                appendWide(text, AFTER_TITLE, 2);
            }
            appendWide(text, cell.chars, cell.length);
        }
        freeWideText(&cell);
    }
}

void appendItemValue(WideText *text, const TreeControl *tc, int index)
{
    appendDecimal(text, itemLevel(tc, index));
}
