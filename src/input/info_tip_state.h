// What a tree control keeps for the tooltip of cut texts
// (BRXTREE_EX_INFOTIPS, input/info_tips.h).
#ifndef BRXTREE_INFO_TIP_STATE_H
#define BRXTREE_INFO_TIP_STATE_H

#include <windows.h>

struct TreeItem;

enum TipPlace { TIP_NONE, TIP_CELL, TIP_TITLE };

// A cut text under the pointer: the cell (or title) it lies in, and where
// and how its text is drawn.
struct TipTarget {
    TipPlace place;
    int item;                  // TIP_CELL: the item of the row
    int column;
    const TreeItem *record;    // TIP_CELL: the item's record
    RECT cell;                 // client coordinates
    RECT textBox;              // what the text is laid out in: the text box's left and
                               // width, the top and height it is centred in
    POINT textOrigin;          // the drawn text's top-left corner, client coordinates
    const char *text;          // the control's own text
    HFONT font;
    DWORD format;
};

struct InfoTipState {
    // The system's tooltip control, owned by the control; made on the first
    // need and destroyed with the control.
    HWND window;
    // It could not be made: no further try.
    int unavailable;
    // A cut text lies under the pointer: where, at which client point, and
    // a copy of the text (the control's encoding) that the tooltip shows.
    int active;
    TipTarget target;
    POINT point;
    char *text;
    // The hover delay is running.
    int timerRunning;
    // The tooltip is up.
    int shown;
    // A key, a click, the wheel or a scroll put it away: it stays away while
    // the pointer stays in the cell.
    int dismissed;
};

#endif
