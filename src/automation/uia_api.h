// The parts of the UI Automation interface that the project uses and the
// mingw-w64 headers lack, written from the documented definitions: the
// control pattern interfaces, the control type and event ids, the enums
// of the patterns and the structure events, and the client side's flat
// functions and records (for the tests and the demo, which read the
// control as a client does). The element provider interfaces and the
// property and pattern ids come from the mingw-w64 headers.
//
// No import library exists for uiautomationcore.dll, and the control must
// load where it is missing: every function is reached through
// GetProcAddress, so this header declares the function types only.
#ifndef BRXTREE_UIA_API_H
#define BRXTREE_UIA_API_H

#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>
#include <uiautomationclient.h>

// Ids and results of the core library.
const int UIA_ROOT_OBJECT_ID = -25;       // the object id of WM_GETOBJECT
const int UIA_APPEND_RUNTIME_ID = 3;      // a runtime id is appended to the window's
const double UIA_SCROLL_NO_SCROLL = -1;   // a scroll percent that stays as it is

const HRESULT UIA_ELEMENT_NOT_ENABLED = (HRESULT)0x80040200L;
const HRESULT UIA_ELEMENT_NOT_AVAILABLE = (HRESULT)0x80040201L;
const HRESULT UIA_INVALID_OPERATION = (HRESULT)0x80131509L;

// Control types.
const CONTROLTYPEID UIA_TEXT_CONTROL_TYPE = 50020;
const CONTROLTYPEID UIA_TREE_CONTROL_TYPE = 50023;
const CONTROLTYPEID UIA_TREE_ITEM_CONTROL_TYPE = 50024;
const CONTROLTYPEID UIA_HEADER_ITEM_CONTROL_TYPE = 50035;

// Events.
const EVENTID UIA_STRUCTURE_CHANGED_EVENT = 20002;
const EVENTID UIA_PROPERTY_CHANGED_EVENT = 20004;
const EVENTID UIA_FOCUS_CHANGED_EVENT = 20005;
const EVENTID UIA_INVOKED_EVENT = 20009;
const EVENTID UIA_ELEMENT_ADDED_TO_SELECTION_EVENT = 20010;
const EVENTID UIA_ELEMENT_REMOVED_FROM_SELECTION_EVENT = 20011;
const EVENTID UIA_ELEMENT_SELECTED_EVENT = 20012;
const EVENTID UIA_SELECTION_INVALIDATED_EVENT = 20013;

enum StructureChangeType {
    StructureChangeType_ChildAdded = 0,
    StructureChangeType_ChildRemoved = 1,
    StructureChangeType_ChildrenInvalidated = 2,
    StructureChangeType_ChildrenBulkAdded = 3,
    StructureChangeType_ChildrenBulkRemoved = 4,
    StructureChangeType_ChildrenReordered = 5,
};

enum ExpandCollapseState {
    ExpandCollapseState_Collapsed = 0,
    ExpandCollapseState_Expanded = 1,
    ExpandCollapseState_PartiallyExpanded = 2,
    ExpandCollapseState_LeafNode = 3,
};

enum ScrollAmount {
    ScrollAmount_LargeDecrement = 0,
    ScrollAmount_SmallDecrement = 1,
    ScrollAmount_NoAmount = 2,
    ScrollAmount_LargeIncrement = 3,
    ScrollAmount_SmallIncrement = 4,
};

enum RowOrColumnMajor {
    RowOrColumnMajor_RowMajor = 0,
    RowOrColumnMajor_ColumnMajor = 1,
    RowOrColumnMajor_Indeterminate = 2,
};

enum ToggleState {
    ToggleState_Off = 0,
    ToggleState_On = 1,
    ToggleState_Indeterminate = 2,
};

// The control pattern interfaces, methods in the documented order.
struct ISelectionProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY **selection) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL *canSelectMultiple) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL *isSelectionRequired) = 0;
};
__CRT_UUID_DECL(ISelectionProvider, 0xfb8b03af, 0x3bdf, 0x48d4, 0xbd, 0x36, 0x1a, 0x65, 0x79, 0x3b, 0xe1, 0x68)

struct ISelectionItemProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL *isSelected) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple **container) = 0;
};
__CRT_UUID_DECL(ISelectionItemProvider, 0x2acad808, 0xb2d4, 0x452d, 0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2)

struct IExpandCollapseProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Expand() = 0;
    virtual HRESULT STDMETHODCALLTYPE Collapse() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(enum ExpandCollapseState *state) = 0;
};
__CRT_UUID_DECL(IExpandCollapseProvider, 0xd847d3a5, 0xcab0, 0x4a98, 0x8c, 0x32, 0xec, 0xb4, 0x5c, 0x59, 0xad, 0x24)

struct IInvokeProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
__CRT_UUID_DECL(IInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2)

