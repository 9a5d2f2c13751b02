/*
 * Implements the UI Automation element for an item, a cell or a column header, with one class for
 * the three kinds. A COM method clears its output, if it has one, and passes a body to onNode,
 * which moves to the control's thread, lets resolve find the node anew and runs the body on it. An
 * element keeps the root alive but not its item, so it can outlive the item; calls then give
 * UIA_ELEMENT_NOT_AVAILABLE. Elements are made by createElement, which navigation and the arrays
 * use too.
 */
#include "automation/automation_element.h"

#include <new>

#include "automation/automation_actions.h"
#include "automation/automation_events.h"
#include "automation/automation_properties.h"
#include "automation/automation_root.h"
#include "automation/item_ids.h"
#include "automation/system_automation.h"
#include "frame/memory.h"
#include "items/check_state.h"
#include "items/extended_style.h"
#include "items/held_index.h"
#include "items/item_array.h"

namespace {

// One object carries the interfaces of all kinds, and QueryInterface decides by kind which of them
// a client can get. As the class is final, Release can destroy it without a virtual destructor.
class AutomationElement final : public IRawElementProviderSimple,
                                public IRawElementProviderFragment,
                                public IExpandCollapseProvider,
                                public ISelectionItemProvider,
                                public IScrollItemProvider,
                                public IInvokeProvider,
                                public IToggleProvider,
                                public IGridItemProvider,
                                public ITableItemProvider {
public:
    // Reads the control's change counter, so it belongs on the control's thread. The node's index
    // is current at this moment; stamping it with the counter spares the first resolve a search.
    // The control itself is not kept: later calls get it from the root's route.
    AutomationElement(AutomationRoot *owner, const TreeControl *tc, const TreeNode &node, const TreeItem *itemRecord,
                      AutomationItemId itemId)
        : root(owner), kind(node.kind), record(itemRecord), id(itemId), column(node.column), foundAt(node.index),
          indexAt(tc->automation.structureChanges)
    {
        root->AddRef();
    }
    ~AutomationElement() { root->Release(); }
    AutomationElement(const AutomationElement &) = delete;
    AutomationElement &operator=(const AutomationElement &) = delete;

    // IUnknown, on any thread.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override;
    // Counted with interlocked operations because clients may hold and release the element on
    // several threads.
    ULONG STDMETHODCALLTYPE AddRef() override { return (ULONG)InterlockedIncrement(&references); }
    ULONG STDMETHODCALLTYPE Release() override;

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown **provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override;

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment **to) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **runtimeId) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect *rect) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY **roots) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot **fragmentRoot) override;

    // IExpandCollapseProvider
    HRESULT STDMETHODCALLTYPE Expand() override;
    HRESULT STDMETHODCALLTYPE Collapse() override;
    HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(ExpandCollapseState *state) override;

    // ISelectionItemProvider
    HRESULT STDMETHODCALLTYPE Select() override;
    HRESULT STDMETHODCALLTYPE AddToSelection() override;
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override;
    HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL *isSelected) override;
    HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple **container) override;

    // IScrollItemProvider
    HRESULT STDMETHODCALLTYPE ScrollIntoView() override;

    // IInvokeProvider
    HRESULT STDMETHODCALLTYPE Invoke() override;

    // IToggleProvider
    HRESULT STDMETHODCALLTYPE Toggle() override;
    HRESULT STDMETHODCALLTYPE get_ToggleState(ToggleState *state) override;

    // IGridItemProvider
    HRESULT STDMETHODCALLTYPE get_Row(int *row) override;
    HRESULT STDMETHODCALLTYPE get_Column(int *column) override;
    HRESULT STDMETHODCALLTYPE get_RowSpan(int *span) override;
    HRESULT STDMETHODCALLTYPE get_ColumnSpan(int *span) override;
    HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple **grid) override;

    // ITableItemProvider
    HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY **items) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY **items) override;

