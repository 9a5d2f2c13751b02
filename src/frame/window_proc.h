// The window procedure of both tree control classes.
#ifndef BRXTREE_WINDOW_PROC_H
#define BRXTREE_WINDOW_PROC_H

#include <windows.h>

LRESULT CALLBACK treeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
