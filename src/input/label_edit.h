// In-place label editing: an EDIT window of the system, in the control's
// encoding and font, over one cell of an item, opened after the parent
// agreed in BRXN_BEGINLABELEDIT and ended with BRXN_ENDLABELEDIT, whose
// non-zero answer sets the new text as the cell's text.
//
// The edit window is the control's own child and takes part in the
// child-window protocol as an application's child does: the parent hears
// BRXN_ENDCHILD before every change under BRXTREESTYLE_NOTIFY, and the
// message-filter hook's outside clicks and dialog navigation reach it.
// Whatever the style, the control then ends the edit itself before the
// change: committed where the item remains, cancelled where the change
// removes it.
#ifndef BRXTREE_LABEL_EDIT_H
#define BRXTREE_LABEL_EDIT_H

#include "frame/tree_control.h"

// How an edit ends.
enum class EditEnd {
    // Enter, or BRXM_ENDEDITLABEL with 0: an edited text that cannot be
    // read (no memory) keeps the edit open.
    ASKED_COMMIT,
    // The edit must end (the focus went, a change comes, the window is
    // destroyed): cancelled where the item is going or the text cannot be
    // read.
    COMMIT,
    CANCEL,
};

// Opens the editor on the cell; the window, or null when the index or
// column is bad, the item hidden, the parent refused, or the window
// could not be made. An edit open on another cell is committed first.
HWND beginLabelEdit(TreeControl *tc, int index, int column);

// Ends the open edit; false when none was open, or an asked commit could
// not read the text. focusLeaving: the edit window is losing the focus,
// which stays where it goes.
bool endLabelEdit(TreeControl *tc, EditEnd how, bool focusLeaving = false);

// The messages.
int  endEditLabelMessage(TreeControl *tc, WPARAM cancel);
HWND editControl(const TreeControl *tc);

// Before every change the control asks its parent to end its child
// windows for (frame/notify.h), whatever its style and visibility.
void endLabelEditBeforeChange(TreeControl *tc);

// The next change removes the item at index (with its subtree), or every
// item: an edit of one of them that the change ends is cancelled.
void labelEditItemGoing(TreeControl *tc, int index, bool withSubtree);
void labelEditAllItemsGoing(TreeControl *tc);

// A new text for the item: an edit of it is committed first. False when
// the parent deleted the item meanwhile; else *index names it again.
bool endLabelEditOfItem(TreeControl *tc, int *index);

// WM_DESTROY: the edit is cancelled, and no other begins.
void closeLabelEditForDestroy(TreeControl *tc);

// The child window that the control passes the focus on to at
// WM_SETFOCUS: the first, but not the edit window while it closes.
HWND childTakingFocus(const TreeControl *tc);

#endif
