/*
 * The root provider of the control and the entry points that create it, hand it out and let it go.
 * It answers as a fragment root and as the selection, scroll, grid and table patterns. Each method
 * that needs the control checks and clears its output, then passes a lambda to run, which supplies
 * the control; the work itself is done by functions shared with the elements. The control makes
 * its root on the first request and holds a reference until disconnectAutomation. Clients may hold
 * theirs longer, so the root can outlive the control.
 */
#include "automation/automation_root.h"

#include <limits.h>
#include <new>

#include "automation/automation_actions.h"
#include "automation/automation_element.h"
#include "automation/automation_properties.h"
#include "automation/system_automation.h"
#include "frame/memory.h"
#include "frame/window_proc.h"
#include "items/item_array.h"

namespace {

// A client's screen coordinate as a LONG: values beyond the range (no
// window reaches them) are held at its ends, as a cast of them is undefined.
LONG screenCoordinate(double value)
{
    // NaN passes both tests, so callers have to sort it out first. A value of 3e9 becomes
    // 2147483647, and one in range loses its fraction.
    if (value <= (double)LONG_MIN)
        return LONG_MIN;
    if (value >= (double)LONG_MAX)
        return LONG_MAX;
    return (LONG)value;
}

}  // namespace

AutomationRoot::AutomationRoot(TreeControl *tc)
{
    openCallRoute(&route, tc);
}

AutomationRoot::~AutomationRoot()
{
    // Runs with the last reference, which may be long after disconnectAutomation cleared the
    // route's control.
    closeCallRoute(&route);
}

HRESULT AutomationRoot::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    // IUnknown goes through one fixed base, because COM compares objects by that pointer. The
    // bases lie at different addresses, so each interface needs its own cast. Grid and Table are
    // given here even when no table is shown; GetPatternProvider is where clients learn whether
    // they apply.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IRawElementProviderSimple))
        *object = static_cast<IRawElementProviderSimple *>(this);
    else if (riid == __uuidof(IRawElementProviderFragment))
        *object = static_cast<IRawElementProviderFragment *>(this);
    else if (riid == __uuidof(IRawElementProviderFragmentRoot))
        *object = static_cast<IRawElementProviderFragmentRoot *>(this);
    else if (riid == __uuidof(ISelectionProvider))
        *object = static_cast<ISelectionProvider *>(this);
    else if (riid == __uuidof(IScrollProvider))
        *object = static_cast<IScrollProvider *>(this);
    else if (riid == __uuidof(IGridProvider))
        *object = static_cast<IGridProvider *>(this);
    else if (riid == __uuidof(ITableProvider))
        *object = static_cast<ITableProvider *>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AutomationRoot::AddRef()
{
    return (ULONG)InterlockedIncrement(&references);
}

ULONG AutomationRoot::Release()
{
    LONG left = InterlockedDecrement(&references);
    // The object was built in a heapAlloc block, so it is destroyed by hand and the block freed,
    // not deleted. The count is kept in a local because the member is gone by then.
    if (left == 0) {
        this->~AutomationRoot();
        heapFree(this);
    }
    return (ULONG)left;
}

template <typename T, typename Read>
HRESULT AutomationRoot::readValue(T *out, Read read)
{
    // The output gets its zero value before run, so a call that fails leaves a defined result.
    if (!out)
        return E_INVALIDARG;
    *out = T();
    return run([&](TreeControl *tc) {
        *out = read(tc);
        return S_OK;
    });
}

HRESULT AutomationRoot::get_ProviderOptions(ProviderOptions *options)
{
    // Not ProviderOptions_UseComThreading: the control answers on its own
    // thread (automation/automation_calls.h).
    return readValue(options, [](TreeControl *) { return ProviderOptions_ServerSideProvider; });
}

HRESULT AutomationRoot::GetPatternProvider(PATTERNID pattern, IUnknown **provider)
{
    if (!clearOutput(provider))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) {
        bool table = showsTable(tc);
        switch (pattern) {
        case UIA_SelectionPatternId: return QueryInterface(__uuidof(ISelectionProvider), (void **)provider);
        case UIA_ScrollPatternId:    return QueryInterface(__uuidof(IScrollProvider), (void **)provider);
        case UIA_GridPatternId:
            // Success with a null provider is how UI Automation is told that a pattern is not
            // supported; an error code would mean a failed call.
            return table ? QueryInterface(__uuidof(IGridProvider), (void **)provider) : S_OK;
        case UIA_TablePatternId:
            return table ? QueryInterface(__uuidof(ITableProvider), (void **)provider) : S_OK;
        default:
            return S_OK;
        }
    });
}

