#include "access/access_object.h"

#include <ole2.h>
#include <oleacc.h>

#include <initializer_list>
#include <new>

#include "access/access_actions.h"
#include "access/access_geometry.h"
#include "access/access_properties.h"
#include "access/child_enumerator.h"
#include "access/system_interfaces.h"
#include "automation/automation_root.h"
#include "frame/memory.h"
#include "frame/window_proc.h"
#include "items/item_array.h"
#include "items/row_positions.h"

namespace {

// The index a child id names: -1 for the control itself (CHILDID_SELF,
// or no id at all), else the item of id - 1. False for anything else.
bool childIndex(const TreeControl *tc, const VARIANT &child, int *index)
{
    if (child.vt == VT_EMPTY) {
        *index = -1;
        return true;
    }
    // Ids are one-based, so the item count itself is still valid: with 3 items, ids 1 to 3 give
    // indexes 0 to 2, id 0 gives -1 and id 4 is refused.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > tc->itemCount)
        return false;
    *index = (int)child.lVal - 1;
    return true;
}

// The reverse of childIndex: any negative index becomes the control's own id.
LONG childId(int index)
{
    return index < 0 ? CHILDID_SELF : (LONG)index + 1;
}

void setNumber(VARIANT *v, LONG number)
{
    v->vt = VT_I4;
    v->lVal = number;
}

// Outputs are cleared before anything can fail.
void clearOutput(VARIANT *v)
{
    // A null output is passed over here; the Call built afterwards reports it as E_POINTER.
    if (v)
        v->vt = VT_EMPTY;
}

template <typename T>
void clearOutput(T **out)
{
    if (out)
        *out = nullptr;
}

void appendItemDefaultAction(WideText *text, const TreeControl *, int)
{
    static const WCHAR DOUBLE_CLICK_ACTION[] = L"Double Click";
    // The length leaves out the terminating null that sizeof counts: 13 characters in the array,
    // 12 appended.
    appendWide(text, DOUBLE_CLICK_ACTION, (int)(sizeof(DOUBLE_CLICK_ACTION) / sizeof(WCHAR) - 1));
}

}  // namespace

// Both bases bring their own IUnknown, so a pointer handed out must be cast to one side
// explicitly. The object lives in heapAlloc memory and ends in Release; it must not be deleted.
class AccessibleTree final : public IAccessible, public IEnumVARIANT {
public:
    // Has to run on the window's thread, because the thread recorded here is the one every Call is
    // compared with.
    explicit AccessibleTree(TreeControl *tc) : control(tc), thread(GetCurrentThreadId()) {}

    // Leaves the reference count alone: clients may keep the object, and their later calls find a
    // null control.
    void disconnect() { control = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: no type information; clients call the methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                     UINT *) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IEnumVARIANT over the children: ids 1 to the item count.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT *variants, ULONG *fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **clone) override;

private:
    // One call on the control: the object is connected and called on the
    // control's thread, the method's outputs are given, and the child id
    // names the control (index -1) or an item; status says which failed.
    // The record is held as a message holds it, so that a control
    // destroyed by its parent during a notification stays readable until
    // the call returns.
    class Call {
    public:
        Call(const AccessibleTree *object, bool outputsGiven = true, const VARIANT *child = nullptr);
        // tc is set only when the record gets held, so a Call refused for its connection or thread
        // has nothing to release.
        ~Call() { if (tc) releaseHeldRecord(tc); }
        // A copy would release the same hold a second time.
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;
        HRESULT status;
        TreeControl *tc = nullptr;
        int index = -1;
    };

    // Reads a text of the control (index -1) or of an item.
    typedef void (*ControlText)(WideText *, const TreeControl *);
    typedef void (*ItemText)(WideText *, const TreeControl *, int);
    // A null reader means that the control, or the items, have nothing to say for this property;
    // the text then stays empty.
    HRESULT textProperty(const VARIANT &child, BSTR *out, ControlText controlText, ItemText itemText);

    // The first reference belongs to the control and is dropped by disconnectAccessible.
    LONG references = 1;
    TreeControl *control;
    DWORD thread;
    // The number of children already passed. It belongs to the object, so clients enumerating
    // through the same object share one position.
    ULONG enumPosition = 0;
};

