// The demo's small pictures, drawn with GDI when the demo starts: folder
// and document labels and coloured markers for the item-bitmap column.
// Each has a magenta top-left pixel, the colour the control shows as
// transparent.
#ifndef BRXTREE_DEMO_BITMAPS_H
#define BRXTREE_DEMO_BITMAPS_H

#include <windows.h>

struct DemoBitmaps {
    HBITMAP folderClosed;
    HBITMAP folderOpen;
    HBITMAP document;
    HBITMAP picture;
    HBITMAP markerRed;
    HBITMAP markerGreen;
    HBITMAP markerBlue;
};

DemoBitmaps createDemoBitmaps();
void deleteDemoBitmaps(DemoBitmaps &bitmaps);

#endif
