// The custom messages WM_USER+5 to WM_USER+115: one table from each number
// to the operation that handles it.
#ifndef BRXTREE_MESSAGE_TABLE_H
#define BRXTREE_MESSAGE_TABLE_H

#include "frame/tree_control.h"

// True for the numbers of the custom range that the control handles; the
// gaps and everything outside go to the default window procedure.
bool isTreeMessage(UINT message);

LRESULT dispatchTreeMessage(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam);

#endif