AccessibleTree::Call::Call(const AccessibleTree *object, bool outputsGiven, const VARIANT *child)
{
    // Tested before the thread, so a disconnected object gives RPC_E_DISCONNECTED on whichever
    // thread it is called.
    if (!object->control) {
        status = RPC_E_DISCONNECTED;
        return;
    }
    if (GetCurrentThreadId() != object->thread) {
        // The control's state belongs to its window's thread.
        status = RPC_E_WRONG_THREAD;
        return;
    }
    tc = object->control;
    // Held before the arguments are checked: from here on tc is set, and the destructor releases
    // the record even when the status is a failure.
    holdRecord(tc);
    if (!outputsGiven)
        status = E_POINTER;
    else if (child && !childIndex(tc, *child, &index))
        status = E_INVALIDARG;
    else
        status = S_OK;
}

// Uses no Call, as reference counting and interface queries need no control and must go on working
// after the disconnection.
HRESULT AccessibleTree::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    // COM compares objects by their IUnknown pointer, so that request must get the same side of
    // the object each time. The casts matter because the two bases lie at different addresses.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible *>(this);
    } else if (riid == __uuidof(IEnumVARIANT)) {
        *object = static_cast<IEnumVARIANT *>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleTree::AddRef()
{
    return (ULONG)InterlockedIncrement(&references);
}

ULONG AccessibleTree::Release()
{
    LONG left = InterlockedDecrement(&references);
    if (left == 0) {
        // Placement new built the object in a heapAlloc block, so the destructor and the freeing
        // are separate steps. The count to return is already in a local, since the member is gone
        // after this.
        this->~AccessibleTree();
        heapFree(this);
    }
    return (ULONG)left;
}

HRESULT AccessibleTree::GetTypeInfoCount(UINT *count)
{
    Call call(this, count != nullptr);
    if (call.status == S_OK)
        *count = 0;
    return call.status;
}

HRESULT AccessibleTree::GetTypeInfo(UINT, LCID, ITypeInfo **info)
{
    clearOutput(info);
    Call call(this, info != nullptr);
    // The Call's failure comes first, so a client of a destroyed control learns of the
    // disconnection and not merely of a missing feature.
    return FAILED(call.status) ? call.status : E_NOTIMPL;
}

HRESULT AccessibleTree::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *)
{
    Call call(this);
    return FAILED(call.status) ? call.status : E_NOTIMPL;
}

HRESULT AccessibleTree::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *)
{
    Call call(this);
    return FAILED(call.status) ? call.status : E_NOTIMPL;
}

HRESULT AccessibleTree::get_accParent(IDispatch **parent)
{
    clearOutput(parent);
    Call call(this, parent != nullptr);
    if (FAILED(call.status))
        return call.status;
    // The parent of a client object is the window object of the same window, which the system
    // provides.
    return systemCreateStdAccessibleObject(call.tc->hwnd, OBJID_WINDOW, __uuidof(IDispatch), (void **)parent);
}

HRESULT AccessibleTree::get_accChildCount(LONG *count)
{
    // Counts items that are not shown as well, so the count can exceed the number of items that
    // accNavigate reaches.
    Call call(this, count != nullptr);
    if (call.status == S_OK)
        *count = call.tc->itemCount;
    return call.status;
}

// A valid item id gives S_FALSE and a null object. The control's own id is refused, since the
// control is not its own child.
HRESULT AccessibleTree::get_accChild(VARIANT child, IDispatch **object)
{
    clearOutput(object);
    Call call(this, object != nullptr, &child);
    if (FAILED(call.status))
        return call.status;
    // Items are simple elements of this object, reached by their ids.
    return call.index < 0 ? E_INVALIDARG : S_FALSE;
}