private:
    // The node the element names now; false once it is gone.
    bool resolve(TreeControl *tc, TreeNode *node) const;

    // Runs body(tc, node) on the control's thread while the node exists.
    template <typename Body>
    HRESULT onNode(Body body)
    {
        // Capturing by reference is enough, also across threads, because onControlThread returns
        // only after the call has run or can no longer run.
        auto call = [&](TreeControl *tc) -> HRESULT {
            TreeNode node;
            // The node may have gone since the client got the element, so it is looked up for each
            // call and the body gets a current index.
            if (!resolve(tc, &node))
                return UIA_ELEMENT_NOT_AVAILABLE;
            return body(tc, node);
        };
        return onControlThread(&root->route, call);
    }

    // The item of an item element, for its patterns.
    template <typename Action>
    HRESULT onItem(Action action)
    {
        // Drops the column. The interfaces whose methods come through here are given out for ITEM
        // elements only, so the index is all that the action needs.
        return onNode([&](TreeControl *tc, const TreeNode &node) { return action(tc, node.index); });
    }

    // Reads one value that exists as long as the node does. The output is set to its zero value
    // first, so a client that ignores the result of a failed call does not read garbage.
    template <typename T, typename Read>
    HRESULT readValue(T *out, Read read)
    {
        if (!out)
            return E_INVALIDARG;
        *out = T();
        return onNode([&](TreeControl *tc, const TreeNode &node) {
            *out = read(tc, node);
            return S_OK;
        });
    }

    // A cell's grid place exists while its item has a row.
    template <typename Read>
    HRESULT readGridPlace(int *out, Read read)
    {
        if (!out)
            return E_INVALIDARG;
        *out = 0;
        // An item hidden under a collapsed parent still resolves but has no row; its cells then
        // answer UIA_INVALID_OPERATION and leave 0 in the output.
        return onNode([&](TreeControl *tc, const TreeNode &node) {
            if (!isShown(tc, node.index))
                return UIA_INVALID_OPERATION;
            *out = read(tc, node);
            return S_OK;
        });
    }

    // An owned reference, taken in the constructor and dropped in the destructor. It keeps the
    // route alive, which calls need even after the control is gone.
    AutomationRoot *root;
    // Fixed for the element's life, which lets QueryInterface answer on any thread without asking
    // the control.
    NodeKind kind;
    // Null for a header. The class only hands it to indexOfAutomationId together with the id and
    // does not read through it, as the item may have been deleted.
    const TreeItem *record;   // of ITEM and CELL
    AutomationItemId id;
    int column;               // of CELL and HEADER
    // Where the item was found (-1: gone), and the structure change it
    // was found after: until the next change it is there.
    mutable int foundAt;
    // Mutable, like foundAt, because resolve is const but renews both. They need no lock: after
    // construction they are touched only inside onNode, on the control's thread.
    mutable unsigned long long indexAt;
    // Starts at the creator's own reference, which createElement gives back once QueryInterface
    // has added the client's.
    LONG references = 1;
};

bool AutomationElement::resolve(TreeControl *tc, TreeNode *node) const
{
    // Cells and headers exist only while the table is shown and their column number is in range:
    // of 3 columns, 2 passes and 3 fails. The element keeps the number, not the column, so after a
    // change of columns it names whichever one has that number.
    if (kind != NodeKind::ITEM && (!showsTable(tc) || column >= tc->columnCount))
        return false;
    // A header depends on no item, so the search below is left out.
    if (kind == NodeKind::HEADER) {
        *node = headerNode(column);
        return true;
    }
    // With indexAt and the counter both at 7, foundAt is used as it is. Once the counter is 8, one
    // search renews it and stores 8. A result of -1 is kept in the same way, so calls on a deleted
    // item do not search again until the next change.
    if (indexAt != tc->automation.structureChanges) {
        foundAt = indexOfAutomationId(tc, record, id);
        indexAt = tc->automation.structureChanges;
    }
    if (foundAt < 0)
        return false;
    *node = kind == NodeKind::ITEM ? itemNode(foundAt) : cellNode(foundAt, column);
    return true;
}

