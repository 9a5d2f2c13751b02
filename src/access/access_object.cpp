#include "access/access_object.h"

#include <ole2.h>
#include <oleacc.h>

#include <new>

#include "access/access_actions.h"
#include "access/access_geometry.h"
#include "access/access_properties.h"
#include "access/child_enumerator.h"
#include "access/system_interfaces.h"
#include "frame/memory.h"
#include "frame/window_proc.h"
#include "items/item_array.h"

namespace {

// The index a child id names: -1 for the control itself (CHILDID_SELF,
// or no id at all), else the item of id - 1. False for anything else.
bool childIndex(const TreeControl *tc, const VARIANT &child, int *index)
{
    if (child.vt == VT_EMPTY) {
        *index = -1;
        return true;
    }
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > tc->itemCount)
        return false;
    *index = (int)child.lVal - 1;
    return true;
}

LONG childId(int index)
{
    return index < 0 ? CHILDID_SELF : (LONG)index + 1;
}

void setChild(VARIANT *v, int index)
{
    v->vt = VT_I4;
    v->lVal = childId(index);
}

void setEmpty(VARIANT *v)
{
    v->vt = VT_EMPTY;
}

}  // namespace

class AccessibleTree final : public IAccessible, public IEnumVARIANT {
public:
    explicit AccessibleTree(TreeControl *tc) : control(tc), thread(GetCurrentThreadId()) {}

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
    // One call on the control: the record held as a message holds it, so
    // that a control destroyed by its parent during a notification stays
    // readable until the call returns.
    class Call {
    public:
        explicit Call(const AccessibleTree *object);
        ~Call() { if (tc) releaseHeldRecord(tc); }
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;
        HRESULT status;
        TreeControl *tc = nullptr;
    };

    // Reads a text of the control (index -1) or of an item.
    typedef void (*ItemText)(WideText *, const TreeControl *, int);
    HRESULT textProperty(const VARIANT &child, BSTR *out, void (*controlText)(WideText *, const TreeControl *),
                         ItemText itemText);

    LONG references = 1;
    TreeControl *control;
    DWORD thread;
    ULONG enumPosition = 0;
};

AccessibleTree::Call::Call(const AccessibleTree *object)
{
    if (!object->control) {
        status = RPC_E_DISCONNECTED;
    } else if (GetCurrentThreadId() != object->thread) {
        // The control's state belongs to its window's thread.
        status = RPC_E_WRONG_THREAD;
    } else {
        status = S_OK;
        tc = object->control;
        holdRecord(tc);
    }
}

HRESULT AccessibleTree::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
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
        this->~AccessibleTree();
        heapFree(this);
    }
    return (ULONG)left;
}

HRESULT AccessibleTree::GetTypeInfoCount(UINT *count)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleTree::GetTypeInfo(UINT, LCID, ITypeInfo **info)
{
    Call call(this);
    if (info)
        *info = nullptr;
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
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!parent)
        return E_POINTER;
    return systemCreateStdAccessibleObject(call.tc->hwnd, OBJID_WINDOW, __uuidof(IDispatch), (void **)parent);
}

HRESULT AccessibleTree::get_accChildCount(LONG *count)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!count)
        return E_POINTER;
    *count = call.tc->itemCount;
    return S_OK;
}

HRESULT AccessibleTree::get_accChild(VARIANT child, IDispatch **object)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!object)
        return E_POINTER;
    *object = nullptr;
    int index;
    if (!childIndex(call.tc, child, &index) || index < 0)
        return E_INVALIDARG;
    // Items are simple elements of this object, reached by their ids.
    return S_FALSE;
}

HRESULT AccessibleTree::textProperty(const VARIANT &child, BSTR *out,
                                     void (*controlText)(WideText *, const TreeControl *), ItemText itemText)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!out)
        return E_POINTER;
    *out = nullptr;
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    WideText text = {};
    if (index < 0) {
        if (controlText)
            controlText(&text, call.tc);
    } else if (itemText) {
        itemText(&text, call.tc, index);
    }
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
    return textProperty(child, description, nullptr, appendItemDescription);
}

HRESULT AccessibleTree::get_accHelp(VARIANT child, BSTR *help)
{
    return textProperty(child, help, nullptr, nullptr);
}

HRESULT AccessibleTree::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut)
{
    return textProperty(child, shortcut, nullptr, nullptr);
}

HRESULT AccessibleTree::get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!file || !topic)
        return E_POINTER;
    *file = nullptr;
    *topic = 0;
    int index;
    return childIndex(call.tc, child, &index) ? S_FALSE : E_INVALIDARG;
}

HRESULT AccessibleTree::get_accRole(VARIANT child, VARIANT *role)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!role)
        return E_POINTER;
    setEmpty(role);
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = index < 0 ? ROLE_SYSTEM_OUTLINE : ROLE_SYSTEM_OUTLINEITEM;
    return S_OK;
}

HRESULT AccessibleTree::get_accState(VARIANT child, VARIANT *state)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!state)
        return E_POINTER;
    setEmpty(state);
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal = index < 0 ? controlState(call.tc) : itemState(call.tc, index);
    return S_OK;
}

HRESULT AccessibleTree::get_accFocus(VARIANT *focus)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!focus)
        return E_POINTER;
    setEmpty(focus);
    TreeControl *tc = call.tc;
    if (GetFocus() != tc->hwnd)
        return S_FALSE;
    setChild(focus, validIndex(tc, tc->caretIndex) ? tc->caretIndex : -1);
    return S_OK;
}

