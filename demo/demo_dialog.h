// The "Tree options" dialog, made from a dialog template in the demo's
// own resources: a tree control of the application's private class lists
// the display options of a tree view, grouped, with their values; Enter or
// a double click switches a value, OK applies them to the view.
#ifndef BRXTREE_DEMO_DIALOG_H
#define BRXTREE_DEMO_DIALOG_H

#include <windows.h>

// Runs the dialog modally for the view tree; returns IDOK, IDCANCEL, or -1
// when the dialog could not be made.
INT_PTR runTreeOptionsDialog(HWND owner, HWND tree);

// A driver of the dialog for the headless run: called each time the
// dialog waits for input, with the step number (0, 1, ...), until it
// returns false. It acts as a user would: with posted keys and clicks.
typedef bool (*DialogDriver)(HWND dialog, int step);
void setTreeOptionsDriver(DialogDriver driver);

// The owner passes on its WM_ENTERIDLE from the dialog's message loop.
void treeOptionsDialogIdle(HWND dialog);

#endif
