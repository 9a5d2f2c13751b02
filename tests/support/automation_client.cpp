/*
 * Reads a tree control's UI Automation elements along two routes and compares what they say with
 * the control's own messages. One route uses node handles from the client functions in
 * uiautomationcore.dll, the other calls the control's provider interfaces directly. Both reduce
 * variants and safe arrays to plain strings, numbers and vectors through the same take helpers,
 * which free what they are given. The expected tree is built from window messages first, then a
 * depth-first walk, written once as a template over either route, checks elements against it and
 * keeps the first disagreement.
 */
#include "support/automation_client.h"

#include <stdio.h>
#include <string.h>

#include "automation/automation_root.h"
#include "brxtree.h"

namespace {

template <typename Proc>
void load(HMODULE module, const char *name, Proc *entry)
{
    *entry = module ? (Proc)GetProcAddress(module, name) : nullptr;
}

// A variant's text, number or flag, and the variant cleared.
std::string takeVariantText(VARIANT *value)
{
    // The text is copied before VariantClear frees the BSTR. An empty variant and a null BSTR both
    // give an empty string, while another type shows up as its number, so a VT_I4 reads "<vt 3>"
    // and cannot pass for an expected name.
    std::string out;
    if (value->vt == VT_BSTR)
        out = value->bstrVal ? utf8Of(value->bstrVal, (int)SysStringLen(value->bstrVal)) : std::string();
    else if (value->vt != VT_EMPTY)
        out = "<vt " + std::to_string(value->vt) + ">";
    VariantClear(value);
    return out;
}

long takeVariantNumber(VARIANT *value)
{
    // -1000 stands for "no number". A failed property call leaves the variant empty and ends up
    // here too, so a comparison with a real level or position then fails.
    long out = value->vt == VT_I4 ? value->lVal : -1000;
    VariantClear(value);
    return out;
}

int takeVariantFlag(VARIANT *value)
{
    // VARIANT_TRUE is -1, so the flag is reduced to 1 or 0, which leaves -1 free to mean that the
    // answer was not a boolean.
    int out = value->vt == VT_BOOL ? (value->boolVal ? 1 : 0) : -1;
    VariantClear(value);
    return out;
}

// Calls each(index) for every index of the array's first dimension, then
// destroys the array.
template <typename Each>
void takeRows(SAFEARRAY *array, Each each)
{
    if (!array)
        return;
    // These starting bounds make the loop run zero times if the bounds cannot be read, as it does
    // for an empty array.
    LONG low = 0, high = -1;
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    for (LONG i = low; i <= high; ++i)
        each(i);
    // Destroying the array also releases the strings, variants or interfaces it holds, so callers
    // must keep only copies or references of their own.
    SafeArrayDestroy(array);
}

std::vector<int> takeInts(SAFEARRAY *array)
{
    std::vector<int> out;
    takeRows(array, [&](LONG i) {
        int value = 0;
        SafeArrayGetElement(array, &i, &value);
        out.push_back(value);
    });
    return out;
}

// The nodes of a client's requested data: column 0 of each row.
std::vector<UiaNode> takeNodes(SAFEARRAY *data)
{
    // A row whose first column yields no node is skipped, so the result can be shorter than the
    // array and its indexes need not match the rows.
    std::vector<UiaNode> out;
    takeRows(data, [&](LONG row) {
        LONG at[2] = {row, 0};
        VARIANT value;
        VariantInit(&value);
        HUIANODE node = nullptr;
        if (SUCCEEDED(SafeArrayGetElement(data, at, &value)) && SUCCEEDED(uiaClient().nodeFromVariant(&value, &node)))
            out.emplace_back(node);
        else
            VariantClear(&value);
    });
    return out;
}

// Matches any element. It has static storage because requests and find parameters hold its
// address; a local inside nodeRequest would be gone once the request was returned.
UiaCondition trueCondition = {ConditionType_True};

// Asks for the element alone, not its children or descendants, and for a full reference to it, so
// that the returned nodes can be navigated and queried further.
UiaCacheRequest nodeRequest()
{
    UiaCacheRequest request = {};
    request.pViewCondition = &trueCondition;
    request.Scope = TreeScope_Element;
    request.automationElementMode = AutomationElementMode_Full;
    return request;
}

}  // namespace

