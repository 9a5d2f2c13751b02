// Steps of a UI Automation client: the control's provider got through its
// seam (Wine's client side answers no patterns), its answers checked
// against the control's messages and the accessibility server, now and
// then the tree read through the system's client functions, and its
// actions (selection, expanding, invoking, scrolling, focus, toggling the
// check boxes) taken on any element under the hostile parent, which may
// change or destroy the control inside the notifications they send. For
// stretches of the run the control's events go to a recorder that reads
// each raised element, as a listening client would.
#include "message_generator.h"

#include "automation/automation_events.h"
#include "automation/automation_root.h"
#include "automation/automation_tree.h"
#include "frame/memory.h"
#include "support/automation_client.h"

namespace {

long clientCalls = 0;

TreeNode anyNode(FuzzRandom &rng, HWND tree)
{
    int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    int columns = (int)SendMessageA(tree, BRXM_GETCOLUMNS, 0, 0);
    int index = count > 0 ? (int)rng.below((uint32_t)count) : 0;
    int column = (int)rng.below((uint32_t)(columns > 0 ? columns : 1));
    switch (rng.below(8)) {
    case 0:  return rootNode();
    case 1:  return cellNode(index, column);
    case 2:  return headerNode(column);
    default: return itemNode(index);
    }
}

// One action of a pattern (or of the fragment) on an element.
HRESULT act(FuzzRandom &rng, IRawElementProviderFragment *element, IRawElementProviderFragmentRoot *root)
{
    unsigned what = rng.below(13);
    switch (what) {
    case 0:
        return element->SetFocus();
    case 1: case 2: case 3: {
        ComRef<ISelectionItemProvider> item = patternOf<ISelectionItemProvider>(element, UIA_SelectionItemPatternId);
        if (!item)
            return S_OK;
        return what == 1 ? item->Select() : what == 2 ? item->AddToSelection() : item->RemoveFromSelection();
    }
    case 4: case 5: {
        ComRef<IExpandCollapseProvider> item = patternOf<IExpandCollapseProvider>(element, UIA_ExpandCollapsePatternId);
        return !item ? S_OK : what == 4 ? item->Expand() : item->Collapse();
    }
    case 6: {
        ComRef<IInvokeProvider> item = patternOf<IInvokeProvider>(element, UIA_InvokePatternId);
        return item ? item->Invoke() : S_OK;
    }
    case 7: {
        ComRef<IScrollItemProvider> item = patternOf<IScrollItemProvider>(element, UIA_ScrollItemPatternId);
        return item ? item->ScrollIntoView() : S_OK;
    }
    case 12: {
        // Offered only while the check boxes are shown.
        ComRef<IToggleProvider> item = patternOf<IToggleProvider>(element, UIA_TogglePatternId);
        return item ? item->Toggle() : S_OK;
    }
    default: {
        ComRef<IScrollProvider> scroll;
        root->QueryInterface(__uuidof(IScrollProvider), (void **)scroll.out());
        if (what == 8)
            return scroll->Scroll((ScrollAmount)rng.below(6), (ScrollAmount)rng.below(6));
        double percent = rng.percent(20) ? UIA_SCROLL_NO_SCROLL : rng.between(-5, 105);
        return scroll->SetScrollPercent(rng.percent(50) ? UIA_SCROLL_NO_SCROLL : percent, percent);
    }
    }
}

bool documentedResult(HRESULT result)
{
    switch (result) {
    case S_OK: case E_INVALIDARG: case E_OUTOFMEMORY:
    case UIA_ELEMENT_NOT_AVAILABLE: case UIA_ELEMENT_NOT_ENABLED: case UIA_INVALID_OPERATION:
        return true;
    default:
        return false;
    }
}

// The event recorder: on from one step that turns it on to the next that
// turns it off, whatever the steps between send.
bool recording = false;
std::string eventProblem;

// What a client reads of a raised element. Skipped while an allocation
// failure is armed: that failure belongs to the step.
void readRaisedElement(IRawElementProviderSimple *element, const AutomationEventRecord &record)
{
    ++clientCalls;
    if (!eventProblem.empty() || memoryFailurePending())
        return;
    static const PROPERTYID PROPERTIES[] = {UIA_ControlTypePropertyId, UIA_NamePropertyId, UIA_ItemStatusPropertyId,
                                            UIA_AutomationIdPropertyId, UIA_IsEnabledPropertyId};
    for (PROPERTYID property : PROPERTIES) {
        VARIANT value;
        VariantInit(&value);
        HRESULT result = element->GetPropertyValue(property, &value);
        VariantClear(&value);
        if (!documentedResult(result)) {
            eventProblem = "an element raised with event " + std::to_string(record.event) + " read property " +
                           std::to_string(property) + " with " + std::to_string((long)result);
            return;
        }
    }
    ComRef<IRawElementProviderFragment> fragment;
    if (FAILED(element->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)fragment.out())) || !fragment) {
        eventProblem = "an element raised with event " + std::to_string(record.event) + " is no fragment";
        return;
    }
    HRESULT result = S_OK;
    elementRuntimeId(fragment.get(), &result);
    bool structure = record.event == UIA_STRUCTURE_CHANGED_EVENT;
    bool property = record.event == UIA_PROPERTY_CHANGED_EVENT;
    if (!documentedResult(result))
        eventProblem = "the runtime id of a raised element failed with " + std::to_string((long)result);
    else if (structure && (record.runtimeIdLength < 0 || record.runtimeIdLength > 5 ||
                           (record.runtimeIdLength > 0 && !record.runtimeId)))
        eventProblem = "a structure change carries a runtime id of length " + std::to_string(record.runtimeIdLength);
    else if (property && (!record.before || !record.after))
        eventProblem = "a property change of " + std::to_string(record.property) + " lacks its values";
}

