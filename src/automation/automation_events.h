// Events for UI Automation clients, raised only while the system says a
// client listens and the control has handed out its provider (a client
// that never asked for it knows none of its elements), each once the
// change it announces is complete. They follow the accessibility
// server's events: while redraw is off the changes of items and of the
// structure are not announced one by one, and one structure change of
// the whole tree is raised when redraw comes back on. Focus and selection
// events are raised at once in any case.
#ifndef BRXTREE_AUTOMATION_EVENTS_H
#define BRXTREE_AUTOMATION_EVENTS_H

#include "automation/uia_api.h"
#include "frame/tree_control.h"

// The accessibility server sent an event (NotifyWinEvent): focus,
// selection, name and description changes, and the control's own state
// change have the same meaning for both.
void automationMirrorEvent(TreeControl *tc, DWORD event, int index);

// An item was inserted at index.
void automationItemInserted(TreeControl *tc, int index);

// An item is about to be deleted: what the event after the deletion needs
// to know of it.
struct AutomationRemoval {
    int ints[5];        // the runtime id of the item
    int length;         // 0: no event
    bool adoption;      // an expanded item goes alone: its children change parent
};
AutomationRemoval automationRemovalBegins(TreeControl *tc, int index);
void automationRemovalEnds(TreeControl *tc, const AutomationRemoval &removal, int parent, bool parentGone);

// The children of parent (-1: the root) were sorted, or changed in ways
// that clients must read again (a level change, a reset).
void automationChildrenReordered(TreeControl *tc, int parent);
void automationChildrenInvalidated(TreeControl *tc, int parent);

// An option changed whether the control shows a table (showsTable), which
// was wasTable before: every item's cell children came or went.
void automationTableChanged(TreeControl *tc, bool wasTable);

// An item was expanded or collapsed, enabled or disabled.
void automationExpandStateChanged(TreeControl *tc, int index);
void automationEnabledChanged(TreeControl *tc, int index);

// An item's check state changed while the boxes are shown (the Toggle
// pattern's state), from before to after.
void automationCheckStateChanged(TreeControl *tc, int index, int before, int after);

// Redraw came back on with changes announced meanwhile to none.
void automationRedrawChanges(TreeControl *tc);

// The pattern's Invoke ran on an item.
void automationItemInvoked(TreeControl *tc, int index);

// Tests: makes every control believe that a client listens and hands each
// event to sink instead of the system; null returns to the system.
struct AutomationEventRecord {
    EVENTID event;                 // UIA_STRUCTURE_CHANGED_EVENT, UIA_PROPERTY_CHANGED_EVENT or another
    PROPERTYID property;           // of a property change
    const VARIANT *before;
    const VARIANT *after;
    StructureChangeType change;    // of a structure change
    const int *runtimeId;          // of a structure change
    int runtimeIdLength;
};
typedef void (*AutomationEventSink)(IRawElementProviderSimple *element, const AutomationEventRecord &record);
void recordAutomationEvents(AutomationEventSink sink);

#endif
