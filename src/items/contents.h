// Item texts (of column textColumn), data words, item and label bitmaps,
// and the rectangle of one cell.
#ifndef BRXTREE_CONTENTS_H
#define BRXTREE_CONTENTS_H

#include "frame/tree_control.h"

int      getItemText(const TreeControl *tc, int index, char *buffer);
int      setItemText(TreeControl *tc, int index, const char *text);
// The text of one cell (a valid item and column), or none for null: 1, or
// 0 without memory and nothing changed.
int      setCellText(TreeControl *tc, int index, int column, const char *text);
int      getItemTextLength(const TreeControl *tc, int index);
LRESULT  getItemData(const TreeControl *tc, int index);
int      setItemData(TreeControl *tc, int index, LPARAM data);
HBITMAP  getItemBitmap(const TreeControl *tc, int index);
int      setItemBitmap(TreeControl *tc, int index, HBITMAP bitmap);
HBITMAP  getLabelBitmap(const TreeControl *tc, int index);
int      setLabelBitmap(TreeControl *tc, int index, HBITMAP bitmap);
RECT    *getCellRect(TreeControl *tc, int index, int *column);

#endif
