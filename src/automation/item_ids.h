// Ids of items for UI Automation clients: an item keeps its id while it
// exists, whatever is inserted, deleted or sorted around it, and no other
// item of the control is ever given the same one.
//
// Items have no id of their own, and most never meet a client: an item is
// given one when a client first reads it, and the control keeps the ids in
// a table by record address (a record stays at its address for the item's
// life). One bit of the record's reserved word marks the items that have
// an id, so that deleting any other item costs nothing more. The table
// also remembers where each item was last seen; when the items moved since,
// one pass over the item array finds them all again.
#ifndef BRXTREE_ITEM_IDS_H
#define BRXTREE_ITEM_IDS_H

#include "frame/tree_control.h"

// The bit of TreeItem::reserved.
const WORD ITEM_HAS_AUTOMATION_ID = 0x1;

typedef unsigned long long AutomationItemId;

// The id of the item at index, given on the first request; 0 when there
// is no memory for it.
AutomationItemId itemAutomationId(TreeControl *tc, int index);

// The index of the item that record and id name; -1 once it is gone.
int indexOfAutomationId(TreeControl *tc, const TreeItem *record, AutomationItemId id);

// The item array frees a record, or every record at once.
void forgetAutomationId(TreeControl *tc, const TreeItem *record);
void forgetAllAutomationIds(TreeControl *tc);

inline void automationRecordFreed(TreeControl *tc, const TreeItem *record)
{
    if (record->reserved & ITEM_HAS_AUTOMATION_ID)
        forgetAutomationId(tc, record);
}

#endif
