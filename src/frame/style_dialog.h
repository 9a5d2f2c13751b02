// The style dialog that resource editors open to edit a tree control's
// window style with check boxes (dialog template 100 of the library).
#ifndef BRXTREE_STYLE_DIALOG_H
#define BRXTREE_STYLE_DIALOG_H

#include <windows.h>
#include <custcntl.h>

// One per open style dialog, kept in the dialog's DWLP_USER word.
struct StyleDialogState {
    HWND      dialog;
    CCSTYLEA *styleRecord;    // the resource editor's record, written at OK;
                              // only flStyle, first in CCSTYLEW too
    DWORD     workingStyle;   // the style being edited
    HBRUSH    faceBrush;      // background of the dialog's controls
};

// Set just before the dialog procedure asks DefDlgProcA for default
// processing, so that DefDlgProcA's call back into it returns 0 at once.
extern LONG styleDialogDefaultPending;

// Runs the dialog modally: 1 after OK (the record's style then holds the
// new style), 0 after Cancel, -1 when the dialog cannot be created.
BOOL CALLBACK showStyleDialog(HWND parent, LPCCSTYLEA style);
// The same for a Unicode editor's record.
BOOL CALLBACK showStyleDialogW(HWND parent, LPCCSTYLEW style);

INT_PTR CALLBACK styleDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT styleDialogWndProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Working style to the check boxes, and back.
void fillStyleChecks(StyleDialogState *state);
void readStyleChecks(StyleDialogState *state);

// Centres the dialog on its owner (or the screen) and keeps it on the screen.
void centerDialog(HWND dialog);

#endif