// IUnknown is always answered with the IRawElementProviderSimple pointer, since COM compares
// objects by that address. The other answers depend on kind alone and so stay the same for the
// element's life, as COM requires; whether a pattern applies at present is decided in
// GetPatternProvider.
HRESULT AutomationElement::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IRawElementProviderSimple))
        *object = static_cast<IRawElementProviderSimple *>(this);
    else if (riid == __uuidof(IRawElementProviderFragment))
        *object = static_cast<IRawElementProviderFragment *>(this);
    else if (kind == NodeKind::ITEM && riid == __uuidof(IExpandCollapseProvider))
        *object = static_cast<IExpandCollapseProvider *>(this);
    else if (kind == NodeKind::ITEM && riid == __uuidof(ISelectionItemProvider))
        *object = static_cast<ISelectionItemProvider *>(this);
    else if (kind == NodeKind::ITEM && riid == __uuidof(IScrollItemProvider))
        *object = static_cast<IScrollItemProvider *>(this);
    else if (kind == NodeKind::ITEM && riid == __uuidof(IInvokeProvider))
        *object = static_cast<IInvokeProvider *>(this);
    else if (kind == NodeKind::ITEM && riid == __uuidof(IToggleProvider))
        *object = static_cast<IToggleProvider *>(this);
    else if (kind == NodeKind::CELL && riid == __uuidof(IGridItemProvider))
        *object = static_cast<IGridItemProvider *>(this);
    else if (kind == NodeKind::CELL && riid == __uuidof(ITableItemProvider))
        *object = static_cast<ITableItemProvider *>(this);
    else
        return E_NOINTERFACE;
    // Reached only when an interface was found; a refusal returns earlier with a null output and
    // the count unchanged.
    AddRef();
    return S_OK;
}

ULONG AutomationElement::Release()
{
    // The count is taken from the decrement's result, because another thread may free the object
    // once this reference is gone.
    LONG left = InterlockedDecrement(&references);
    if (left == 0) {
        // The object was built by placement new in a block from heapAlloc, so its destructor is
        // called by hand and the block goes back with heapFree; delete would not match.
        this->~AutomationElement();
        heapFree(this);
    }
    return (ULONG)left;
}

HRESULT AutomationElement::get_ProviderOptions(ProviderOptions *options)
{
    if (!options)
        return E_INVALIDARG;
    *options = ProviderOptions_ServerSideProvider;
    // The empty body only makes onNode test whether the node still exists, so that a dead element
    // reports so here as well.
    return onNode([](TreeControl *, const TreeNode &) { return S_OK; });
}

HRESULT AutomationElement::GetPatternProvider(PATTERNID pattern, IUnknown **provider)
{
    if (!clearOutput(provider))
        return E_INVALIDARG;
    return onNode([&](TreeControl *tc, const TreeNode &node) -> HRESULT {
        // Marks that no pattern was chosen. The test below compares addresses, not the values of
        // the ids.
        const IID none = {};
        const IID *wanted = &none;
        if (node.kind == NodeKind::ITEM) {
            switch (pattern) {
            case UIA_ExpandCollapsePatternId: wanted = &__uuidof(IExpandCollapseProvider); break;
            case UIA_SelectionItemPatternId:  wanted = &__uuidof(ISelectionItemProvider); break;
            case UIA_ScrollItemPatternId:     wanted = &__uuidof(IScrollItemProvider); break;
            case UIA_InvokePatternId:         wanted = &__uuidof(IInvokeProvider); break;
            case UIA_TogglePatternId:
                // The boxes exist only while they are shown.
                if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
                    wanted = &__uuidof(IToggleProvider);
                break;
            default: break;
            }
        } else if (node.kind == NodeKind::CELL && isShown(tc, node.index)) {
            // A cell has grid patterns only while its item is shown, in keeping with
            // readGridPlace, which refuses a hidden one.
            if (pattern == UIA_GridItemPatternId)
                wanted = &__uuidof(IGridItemProvider);
            else if (pattern == UIA_TableItemPatternId)
                wanted = &__uuidof(ITableItemProvider);
        }
        // QueryInterface adds the reference that the client will release. An unsupported pattern
        // leaves the output null with S_OK, which is how a provider says that it lacks one.
        if (wanted != &none)
            QueryInterface(*wanted, (void **)provider);
        return S_OK;
    });
}

