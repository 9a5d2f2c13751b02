// The selection (single curSel or the items' selected bits), the caret,
// the top index, and the mapping between items and rows. The *Notify
// variants are used by the mouse, the keyboard and sorting.
#ifndef BRXTREE_SELECTION_H
#define BRXTREE_SELECTION_H

#include "frame/tree_control.h"

int  setCaretIndex(TreeControl *tc, int index);
int  setCaretNotify(TreeControl *tc, int index);
int  getCurSel(const TreeControl *tc);
int  setCurSel(TreeControl *tc, int index);
int  setCurSelNotify(TreeControl *tc, int index);
int  getSel(const TreeControl *tc, int index);
int  setSel(TreeControl *tc, int select, int index);
int  selItemRange(TreeControl *tc, int select, int first, int last);
int  getSelCount(const TreeControl *tc);
int  getSelItems(const TreeControl *tc, int capacity, int *indexes);
int  getItemRect(TreeControl *tc, int index, RECT *rect);
int  itemFromPoint(const TreeControl *tc, POINT point);
int  setTopIndex(TreeControl *tc, int index);
int  setTopIndexNotify(TreeControl *tc, int index);

// Scrolls so that the shown item is in view, as a moving caret does
// (BRXN_TOPINDEXCHANGE when the view moves).
void scrollItemIntoView(TreeControl *tc, int index);

// The shown item in the given row of the list area, counted from
// topIndex, or -1 when the items end first.
int  itemInRow(const TreeControl *tc, int row);

#endif