HRESULT AccessibleTree::textProperty(const VARIANT &child, BSTR *out, ControlText controlText, ItemText itemText)
{
    clearOutput(out);
    Call call(this, out != nullptr, &child);
    if (FAILED(call.status))
        return call.status;
    WideText text = {};
    if (call.index < 0 && controlText)
        controlText(&text, call.tc);
    else if (call.index >= 0 && itemText)
        itemText(&text, call.tc, call.index);
    return takeText(&text, out);
}

HRESULT AccessibleTree::get_accName(VARIANT child, BSTR *name)
{
    return textProperty(child, name, appendControlName, appendItemName);
}

HRESULT AccessibleTree::get_accValue(VARIANT child, BSTR *value)
{
    return textProperty(child, value, nullptr, appendItemValue);
}

HRESULT AccessibleTree::get_accDescription(VARIANT child, BSTR *description)
{
    return textProperty(child, description, appendControlDescription, appendItemDescription);
}

// There is no help text for the control or the items, but going through textProperty still checks
// the child id, so a wrong one gives E_INVALIDARG.
HRESULT AccessibleTree::get_accHelp(VARIANT child, BSTR *help)
{
    return textProperty(child, help, nullptr, nullptr);
}

HRESULT AccessibleTree::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut)
{
    return textProperty(child, shortcut, nullptr, nullptr);
}

HRESULT AccessibleTree::get_accDefaultAction(VARIANT child, BSTR *action)
{
    return textProperty(child, action, nullptr, appendItemDefaultAction);
}

HRESULT AccessibleTree::get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic)
{
    clearOutput(file);
    if (topic)
        *topic = 0;
    // Both outputs are required, yet one given without the other has already been cleared.
    Call call(this, file && topic, &child);
    return FAILED(call.status) ? call.status : S_FALSE;
}

HRESULT AccessibleTree::get_accRole(VARIANT child, VARIANT *role)
{
    clearOutput(role);
    Call call(this, role != nullptr, &child);
    if (call.status == S_OK)
        setNumber(role, call.index < 0 ? ROLE_SYSTEM_OUTLINE : ROLE_SYSTEM_OUTLINEITEM);
    return call.status;
}

HRESULT AccessibleTree::get_accState(VARIANT child, VARIANT *state)
{
    clearOutput(state);
    Call call(this, state != nullptr, &child);
    if (call.status == S_OK)
        setNumber(state, call.index < 0 ? controlState(call.tc) : itemState(call.tc, call.index));
    return call.status;
}

HRESULT AccessibleTree::get_accFocus(VARIANT *focus)
{
    clearOutput(focus);
    Call call(this, focus != nullptr);
    if (FAILED(call.status))
        return call.status;
    TreeControl *tc = call.tc;
    // Without the focus the output stays VT_EMPTY and S_FALSE says that nothing here has it.
    if (GetFocus() != tc->hwnd)
        return S_FALSE;
    // When no item is the caret, the control itself is reported, as id 0.
    setNumber(focus, childId(validIndex(tc, tc->caretIndex) ? tc->caretIndex : -1));
    return S_OK;
}

