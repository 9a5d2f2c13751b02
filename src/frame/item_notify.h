// Notifications that name an item or carry a text: WM_NOTIFY to the
// parent with a BRXNMITEM record (BRXNMITEMW in a wide control), in the
// manner of the system's controls. They are sent whatever the window
// style, and the parent's answer is the result.
#ifndef BRXTREE_ITEM_NOTIFY_H
#define BRXTREE_ITEM_NOTIFY_H

#include "frame/tree_control.h"

struct ItemNotice {
    int   item = -1;           // -1: the item no longer exists
    int   column = 0;
    int   oldState = 0;
    int   newState = 0;
    char *text = nullptr;      // in the control's encoding
    int   textMax = 0;         // units of text, its terminator included
};

// Sends code with the notice and the item's data word; 0 without a parent.
LRESULT sendItemNotification(const TreeControl *tc, UINT code, const ItemNotice &notice);

#endif
