// Type-ahead (BRXTREE_EX_TYPEAHEAD): a typed character is offered to the
// parent (WM_CHARTOITEM) and then searched for among the shown items with
// BRXM_FINDTEXT; the found item becomes the caret as a movement key would
// make it. Characters typed in quick succession form one prefix.
#ifndef BRXTREE_TYPE_AHEAD_H
#define BRXTREE_TYPE_AHEAD_H

#include "frame/tree_control.h"

// WM_CHAR and WM_IME_CHAR (message tells which). Without the bit, WM_CHAR
// is ignored and WM_IME_CHAR gets default processing, as always.
LRESULT onCharacter(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam);

// The Space key under BRXTREE_EX_CHECKBOXES belongs to the search while a
// prefix is being typed (within the pause between characters): it toggles
// no box, and its WM_CHAR lengthens the prefix. Otherwise the key toggles
// the box and its WM_CHAR is neither offered nor searched.
bool typeAheadTakesSpace(const TreeControl *tc);

// The milliseconds clock that times the pause between characters;
// GetTickCount. Tests put a clock of their own in its place.
extern DWORD (WINAPI *typeAheadClock)(void);

#endif
