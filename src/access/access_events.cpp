#include "access/access_events.h"

#include "automation/automation_events.h"
#include "frame/callouts.h"

void accessEvent(TreeControl *tc, DWORD event, int index)
{
    // A hook in the control's own thread sees the event at once.
    noteCallout();
    NotifyWinEvent(event, tc->hwnd, OBJID_CLIENT, index < 0 ? CHILDID_SELF : index + 1);
    automationMirrorEvent(tc, event, index);
}

void accessItemEvent(TreeControl *tc, DWORD event, int index)
{
    if (!tc->redrawEnabled)
        tc->access.changesPending = 1;
    else
        accessEvent(tc, event, index);
}

void accessCaretEvent(TreeControl *tc)
{
    if (tc->focused && validIndex(tc, tc->caretIndex))
        accessEvent(tc, EVENT_OBJECT_FOCUS, tc->caretIndex);
}

void accessSelectionEvent(TreeControl *tc, int index, bool selected)
{
    if (hasStyle(tc, BRXTREESTYLE_MULTIPLESEL)) {
        accessEvent(tc, selected ? EVENT_OBJECT_SELECTIONADD : EVENT_OBJECT_SELECTIONREMOVE, index);
    } else if (selected) {
        tc->access.clearedSelection = 0;
        accessEvent(tc, EVENT_OBJECT_SELECTION, index);
    } else {
        // Kept one-based so that 0 means nothing was cleared: item 4 is stored as 5, and
        // accessMessageDone takes the 1 off again.
        tc->access.clearedSelection = index + 1;
    }
}

void accessStructureEvent(TreeControl *tc)
{
    // Clients read every item again.
    tc->access.clearedSelection = 0;
    accessItemEvent(tc, EVENT_OBJECT_REORDER, -1);
}

void accessRedrawEvent(TreeControl *tc)
{
    if (tc->redrawEnabled && tc->access.changesPending) {
        tc->access.changesPending = 0;
        accessEvent(tc, EVENT_OBJECT_REORDER, -1);
        automationRedrawChanges(tc);
    }
}

void accessMessageDone(TreeControl *tc)
{
    int cleared = tc->access.clearedSelection - 1;
    tc->access.clearedSelection = 0;
    if (cleared >= 0 && !tc->destroyed && validIndex(tc, cleared) && tc->curSel < 0)
        accessEvent(tc, EVENT_OBJECT_SELECTIONREMOVE, cleared);
}
