// Pressing a column title drawn as a button: the title goes down at the
// press, pops up while the pointer is outside it and goes down again when
// it comes back; released over the title it stays pressed and the parent
// hears of the click.
#ifndef BRXTREE_TITLE_PRESS_H
#define BRXTREE_TITLE_PRESS_H

#include "frame/tree_control.h"

// A press on the title of hitColumn. Nothing happens without header
// buttons, right of the last column or on the title already pressed,
// unless that title carries the sort mark.
void beginTitlePress(TreeControl *tc);

// A move to client (x, y).
void trackTitlePress(TreeControl *tc, int x, int y);

// The release at client (x, y); the caller ends the mouse mode afterwards,
// which restores the title pressed before unless the click went through.
void releaseTitlePress(TreeControl *tc, int x, int y);

#endif