HRESULT AutomationElement::GetPropertyValue(PROPERTYID property, VARIANT *value)
{
    if (!value)
        return E_INVALIDARG;
    // Set before the thread change, so the client gets an empty variant also when the node is
    // gone.
    value->vt = VT_EMPTY;
    return onNode([&](TreeControl *tc, const TreeNode &node) { return nodeProperty(tc, node, property, value); });
}

HRESULT AutomationElement::get_HostRawElementProvider(IRawElementProviderSimple **host)
{
    if (!clearOutput(host))
        return E_INVALIDARG;
    // Null with S_OK: an item, cell or header has no window of its own to take a host provider
    // from.
    return onNode([](TreeControl *, const TreeNode &) { return S_OK; });
}

HRESULT AutomationElement::Navigate(NavigateDirection direction, IRawElementProviderFragment **to)
{
    if (!clearOutput(to))
        return E_INVALIDARG;
    return onNode([&](TreeControl *tc, const TreeNode &node) {
        return navigateElement(root, tc, node, direction, to);
    });
}

HRESULT AutomationElement::GetRuntimeId(SAFEARRAY **runtimeId)
{
    if (!clearOutput(runtimeId))
        return E_INVALIDARG;
    return onNode([&](TreeControl *tc, const TreeNode &node) { return nodeRuntimeId(tc, node, runtimeId); });
}

HRESULT AutomationElement::get_BoundingRectangle(UiaRect *rect)
{
    if (!rect)
        return E_INVALIDARG;
    *rect = UiaRect();
    return onNode([&](TreeControl *tc, const TreeNode &node) { return elementRect(tc, node, rect); });
}

HRESULT AutomationElement::GetEmbeddedFragmentRoots(SAFEARRAY **roots)
{
    if (!clearOutput(roots))
        return E_INVALIDARG;
    // Null with S_OK, as no other fragment is embedded in an element.
    return onNode([](TreeControl *, const TreeNode &) { return S_OK; });
}

HRESULT AutomationElement::SetFocus()
{
    return onNode([](TreeControl *tc, const TreeNode &node) { return focusNode(tc, node); });
}

HRESULT AutomationElement::get_FragmentRoot(IRawElementProviderFragmentRoot **fragmentRoot)
{
    if (!clearOutput(fragmentRoot))
        return E_INVALIDARG;
    return onNode([&](TreeControl *, const TreeNode &) {
        return root->QueryInterface(__uuidof(IRawElementProviderFragmentRoot), (void **)fragmentRoot);
    });
}

HRESULT AutomationElement::Expand()
{
    return onItem([](TreeControl *tc, int index) { return expandOrCollapse(tc, index, true); });
}

HRESULT AutomationElement::Collapse()
{
    return onItem([](TreeControl *tc, int index) { return expandOrCollapse(tc, index, false); });
}

HRESULT AutomationElement::get_ExpandCollapseState(ExpandCollapseState *state)
{
    return readValue(state, [](TreeControl *tc, const TreeNode &node) { return expandState(tc, node.index); });
}

HRESULT AutomationElement::Select()
{
    // The function's parameters are those onItem passes, so it needs no lambda around it.
    return onItem(selectItem);
}

