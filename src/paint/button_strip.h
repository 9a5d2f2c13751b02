// The default strip of expand/collapse buttons, drawn at a DPI from the
// pixel design of bitmap 32600 (res/bitmaps/button_strip.txt): a black
// frame round a dark-cyan face, raised with a white upper-left and a grey
// lower-right inner edge or pressed with a grey upper-left edge, and a
// black plus or minus. Every line of the design is one pixel per whole
// 96 DPI and the sign is centred on the face; at 96 DPI the strip equals
// bitmap 32600 pixel for pixel.
#ifndef BRXTREE_BUTTON_STRIP_H
#define BRXTREE_BUTTON_STRIP_H

#include <windows.h>

// The four images side by side (collapsed, expanded, and both held down),
// a bitmap of the screen's format made through the counted GDI helpers;
// null when it cannot be made.
HBITMAP makeDefaultButtonStrip(int dpi);

// The strip a control uses at dpi: bitmap 32600 itself at 96 DPI, as
// before there were other DPIs, else the drawn one (*drawn set). Deleted
// with the matching function.
HBITMAP loadDefaultButtonStrip(int dpi, int *drawn);
void deleteDefaultButtonStrip(HBITMAP strip, int drawn);

#endif
