/*
 * Turns changes in the control into UI Automation events. A notification from the control is first
 * gated by listening, or by announceChange when the change can wait for redraw; then a TreeNode is
 * chosen as sender, and the raise helpers pack the details into an AutomationEventRecord. They end
 * in deliver, which makes a provider for the sender and hands the record to the sink or the
 * system. A deletion takes two calls, one before and one after it, because the item's runtime id
 * can be read only while the item exists.
 */
#include "automation/automation_events.h"

#include <oleacc.h>

#include "automation/automation_element.h"
#include "automation/automation_properties.h"
#include "automation/automation_root.h"
#include "automation/system_automation.h"
#include "frame/callouts.h"
#include "items/item_array.h"

namespace {

// One sink shared by all controls. While it is set, the system is neither asked about listeners
// nor given events.
AutomationEventSink eventSink;

bool listening(const TreeControl *tc)
{
    // The root exists only after a client asked for it, and createElement needs it, so this test
    // holds for the sink too.
    if (!tc->automation.root || tc->destroyed)
        return false;
    return eventSink || systemClientsListening();
}

// Changes of items and of the structure made while redraw is off wait for
// the one structure event when it is back on.
bool announceChange(TreeControl *tc)
{
    // The pending mark is set whether or not a client listens. Callers therefore test the index
    // first, so that a bad index leaves no mark behind.
    if (!tc->redrawEnabled) {
        tc->access.changesPending = 1;
        return false;
    }
    return listening(tc);
}

// The provider of a node for an event; null without memory, and then the
// event is not raised.
IRawElementProviderSimple *eventElement(TreeControl *tc, const TreeNode &node)
{
    IRawElementProviderSimple *element = nullptr;
    createElement(tc->automation.root, tc, node, __uuidof(IRawElementProviderSimple), (void **)&element);
    return element;
}

// The record only borrows its variants and runtime id: they belong to the caller and need to last
// until this returns. The provider made here is released at the end, so a sink that wants to keep
// it must add its own reference.
void deliver(TreeControl *tc, const TreeNode &node, const AutomationEventRecord &record)
{
    IRawElementProviderSimple *element = eventElement(tc, node);
    if (!element)
        return;
    // A listener of this thread may run at once.
    noteCallout();
    if (eventSink) {
        eventSink(element, record);
    } else if (record.event == UIA_PROPERTY_CHANGED_EVENT) {
        // Both variants are dereferenced, so a property change has to come through
        // raisePropertyChanged, which fills them in.
        systemRaisePropertyChanged(element, record.property, *record.before, *record.after);
    } else if (record.event == UIA_STRUCTURE_CHANGED_EVENT) {
        systemRaiseStructureChanged(element, record.change, const_cast<int *>(record.runtimeId),
                                    record.runtimeIdLength);
    } else {
        systemRaiseEvent(element, record.event);
    }
    element->Release();
}

void raiseEvent(TreeControl *tc, const TreeNode &node, EVENTID event)
{
    AutomationEventRecord record = {};
    record.event = event;
    deliver(tc, node, record);
}

void raisePropertyChanged(TreeControl *tc, const TreeNode &node, PROPERTYID property, const VARIANT &before,
                          const VARIANT &after)
{
    AutomationEventRecord record = {};
    record.event = UIA_PROPERTY_CHANGED_EVENT;
    record.property = property;
    record.before = &before;
    record.after = &after;
    deliver(tc, node, record);
}

// A text property's new value, read from the node; the old one is not
// known any more.
void raiseTextChanged(TreeControl *tc, const TreeNode &node, PROPERTYID property)
{
    // The old value stays VT_EMPTY, which tells the client that it is unknown.
    VARIANT before, after;
    before.vt = VT_EMPTY;
    after.vt = VT_EMPTY;
    // On failure the value is still VT_EMPTY, so there is nothing to clear.
    if (FAILED(nodeProperty(tc, node, property, &after)))
        return;
    raisePropertyChanged(tc, node, property, before, after);
    // The text is a string owned here; it is freed only after delivery, since the record points at
    // it.
    systemClearVariant(&after);
}

VARIANT numberValue(int number)
{
    VARIANT value;
    value.vt = VT_I4;
    value.lVal = number;
    return value;
}

VARIANT flagValue(bool flag)
{
    VARIANT value;
    value.vt = VT_BOOL;
    value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

// The sender's runtime id goes with the event; the root's is its
// window's, which the system knows.
void raiseStructureChanged(TreeControl *tc, const TreeNode &sender, StructureChangeType change,
                           const int *runtimeId = nullptr, int length = 0)
{
    int ints[5];
    // By default the id is the sender's own. A removal passes the id saved earlier, because its
    // sender is the parent and the removed item can no longer be asked. For the root the length is
    // 0 and the pointer null.
    if (!runtimeId) {
        length = nodeRuntimeIdInts(tc, sender, ints);
        runtimeId = length ? ints : nullptr;
    }
    AutomationEventRecord record = {};
    record.event = UIA_STRUCTURE_CHANGED_EVENT;
    record.change = change;
    record.runtimeId = runtimeId;
    record.runtimeIdLength = length;
    deliver(tc, sender, record);
}

}  // namespace

void automationMirrorEvent(TreeControl *tc, DWORD event, int index)
{
    // Uses listening and not announceChange, so nothing is held back or marked pending here while
    // redraw is off.
    if (!listening(tc) || (index >= 0 && !validIndex(tc, index)))
        return;
    // Index -1 is the control itself: its own element, never an item's.
    bool ofItem = index >= 0;
    TreeNode node = ofItem ? itemNode(index) : rootNode();
    switch (event) {
    case EVENT_OBJECT_FOCUS:
        if (ofItem)
            raiseEvent(tc, node, UIA_FOCUS_CHANGED_EVENT);
        break;
    case EVENT_OBJECT_SELECTION:
        if (ofItem)
            raiseEvent(tc, node, UIA_ELEMENT_SELECTED_EVENT);
        break;
    case EVENT_OBJECT_SELECTIONADD:
        if (ofItem)
            raiseEvent(tc, node, UIA_ELEMENT_ADDED_TO_SELECTION_EVENT);
        break;
    case EVENT_OBJECT_SELECTIONREMOVE:
        if (ofItem)
            raiseEvent(tc, node, UIA_ELEMENT_REMOVED_FROM_SELECTION_EVENT);
        break;
    case EVENT_OBJECT_SELECTIONWITHIN:
        // Sent from the root whatever the index, as the selection as a whole has to be read again.
        raiseEvent(tc, rootNode(), UIA_SELECTION_INVALIDATED_EVENT);
        break;
    case EVENT_OBJECT_NAMECHANGE:
        raiseTextChanged(tc, node, UIA_NamePropertyId);
        break;
    case EVENT_OBJECT_DESCRIPTIONCHANGE:
        raiseTextChanged(tc, node, UIA_ItemStatusPropertyId);
        break;
    case EVENT_OBJECT_STATECHANGE:
        // Items' state changes say which state changed with their own calls.
        if (index < 0) {
            // Only the new state can be read; since a flag has two values, the old one is its
            // opposite.
            bool enabled = IsWindowEnabled(tc->hwnd) != FALSE;
            raisePropertyChanged(tc, rootNode(), UIA_IsEnabledPropertyId, flagValue(!enabled), flagValue(enabled));
        }
        break;
    default:
        break;
    }
}

// Call it after the insertion, when index already names the new item. A plain insertion is sent
// from the new item with its own runtime id. If a top-level item lands directly above a deeper
// one, that one changes parent as well, which a single added child would not tell, so the whole
// tree is invalidated.
void automationItemInserted(TreeControl *tc, int index)
{
    if (!validIndex(tc, index) || !announceChange(tc))
        return;
    // An item inserted above deeper items becomes their parent.
    if (hasChildren(tc, index))
        raiseStructureChanged(tc, rootNode(), StructureChangeType_ChildrenInvalidated);
    else
        raiseStructureChanged(tc, itemNode(index), StructureChangeType_ChildAdded);
}

// Call it while the item is still at index. With redraw off it returns a blank record and leaves
// the pending mark to automationRemovalEnds.
AutomationRemoval automationRemovalBegins(TreeControl *tc, int index)
{
    AutomationRemoval removal = {};
    if (!validIndex(tc, index) || !tc->redrawEnabled || !listening(tc))
        return removal;
    removal.adoption = isExpanded(tc, index);
    removal.length = nodeRuntimeIdInts(tc, itemNode(index), removal.ints);
    return removal;
}

// Picks the narrowest event that is still true. With the parent gone, the root is invalidated;
// with children adopted, or no saved id to name the item by, the parent is invalidated; otherwise
// the parent reports one removed child. The index of the parent must be the one valid after the
// deletion.
void automationRemovalEnds(TreeControl *tc, const AutomationRemoval &removal, int parent, bool parentGone)
{
    if (!announceChange(tc))
        return;
    if (parentGone || (parent >= 0 && !validIndex(tc, parent)))
        raiseStructureChanged(tc, rootNode(), StructureChangeType_ChildrenInvalidated);
    else if (removal.adoption || removal.length == 0)
        raiseStructureChanged(tc, parentNode(parent), StructureChangeType_ChildrenInvalidated);
    else
        raiseStructureChanged(tc, parentNode(parent), StructureChangeType_ChildRemoved, removal.ints, removal.length);
}

void automationChildrenReordered(TreeControl *tc, int parent)
{
    // A bad parent is dropped here, while automationChildrenInvalidated takes it for the root.
    if (validIndex(tc, parent) || parent == -1) {
        if (announceChange(tc))
            raiseStructureChanged(tc, parentNode(parent), StructureChangeType_ChildrenReordered);
    }
}

void automationChildrenInvalidated(TreeControl *tc, int parent)
{
    if (!validIndex(tc, parent))
        parent = -1;
    if (announceChange(tc))
        raiseStructureChanged(tc, parentNode(parent), StructureChangeType_ChildrenInvalidated);
}

void automationTableChanged(TreeControl *tc, bool wasTable)
{
    // The caller has to read wasTable before it changes the option; an option that leaves the
    // answer the same raises nothing.
    if (showsTable(tc) != wasTable)
        automationChildrenInvalidated(tc, -1);
}

void automationExpandStateChanged(TreeControl *tc, int index)
{
    if (!validIndex(tc, index) || !announceChange(tc))
        return;
    // Read after the change: an item now expanded is reported as going from collapsed to expanded.
    ExpandCollapseState now = expandState(tc, index);
    ExpandCollapseState before =
        now == ExpandCollapseState_Expanded ? ExpandCollapseState_Collapsed : ExpandCollapseState_Expanded;
    raisePropertyChanged(tc, itemNode(index), UIA_ExpandCollapseExpandCollapseStatePropertyId, numberValue(before),
                         numberValue(now));
}

void automationEnabledChanged(TreeControl *tc, int index)
{
    // Every item of a disabled control reads as disabled.
    if (!validIndex(tc, index) || !announceChange(tc) || !IsWindowEnabled(tc->hwnd))
        return;
    bool enabled = itemEnabled(tc, index);
    raisePropertyChanged(tc, itemNode(index), UIA_IsEnabledPropertyId, flagValue(!enabled), flagValue(enabled));
}

void automationCheckStateChanged(TreeControl *tc, int index, int before, int after)
{
    if (!validIndex(tc, index) || !announceChange(tc))
        return;
    // Both states come from the caller and are mapped to the pattern's values, so mixed to checked
    // is sent as Indeterminate to On.
    raisePropertyChanged(tc, itemNode(index), UIA_ToggleToggleStatePropertyId, numberValue(toggleStateOf(before)),
                         numberValue(toggleStateOf(after)));
}

void automationRedrawChanges(TreeControl *tc)
{
    // Call it with redraw already on; the pending mark is neither tested nor cleared here.
    if (listening(tc))
        raiseStructureChanged(tc, rootNode(), StructureChangeType_ChildrenInvalidated);
}

void automationItemInvoked(TreeControl *tc, int index)
{
    if (validIndex(tc, index) && listening(tc))
        raiseEvent(tc, itemNode(index), UIA_INVOKED_EVENT);
}

void recordAutomationEvents(AutomationEventSink sink)
{
    eventSink = sink;
}
