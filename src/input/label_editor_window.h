// The edit window of the label editor: a single-line EDIT of the system,
// of the control's encoding, in its font, that takes texts of any length
// the class takes, subclassed so that Enter commits, Escape cancels, and
// the loss of the focus and the window's destruction end the edit.
#ifndef BRXTREE_LABEL_EDITOR_WINDOW_H
#define BRXTREE_LABEL_EDITOR_WINDOW_H

#include "frame/tree_control.h"

// A hidden edit window, a child of the control over rect, holding text
// (null: empty) all selected; null when it cannot be made.
HWND createEditorWindow(TreeControl *tc, const RECT &rect, const char *text);

// Shows the window and gives it the focus.
void showEditorWindow(HWND window);

// The window's text, a heap block of *units units with the terminator, in
// the control's encoding; null without memory.
char *readEditorText(const TreeControl *tc, HWND window, int *units);

#endif
