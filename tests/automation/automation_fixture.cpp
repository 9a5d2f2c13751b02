/*
 * Drives a tree control through its automation elements and turns the events it raises into short
 * text lines that a test can compare. The fixture methods fetch elements and fill cells by sending
 * messages to the control. Separately, an AutomationEvents object registers a static sink, which
 * formats each record with the naming helpers and appends the line to that object's list until
 * take() empties it. The sink finds the object through one file-wide pointer, so only one recorder
 * may live at a time.
 */
#include "automation/automation_fixture.h"

#include "automation/automation_events.h"
#include "automation/automation_root.h"

namespace {

AutomationEvents *recording;

std::string eventName(EVENTID event)
{
    switch (event) {
    case UIA_FOCUS_CHANGED_EVENT:                  return "FOCUS";
    case UIA_ELEMENT_SELECTED_EVENT:               return "SELECTED";
    case UIA_ELEMENT_ADDED_TO_SELECTION_EVENT:     return "ADDED";
    case UIA_ELEMENT_REMOVED_FROM_SELECTION_EVENT: return "REMOVED";
    case UIA_SELECTION_INVALIDATED_EVENT:          return "SELECTION_INVALIDATED";
    case UIA_INVOKED_EVENT:                        return "INVOKED";
    default:                                       return std::to_string(event);
    }
}

std::string propertyName(PROPERTYID property)
{
    switch (property) {
    case UIA_NamePropertyId:                               return "NAME";
    case UIA_ItemStatusPropertyId:                         return "STATUS";
    case UIA_IsEnabledPropertyId:                          return "ENABLED";
    case UIA_ExpandCollapseExpandCollapseStatePropertyId: return "EXPAND_STATE";
    case UIA_ToggleToggleStatePropertyId:                  return "TOGGLE";
    default:                                               return std::to_string(property);
    }
}

std::string changeName(StructureChangeType change)
{
    switch (change) {
    case StructureChangeType_ChildAdded:          return "CHILD_ADDED";
    case StructureChangeType_ChildRemoved:        return "CHILD_REMOVED";
    case StructureChangeType_ChildrenInvalidated: return "INVALIDATED";
    case StructureChangeType_ChildrenReordered:   return "REORDERED";
    default:                                      return std::to_string(change);
    }
}

// An empty variant prints as "?", and strings are quoted, so the text "1" stays distinct from the
// number 1.
std::string valueText(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY: return "?";
    case VT_I4:    return std::to_string(value.lVal);
    case VT_BOOL:  return value.boolVal ? "true" : "false";
    // SysStringLen gives 0 for a null BSTR.
    case VT_BSTR:  return "\"" + utf8Of(value.bstrVal, (int)SysStringLen(value.bstrVal)) + "\"";
    default: return "<vt " + std::to_string(value.vt) + ">";
    }
}

}  // namespace

void AutomationTest::SetUp()
{
    // S_FALSE, meaning COM was already initialized on this thread, also passes and still needs its
    // own CoUninitialize.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
}

void AutomationTest::TearDown()
{
    // The base teardown runs while COM is still initialized.
    TreeTest::TearDown();
    CoUninitialize();
}

Element AutomationTest::root()
{
    Element element = rootElementOf(tree);
    EXPECT_TRUE(element);
    return element;
}

Element AutomationTest::element(const TreeNode &node)
{
    Element made;
    // A failure here is not fatal: the test goes on with whatever element was made.
    EXPECT_EQ(automationElementOfWindow(tree, node, made.out()), S_OK);
    return made;
}

void AutomationTest::useColumns()
{
    TreeColumn columns[3] = {{80, 0, 0, nullptr}, {60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns), 1);
    send(BRXM_SETTEXTCOLUMN, 1);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)"Size");
    // Text messages act on the selected column, so column 0 is selected again for the items added
    // next.
    send(BRXM_SETTEXTCOLUMN, 0);
}

void AutomationTest::setCell(int index, int column, const char *text)
{
    send(BRXM_SETTEXTCOLUMN, (WPARAM)column);
    EXPECT_EQ(send(BRXM_SETTEXT, (WPARAM)index, (LPARAM)text), 1);
    send(BRXM_SETTEXTCOLUMN, 0);
}

// Swapping the arguments reverses the order: for "a" and "b" it compares "b" with "a" and returns
// a positive number.
LONG CALLBACK descendingOrder(HWND, LPCSTR first, LPCSTR second)
{
    return lstrcmpA(second, first);
}

AutomationEvents::AutomationEvents()
{
    // Set before the sink is registered, because the sink dereferences it; the destructor undoes
    // the two in reverse.
    recording = this;
    recordAutomationEvents(sink);
}

AutomationEvents::~AutomationEvents()
{
    recordAutomationEvents(nullptr);
    recording = nullptr;
}

std::vector<std::string> AutomationEvents::take()
{
    std::vector<std::string> out;
    // The swap leaves the list empty, so each call returns just the events since the previous one;
    // lastRuntimeId stays.
    out.swap(events);
    return out;
}

void AutomationEvents::sink(IRawElementProviderSimple *element, const AutomationEventRecord &record)
{
    long type = elementNumber(element, UIA_ControlTypePropertyId);
    std::string name = type == UIA_TREE_CONTROL_TYPE ? "tree" : elementText(element, UIA_NamePropertyId);
    std::string line;
    if (record.event == UIA_PROPERTY_CHANGED_EVENT) {
        // For example, a toggle state going from 0 to 1 on item "a" gives "TOGGLE:a=1 from 0".
        line = propertyName(record.property) + ":" + name + "=" + valueText(*record.after) + " from " +
               valueText(*record.before);
    } else if (record.event == UIA_STRUCTURE_CHANGED_EVENT) {
        line = changeName(record.change) + ":" + name;
        recording->lastRuntimeId.assign(record.runtimeId, record.runtimeId + record.runtimeIdLength);
    } else {
        line = eventName(record.event) + ":" + name;
    }
    recording->events.push_back(line);
}

std::string describe(const std::vector<std::string> &events)
{
    std::string out;
    for (const std::string &e : events)
        out += (out.empty() ? "" : ", ") + e;
    return "{" + out + "}";
}