HRESULT AutomationElement::AddToSelection()
{
    return onItem(addItemToSelection);
}

HRESULT AutomationElement::RemoveFromSelection()
{
    return onItem(removeItemFromSelection);
}

HRESULT AutomationElement::get_IsSelected(BOOL *selected)
{
    return readValue(selected, [](TreeControl *tc, const TreeNode &node) -> BOOL {
        return isSelected(tc, node.index) ? TRUE : FALSE;
    });
}

HRESULT AutomationElement::get_SelectionContainer(IRawElementProviderSimple **container)
{
    if (!clearOutput(container))
        return E_INVALIDARG;
    // The container is the control itself, so the root's object is handed out with a new
    // reference.
    return onNode([&](TreeControl *, const TreeNode &) {
        return root->QueryInterface(__uuidof(IRawElementProviderSimple), (void **)container);
    });
}

HRESULT AutomationElement::ScrollIntoView()
{
    return onItem(bringItemIntoView);
}

HRESULT AutomationElement::Invoke()
{
    return onItem([](TreeControl *tc, int index) {
        // Taken before the action, as the parent may insert, delete or move items while it handles
        // the double click.
        HeldIndex item(tc, index);
        const TreeItem *invoked = tc->items[index];
        HRESULT result = invokeItem(tc, index);
        // The event is raised only for a successful action whose item still exists, and with the
        // index found anew: if an item was inserted above item 4 meanwhile, the event has to name
        // 5.
        if (SUCCEEDED(result) && !tc->destroyed && findHeldItem(tc, &item, invoked))
            automationItemInvoked(tc, item.index);
        return result;
    });
}

HRESULT AutomationElement::Toggle()
{
    return onItem(toggleItem);
}

HRESULT AutomationElement::get_ToggleState(ToggleState *state)
{
    // Does not use readValue, whose reader cannot fail: here the state may be missing although the
    // item exists.
    if (!state)
        return E_INVALIDARG;
    *state = ToggleState_Off;
    return onItem([&](TreeControl *tc, int index) {
        // A pattern object kept after the boxes were turned off.
        if (!hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
            return UIA_INVALID_OPERATION;
        *state = toggleStateOf(itemCheckState(tc, index));
        return S_OK;
    });
}

HRESULT AutomationElement::get_Row(int *row)
{
    // The row is the position among the shown rows, not the item index, so it can change when
    // items above are expanded or collapsed.
    return readGridPlace(row, [](TreeControl *tc, const TreeNode &node) { return shownPosition(tc, node.index); });
}

HRESULT AutomationElement::get_Column(int *columnOut)
{
    return readGridPlace(columnOut, [](TreeControl *, const TreeNode &node) { return node.column; });
}

HRESULT AutomationElement::get_RowSpan(int *span)
{
    return readGridPlace(span, [](TreeControl *, const TreeNode &) { return 1; });
}

HRESULT AutomationElement::get_ColumnSpan(int *span)
{
    return readGridPlace(span, [](TreeControl *, const TreeNode &) { return 1; });
}

HRESULT AutomationElement::get_ContainingGrid(IRawElementProviderSimple **grid)
{
    if (!clearOutput(grid))
        return E_INVALIDARG;
    return onNode([&](TreeControl *, const TreeNode &) {
        return root->QueryInterface(__uuidof(IRawElementProviderSimple), (void **)grid);
    });
}

HRESULT AutomationElement::GetRowHeaderItems(SAFEARRAY **items)
{
    if (!clearOutput(items))
        return E_INVALIDARG;
    // A row has no header of its own. A count of 0 gives an empty array, and the null node pointer
    // is not read because the loop does not run.
    return onNode([&](TreeControl *tc, const TreeNode &) { return createElementArray(root, tc, nullptr, 0, items); });
}

HRESULT AutomationElement::GetColumnHeaderItems(SAFEARRAY **items)
{
    if (!clearOutput(items))
        return E_INVALIDARG;
    return onNode([&](TreeControl *tc, const TreeNode &node) {
        // A local node is enough, since createElementArray has made the element from it before
        // returning.
        TreeNode header = headerNode(node.column);
        return createElementArray(root, tc, &header, 1, items);
    });
}

}  // namespace