HRESULT AutomationRoot::GetPropertyValue(PROPERTYID property, VARIANT *value)
{
    if (!value)
        return E_INVALIDARG;
    // Emptied before run, so the caller can clear the value even if nodeProperty is not reached.
    value->vt = VT_EMPTY;
    return run([&](TreeControl *tc) { return nodeProperty(tc, rootNode(), property, value); });
}

HRESULT AutomationRoot::get_HostRawElementProvider(IRawElementProviderSimple **host)
{
    if (!clearOutput(host))
        return E_INVALIDARG;
    // The system's provider for the window supplies what the root leaves empty, such as the
    // rectangle and the runtime id.
    return run([&](TreeControl *tc) { return systemHostProvider(tc->hwnd, host); });
}

HRESULT AutomationRoot::Navigate(NavigateDirection direction, IRawElementProviderFragment **to)
{
    if (!clearOutput(to))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) { return navigateElement(this, tc, rootNode(), direction, to); });
}

HRESULT AutomationRoot::GetRuntimeId(SAFEARRAY **id)
{
    // The window's runtime id is the root's.
    if (!clearOutput(id))
        return E_INVALIDARG;
    return run([](TreeControl *) { return S_OK; });
}

HRESULT AutomationRoot::get_BoundingRectangle(UiaRect *rect)
{
    // The host provider gives the window's rectangle.
    if (!rect)
        return E_INVALIDARG;
    *rect = UiaRect();
    return run([](TreeControl *) { return S_OK; });
}

HRESULT AutomationRoot::GetEmbeddedFragmentRoots(SAFEARRAY **roots)
{
    if (!clearOutput(roots))
        return E_INVALIDARG;
    return run([](TreeControl *) { return S_OK; });
}

HRESULT AutomationRoot::SetFocus()
{
    return run([](TreeControl *tc) { return focusNode(tc, rootNode()); });
}

HRESULT AutomationRoot::get_FragmentRoot(IRawElementProviderFragmentRoot **root)
{
    if (!clearOutput(root))
        return E_INVALIDARG;
    return run([&](TreeControl *) {
        return QueryInterface(__uuidof(IRawElementProviderFragmentRoot), (void **)root);
    });
}

HRESULT AutomationRoot::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment **element)
{
    if (!clearOutput(element))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) {
        TreeNode node;
        // True only for NaN, which screenCoordinate cannot hold at either end of the range.
        if (x != x || y != y)
            return S_OK;
        POINT screen = {screenCoordinate(x), screenCoordinate(y)};
        // A point on no node is a success with a null element, not an error.
        if (!nodeAtPoint(tc, screen, &node))
            return S_OK;
        return createElement(this, tc, node, __uuidof(IRawElementProviderFragment), (void **)element);
    });
}

HRESULT AutomationRoot::GetFocus(IRawElementProviderFragment **element)
{
    if (!clearOutput(element))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) {
        // The global GetFocus needs the :: because this method hides it. Without the focus or a
        // valid caret item the answer is success with null.
        if (::GetFocus() != tc->hwnd || !validIndex(tc, tc->caretIndex))
            return S_OK;
        return createElement(this, tc, itemNode(tc->caretIndex), __uuidof(IRawElementProviderFragment),
                             (void **)element);
    });
}

HRESULT AutomationRoot::GetSelection(SAFEARRAY **selection)
{
    if (!clearOutput(selection))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) {
        int count = 0;
        // Goes over all items, not just the shown ones, first to count and then to store. Both
        // passes use the same test with no change between them, so the array is filled exactly.
        for (int i = 0; i < tc->itemCount; ++i)
            count += isSelected(tc, i) ? 1 : 0;
        // Room for at least one node is requested, so that null means lack of memory and not an
        // empty selection.
        TreeNode *nodes = (TreeNode *)heapAlloc(sizeof(TreeNode) * (size_t)(count ? count : 1));
        if (!nodes)
            return E_OUTOFMEMORY;
        int stored = 0;
        for (int i = 0; i < tc->itemCount; ++i)
            if (isSelected(tc, i))
                nodes[stored++] = itemNode(i);
        HRESULT result = createElementArray(this, tc, nodes, count, selection);
        // The nodes only describe the elements and are freed whether or not the array was made.
        heapFree(nodes);
        return result;
    });
}