void recordEvents(bool on)
{
    recording = on;
    recordAutomationEvents(on ? readRaisedElement : nullptr);
}

std::string takeEventProblem()
{
    std::string problem;
    problem.swap(eventProblem);
    return problem;
}

// The first items' names through the system's client side.
std::string readThroughTheClient(HWND tree)
{
    UiaNode root = nodeOfWindow(tree);
    if (!root)
        return "UiaNodeFromHandle gave no node";
    int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    UiaNode first = navigateNode(root, NavigateDirection_FirstChild);
    if (count == 0)
        return first ? "an empty control has a child" : "";
    std::string name = nodeText(first, UIA_NamePropertyId);
    std::string wanted = itemCellText(tree, 0, 0);
    return name == wanted ? "" : "the client reads item 0 as \"" + name + "\", expected \"" + wanted + "\"";
}

}  // namespace

long fuzzAutomationClientCalls()
{
    return clientCalls;
}

void endFuzzAutomationEvents()
{
    recordEvents(false);
    eventProblem.clear();
}

FuzzStep MessageGenerator::automationClient(HWND tree)
{
    auto problem = std::make_shared<std::string>();
    FuzzStep step;
    step.keep.push_back(problem);
    unsigned kind = rng.below(10);
    bool acts = kind < 4;
    bool client = kind == 4;
    bool switchesRecording = kind == 5;
    unsigned seed = (unsigned)rng.next();
    int calls = rng.between(1, 24);
    TreeNode node = anyNode(rng, tree);
    uint64_t actionSeed = rng.next();
    step.noAllocationFailures = !acts;
    if (acts)
        step.description = "automation client: an action, seed " + std::to_string(actionSeed);
    else if (client)
        step.description = "automation client: the first item through the system's client functions";
    else if (switchesRecording)
        step.description = "automation client: events recorded and read, on or off";
    else
        step.description = "automation client: " + std::to_string(calls) + " checked calls, seed " + std::to_string(seed);

    step.run = [=]() -> LRESULT {
        bool failureArmed = memoryFailurePending();
        ComRef<IRawElementProviderFragmentRoot> root;
        HRESULT made = automationRootOfWindow(tree, root.out());
        bool failed = failureArmed && !memoryFailurePending();
        if (!root) {
            if (!(failed && made == E_OUTOFMEMORY))
                *problem = "the control gave no root";
            return 0;
        }
        HRESULT result = S_OK;
        if (switchesRecording) {
            recordEvents(!recording);
        } else if (client) {
            ++clientCalls;
            *problem = readThroughTheClient(tree);
        } else if (!acts) {
            clientCalls += calls;
            *problem = exerciseAutomation(root.get(), tree, seed, calls, false);
        } else {
            ++clientCalls;
            FuzzRandom local(actionSeed);
            Element element;
            result = automationElementOfWindow(tree, node, element.out());
            if (element)
                result = act(local, element.get(), root.get());
            if (!documentedResult(result))
                *problem = "an action returned " + std::to_string((long)result);
        }
        // The parent may have destroyed the control inside a notification:
        // the provider that a client still holds must then answer nothing.
        if (problem->empty() && !IsWindow(tree))
            *problem = exerciseAutomation(root.get(), nullptr, seed, 2);
        // What the recorder read since the last automation step.
        if (problem->empty())
            *problem = takeEventProblem();
        return (LRESULT)result;
    };
    step.verify = [problem](LRESULT, bool) { return *problem; };
    step.verifyGone = [problem]() { return *problem; };
    return step;
}