// The answer has three shapes: S_FALSE with VT_EMPTY for no selected item, a plain id for one, and
// an enumerator for several. With items 1 and 3 selected, the enumerator is given the ids 2 and 4.
HRESULT AccessibleTree::get_accSelection(VARIANT *selection)
{
    clearOutput(selection);
    Call call(this, selection != nullptr);
    if (FAILED(call.status))
        return call.status;
    TreeControl *tc = call.tc;
    ULONG count = 0;
    int only = -1;
    for (int i = 0; i < tc->itemCount; ++i) {
        if (isSelected(tc, i)) {
            ++count;
            // Ends as the last selected index, which is the only one when the count is 1; it is
            // not used otherwise.
            only = i;
        }
    }
    if (count == 0)
        return S_FALSE;
    if (count == 1) {
        setNumber(selection, childId(only));
        return S_OK;
    }
    LONG *ids = (LONG *)heapAlloc(sizeof(LONG) * count);
    if (!ids)
        return E_OUTOFMEMORY;
    // Nothing between the two passes changes the selection, so this one stores exactly the number
    // of ids that the first pass counted and the array was sized for.
    ULONG stored = 0;
    for (int i = 0; i < tc->itemCount; ++i)
        if (isSelected(tc, i))
            ids[stored++] = childId(i);
    IEnumVARIANT *enumerator = nullptr;
    HRESULT result = createChildEnumerator(ids, count, 0, &enumerator);
    if (FAILED(result))
        return result;
    // The enumerator's reference goes to the caller, who gives it up by clearing the VARIANT.
    selection->vt = VT_UNKNOWN;
    selection->punkVal = enumerator;
    return S_OK;
}

HRESULT AccessibleTree::accSelect(LONG flags, VARIANT child)
{
    Call call(this, true, &child);
    // Selecting sends notifications during which the parent may destroy the control; the Call's
    // hold keeps the record readable until this returns.
    return FAILED(call.status) ? call.status : selectForClient(call.tc, flags, call.index);
}

HRESULT AccessibleTree::accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child)
{
    for (LONG *out : {left, top, width, height})
        if (out)
            *out = 0;
    // All four outputs are needed, since the position and size are written together below.
    Call call(this, left && top && width && height, &child);
    if (FAILED(call.status))
        return call.status;
    RECT rect;
    // An item that is not shown gives S_FALSE and leaves the four zeros in place. Otherwise the
    // edges become a size: left 10 and right 110 give a width of 100.
    if (call.index < 0)
        rect = controlScreenRect(call.tc);
    else if (!itemScreenRect(call.tc, call.index, &rect))
        return S_FALSE;
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT AccessibleTree::accNavigate(LONG direction, VARIANT start, VARIANT *end)
{
    clearOutput(end);
    Call call(this, end != nullptr, &start);
    if (FAILED(call.status))
        return call.status;
    TreeControl *tc = call.tc;
    bool self = call.index < 0;
    int target = -1;
    // Items form one flat list here, whatever their levels, so an item has neighbours but no
    // children, and the control has children but no neighbours. A direction that does not apply
    // leaves the target at -1, which ends in S_FALSE.
    switch (direction) {
    case NAVDIR_NEXT:
    case NAVDIR_DOWN:
        // The search starts just past the item, so that the item does not find itself; for the
        // first child it starts at index 0.
        target = self ? -1 : nextShownItem(tc, call.index + 1);
        break;
    case NAVDIR_PREVIOUS:
    case NAVDIR_UP:
        target = self ? -1 : previousShownItem(tc, call.index - 1);
        break;
    case NAVDIR_FIRSTCHILD:
        target = self ? nextShownItem(tc, 0) : -1;
        break;
    case NAVDIR_LASTCHILD:
        target = self ? previousShownItem(tc, tc->itemCount - 1) : -1;
        break;
    // Left and right are valid directions that lead nowhere, so they end in S_FALSE and not in
    // E_INVALIDARG as unknown values do.
    case NAVDIR_LEFT:
    case NAVDIR_RIGHT:
        break;
    default:
        return E_INVALIDARG;
    }
    if (target < 0)
        return S_FALSE;
    setNumber(end, childId(target));
    return S_OK;
}

HRESULT AccessibleTree::accHitTest(LONG x, LONG y, VARIANT *child)
{
    clearOutput(child);
    Call call(this, child != nullptr);
    if (FAILED(call.status))
        return call.status;
    POINT screen = {x, y};
    int hit = hitTestScreen(call.tc, screen);
    if (hit == HIT_OUTSIDE)
        return S_FALSE;
    // A point in the client area but on no item row names the control, id 0; a hit on index 2
    // gives id 3.
    setNumber(child, childId(hit == HIT_CONTROL ? -1 : hit));
    return S_OK;
}

HRESULT AccessibleTree::accDoDefaultAction(VARIANT child)
{
    Call call(this, true, &child);
    if (FAILED(call.status))
        return call.status;
    // The control has no default action of its own, in keeping with get_accDefaultAction, which
    // has no reader for it.
    return call.index < 0 ? DISP_E_MEMBERNOTFOUND : doItemDefaultAction(call.tc, call.index);
}

HRESULT AccessibleTree::put_accName(VARIANT, BSTR)
{
    Call call(this);
    return FAILED(call.status) ? call.status : E_NOTIMPL;
}

HRESULT AccessibleTree::put_accValue(VARIANT, BSTR)
{
    Call call(this);
    return FAILED(call.status) ? call.status : E_NOTIMPL;
}

HRESULT AccessibleTree::Next(ULONG count, VARIANT *variants, ULONG *fetched)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    // The total is the current item count, not one saved when the enumeration began. Ids are
    // computed from the position, so no array is needed: position 0 gives id 1.
    return nextChildIds((ULONG)call.tc->itemCount, &enumPosition, count, variants, fetched,
                        [](ULONG at) { return (LONG)at + 1; });
}

