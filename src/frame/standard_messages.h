// Handlers of the standard window messages that the control answers itself.
#ifndef BRXTREE_STANDARD_MESSAGES_H
#define BRXTREE_STANDARD_MESSAGES_H

#include "frame/tree_control.h"

LRESULT onCreate(TreeControl *tc, const CREATESTRUCTA *create);
void    onDestroy(TreeControl *tc);
void    onSize(TreeControl *tc, WPARAM sizeType);
void    onSetFocus(TreeControl *tc);
void    onKillFocus(TreeControl *tc);
void    onEnable(TreeControl *tc);
void    onSetRedraw(TreeControl *tc, WPARAM redraw);
void    onShowWindow(TreeControl *tc, WPARAM shown);
void    onSetFont(TreeControl *tc, HFONT font, LPARAM redraw);
void    onClose(TreeControl *tc);

// Messages that child windows send to their parent, here the control,
// handed on to the control's own parent.
LRESULT forwardToParent(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam);

// Frees the items, the columns and the library's GDI objects of the
// control (WM_DESTROY, or the release of a control destroyed inside one of
// its own messages); does nothing the second time.
void    releaseContents(TreeControl *tc);

// True when the control's top-level ancestor is a dialog editor.
bool isDialogEditorHost(HWND control);

#endif
