// Display options, the title font, the bitmap sets, the button strip and
// the paint callback.
#ifndef BRXTREE_OPTIONS_H
#define BRXTREE_OPTIONS_H

#include "frame/tree_control.h"

// The flag options that share one rule: normalise, compare, store, then
// recompute and repaint what depends on the option.
enum FlagOption {
    OPTION_SHOW_LINES,
    OPTION_HIGHLIGHT_TEXT_ONLY,
    OPTION_SHOW_BUTTONS,
    OPTION_SHOW_ROOT_BUTTONS,
    OPTION_SHOW_HEADER,
    OPTION_3D_LOOK,
    OPTION_ROW_SEPARATORS,
    OPTION_HEADER_BUTTONS,
    OPTION_COLUMN_RESIZING,
};

void setFlagOption(TreeControl *tc, FlagOption option, WPARAM value);
void setDisableNoScroll(TreeControl *tc, WPARAM value);
void setItemLines(TreeControl *tc, int lines);
void setPressedColumn(TreeControl *tc, int column);
void setHeaderFont(TreeControl *tc, HFONT font, int repaint);
int  setStateBitmaps(TreeControl *tc, const TreeBitmapSet *set);
int  setLabelBitmaps(TreeControl *tc, const TreeBitmapSet *set);
int  setButtonBitmap(TreeControl *tc, HBITMAP bitmap);
int  setPaintCallback(TreeControl *tc, const TreePaintCallback *record);

// Reads the metrics of a font through the control's device context.
void readFontMetrics(TreeControl *tc, HFONT font, TEXTMETRICA *metrics);

// Reads the item font's metrics and the lengths that follow them: the
// indentation of a level and the gap before a text.
void readItemFontMetrics(TreeControl *tc);

#endif
