// The check box's size and its looks, drawn once and kept by the control:
// the system measures the box and draws a frame control far more slowly
// than a copy is made of them.
#ifndef BRXTREE_CHECK_BOX_IMAGES_H
#define BRXTREE_CHECK_BOX_IMAGES_H

#include <windows.h>
#include <uxtheme.h>

// The system colours the looks are drawn in; a change of any of them draws
// them again.
const int CHECK_BOX_COLORS = 8;

struct CheckBoxImages {
    int      side;       // the box's measured side; 0 until measured
    HDC      dc;         // holds the strip; null while there is none
    HBITMAP  strip;      // every look side by side, each size x size
    HGDIOBJ  previous;   // the bitmap the DC came with
    int      size;       // the side the looks were drawn at
    COLORREF colors[CHECK_BOX_COLORS];
    // The BUTTON theme the looks were drawn with, null for the classic
    // looks. Themed looks hold premultiplied alpha and are blended onto
    // the row; classic looks are copied.
    HTHEME   theme;
};

#endif
