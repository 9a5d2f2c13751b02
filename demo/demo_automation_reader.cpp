/*
 * Walks the demo's trees through the system's flat UI Automation client functions and holds what
 * they answer against what the controls' own messages say. printAutomationView loads the function
 * pointers into one Client, then builds a fresh Reader for each tree. A Reader takes its counts by
 * message when constructed, and read() then descends depth first from the root node, numbering
 * items in the order it meets them. That running number ties the two views together: the nth item
 * met is compared with index n of the control. Disagreements are counted per tree and summed for
 * the caller.
 */
#include <windows.h>
#include <ole2.h>

#include "demo_automation_reader.h"

#include <stdio.h>

#include <string>
#include <vector>

#include "automation/uia_api.h"
#include "brxtree.hpp"
#include "demo_scenes.h"
#include "demo_tree_queries.h"
#include "demo_unicode.h"
#include "demo_window.h"

namespace {

// The system's flat client functions, as a client without an automation
// library of its own calls them.
struct Client {
    // Null until load() fills them; the methods below call through them unchecked, so load() must
    // have returned true first.
    UiaNodeFromHandleProc nodeFromHandle = nullptr;
    UiaNodeReleaseProc release = nullptr;
    UiaGetPropertyValueProc property = nullptr;
    UiaNavigateProc navigate = nullptr;
    UiaHUiaNodeFromVariantProc fromVariant = nullptr;

    bool load()
    {
        // Loaded at run time, so the demo also starts where the DLL is absent. The module stays
        // loaded because the pointers lead into its code.
        HMODULE core = LoadLibraryA("uiautomationcore.dll");
        if (!core)
            return false;
        nodeFromHandle = (UiaNodeFromHandleProc)GetProcAddress(core, "UiaNodeFromHandle");
        release = (UiaNodeReleaseProc)GetProcAddress(core, "UiaNodeRelease");
        property = (UiaGetPropertyValueProc)GetProcAddress(core, "UiaGetPropertyValue");
        navigate = (UiaNavigateProc)GetProcAddress(core, "UiaNavigate");
        fromVariant = (UiaHUiaNodeFromVariantProc)GetProcAddress(core, "UiaHUiaNodeFromVariant");
        // One missing entry point counts the same as a missing DLL.
        return nodeFromHandle && release && property && navigate && fromVariant;
    }

    // Takes one navigation step and returns a node the caller must release, or null. Null means
    // either no neighbour or a failed call, so a walk cut short by a failure shows up in read() as
    // too few items.
    HUIANODE next(HUIANODE from, NavigateDirection direction)
    {
        // A condition that is true for any element filters nothing out, so cells are met as well
        // as items.
        UiaCondition always = {ConditionType_True};
        UiaCacheRequest request = {};
        request.pViewCondition = &always;
        request.Scope = TreeScope_Element;
        request.automationElementMode = AutomationElementMode_Full;
        SAFEARRAY *data = nullptr;
        BSTR structure = nullptr;
        HUIANODE node = nullptr;
        if (SUCCEEDED(navigate(from, direction, &always, &request, &data, &structure)) && data) {
            // The answer is a two-dimensional array with a row per element. The request's scope is
            // the element alone, so the node sits at 0, 0.
            LONG at[2] = {0, 0};
            VARIANT value;
            VariantInit(&value);
            if (SUCCEEDED(SafeArrayGetElement(data, at, &value)) && FAILED(fromVariant(&value, &node)))
                VariantClear(&value);
            SafeArrayDestroy(data);
        }
        // SysFreeString accepts null, which covers a call that set no structure string.
        SysFreeString(structure);
        return node;
    }

    // Gives an empty string when the read fails or the value is no string, since VariantInit
    // leaves a type that fails the test.
    std::string text(HUIANODE node, PROPERTYID id)
    {
        VARIANT value;
        VariantInit(&value);
        property(node, id, &value);
        std::string out;
        if (value.vt == VT_BSTR && value.bstrVal)
            out = utf8(std::wstring(value.bstrVal, SysStringLen(value.bstrVal)));
        VariantClear(&value);
        return out;
    }