const UiaClient &uiaClient()
{
    // The functions are looked up once, on the first call. The library is never freed here, so the
    // pointers stay usable for the rest of the process. A function that is not found leaves a null
    // pointer.
    static UiaClient client = [] {
        UiaClient c = {};
        HMODULE core = LoadLibraryA("uiautomationcore.dll");
        load(core, "UiaNodeFromHandle", &c.nodeFromHandle);
        load(core, "UiaNodeRelease", &c.nodeRelease);
        load(core, "UiaGetPropertyValue", &c.getPropertyValue);
        load(core, "UiaGetRuntimeId", &c.getRuntimeId);
        load(core, "UiaNavigate", &c.navigate);
        load(core, "UiaFind", &c.find);
        load(core, "UiaHUiaNodeFromVariant", &c.nodeFromVariant);
        return c;
    }();
    return client;
}

UiaNode &UiaNode::operator=(UiaNode &&other)
{
    // Without this test, assigning a node to itself would release the handle and then go on
    // holding it. Clearing the other side ensures that one handle is released once.
    if (this != &other) {
        if (node)
            uiaClient().nodeRelease(node);
        node = other.node;
        other.node = nullptr;
    }
    return *this;
}

UiaNode::~UiaNode()
{
    if (node)
        uiaClient().nodeRelease(node);
}

UiaNode nodeOfWindow(HWND hwnd)
{
    HUIANODE node = nullptr;
    // The handle is reset on failure so that the returned object owns nothing and tests false.
    if (FAILED(uiaClient().nodeFromHandle(hwnd, &node)))
        node = nullptr;
    return UiaNode(node);
}

UiaNode navigateNode(const UiaNode &from, NavigateDirection direction)
{
    UiaCacheRequest request = nodeRequest();
    SAFEARRAY *data = nullptr;
    BSTR structure = nullptr;
    if (FAILED(uiaClient().navigate(from.get(), direction, &trueCondition, &request, &data, &structure)))
        return UiaNode();
    SysFreeString(structure);
    std::vector<UiaNode> nodes = takeNodes(data);
    // The first node is moved out and any others are released with the vector. Having no neighbour
    // in that direction gives an empty node, which is what ends the sibling loop in TreeWalk.
    return nodes.empty() ? UiaNode() : std::move(nodes[0]);
}

std::vector<UiaNode> findAll(const UiaNode &root)
{
    UiaCacheRequest request = nodeRequest();
    // The two FALSE values ask for all matches instead of the first one, and keep the root itself
    // among them.
    UiaFindParams params = {-1, FALSE, FALSE, &trueCondition};
    SAFEARRAY *data = nullptr, *offsets = nullptr, *structures = nullptr;
    if (FAILED(uiaClient().find(root.get(), &params, &request, &data, &offsets, &structures)))
        return std::vector<UiaNode>();
    SafeArrayDestroy(offsets);
    SafeArrayDestroy(structures);
    return takeNodes(data);
}

std::string nodeText(const UiaNode &node, PROPERTYID property, HRESULT *result)
{
    VARIANT value;
    // The variant must be initialised before the call, so that a failure leaves it empty and it
    // can still be read and cleared. An empty text may therefore be a failure; the result code
    // tells the two apart.
    VariantInit(&value);
    HRESULT hr = uiaClient().getPropertyValue(node.get(), property, &value);
    if (result)
        *result = hr;
    return takeVariantText(&value);
}

long nodeNumber(const UiaNode &node, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    uiaClient().getPropertyValue(node.get(), property, &value);
    return takeVariantNumber(&value);
}

int nodeFlag(const UiaNode &node, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    uiaClient().getPropertyValue(node.get(), property, &value);
    return takeVariantFlag(&value);
}

std::vector<int> nodeRuntimeId(const UiaNode &node)
{
    SAFEARRAY *id = nullptr;
    if (FAILED(uiaClient().getRuntimeId(node.get(), &id)))
        return std::vector<int>();
    return takeInts(id);
}

ComRef<IRawElementProviderFragmentRoot> rootProviderOf(HWND tree)
{
    ComRef<IRawElementProviderFragmentRoot> root;
    automationRootOfWindow(tree, root.out());
    return root;
}

Element rootElementOf(HWND tree)
{
    Element element;
    ComRef<IRawElementProviderFragmentRoot> root = rootProviderOf(tree);
    // The fragment interface is a second reference, so the element stays valid after the local
    // root reference is released on return.
    if (root)
        root->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)element.out());
    return element;
}

