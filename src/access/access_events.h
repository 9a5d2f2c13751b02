// Events for assistive technology, sent with NotifyWinEvent for the
// control's client object whether or not a client has asked for the
// object: the system hands them only to clients that listen, and costs
// next to nothing when none does. Each is sent once the change it
// announces is complete, since a client's hook may read the control at
// once.
#ifndef BRXTREE_ACCESS_EVENTS_H
#define BRXTREE_ACCESS_EVENTS_H

#include "frame/tree_control.h"

// An event for an item, or for the control itself with index -1.
void accessEvent(TreeControl *tc, DWORD event, int index);

// A change of an item's state or texts. While redraw is off (an
// application filling or rearranging the control) such changes, and
// those of the structure, are announced as one EVENT_OBJECT_REORDER when
// redraw comes back on, as the rows are repainted then.
void accessItemEvent(TreeControl *tc, DWORD event, int index);

// EVENT_OBJECT_FOCUS for the caret item, only while the control has the
// keyboard focus.
void accessCaretEvent(TreeControl *tc);

// An item gained or lost the selection: SELECTIONADD or SELECTIONREMOVE
// in multiple selection; EVENT_OBJECT_SELECTION for an item that became
// the single selection. A single selection that is cleared is announced
// (SELECTIONREMOVE) when the message is done, and only when no item took
// the selection and the items stayed in place meanwhile: moving the
// selection clears it first and must read as one change.
void accessSelectionEvent(TreeControl *tc, int index, bool selected);

// The outermost message of the control (or a client's call) is done.
void accessMessageDone(TreeControl *tc);

// The items were inserted, deleted, moved or re-levelled: clients read
// the children again.
void accessStructureEvent(TreeControl *tc);

// Redraw was switched on or off (WM_SETREDRAW).
void accessRedrawEvent(TreeControl *tc);

#endif
