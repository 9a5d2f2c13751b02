// The drawing routines that rows and the title row are made of. They keep
// no state and delete every GDI object they create before they return.
#ifndef BRXTREE_PRIMITIVES_H
#define BRXTREE_PRIMITIVES_H

#include "frame/tree_control.h"

// Raster operations for the mask blits: where the mask is 1 the brush
// replaces the pixel (the transparent parts), and where the mask is 0 the
// brush is painted (the image's own pixels, for the embossed look).
const DWORD ROP_BRUSH_WHERE_MASK_SET = 0xE20746;
const DWORD ROP_BRUSH_WHERE_MASK_CLEAR = 0xB8074A;

// Draws width x info.bmHeight pixels of bitmap from (sourceX, 0) at (x, y);
// pixels of the colour of the image's top-left pixel show background. Not
// enabled: the image becomes a grey shape with a light edge embossOffset
// pixels (one line) down and right. The two scratch memory DCs come from
// the paint.
void drawTransparentBitmap(HDC scratch1, HDC scratch2, HDC dc, HBITMAP bitmap, int sourceX, int width, int x, int y,
                           const BITMAP &info, COLORREF background, int enabled, int embossOffset = 1);

// A text aligned in its cell as the format word says (BRXFORMAT_*),
// centred vertically, cut at the cell's right edge, ampersands shown.
// wide: the text is UTF-16.
void drawCellText(HDC dc, const char *text, int x, int y, int width, int height, DWORD format, bool wide = false);

// The DrawText alignment and line flags of a format word, and the
// rectangle drawCellText draws a (non-empty) text into: the cell's width,
// the text's height, centred in the cell's height.
UINT cellTextFlags(DWORD format);
RECT cellTextRect(HDC dc, const char *text, int x, int y, int width, int height, DWORD format, bool wide);

// The same for BRXTREE_EX_ELLIPSIS: a text that fits is drawn exactly as
// drawCellText draws it; a line too wide for the width ends with an
// ellipsis, in the format's alignment (paint/fit_text.h).
void drawFittedCellText(HDC dc, const char *text, int x, int y, int width, int height, DWORD format, bool wide);

// A frame of edges one line wide (line pixels): highlight on the top and
// left and shadow on the bottom and right when raised, the other way round
// when sunken.
void drawFrame3D(HDC dc, int left, int top, int right, int bottom, int raised, int line = 1);

// A separator line: button shadow with the 3-D look, else button face.
void fillSeparator(const TreeControl *tc, HDC dc, int x, int y, int width, int height);

// A focus rectangle inside r with edges one line wide, drawn by inverting
// pixels in a dotted pattern (so that drawing it again erases it): the
// system's own (DrawFocusRect) for a line of one pixel, else dots of
// line x line pixels.
void drawFocusFrame(HDC dc, const RECT &r, int line);

// Fills a rectangle with a solid brush of one colour, or with a brush
// given; an empty or inverted rectangle fills nothing.
void fillSolid(HDC dc, const RECT &area, COLORREF color);
void fillWithBrush(HDC dc, const RECT &area, HBRUSH brush);

#endif