struct IScrollProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Scroll(enum ScrollAmount horizontal, enum ScrollAmount vertical) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetScrollPercent(double horizontal, double vertical) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HorizontalScrollPercent(double *percent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VerticalScrollPercent(double *percent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HorizontalViewSize(double *percent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VerticalViewSize(double *percent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_HorizontallyScrollable(BOOL *scrollable) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VerticallyScrollable(BOOL *scrollable) = 0;
};
__CRT_UUID_DECL(IScrollProvider, 0xb38b8077, 0x1fc3, 0x42a5, 0x8c, 0xae, 0xd4, 0x0c, 0x22, 0x15, 0x05, 0x5a)

struct IScrollItemProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ScrollIntoView() = 0;
};
__CRT_UUID_DECL(IScrollItemProvider, 0x2360c714, 0x4bf1, 0x4b26, 0xba, 0x65, 0x9b, 0x21, 0x31, 0x61, 0x27, 0xeb)

struct IGridProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple **item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int *count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int *count) = 0;
};
__CRT_UUID_DECL(IGridProvider, 0xb17d6187, 0x0907, 0x464b, 0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1)

struct IGridItemProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Row(int *row) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Column(int *column) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int *span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int *span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple **grid) = 0;
};
__CRT_UUID_DECL(IGridItemProvider, 0xd02541f1, 0xfb81, 0x4d64, 0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1)

struct ITableProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY **headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY **headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(enum RowOrColumnMajor *major) = 0;
};
__CRT_UUID_DECL(ITableProvider, 0x9c860395, 0x97b3, 0x490a, 0xb5, 0x2a, 0x85, 0x8c, 0xc2, 0x2a, 0xf1, 0x66)

struct ITableItemProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY **items) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY **items) = 0;
};
__CRT_UUID_DECL(ITableItemProvider, 0xb9734fa6, 0x771f, 0x4d78, 0x9c, 0x90, 0x25, 0x17, 0x99, 0x93, 0x49, 0xcd)

struct IToggleProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ToggleState(enum ToggleState *state) = 0;
};
__CRT_UUID_DECL(IToggleProvider, 0x56d00bd0, 0xc4f4, 0x433c, 0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92)

// The core library's provider-side functions.
typedef LRESULT(WINAPI *UiaReturnRawElementProviderProc)(HWND, WPARAM, LPARAM, IRawElementProviderSimple *);
typedef HRESULT(WINAPI *UiaHostProviderFromHwndProc)(HWND, IRawElementProviderSimple **);
typedef BOOL(WINAPI *UiaClientsAreListeningProc)();
typedef HRESULT(WINAPI *UiaRaiseAutomationEventProc)(IRawElementProviderSimple *, EVENTID);
typedef HRESULT(WINAPI *UiaRaiseAutomationPropertyChangedEventProc)(IRawElementProviderSimple *, PROPERTYID, VARIANT,
                                                                    VARIANT);
typedef HRESULT(WINAPI *UiaRaiseStructureChangedEventProc)(IRawElementProviderSimple *, enum StructureChangeType, int *,
                                                          int);
typedef HRESULT(WINAPI *UiaDisconnectProviderProc)(IRawElementProviderSimple *);

// The client side: nodes, conditions, cache requests and the flat
// functions that read and walk the tree.
DECLARE_HANDLE(HUIANODE);

enum ConditionType {
    ConditionType_True = 0,
    ConditionType_False = 1,
};

struct UiaCondition {
    enum ConditionType ConditionType;
};

enum TreeScope {
    TreeScope_Element = 0x1,
    TreeScope_Children = 0x2,
    TreeScope_Descendants = 0x4,
    TreeScope_Subtree = 0x7,
};

enum AutomationElementMode {
    AutomationElementMode_None = 0,
    AutomationElementMode_Full = 1,
};

struct UiaCacheRequest {
    struct UiaCondition *pViewCondition;
    enum TreeScope Scope;
    PROPERTYID *pProperties;
    int cProperties;
    PATTERNID *pPatterns;
    int cPatterns;
    enum AutomationElementMode automationElementMode;
};

struct UiaFindParams {
    int MaxDepth;
    BOOL FindFirst;
    BOOL ExcludeRoot;
    struct UiaCondition *pFindCondition;
};

typedef HRESULT(WINAPI *UiaNodeFromHandleProc)(HWND, HUIANODE *);
typedef BOOL(WINAPI *UiaNodeReleaseProc)(HUIANODE);
typedef HRESULT(WINAPI *UiaGetPropertyValueProc)(HUIANODE, PROPERTYID, VARIANT *);
typedef HRESULT(WINAPI *UiaGetRuntimeIdProc)(HUIANODE, SAFEARRAY **);
typedef HRESULT(WINAPI *UiaNavigateProc)(HUIANODE, enum NavigateDirection, struct UiaCondition *,
                                         struct UiaCacheRequest *, SAFEARRAY **, BSTR *);
typedef HRESULT(WINAPI *UiaFindProc)(HUIANODE, struct UiaFindParams *, struct UiaCacheRequest *, SAFEARRAY **,
                                     SAFEARRAY **, SAFEARRAY **);
typedef HRESULT(WINAPI *UiaHUiaNodeFromVariantProc)(VARIANT *, HUIANODE *);

#endif