HRESULT AutomationRoot::get_CanSelectMultiple(BOOL *canSelectMultiple)
{
    return readValue(canSelectMultiple, [](TreeControl *tc) -> BOOL {
        return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL) ? TRUE : FALSE;
    });
}

HRESULT AutomationRoot::get_IsSelectionRequired(BOOL *isSelectionRequired)
{
    // A user can clear a multiple selection, never a single one.
    return readValue(isSelectionRequired, [](TreeControl *tc) -> BOOL {
        return hasStyle(tc, BRXTREESTYLE_MULTIPLESEL) ? FALSE : TRUE;
    });
}

HRESULT AutomationRoot::Scroll(ScrollAmount horizontal, ScrollAmount vertical)
{
    return run([&](TreeControl *tc) { return scrollView(tc, horizontal, vertical); });
}

HRESULT AutomationRoot::SetScrollPercent(double horizontal, double vertical)
{
    return run([&](TreeControl *tc) { return setScrollPercent(tc, horizontal, vertical); });
}

HRESULT AutomationRoot::get_HorizontalScrollPercent(double *percent)
{
    // Index 0 is horizontal and 1 vertical in all of these figures, which are worked out anew for
    // each call.
    return readValue(percent, [](TreeControl *tc) { return scrollFigures(tc).percent[0]; });
}

HRESULT AutomationRoot::get_VerticalScrollPercent(double *percent)
{
    return readValue(percent, [](TreeControl *tc) { return scrollFigures(tc).percent[1]; });
}

HRESULT AutomationRoot::get_HorizontalViewSize(double *percent)
{
    return readValue(percent, [](TreeControl *tc) { return scrollFigures(tc).viewSize[0]; });
}

HRESULT AutomationRoot::get_VerticalViewSize(double *percent)
{
    return readValue(percent, [](TreeControl *tc) { return scrollFigures(tc).viewSize[1]; });
}

HRESULT AutomationRoot::get_HorizontallyScrollable(BOOL *scrollable)
{
    return readValue(scrollable, [](TreeControl *tc) -> BOOL { return scrollFigures(tc).scrollable[0]; });
}

HRESULT AutomationRoot::get_VerticallyScrollable(BOOL *scrollable)
{
    return readValue(scrollable, [](TreeControl *tc) -> BOOL { return scrollFigures(tc).scrollable[1]; });
}

HRESULT AutomationRoot::GetItem(int row, int column, IRawElementProviderSimple **item)
{
    if (!clearOutput(item))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) -> HRESULT {
        if (!showsTable(tc))
            return UIA_INVALID_OPERATION;
        // The row counts shown items and is not an item index. If items 1 to 3 are hidden under a
        // collapsed item 0, row 1 is item 4, which itemAtShownPosition finds. The limits match
        // get_RowCount and get_ColumnCount.
        if (row < 0 || row >= tc->shownCount || column < 0 || column >= tc->columnCount)
            return E_INVALIDARG;
        TreeNode cell = cellNode(itemAtShownPosition(tc, row), column);
        return createElement(this, tc, cell, __uuidof(IRawElementProviderSimple), (void **)item);
    });
}

HRESULT AutomationRoot::get_RowCount(int *count)
{
    return readValue(count, [](TreeControl *tc) { return tc->shownCount; });
}

HRESULT AutomationRoot::get_ColumnCount(int *count)
{
    return readValue(count, [](TreeControl *tc) { return tc->columnCount; });
}

HRESULT AutomationRoot::GetRowHeaders(SAFEARRAY **headers)
{
    if (!clearOutput(headers))
        return E_INVALIDARG;
    // The table has no row headers, so clients get an array of none rather than an error.
    return run([&](TreeControl *tc) { return createElementArray(this, tc, nullptr, 0, headers); });
}

HRESULT AutomationRoot::GetColumnHeaders(SAFEARRAY **headers)
{
    if (!clearOutput(headers))
        return E_INVALIDARG;
    return run([&](TreeControl *tc) -> HRESULT {
        if (!showsTable(tc))
            return UIA_INVALID_OPERATION;
        TreeNode *nodes = (TreeNode *)heapAlloc(sizeof(TreeNode) * (size_t)tc->columnCount);
        if (!nodes)
            return E_OUTOFMEMORY;
        // In column index order, so that place c in the array belongs to column c of GetItem.
        for (int c = 0; c < tc->columnCount; ++c)
            nodes[c] = headerNode(c);
        HRESULT result = createElementArray(this, tc, nodes, tc->columnCount, headers);
        heapFree(nodes);
        return result;
    });
}