Element navigateElement(IRawElementProviderFragment *from, NavigateDirection direction, HRESULT *result)
{
    Element to;
    HRESULT hr = from->Navigate(direction, to.out());
    if (result)
        *result = hr;
    return to;
}

ComRef<IRawElementProviderSimple> simpleOf(IUnknown *element)
{
    ComRef<IRawElementProviderSimple> simple;
    if (element)
        element->QueryInterface(__uuidof(IRawElementProviderSimple), (void **)simple.out());
    return simple;
}

namespace {

// The caller owns the returned variant and must clear it, which the take helpers do. A null
// element, or one without the simple provider interface, gives E_NOINTERFACE and an empty variant.
VARIANT propertyOf(IUnknown *element, PROPERTYID property, HRESULT *result)
{
    VARIANT value;
    VariantInit(&value);
    ComRef<IRawElementProviderSimple> simple = simpleOf(element);
    HRESULT hr = simple ? simple->GetPropertyValue(property, &value) : E_NOINTERFACE;
    if (result)
        *result = hr;
    return value;
}

}  // namespace

std::string elementText(IUnknown *element, PROPERTYID property, HRESULT *result)
{
    VARIANT value = propertyOf(element, property, result);
    return takeVariantText(&value);
}

long elementNumber(IUnknown *element, PROPERTYID property, HRESULT *result)
{
    VARIANT value = propertyOf(element, property, result);
    return takeVariantNumber(&value);
}

int elementFlag(IUnknown *element, PROPERTYID property, HRESULT *result)
{
    VARIANT value = propertyOf(element, property, result);
    return takeVariantFlag(&value);
}

std::vector<int> elementRuntimeId(IRawElementProviderFragment *element, HRESULT *result)
{
    SAFEARRAY *id = nullptr;
    HRESULT hr = element->GetRuntimeId(&id);
    if (result)
        *result = hr;
    // The array is taken whatever the result code was; a null one gives an empty vector.
    return takeInts(id);
}

RECT elementRect(IRawElementProviderFragment *element, HRESULT *result)
{
    // If the call writes nothing, the result is {-1, -1, -2, -2}, because right and bottom are
    // sums of position and size.
    UiaRect rect = {-1, -1, -1, -1};
    HRESULT hr = element->get_BoundingRectangle(&rect);
    if (result)
        *result = hr;
    // The sums are made before the fractions are cut: left 10.5 with width 20.5 gives 10 and 31,
    // where adding the cut values would give 30.
    RECT out = {(LONG)rect.left, (LONG)rect.top, (LONG)(rect.left + rect.width), (LONG)(rect.top + rect.height)};
    return out;
}

std::vector<Element> takeElements(SAFEARRAY *array)
{
    std::vector<Element> out;
    // SafeArrayGetElement hands out a counted reference, released here once the fragment interface
    // has its own. A null entry, or one that is no fragment, still adds an empty Element, so
    // positions match the array.
    takeRows(array, [&](LONG i) {
        IUnknown *element = nullptr;
        SafeArrayGetElement(array, &i, &element);
        Element fragment;
        if (element) {
            element->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)fragment.out());
            element->Release();
        }
        out.push_back(std::move(fragment));
    });
    return out;
}

std::string describeRuntimeId(const std::vector<int> &id)
{
    std::string out = "[";
    for (size_t i = 0; i < id.size(); ++i)
        out += (i ? ", " : "") + std::to_string(id[i]);
    return out + "]";
}

std::string itemCellText(HWND tree, int index, int column)
{
    // The text messages work on the control's current text column, so that column is switched for
    // the reading and put back at the end. Callers see it unchanged.
    int saved = (int)SendMessageA(tree, BRXM_GETTEXTCOLUMN, 0, 0);
    SendMessageA(tree, BRXM_SETTEXTCOLUMN, (WPARAM)column, 0);
    // BRXM_GETTEXT carries no buffer size, so the length has to be asked first, with the same
    // column already selected. The extra character is room for the terminator.
    size_t length = (size_t)SendMessageA(tree, BRXM_GETTEXTLEN, (WPARAM)index, 0);
    std::string out;
    if (IsWindowUnicode(tree)) {
        std::wstring text(length + 1, L'\0');
        SendMessageW(tree, BRXM_GETTEXT, (WPARAM)index, (LPARAM)&text[0]);
        out = utf8Of(text.c_str(), (int)wcslen(text.c_str()));
    } else {
        std::string text(length + 1, '\0');
        SendMessageA(tree, BRXM_GETTEXT, (WPARAM)index, (LPARAM)&text[0]);
        text.resize(strlen(text.c_str()));
        out = ansiAsUtf8(text);
    }
    SendMessageA(tree, BRXM_SETTEXTCOLUMN, (WPARAM)saved, 0);
    return out;
}

