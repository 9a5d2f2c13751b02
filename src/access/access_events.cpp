#include "access/access_events.h"

void accessEvent(const TreeControl *tc, DWORD event, int index)
{
    NotifyWinEvent(event, tc->hwnd, OBJID_CLIENT, index < 0 ? CHILDID_SELF : index + 1);
}

void accessCaretEvent(const TreeControl *tc)
{
    if (GetFocus() == tc->hwnd && validIndex(tc, tc->caretIndex))
        accessEvent(tc, EVENT_OBJECT_FOCUS, tc->caretIndex);
}

void accessSelectionEvent(const TreeControl *tc, int index, bool selected)
{
    DWORD event = EVENT_OBJECT_SELECTIONREMOVE;
    if (selected)
        event = hasStyle(tc, BRXTREESTYLE_MULTIPLESEL) ? EVENT_OBJECT_SELECTIONADD : EVENT_OBJECT_SELECTION;
    accessEvent(tc, event, index);
}

void accessItemEvent(TreeControl *tc, DWORD event, int index)
{
    if (!tc->redrawEnabled)
        tc->accessChangesPending = 1;
    else
        accessEvent(tc, event, index);
}

void accessStructureEvent(TreeControl *tc)
{
    accessItemEvent(tc, EVENT_OBJECT_REORDER, -1);
}

void accessRedrawEvent(TreeControl *tc)
{
    if (tc->redrawEnabled && tc->accessChangesPending) {
        tc->accessChangesPending = 0;
        accessEvent(tc, EVENT_OBJECT_REORDER, -1);
    }
}
