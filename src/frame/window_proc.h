// The window procedures of the tree control classes: one for the two ANSI
// classes, one for the two wide (UTF-16) classes.
#ifndef BRXTREE_WINDOW_PROC_H
#define BRXTREE_WINDOW_PROC_H

#include <windows.h>

LRESULT CALLBACK treeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK treeWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