std::string columnTitle(HWND tree, int column)
{
    int saved = (int)SendMessageA(tree, BRXM_GETTEXTCOLUMN, 0, 0);
    SendMessageA(tree, BRXM_SETTEXTCOLUMN, (WPARAM)column, 0);
    size_t length = (size_t)SendMessageA(tree, BRXM_GETCOLUMNTITLELEN, 0, 0);
    std::string out;
    if (IsWindowUnicode(tree)) {
        std::wstring title(length + 1, L'\0');
        // Unlike the item text message, this one is told the buffer size, terminator included.
        SendMessageW(tree, BRXM_GETCOLUMNTITLE, (WPARAM)length + 1, (LPARAM)&title[0]);
        out = utf8Of(title.c_str(), (int)wcslen(title.c_str()));
    } else {
        std::string title(length + 1, '\0');
        SendMessageA(tree, BRXM_GETCOLUMNTITLE, (WPARAM)length + 1, (LPARAM)&title[0]);
        title.resize(strlen(title.c_str()));
        out = ansiAsUtf8(title);
    }
    SendMessageA(tree, BRXM_SETTEXTCOLUMN, (WPARAM)saved, 0);
    return out;
}

std::vector<ExpectedItem> treeFromMessages(HWND tree)
{
    int n = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    std::vector<ExpectedItem> items((size_t)n);
    // Slot 0 counts the top-level items, whose parent is -1, and slot p + 1 the children of item
    // p. With parents -1, 0, 0, -1, items 1 and 2 get positions 1 and 2, and item 3 gets position
    // 2 at the top level.
    std::vector<int> children((size_t)n + 1, 0);   // by parent + 1
    for (int i = 0; i < n; ++i) {
        ExpectedItem &item = items[(size_t)i];
        item.parent = (int)SendMessageA(tree, BRXM_GETPARENT, (WPARAM)i, 0);
        item.name = itemCellText(tree, i, 0);
        item.level = (int)SendMessageA(tree, BRXM_GETLEVEL, (WPARAM)i, 0);
        item.position = ++children[(size_t)(item.parent + 1)];
    }
    // A second pass is needed because the number of siblings is known only after the last item has
    // been counted.
    for (ExpectedItem &item : items)
        item.count = children[(size_t)(item.parent + 1)];
    return items;
}

namespace {

// One way of walking: the client's nodes or the providers.
struct NodeWalk {
    // Both walk types offer the same names, so TreeWalk compiles against either. Their Node must
    // test false when empty, since that ends the loop over siblings.
    typedef UiaNode Node;
    static Node first(const Node &n) { return navigateNode(n, NavigateDirection_FirstChild); }
    static Node next(const Node &n) { return navigateNode(n, NavigateDirection_NextSibling); }
    static std::string text(const Node &n, PROPERTYID p) { return nodeText(n, p); }
    static long number(const Node &n, PROPERTYID p) { return nodeNumber(n, p); }
};

struct ProviderWalk {
    typedef Element Node;
    static Node first(const Node &n) { return navigateElement(n.get(), NavigateDirection_FirstChild); }
    static Node next(const Node &n) { return navigateElement(n.get(), NavigateDirection_NextSibling); }
    static std::string text(const Node &n, PROPERTYID p) { return elementText(n.get(), p); }
    static long number(const Node &n, PROPERTYID p) { return elementNumber(n.get(), p); }
};

// Walks the elements depth first and numbers items as it meets them, so the n-th item met must be
// the control's item n. The expected items are read once, on construction; the tree must not
// change before run returns.
template <typename Walk>
class TreeWalk {
public:
    TreeWalk(HWND control) : tree(control), expected(treeFromMessages(control))
    {
        int columns = (int)SendMessageA(tree, BRXM_GETCOLUMNS, 0, 0);
        // Cells are expected when the header is shown or there is more than one column. A single
        // column without a header gives 0, and then an item's children are items only.
        cells = SendMessageA(tree, BRXM_GETSHOWHEADER, 0, 0) || columns > 1 ? columns : 0;
    }

