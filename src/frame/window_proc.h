// The window procedures of the tree control classes: one for the two ANSI
// classes, one for the two wide (UTF-16) classes.
#ifndef BRXTREE_WINDOW_PROC_H
#define BRXTREE_WINDOW_PROC_H

#include <windows.h>

LRESULT CALLBACK treeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK treeWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

struct TreeControl;

// Code that works on a control from outside its window procedure (the
// accessibility object) holds the record as a message does: a control
// destroyed meanwhile keeps its record until the last hold is released.
void holdRecord(TreeControl *tc);
void releaseHeldRecord(TreeControl *tc);

// The record of a tree control's window, null before it is made and once
// it is released.
TreeControl *treeRecordOf(HWND control);

#endif