HRESULT AccessibleTree::Skip(ULONG count)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    ULONG total = (ULONG)call.tc->itemCount;
    // Items may have been deleted since the last call, leaving the position beyond the end; the
    // test then gives 0 where an unsigned subtraction would wrap. With 5 items and position 3,
    // skipping 4 moves on by 2 to the end and returns S_FALSE.
    ULONG left = enumPosition < total ? total - enumPosition : 0;
    enumPosition += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
}

HRESULT AccessibleTree::Reset()
{
    Call call(this);
    if (call.status == S_OK)
        enumPosition = 0;
    return call.status;
}

HRESULT AccessibleTree::Clone(IEnumVARIANT **clone)
{
    clearOutput(clone);
    Call call(this, clone != nullptr);
    if (FAILED(call.status))
        return call.status;
    // The clone is given a list of the ids as they are now, while this object's own enumeration
    // follows the current item count.
    ULONG count = (ULONG)call.tc->itemCount;
    // Room for one id is requested even when there are no items, so the request is never for zero
    // bytes.
    LONG *ids = (LONG *)heapAlloc(sizeof(LONG) * (count ? count : 1));
    if (!ids)
        return E_OUTOFMEMORY;
    for (ULONG i = 0; i < count; ++i)
        ids[i] = (LONG)i + 1;
    // The position is held to the count: position 7 with 5 items left starts the clone at 5, its
    // end.
    return createChildEnumerator(ids, count, enumPosition < count ? enumPosition : count, clone);
}

LRESULT onGetObject(TreeControl *tc, WPARAM wParam, LPARAM lParam)
{
    // The object id travels in the low 32 bits of lParam.
    if ((LONG)(DWORD)lParam == UIA_ROOT_OBJECT_ID)
        return onGetAutomationObject(tc, wParam, lParam);
    if ((LONG)(DWORD)lParam != OBJID_CLIENT)
        return defaultWindowProc(tc, WM_GETOBJECT, wParam, lParam);
    if (!tc->access.object) {
        void *block = heapAlloc(sizeof(AccessibleTree));
        if (!block)
            return 0;
        tc->access.object = new (block) AccessibleTree(tc);
    }
    return systemLresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible *>(tc->access.object));
}

void disconnectAccessible(TreeControl *tc)
{
    AccessibleTree *object = tc->access.object;
    if (!object)
        return;
    tc->access.object = nullptr;
    // Done before the control's reference is dropped, because clients may keep the object alive
    // longer than the control; from here on their calls are refused without touching the record.
    object->disconnect();
    systemDisconnectObject(static_cast<IAccessible *>(object));
    // Frees the object only when no client holds another reference; otherwise the last client's
    // Release does.
    object->Release();
}
