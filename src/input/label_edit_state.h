// What a tree control keeps of the label editor (input/label_edit.h):
// the edit window over a cell while the user renames an item, and the
// second click on the caret item that opens it once the double-click
// time has passed.
#ifndef BRXTREE_LABEL_EDIT_STATE_H
#define BRXTREE_LABEL_EDIT_STATE_H

#include <windows.h>

enum LabelEditPhase {
    LABEL_EDIT_NONE = 0,
    // BRXN_BEGINLABELEDIT is with the parent; no window yet.
    LABEL_EDIT_BEGINNING,
    // The edit window is open over the cell.
    LABEL_EDIT_OPEN,
};

struct LabelEditState {
    int     phase;
    // The edited item and column. The item array moves the index with its
    // item (-1 once the item is gone) while an edit begins or is open.
    int     item;
    int     column;
    HWND    window;
    // The change about to be made removes the edited item: the edit that
    // it ends is cancelled, not committed.
    int     itemGoing;
    // Someone other than the control is destroying the edit window.
    int     windowGoing;
    // The edit window that the control is closing; it takes the focus no
    // more.
    HWND    closingWindow;
    // Set when the control is destroyed: no edit begins any more.
    int     shutDown;

    // The second click: the timer that opens the editor, and the item
    // (moved with its item, as above) and column it was on.
    UINT_PTR clickTimer;
    int     clickItem;
    int     clickColumn;
    // The message time of the last left-button press on the control, and
    // whether there was one.
    LONG    lastPressTime;
    int     pressed;
};

#endif
