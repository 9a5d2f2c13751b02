// The check box's size and its looks, drawn once and kept by the control:
// the system measures the box and draws a frame control far more slowly
// than a copy is made of them.
#ifndef BRXTREE_CHECK_BOX_IMAGES_H
#define BRXTREE_CHECK_BOX_IMAGES_H

#include <windows.h>

// The system colours the looks are drawn in; a change of any of them draws
// them again.
const int CHECK_BOX_COLORS = 8;

struct CheckBoxImages {
    int      side;       // the box's measured side; 0 until measured
    // The looks are drawn at side, with the control's BUTTON theme handle
    // when it holds one (premultiplied alpha, blended onto the row), else
    // classic (copied). A new side, the handle's opening or closing and a
    // change of the colours below drop them.
    HDC      dc;         // holds the strip; null while there is none
    HBITMAP  strip;      // every look side by side, each side x side
    HGDIOBJ  previous;   // the bitmap the DC came with
    COLORREF colors[CHECK_BOX_COLORS];
};

#endif