HRESULT AutomationRoot::get_RowOrColumnMajor(RowOrColumnMajor *major)
{
    return readValue(major, [](TreeControl *) { return RowOrColumnMajor_RowMajor; });
}

AutomationRoot *automationRootOf(TreeControl *tc)
{
    // Made once and then reused, so all requests share one root and its route. Making it also
    // opens the way for events, which need a root. If memory runs out the field stays null and the
    // next request tries again.
    if (!tc->automation.root) {
        void *block = heapAlloc(sizeof(AutomationRoot));
        if (!block)
            return nullptr;
        tc->automation.root = new (block) AutomationRoot(tc);
    }
    return tc->automation.root;
}

CallRoute *automationCallRoute(TreeControl *tc)
{
    // Null until a root was made, and again after disconnectAutomation.
    return tc->automation.root ? &tc->automation.root->route : nullptr;
}

// lParam is not tested here, so the caller has to send only requests for the automation root. The
// id is -25, which may arrive as 0xFFFFFFE7 or sign-extended to 64 bits.
LRESULT onGetAutomationObject(TreeControl *tc, WPARAM wParam, LPARAM lParam)
{
    // Without the automation core (or memory for the root) the system's
    // bridge to the accessibility server stands in.
    AutomationRoot *root = systemAutomationAvailable() ? automationRootOf(tc) : nullptr;
    if (!root)
        return defaultWindowProc(tc, WM_GETOBJECT, wParam, lParam);
    // Clients send the object id in the low 32 bits, sign-extended or not;
    // the core is handed the id itself.
    return systemReturnProvider(tc->hwnd, wParam, (LPARAM)UIA_ROOT_OBJECT_ID, root);
}

void disconnectAutomation(TreeControl *tc)
{
    AutomationRoot *root = tc->automation.root;
    if (!root)
        return;
    // The system may still ask the root while it lets go of it.
    systemReleaseProviders(tc->hwnd, root);
    tc->automation.root = nullptr;
    root->route.control = nullptr;
    root->Release();
}

namespace {

// The root of a live control's window; null with the reason in *result.
AutomationRoot *rootOfWindow(HWND hwnd, TreeControl **control, HRESULT *result)
{
    // The window's first extra word holds the control's pointer; 0 and -1 both count as no
    // control. The window has to be of this control's class, as the word is taken for a pointer
    // unchecked.
    LONG_PTR word = IsWindow(hwnd) ? GetWindowLongPtrA(hwnd, 0) : 0;
    TreeControl *tc = word == -1 ? nullptr : (TreeControl *)word;
    *control = tc;
    *result = UIA_ELEMENT_NOT_AVAILABLE;
    if (!tc || tc->destroyed)
        return nullptr;
    // Makes the root if no client has asked for one yet, so a lookup by window can also turn
    // events on.
    AutomationRoot *root = automationRootOf(tc);
    *result = root ? S_OK : E_OUTOFMEMORY;
    return root;
}

}  // namespace

HRESULT automationRootOfWindow(HWND hwnd, IRawElementProviderFragmentRoot **root)
{
    *root = nullptr;
    TreeControl *tc;
    HRESULT result;
    AutomationRoot *made = rootOfWindow(hwnd, &tc, &result);
    // QueryInterface adds the caller's reference; the control keeps its own.
    return made ? made->QueryInterface(__uuidof(IRawElementProviderFragmentRoot), (void **)root) : result;
}

HRESULT automationElementOfWindow(HWND hwnd, const TreeNode &node, IRawElementProviderFragment **element)
{
    *element = nullptr;
    TreeControl *tc;
    HRESULT result;
    AutomationRoot *root = rootOfWindow(hwnd, &tc, &result);
    if (!root)
        return result;
    bool item = node.kind == NodeKind::ITEM || node.kind == NodeKind::CELL;
    bool column = node.kind == NodeKind::CELL || node.kind == NodeKind::HEADER;
    // The node comes from outside and createElement takes it as given, so the parts its kind uses
    // are checked here: the index for an item, the column for a header, both for a cell. With 4
    // columns, a cell in column 4 is refused. The root uses neither.
    if ((item && !validIndex(tc, node.index)) || (column && (node.column < 0 || node.column >= tc->columnCount)))
        return E_INVALIDARG;
    return createElement(root, tc, node, __uuidof(IRawElementProviderFragment), (void **)element);
}
