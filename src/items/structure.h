// Operations that change the shape of the tree or the visibility of
// items: add, insert, delete, levels, showing, expanding and collapsing,
// the enabled bit, and emptying the control.
#ifndef BRXTREE_STRUCTURE_H
#define BRXTREE_STRUCTURE_H

#include "frame/tree_control.h"

int  addItem(TreeControl *tc, const char *text);
int  insertItem(TreeControl *tc, int index, const char *text);
int  deleteItem(TreeControl *tc, int index);
int  getItemLevel(const TreeControl *tc, int index);
int  setItemLevel(TreeControl *tc, int index, int level);
int  isItemShown(const TreeControl *tc, int index);
int  showItem(TreeControl *tc, int index, int show);
int  makeItemShown(TreeControl *tc, int index);
int  isItemExpanded(const TreeControl *tc, int index);
int  expandItem(TreeControl *tc, int index, int expand, int allLevels);
int  isItemEnabled(const TreeControl *tc, int index);
int  enableItem(TreeControl *tc, int index, int enable);
void resetContent(TreeControl *tc);

#endif
