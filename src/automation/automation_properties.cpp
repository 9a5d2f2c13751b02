/*
 * Answers what clients read of a node: its property values and its runtime id. nodeProperty
 * empties the result and passes the request on by node kind; the function for that kind fills in a
 * number, a flag or a text, or leaves the value empty for properties it does not know. Cells
 * borrow the enabled and offscreen answers of their item. The small state functions at the end are
 * shared with the events, so that an event and a later read agree. Indexes and columns are used
 * unchecked, so callers must pass a node that exists.
 */
#include "automation/automation_properties.h"

#include "access/access_properties.h"
#include "access/access_text.h"
#include "access/system_interfaces.h"
#include "automation/item_ids.h"
#include "automation/item_sets.h"
#include "automation/system_automation.h"
#include "items/item_array.h"
#include "items/selection.h"

namespace {

HRESULT setNumber(VARIANT *value, int number)
{
    value->vt = VT_I4;
    value->lVal = number;
    return S_OK;
}

// A VARIANT_BOOL true is -1, not 1, so a C++ bool is not stored directly.
HRESULT setFlag(VARIANT *value, bool flag)
{
    value->vt = VT_BOOL;
    value->boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// An empty text is an empty string: no value would read as one the
// element does not give.
HRESULT setText(VARIANT *value, WideText *text)
{
    BSTR string = nullptr;
    HRESULT result = takeText(text, &string);
    if (result == S_FALSE) {
        static const WCHAR NOTHING[] = L"";
        string = systemAllocString(NOTHING, 0);
        result = string ? S_OK : E_OUTOFMEMORY;
    }
    // The value is not touched on failure and keeps the VT_EMPTY set by nodeProperty.
    if (FAILED(result))
        return result;
    // The string now belongs to the value, and whoever receives it has to clear it.
    value->vt = VT_BSTR;
    value->bstrVal = string;
    return S_OK;
}

void appendAscii(WideText *text, const char *chars)
{
    for (; *chars; ++chars) {
        // Widens char by char, which is right for ASCII only.
        WCHAR c = (WCHAR)*chars;
        appendWide(text, &c, 1);
    }
}

void appendNumber(WideText *text, unsigned long long number)
{
    WCHAR digits[24];
    int count = 0;
    // Digits are written from the end of the buffer backwards: 305 puts 5, 0 and 3 at places 23,
    // 22 and 21, and the text starts at 24 - 3 = 21. The loop runs at least once, so 0 gives "0".
    // A 64-bit number has at most 20 digits and fits.
    do {
        digits[23 - count++] = (WCHAR)(L'0' + number % 10);
        number /= 10;
    } while (number);
    appendWide(text, digits + 24 - count, count);
}

// "item-17", "item-17-column-2", "column-2": stable while the item (or
// the column) exists.
HRESULT setAutomationId(VARIANT *value, TreeControl *tc, int index, int column)
{
    // A negative index or column leaves its part out, which is how one function serves items,
    // cells and headers.
    WideText text = {};
    if (index >= 0) {
        appendAscii(&text, "item-");
        appendNumber(&text, itemAutomationId(tc, index));
    }
    if (column >= 0) {
        appendAscii(&text, index >= 0 ? "-column-" : "column-");
        appendNumber(&text, (unsigned long long)column);
    }
    return setText(value, &text);
}

bool controlFocused(const TreeControl *tc)
{
    // GetFocus sees only the calling thread's windows, so this has to run on the control's thread.
    return GetFocus() == tc->hwnd;
}

HRESULT rootProperty(TreeControl *tc, PROPERTYID property, VARIANT *value)
{
    switch (property) {
    case UIA_ControlTypePropertyId:         return setNumber(value, UIA_TREE_CONTROL_TYPE);
    case UIA_IsKeyboardFocusablePropertyId: return setFlag(value, true);
    case UIA_HasKeyboardFocusPropertyId:    return setFlag(value, controlFocused(tc));
    case UIA_NamePropertyId: {
        WideText text = {};
        appendControlName(&text, tc);
        return setText(value, &text);
    }
    case UIA_ItemStatusPropertyId: {
        // The sorted column, as the control's accessible description says.
        WideText text = {};
        appendControlDescription(&text, tc);
        return setText(value, &text);
    }
    default:
        return S_OK;
    }
}

HRESULT itemProperty(TreeControl *tc, int index, PROPERTYID property, VARIANT *value)
{
    WideText text = {};
    switch (property) {
    case UIA_ControlTypePropertyId:         return setNumber(value, UIA_TREE_ITEM_CONTROL_TYPE);
    // Levels and positions count from 0 here and from 1 for clients: the third of five siblings at
    // the top level reads as level 1, position 3, size 5.
    case UIA_LevelPropertyId:               return setNumber(value, itemLevel(tc, index) + 1);
    case UIA_PositionInSetPropertyId:       return setNumber(value, itemPlace(tc, index).position + 1);
    case UIA_SizeOfSetPropertyId:           return setNumber(value, itemPlace(tc, index).count);
    case UIA_IsEnabledPropertyId:           return setFlag(value, itemEnabled(tc, index));
    case UIA_HasKeyboardFocusPropertyId:    return setFlag(value, itemHasFocus(tc, index));
    case UIA_IsKeyboardFocusablePropertyId: return setFlag(value, true);
    case UIA_IsOffscreenPropertyId: {
        RECT row;
        // Only the result of getItemRect counts: nonzero means offscreen. The rectangle is not
        // used.
        return setFlag(value, getItemRect(tc, index, &row) != 0);
    }
    case UIA_NamePropertyId:
        appendItemName(&text, tc, index);
        return setText(value, &text);
    case UIA_ItemStatusPropertyId:
        appendItemDescription(&text, tc, index);
        return setText(value, &text);
    case UIA_AutomationIdPropertyId:        return setAutomationId(value, tc, index, -1);
    default:
        return S_OK;
    }
}

HRESULT cellProperty(TreeControl *tc, const TreeNode &cell, PROPERTYID property, VARIANT *value)
{
    switch (property) {
    case UIA_ControlTypePropertyId:         return setNumber(value, UIA_TEXT_CONTROL_TYPE);
    case UIA_IsKeyboardFocusablePropertyId:
    // The focus belongs to the item, so a cell never reports it.
    case UIA_HasKeyboardFocusPropertyId:    return setFlag(value, false);
    case UIA_IsEnabledPropertyId:
    // The property is passed on unchanged, so both cases get the item's own answer.
    case UIA_IsOffscreenPropertyId:         return itemProperty(tc, cell.index, property, value);
    case UIA_NamePropertyId: {
        WideText text = {};
        appendItemText(&text, tc, cell.index, cell.column);
        return setText(value, &text);
    }
    case UIA_AutomationIdPropertyId:        return setAutomationId(value, tc, cell.index, cell.column);
    default:
        return S_OK;
    }
}

HRESULT headerProperty(TreeControl *tc, int column, PROPERTYID property, VARIANT *value)
{
    switch (property) {
    case UIA_ControlTypePropertyId:         return setNumber(value, UIA_HEADER_ITEM_CONTROL_TYPE);
    case UIA_IsKeyboardFocusablePropertyId:
    case UIA_HasKeyboardFocusPropertyId:    return setFlag(value, false);
    case UIA_IsEnabledPropertyId:           return setFlag(value, IsWindowEnabled(tc->hwnd) != FALSE);
    // Follows the header as a whole: a title scrolled out of view still reads as onscreen.
    case UIA_IsOffscreenPropertyId:         return setFlag(value, !tc->headerShown);
    case UIA_NamePropertyId: {
        WideText text = {};
        appendColumnTitle(&text, tc, column);
        return setText(value, &text);
    }
    case UIA_AutomationIdPropertyId:        return setAutomationId(value, tc, -1, column);
    default:
        return S_OK;
    }
}

}  // namespace

bool itemEnabled(const TreeControl *tc, int index)
{
    // A disabled control paints every item greyed.
    return (tc->items[index]->flags & ITEM_ENABLED) && IsWindowEnabled(tc->hwnd);
}

bool itemHasFocus(const TreeControl *tc, int index)
{
    return index == tc->caretIndex && controlFocused(tc);
}

ExpandCollapseState expandState(const TreeControl *tc, int index)
{
    // Tested first, so an item without children is a leaf whatever isExpanded would say.
    if (!hasChildren(tc, index))
        return ExpandCollapseState_LeafNode;
    return isExpanded(tc, index) ? ExpandCollapseState_Expanded : ExpandCollapseState_Collapsed;
}

ToggleState toggleStateOf(int checkState)
{
    switch (checkState) {
    case BRXCHECK_CHECKED: return ToggleState_On;
    case BRXCHECK_MIXED:   return ToggleState_Indeterminate;
    // Any other check state also reads as Off.
    default:               return ToggleState_Off;
    }
}

HRESULT nodeProperty(TreeControl *tc, const TreeNode &node, PROPERTYID property, VARIANT *value)
{
    // Only the type is set and no old content is freed, so the caller's value must not own
    // anything.
    value->vt = VT_EMPTY;
    switch (node.kind) {
    case NodeKind::ROOT:   return rootProperty(tc, property, value);
    case NodeKind::ITEM:   return itemProperty(tc, node.index, property, value);
    case NodeKind::CELL:   return cellProperty(tc, node, property, value);
    case NodeKind::HEADER: return headerProperty(tc, node.column, property, value);
    }
    return S_OK;
}

// Item 17 gives {append, 0, 17}, its cell in column 2 {append, 0, 17, 3}, and the header of that
// column {append, 0, 0, 3}. An item id of 0 means failure, so a header's zeros cannot match a
// cell. The layout must stay the same for events and reads, as clients compare the ints.
int nodeRuntimeIdInts(TreeControl *tc, const TreeNode &node, int ints[5])
{
    AutomationItemId id = 0;
    if (node.kind == NodeKind::ITEM || node.kind == NodeKind::CELL) {
        id = itemAutomationId(tc, node.index);
        if (!id)
            return 0;
    } else if (node.kind != NodeKind::HEADER) {
        return 0;
    }
    int count = 0;
    ints[count++] = UIA_APPEND_RUNTIME_ID;
    ints[count++] = (int)(id >> 32);
    ints[count++] = (int)(id & 0xFFFFFFFFu);
    if (node.kind != NodeKind::ITEM)
        ints[count++] = node.column + 1;
    return count;
}

HRESULT nodeRuntimeId(TreeControl *tc, const TreeNode &node, SAFEARRAY **id)
{
    *id = nullptr;
    // Has to come before the count: 0 ints would otherwise read as a lack of memory, while the
    // root rightly has no id of its own.
    if (node.kind == NodeKind::ROOT)
        return S_OK;
    int ints[5];
    int count = nodeRuntimeIdInts(tc, node, ints);
    if (count == 0)
        return E_OUTOFMEMORY;
    SAFEARRAY *array = systemCreateArray(VT_I4, count);
    if (!array)
        return E_OUTOFMEMORY;
    for (int i = 0; i < count; ++i)
        systemPutArrayElement(array, i, &ints[i]);
    *id = array;
    return S_OK;
}
