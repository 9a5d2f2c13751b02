// The client side of a tree control's UI Automation provider, two ways:
// through the system's flat client functions (nodes, as a screen reader
// in this or another process reads the control), and by calling the
// provider objects directly, for what Wine's client side does not answer
// (rectangles, patterns) and for the events. Programs that use these link
// ole32, oleaut32 and uuid.
#ifndef BRXTREE_TEST_AUTOMATION_CLIENT_H
#define BRXTREE_TEST_AUTOMATION_CLIENT_H

#include "automation/uia_api.h"
#include "support/access_client.h"

#include <string>
#include <vector>

// The flat client functions of uiautomationcore.dll; null where missing.
struct UiaClient {
    UiaNodeFromHandleProc nodeFromHandle;
    UiaNodeReleaseProc nodeRelease;
    UiaGetPropertyValueProc getPropertyValue;
    UiaGetRuntimeIdProc getRuntimeId;
    UiaNavigateProc navigate;
    UiaFindProc find;
    UiaHUiaNodeFromVariantProc nodeFromVariant;
};
const UiaClient &uiaClient();

// A node of the client side, released with the object.
class UiaNode {
public:
    UiaNode() = default;
    explicit UiaNode(HUIANODE adopted) : node(adopted) {}
    UiaNode(UiaNode &&other) : node(other.node) { other.node = nullptr; }
    UiaNode &operator=(UiaNode &&other);
    UiaNode(const UiaNode &) = delete;
    UiaNode &operator=(const UiaNode &) = delete;
    ~UiaNode();
    HUIANODE get() const { return node; }
    explicit operator bool() const { return node != nullptr; }

private:
    HUIANODE node = nullptr;
};

UiaNode nodeOfWindow(HWND hwnd);
UiaNode navigateNode(const UiaNode &from, NavigateDirection direction);
// Every element of the subtree, the node itself first (UiaFind with a
// true condition).
std::vector<UiaNode> findAll(const UiaNode &root);

// Property values: a text as UTF-8 ("" when empty), a number (-1000 when
// not a VT_I4), a flag (-1 when not a VT_BOOL); the call's result in
// *result.
std::string nodeText(const UiaNode &node, PROPERTYID property, HRESULT *result = nullptr);
long nodeNumber(const UiaNode &node, PROPERTYID property);
int nodeFlag(const UiaNode &node, PROPERTYID property);
std::vector<int> nodeRuntimeId(const UiaNode &node);

// The provider objects, through the control's own seam.
typedef ComRef<IRawElementProviderFragment> Element;
ComRef<IRawElementProviderFragmentRoot> rootProviderOf(HWND tree);
Element rootElementOf(HWND tree);
Element navigateElement(IRawElementProviderFragment *from, NavigateDirection direction, HRESULT *result = nullptr);

ComRef<IRawElementProviderSimple> simpleOf(IUnknown *element);
std::string elementText(IUnknown *element, PROPERTYID property, HRESULT *result = nullptr);
long elementNumber(IUnknown *element, PROPERTYID property, HRESULT *result = nullptr);
int elementFlag(IUnknown *element, PROPERTYID property, HRESULT *result = nullptr);
std::vector<int> elementRuntimeId(IRawElementProviderFragment *element, HRESULT *result = nullptr);
RECT elementRect(IRawElementProviderFragment *element, HRESULT *result = nullptr);

// The pattern object of an element (GetPatternProvider), as its interface;
// empty when the element does not offer it.
template <typename Pattern>
ComRef<Pattern> patternOf(IUnknown *element, PATTERNID pattern)
{
    ComRef<Pattern> result;
    ComRef<IRawElementProviderSimple> simple = simpleOf(element);
    IUnknown *provider = nullptr;
    if (simple && SUCCEEDED(simple->GetPatternProvider(pattern, &provider)) && provider) {
        provider->QueryInterface(__uuidof(Pattern), (void **)result.out());
        provider->Release();
    }
    return result;
}

// The elements of a SAFEARRAY of VT_UNKNOWN providers; destroys the array.
std::vector<Element> takeElements(SAFEARRAY *array);

// Runtime ids as text, for messages.
std::string describeRuntimeId(const std::vector<int> &id);

// What the control's messages say the tree is: for each item, its parent
// (BRXM_GETPARENT), its name (column 0, UTF-8), level and place among the
// parent's children.
struct ExpectedItem {
    int parent;
    std::string name;
    int level;
    int position;   // 1-based
    int count;
};
std::vector<ExpectedItem> treeFromMessages(HWND tree);

// An item's text in a column, and a column's title, as UTF-8, read in
// the control's encoding.
std::string itemCellText(HWND tree, int index, int column);
std::string columnTitle(HWND tree, int column);

// Walks the tree as a client does (first child, next sibling, down to
// the leaves) and checks every item element against the messages: the
// items come in index order, each under its parent, with its name, level
// and place, and a table's cells first under their item with the column
// texts. The walk goes through the client nodes (client true) or the
// providers. Returns the first disagreement, or an empty string.
std::string checkTreeWalk(HWND tree, bool client);

// Calls provider methods at random (calls of them, from seed) on the root,
// items, cells and headers, and checks every answer against the control's
// messages: properties, navigation, runtime ids, rectangles, patterns'
// states, bad arguments, and the effect of the actions (unless mutate is
// false; with a parent that changes the items on the notifications, pass
// false). Pass a null tree once the control is destroyed: every method
// of root must then answer UIA_E_ELEMENTNOTAVAILABLE. Returns the first
// disagreement, or an empty string.
std::string exerciseAutomation(IRawElementProviderFragmentRoot *root, HWND tree, unsigned seed, int calls,
                               bool mutate = true);

#endif