    // Gives -1 for a failed read or a value that is no integer. The optional result lets toggleOf
    // tell an unanswered property from a wrong value.
    long number(HUIANODE node, PROPERTYID id, HRESULT *result = nullptr)
    {
        VARIANT value;
        VariantInit(&value);
        HRESULT read = property(node, id, &value);
        long out = SUCCEEDED(read) && value.vt == VT_I4 ? value.lVal : -1;
        if (result)
            *result = read;
        VariantClear(&value);
        return out;
    }
};

// A text of the control, in its encoding, as UTF-8.
std::string cellText(HWND tree, int index, int column)
{
    if (IsWindowUnicode(tree))
        return utf8(brxtree::TreeW(tree).GetCellText(index, column).value_or(std::wstring()));
    std::string ansi = itemText(brxtree::Tree(tree), index, column);
    // The first call only measures. The length is passed explicitly, so no terminator is counted,
    // and the result can be shorter than the source: a two-byte character of a double-byte code
    // page becomes one UTF-16 unit.
    std::wstring text((size_t)MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), (int)ansi.size(), nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), (int)ansi.size(), &text[0], (int)text.size());
    return utf8(text);
}

// The Toggle pattern's state of a check state, and the words a screen
// reader says for it.
long toggleStateOf(int check)
{
    return check == BRXCHECK_CHECKED ? ToggleState_On : check == BRXCHECK_MIXED ? ToggleState_Indeterminate
                                                                                : ToggleState_Off;
}

const char *toggleWords(long state)
{
    switch (state) {
    case ToggleState_On:            return "checked";
    case ToggleState_Indeterminate: return "partly checked";
    default:                        return "not checked";
    }
}

// Walks one tree as a client does and compares every item with what the
// control's messages give: its name, its parent, its level and its place
// among the parent's children, its toggle state where it has check boxes,
// and in a table the cells first under their item. Prints the first lines
// items of what a screen reader says.
class Reader {
public:
    // The counts are taken once here, so the tree must not change between construction and the end
    // of read().
    Reader(Client &c, HWND control, const char *pane, int lines) : client(c), tree(control), label(pane), shown(lines)
    {
        count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
        int columns = (int)SendMessageA(tree, BRXM_GETCOLUMNS, 0, 0);
        // How many leading children of an item are cells. A single column without a header gives
        // 0, with a header 1; three columns give 3 either way.
        cells = SendMessageA(tree, BRXM_GETSHOWHEADER, 0, 0) || columns > 1 ? columns : 0;
        boxes = (SendMessageA(tree, BRXM_GETEXTENDEDSTYLE, 0, 0) & BRXTREE_EX_CHECKBOXES) != 0;
        // Slot 0 holds the top-level items, whose parent is -1. Five items with parents -1, 0, 0,
        // -1, 3 give 2, 2, 0, 0, 1, 0.
        children.assign((size_t)count + 1, 0);
        for (int i = 0; i < count; ++i)
            ++children[(size_t)(SendMessageA(tree, BRXM_GETPARENT, (WPARAM)i, 0) + 1)];
    }

    // Meant for one call per Reader, as the running number and the tallies are never reset.
    int read()
    {
        HUIANODE root = nullptr;
        if (FAILED(client.nodeFromHandle(tree, &root)) || !root) {
            printf("  !! unexpected: the system found no provider for the control\n");
            return 1;
        }
        std::string name = client.text(root, UIA_NamePropertyId);
        bool isTree = client.number(root, UIA_ControlTypePropertyId) == UIA_TREE_CONTROL_TYPE;
        printf("  the %s pane: %s, %s, %d items\n", label, name.empty() ? "unnamed" : ("\"" + name + "\"").c_str(),
               isTree ? "tree" : "!! not a tree", count);
        problems += isTree ? 0 : 1;
        walk(root, -1);
        client.release(root);
        // Catches a walk that ended early as well as one that met surplus items, since item()
        // raises the number before its range check.
        if (next != count)
            complain("the walk met " + std::to_string(next) + " of " + std::to_string(count) + " items");
        if (problems == 0)
            printf("    every item read: its name, parent, level and place in the set as the messages give them\n");
        if (boxes && toggleUnanswered)
            printf("    (the toggle states of the check boxes: this system's automation core does not answer the "
                   "Toggle pattern's property, so a client reads none here; the screen reader's view above reads "
                   "them through the MSAA server)\n");
        else if (boxes && problems == 0)
            printf("    every item's toggle state read as BRXM_GETCHECK gives it: %d checked, %d partly checked\n",
                   checked, mixed);
        return problems;
    }

private:
    void complain(const std::string &what)
    {
        // Counts each disagreement but prints just the first five, so one systematic error does
        // not flood the output.
        if (problems++ < 5)
            printf("  !! unexpected: %s\n", what.c_str());
    }

