// Columns and their titles, and the column that the text and title
// messages address.
#ifndef BRXTREE_COLUMNS_H
#define BRXTREE_COLUMNS_H

#include "frame/tree_control.h"

int setColumns(TreeControl *tc, int count, const TreeColumn *columns);
int getColumns(TreeControl *tc, TreeColumn **columns);
int setColumnTitle(TreeControl *tc, const char *title);
int getColumnTitle(const TreeControl *tc, int size, char *buffer);
int getColumnTitleLength(const TreeControl *tc);
void setTextColumn(TreeControl *tc, int column);

// Frees every title and the column array (destruction).
void freeColumns(TreeControl *tc);

#endif