// Makes an element for a node that exists now, and must run on the control's thread. On success
// the caller owns one reference; on failure the output is null, provided the root's QueryInterface
// nulls it too.
HRESULT createElement(AutomationRoot *root, TreeControl *tc, const TreeNode &node, REFIID riid, void **element)
{
    *element = nullptr;
    // The root already has an object, so no second one is made for it.
    if (node.kind == NodeKind::ROOT)
        return root->QueryInterface(riid, element);
    const TreeItem *record = nullptr;
    AutomationItemId id = 0;
    if (node.kind != NodeKind::HEADER) {
        // A cell is identified by its item's id and its column, a header by its column alone. An
        // id of 0 means that none could be given, and is reported as lack of memory.
        id = itemAutomationId(tc, node.index);
        if (!id)
            return E_OUTOFMEMORY;
        record = tc->items[node.index];
    }
    void *block = heapAlloc(sizeof(AutomationElement));
    if (!block)
        return E_OUTOFMEMORY;
    AutomationElement *made = new (block) AutomationElement(root, tc, node, record, id);
    // The count goes from 1 to 2 here and back to 1 with Release, leaving the client's reference.
    // If the interface is refused, Release takes it to 0 and frees the new element.
    HRESULT result = made->QueryInterface(riid, element);
    made->Release();
    return result;
}

HRESULT navigateElement(AutomationRoot *root, TreeControl *tc, const TreeNode &from, NavigateDirection direction,
                        IRawElementProviderFragment **to)
{
    // Relies on the enum running without gaps from Parent to LastChild.
    if (direction < NavigateDirection_Parent || direction > NavigateDirection_LastChild)
        return E_INVALIDARG;
    TreeNode node;
    // No neighbour in that direction is no error. The output is not written in this case or for a
    // bad direction, so the caller must have nulled it, as Navigate does.
    if (!navigateFrom(tc, from, direction, &node))
        return S_OK;
    return createElement(root, tc, node, __uuidof(IRawElementProviderFragment), (void **)to);
}

HRESULT elementRect(TreeControl *tc, const TreeNode &node, UiaRect *rect)
{
    RECT screen;
    *rect = UiaRect();
    // Edges become a corner and a size: left 100 and right 260 give a width of 160. A node without
    // a screen rectangle keeps the zero rectangle, still with S_OK.
    if (nodeScreenRect(tc, node, &screen)) {
        rect->left = screen.left;
        rect->top = screen.top;
        rect->width = screen.right - screen.left;
        rect->height = screen.bottom - screen.top;
    }
    return S_OK;
}

// Gives the caller either an array holding all count elements or null, never a part of them.
HRESULT createElementArray(AutomationRoot *root, TreeControl *tc, const TreeNode *nodes, int count, SAFEARRAY **array)
{
    *array = systemCreateArray(VT_UNKNOWN, count);
    if (!*array)
        return E_OUTOFMEMORY;
    for (int i = 0; i < count; ++i) {
        IRawElementProviderSimple *element = nullptr;
        HRESULT result = createElement(root, tc, nodes[i], __uuidof(IRawElementProviderSimple), (void **)&element);
        // The array holds its own reference.
        if (SUCCEEDED(result))
            result = systemPutArrayElement(*array, i, element);
        // Drops the reference from createElement, whether or not the array took the element.
        if (element)
            element->Release();
        if (FAILED(result)) {
            // One failed element gives up the whole array, including the elements already put in.
            systemDestroyArray(*array);
            *array = nullptr;
            return result;
        }
    }
    return S_OK;
}