    // Below an item, the first children are its cells and the rest its child items; the root,
    // passed as -1, has no cells. With two columns and four children, the first two are compared
    // with columns 0 and 1, and the others become items at positions 1 and 2.
    void walk(HUIANODE node, int parent)
    {
        int column = 0, position = 0;
        for (HUIANODE child = client.next(node, NavigateDirection_FirstChild); child;) {
            if (parent >= 0 && column < cells) {
                std::string name = client.text(child, UIA_NamePropertyId);
                if (name != cellText(tree, parent, column))
                    complain("item " + std::to_string(parent) + ", column " + std::to_string(column) + " reads \"" +
                             name + "\"");
                ++column;
            } else {
                item(child, parent, ++position);
            }
            // The sibling is fetched before the release because the navigation starts from this
            // child.
            HUIANODE after = client.next(child, NavigateDirection_NextSibling);
            client.release(child);
            child = after;
        }
    }

    void item(HUIANODE node, int parent, int position)
    {
        int index = next++;
        // Stops before the index reaches the messages, and does not descend into the surplus item.
        if (index >= count) {
            complain("more items than the control has");
            return;
        }
        std::string name = client.text(node, UIA_NamePropertyId);
        long level = client.number(node, UIA_LevelPropertyId);
        long place = client.number(node, UIA_PositionInSetPropertyId);
        long size = client.number(node, UIA_SizeOfSetPropertyId);
        int wantedParent = (int)SendMessageA(tree, BRXM_GETPARENT, (WPARAM)index, 0);
        // The provider's level is expected to be one above the control's. The slot for parent + 1
        // exists, as parent is -1 or an index that already passed the range check.
        if (name != cellText(tree, index, 0) || wantedParent != parent ||
            level != SendMessageA(tree, BRXM_GETLEVEL, (WPARAM)index, 0) + 1 || place != position ||
            size != children[(size_t)(parent + 1)])
            complain("item " + std::to_string(index) + " \"" + name + "\" is not where the messages put it");
        // Done for unprinted items too, because toggleOf also compares and tallies.
        std::string toggle = boxes ? toggleOf(node, index) : "";
        if (index < shown) {
            std::string status = client.text(node, UIA_ItemStatusPropertyId);
            printf("    %*s%s%s%s, level %ld, %ld of %ld%s\n", 2 * (int)(level - 1), "", name.c_str(),
                   status.empty() ? "" : " - ", status.c_str(), level, place, size, toggle.c_str());
        }
        // Descending after the item's own checks gives its children the numbers that follow it.
        walk(node, index);
    }

    // The item's toggle state as the client reads it (UIA_ToggleToggleStatePropertyId),
    // which must be its check state; nothing where the core does not answer.
    std::string toggleOf(HUIANODE node, int index)
    {
        HRESULT result;
        long state = client.number(node, UIA_ToggleToggleStatePropertyId, &result);
        if (FAILED(result)) {
            toggleUnanswered = true;
            return "";
        }
        long wanted = toggleStateOf((int)SendMessageA(tree, BRXM_GETCHECK, (WPARAM)index, 0));
        if (state != wanted)
            complain("item " + std::to_string(index) + " reads as " + toggleWords(state) + ", its box is " +
                     toggleWords(wanted));
        // Tallies what the client read, not what the messages gave.
        checked += state == ToggleState_On ? 1 : 0;
        mixed += state == ToggleState_Indeterminate ? 1 : 0;
        return std::string(", ") + toggleWords(state);
    }

    Client &client;
    HWND tree;
    const char *label;
    int shown;
    int count = 0;
    int cells = 0;
    bool boxes = false;
    bool toggleUnanswered = false;
    int checked = 0;
    int mixed = 0;
    int next = 0;
    int problems = 0;
    std::vector<int> children;   // by parent + 1
};

}  // namespace

int printAutomationView()
{
    printf("What a UI Automation client reads from every tree (through the system's client functions):\n");
    Client client;
    if (!client.load()) {
        printf("  (this system has no UI Automation core)\n");
        // A system without the core is no disagreement, so the demo's result stays unaffected.
        return 0;
    }
    HRESULT com = CoInitialize(nullptr);
    int problems = 0;
    // With 0 lines a tree is still compared in full, but none of its items are printed.
    const int lines[SCENE_COUNT] = {10, 4, 0, 0};
    for (int scene = 0; scene < SCENE_COUNT; ++scene)
        problems += Reader(client, sceneTree(scene), sceneInfo(scene).name, lines[scene]).read();
    problems += Reader(client, unicodeTree(), "unicode", 3).read();
    // A successful CoInitialize, including one that found COM already initialised, needs its
    // matching call; a failed one must not get it.
    if (SUCCEEDED(com))
        CoUninitialize();
    fflush(stdout);
    return problems;
}
