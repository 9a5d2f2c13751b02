// Tree relations, found by scanning the item array over levels. Each
// operation takes a valid item index and returns an index or -1.
#ifndef BRXTREE_NAVIGATION_H
#define BRXTREE_NAVIGATION_H

#include "frame/tree_control.h"

int findParent(const TreeControl *tc, int index);
int findTopLevelAncestor(const TreeControl *tc, int index);
int findPreviousSibling(const TreeControl *tc, int index);
int findNextSibling(const TreeControl *tc, int index);
int findFirstSibling(const TreeControl *tc, int index);
int findLastSibling(const TreeControl *tc, int index);
int findFirstChild(const TreeControl *tc, int index);
int findLastDescendant(const TreeControl *tc, int index);
int countChildren(const TreeControl *tc, int index, bool allLevels);
int findFollowingAtLevels(const TreeControl *tc, int index, int low, int high);

// The navigation messages: -1 for an index outside the items or an
// unknown relation code.
LRESULT getParentMessage(const TreeControl *tc, int index);
LRESULT getRootMessage(const TreeControl *tc, int index);
LRESULT getSiblingMessage(const TreeControl *tc, int index, LPARAM relation);
LRESULT getChildCountMessage(const TreeControl *tc, int index, LPARAM allLevels);
LRESULT getChildMessage(const TreeControl *tc, int index, LPARAM relation);

#endif
