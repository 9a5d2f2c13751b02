// The control's UI Automation provider: one fragment root per control
// (the control itself, a tree), made on the first WM_GETOBJECT with
// UiaRootObjectId and kept for the control's life, handed to the system
// with UiaReturnRawElementProvider. Its window's host provider supplies
// what the system knows of the window (its rectangle, process, handle).
// At destruction the control gives up its providers: the system drops
// what it holds, clients are cut off (where the system can), and every
// method of the root and of every element answers
// UIA_E_ELEMENTNOTAVAILABLE from then on.
#ifndef BRXTREE_AUTOMATION_ROOT_H
#define BRXTREE_AUTOMATION_ROOT_H

#include "automation/automation_calls.h"
#include "automation/uia_api.h"
#include "frame/tree_control.h"

class AutomationRoot final : public IRawElementProviderSimple,
                             public IRawElementProviderFragment,
                             public IRawElementProviderFragmentRoot,
                             public ISelectionProvider,
                             public IScrollProvider,
                             public IGridProvider,
                             public ITableProvider {
public:
    explicit AutomationRoot(TreeControl *tc);
    ~AutomationRoot();
    AutomationRoot(const AutomationRoot &) = delete;
    AutomationRoot &operator=(const AutomationRoot &) = delete;

    CallRoute route;

    // IUnknown, on any thread.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown **provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT *value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override;

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment **to) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **id) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect *rect) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY **roots) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot **root) override;

    // IRawElementProviderFragmentRoot
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y, IRawElementProviderFragment **element) override;
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment **element) override;

    // ISelectionProvider
    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY **selection) override;
    HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL *canSelectMultiple) override;
    HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL *isSelectionRequired) override;

    // IScrollProvider
    HRESULT STDMETHODCALLTYPE Scroll(ScrollAmount horizontal, ScrollAmount vertical) override;
    HRESULT STDMETHODCALLTYPE SetScrollPercent(double horizontal, double vertical) override;
    HRESULT STDMETHODCALLTYPE get_HorizontalScrollPercent(double *percent) override;
    HRESULT STDMETHODCALLTYPE get_VerticalScrollPercent(double *percent) override;
    HRESULT STDMETHODCALLTYPE get_HorizontalViewSize(double *percent) override;
    HRESULT STDMETHODCALLTYPE get_VerticalViewSize(double *percent) override;
    HRESULT STDMETHODCALLTYPE get_HorizontallyScrollable(BOOL *scrollable) override;
    HRESULT STDMETHODCALLTYPE get_VerticallyScrollable(BOOL *scrollable) override;

    // IGridProvider
    HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple **item) override;
    HRESULT STDMETHODCALLTYPE get_RowCount(int *count) override;
    HRESULT STDMETHODCALLTYPE get_ColumnCount(int *count) override;

    // ITableProvider
    HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY **headers) override;
    HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY **headers) override;
    HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(RowOrColumnMajor *major) override;

private:
    // Runs body(tc) on the control's thread while the control exists.
    template <typename Body>
    HRESULT run(Body body)
    {
        return onControlThread(&route, body);
    }
    template <typename T, typename Read>
    HRESULT readValue(T *out, Read read);

    LONG references = 1;
};

LRESULT onGetAutomationObject(TreeControl *tc, WPARAM wParam, LPARAM lParam);

// The root, made on the first call; null without memory for it.
AutomationRoot *automationRootOf(TreeControl *tc);

// The route of calls from other threads; null without a root.
CallRoute *automationCallRoute(TreeControl *tc);

// Cuts the root and the elements off the control and drops the control's
// reference; nothing when there is no root.
void disconnectAutomation(TreeControl *tc);

// Tests: the root of a control's window, and the element of any node,
// with a reference for the caller.
HRESULT automationRootOfWindow(HWND hwnd, IRawElementProviderFragmentRoot **root);
struct TreeNode;
HRESULT automationElementOfWindow(HWND hwnd, const TreeNode &node, IRawElementProviderFragment **element);

#endif