HRESULT AccessibleTree::get_accSelection(VARIANT *selection)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!selection)
        return E_POINTER;
    setEmpty(selection);
    TreeControl *tc = call.tc;
    ULONG count = 0;
    int only = -1;
    for (int i = 0; i < tc->itemCount; ++i) {
        if (isSelected(tc, i)) {
            ++count;
            only = i;
        }
    }
    if (count == 0)
        return S_FALSE;
    if (count == 1) {
        setChild(selection, only);
        return S_OK;
    }
    LONG *ids = (LONG *)heapAlloc(sizeof(LONG) * count);
    if (!ids)
        return E_OUTOFMEMORY;
    ULONG stored = 0;
    for (int i = 0; i < tc->itemCount; ++i)
        if (isSelected(tc, i))
            ids[stored++] = childId(i);
    IEnumVARIANT *enumerator = nullptr;
    HRESULT result = createChildEnumerator(ids, count, 0, &enumerator);
    if (FAILED(result))
        return result;
    selection->vt = VT_UNKNOWN;
    selection->punkVal = enumerator;
    return S_OK;
}

HRESULT AccessibleTree::get_accDefaultAction(VARIANT child, BSTR *action)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!action)
        return E_POINTER;
    *action = nullptr;
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    if (index < 0)
        return S_FALSE;
    static const WCHAR DOUBLE_CLICK_ACTION[] = L"Double Click";
    *action = systemAllocString(DOUBLE_CLICK_ACTION, (UINT)(sizeof(DOUBLE_CLICK_ACTION) / sizeof(WCHAR) - 1));
    return *action ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleTree::accSelect(LONG flags, VARIANT child)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    return selectForClient(call.tc, flags, index);
}

HRESULT AccessibleTree::accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    RECT rect;
    if (index < 0)
        rect = controlScreenRect(call.tc);
    else if (!itemScreenRect(call.tc, index, &rect))
        return S_FALSE;
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT AccessibleTree::accNavigate(LONG direction, VARIANT start, VARIANT *end)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!end)
        return E_POINTER;
    setEmpty(end);
    TreeControl *tc = call.tc;
    int index;
    if (!childIndex(tc, start, &index))
        return E_INVALIDARG;
    int target = -1;
    switch (direction) {
    case NAVDIR_NEXT:
    case NAVDIR_DOWN:
        if (index >= 0)
            target = nextShownItem(tc, index, 1);
        break;
    case NAVDIR_PREVIOUS:
    case NAVDIR_UP:
        if (index >= 0)
            target = nextShownItem(tc, index, -1);
        break;
    case NAVDIR_FIRSTCHILD:
        if (index < 0)
            target = nextShownItem(tc, -1, 1);
        break;
    case NAVDIR_LASTCHILD:
        if (index < 0)
            target = nextShownItem(tc, tc->itemCount, -1);
        break;
    case NAVDIR_LEFT:
    case NAVDIR_RIGHT:
        break;
    default:
        return E_INVALIDARG;
    }
    if (target < 0)
        return S_FALSE;
    setChild(end, target);
    return S_OK;
}

HRESULT AccessibleTree::accHitTest(LONG x, LONG y, VARIANT *child)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!child)
        return E_POINTER;
    setEmpty(child);
    POINT screen = {x, y};
    int hit = hitTestScreen(call.tc, screen);
    if (hit == HIT_OUTSIDE)
        return S_FALSE;
    setChild(child, hit == HIT_CONTROL ? -1 : hit);
    return S_OK;
}

HRESULT AccessibleTree::accDoDefaultAction(VARIANT child)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    int index;
    if (!childIndex(call.tc, child, &index))
        return E_INVALIDARG;
    if (index < 0)
        return DISP_E_MEMBERNOTFOUND;
    return doItemDefaultAction(call.tc, index);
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
    return nextChildIds((ULONG)call.tc->itemCount, &enumPosition, count, variants, fetched,
                        [](ULONG at) { return (LONG)at + 1; });
}

HRESULT AccessibleTree::Skip(ULONG count)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    ULONG total = (ULONG)call.tc->itemCount;
    ULONG left = enumPosition < total ? total - enumPosition : 0;
    enumPosition += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
}

HRESULT AccessibleTree::Reset()
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    enumPosition = 0;
    return S_OK;
}

HRESULT AccessibleTree::Clone(IEnumVARIANT **clone)
{
    Call call(this);
    if (FAILED(call.status))
        return call.status;
    if (!clone)
        return E_POINTER;
    *clone = nullptr;
    ULONG count = (ULONG)call.tc->itemCount;
    LONG *ids = (LONG *)heapAlloc(sizeof(LONG) * (count ? count : 1));
    if (!ids)
        return E_OUTOFMEMORY;
    for (ULONG i = 0; i < count; ++i)
        ids[i] = (LONG)i + 1;
    return createChildEnumerator(ids, count, enumPosition < count ? enumPosition : count, clone);
}

LRESULT onGetObject(TreeControl *tc, WPARAM wParam, LPARAM lParam)
{
    // The object id travels in the low 32 bits of lParam.
    if ((LONG)(DWORD)lParam != OBJID_CLIENT)
        return DefWindowProcA(tc->hwnd, WM_GETOBJECT, wParam, lParam);
    if (!tc->accessible) {
        void *block = heapAlloc(sizeof(AccessibleTree));
        if (!block)
            return 0;
        tc->accessible = new (block) AccessibleTree(tc);
    }
    return systemLresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible *>(tc->accessible));
}

void disconnectAccessible(TreeControl *tc)
{
    AccessibleTree *object = tc->accessible;
    if (!object)
        return;
    tc->accessible = nullptr;
    object->disconnect();
    systemDisconnectObject(static_cast<IAccessible *>(object));
    object->Release();
}
