// What assistive technology reads about the control and its items: the
// role, the state bits, and the name, description and value texts.
#ifndef BRXTREE_ACCESS_PROPERTIES_H
#define BRXTREE_ACCESS_PROPERTIES_H

#include "access/access_text.h"
#include "frame/tree_control.h"

LONG controlState(const TreeControl *tc);
LONG itemState(const TreeControl *tc, int index);

// The window text; for a child control without one, the text of the
// static control just before it in the tab order, which labels it in a
// dialog.
void appendControlName(WideText *text, const TreeControl *tc);

// With a sort mark, "Sorted by Title, ascending" (or "descending"; a
// column without a title is "column n", counted from 1); else nothing.
void appendControlDescription(WideText *text, const TreeControl *tc);

// An item's name is its text in column 0; its description the texts of
// the other columns, "Title: text", joined by ", ", the title of the
// column that carries the sort mark followed by " (sorted ascending)" or
// " (sorted descending)"; its value its level.
void appendItemName(WideText *text, const TreeControl *tc, int index);
void appendItemDescription(WideText *text, const TreeControl *tc, int index);
void appendItemValue(WideText *text, const TreeControl *tc, int index);

#endif