    std::string run(const typename Walk::Node &root)
    {
        if (Walk::number(root, UIA_ControlTypePropertyId) != UIA_TREE_CONTROL_TYPE)
            return "the root is not a tree";
        children(root, -1);
        // Surplus items are caught during the walk, missing ones only here.
        if (problem.empty() && next != (int)expected.size())
            problem = "the walk met " + std::to_string(next) + " of " + std::to_string(expected.size()) + " items";
        return problem;
    }

private:
    bool check(bool ok, const std::string &what)
    {
        // Only the first failure is kept, since later ones often follow from it. A recorded
        // problem also stops the loops at all depths of the recursion.
        if (!ok && problem.empty())
            problem = what;
        return ok;
    }

    void children(const typename Walk::Node &node, int parent)
    {
        int column = 0;
        for (typename Walk::Node child = Walk::first(node); child && problem.empty(); child = Walk::next(child)) {
            long type = Walk::number(child, UIA_ControlTypePropertyId);
            // An item's cells come before its child items: with three columns, the first three
            // children must be texts for columns 0 to 2, and later ones must be items. The root,
            // passed as parent -1, has no cells.
            if (parent >= 0 && column < cells) {
                std::string name = Walk::text(child, UIA_NamePropertyId);
                std::string wanted = itemCellText(tree, parent, column);
                check(type == UIA_TEXT_CONTROL_TYPE && name == wanted,
                      "item " + std::to_string(parent) + ", column " + std::to_string(column) + ": a cell \"" + name +
                          "\", expected \"" + wanted + "\"");
                ++column;
                continue;
            }
            if (!check(type == UIA_TREE_ITEM_CONTROL_TYPE, "an element of type " + std::to_string(type) +
                                                               " under item " + std::to_string(parent)))
                return;
            item(child, parent);
        }
        // Catches an item whose children ran out before its cells were complete. If the loop
        // stopped on an earlier problem, that one is kept.
        check(parent < 0 || column == cells, "item " + std::to_string(parent) + " has " + std::to_string(column) +
                                                 " cells of " + std::to_string(cells));
    }

    void item(const typename Walk::Node &node, int parent)
    {
        // The number is taken before descending, so descendants get the numbers that follow their
        // ancestor's.
        int index = next++;
        std::string at = "item " + std::to_string(index);
        // Guards the lookup below, and also ends a walk in which the elements never run out.
        if (!check(index < (int)expected.size(), "more items than the control has"))
            return;
        const ExpectedItem &wanted = expected[(size_t)index];
        check(wanted.parent == parent, at + " lies under " + std::to_string(parent) + ", its parent is " +
                                           std::to_string(wanted.parent));
        std::string name = Walk::text(node, UIA_NamePropertyId);
        check(name == wanted.name, at + " is named \"" + name + "\", expected \"" + wanted.name + "\"");
        long level = Walk::number(node, UIA_LevelPropertyId);
        long position = Walk::number(node, UIA_PositionInSetPropertyId);
        long size = Walk::number(node, UIA_SizeOfSetPropertyId);
        // The control's levels are one lower than the automation ones, so an item at level 0 must
        // report level 1. Positions already count from 1 on both sides.
        check(level == wanted.level + 1 && position == wanted.position && size == wanted.count,
              at + ": level " + std::to_string(level) + ", " + std::to_string(position) + " of " +
                  std::to_string(size) + "; expected level " + std::to_string(wanted.level + 1) + ", " +
                  std::to_string(wanted.position) + " of " + std::to_string(wanted.count));
        // Called for leaf items too, because their cells have to be checked.
        children(node, index);
    }

    HWND tree;
    std::vector<ExpectedItem> expected;
    int cells = 0;
    int next = 0;
    std::string problem;
};

}  // namespace

// Returns the first disagreement, or an empty string when the elements match the messages. With
// client true the walk goes through UI Automation's node functions; otherwise it calls the
// providers directly, which helps tell a provider's own answer from what the client side makes of
// it.
std::string checkTreeWalk(HWND tree, bool client)
{
    if (client) {
        UiaNode root = nodeOfWindow(tree);
        return root ? TreeWalk<NodeWalk>(tree).run(root) : "UiaNodeFromHandle gave no node";
    }
    Element root = rootElementOf(tree);
    return root ? TreeWalk<ProviderWalk>(tree).run(root) : "the control gave no root";
}
