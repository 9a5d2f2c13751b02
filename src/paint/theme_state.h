// What a tree control keeps for the system's visual styles: the theme
// handles it draws with while BRXTREE_EX_VISUALSTYLES is on, the sizes it
// measured of them, and the parts under the pointer.
#ifndef BRXTREE_THEME_STATE_H
#define BRXTREE_THEME_STATE_H

#include <windows.h>
#include <uxtheme.h>

struct ThemeApi;

struct ThemeState {
    const ThemeApi *api;   // the functions that opened the handles
    // Null when the bit is off, there is no theme, or high contrast is on.
    HTHEME tree;      // TREEVIEW: the expand glyphs
    HTHEME header;    // HEADER: the title row
    HTHEME list;      // LISTVIEW: selected and hot rows, where it has LVP_LISTITEM
    HTHEME button;    // BUTTON: the check boxes, where it has BP_CHECKBOX, while
                      // BRXTREE_EX_CHECKBOXES is on
    SIZE glyph;       // TVP_GLYPH at the control's DPI
    int  hotGlyph;    // the theme has TVP_HOTGLYPH
    int  headerHeight;// HP_HEADERITEM's height at the control's DPI
    SIZE sortArrow;   // HP_HEADERSORTARROW where the theme has it, else 0 x 0
};

// The row, its button or check box and the title under the pointer while
// themed parts show it; -1 and 0 for none.
struct HotState {
    int item;
    int onButton;
    int column;
    int leaveRequested;   // TrackMouseEvent asked for WM_MOUSELEAVE
    int onCheckBox;
};

#endif
