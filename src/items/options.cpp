#include "items/options.h"

#include "frame/notify.h"
#include "paint/geometry.h"

namespace {

// What a changed option recomputes and repaints, run in this order.
enum : unsigned {
    STEP_ROW_HEIGHT   = 0x01,
    STEP_VISIBLE_ROWS = 0x02,
    STEP_TREE_WIDTH   = 0x04,
    STEP_ROWS         = 0x08,
    STEP_HEADER       = 0x10,
};

// One row describes a flag: a pointer to the member that stores it, whether the child has to end
// first, and the STEP bits to run after a change.
struct OptionRule {
    int TreeControl::*field;
    bool endChildFirst;
    unsigned steps;
};

// The table is indexed by FlagOption, so its rows must stay in the order of that enum. A new
// option needs a row at the same position.
const OptionRule OPTION_RULES[] = {
    /* OPTION_SHOW_LINES */          {&TreeControl::showLines, true, STEP_TREE_WIDTH | STEP_ROWS | STEP_HEADER},
    /* OPTION_HIGHLIGHT_TEXT_ONLY */ {&TreeControl::highlightTextOnly, false, STEP_ROWS},
    /* OPTION_SHOW_BUTTONS */        {&TreeControl::showButtons, true, STEP_ROW_HEIGHT | STEP_ROWS | STEP_HEADER},
    /* OPTION_SHOW_ROOT_BUTTONS */   {&TreeControl::showRootButtons, true, STEP_ROW_HEIGHT | STEP_ROWS | STEP_HEADER},
    /* OPTION_SHOW_HEADER */         {&TreeControl::headerShown, true,
                                      STEP_ROW_HEIGHT | STEP_VISIBLE_ROWS | STEP_ROWS | STEP_HEADER},
    /* OPTION_3D_LOOK */             {&TreeControl::threeDLook, true, STEP_ROW_HEIGHT | STEP_VISIBLE_ROWS | STEP_ROWS},
    /* OPTION_ROW_SEPARATORS */      {&TreeControl::rowSeparators, true,
                                      STEP_ROW_HEIGHT | STEP_VISIBLE_ROWS | STEP_ROWS},
    /* OPTION_HEADER_BUTTONS */      {&TreeControl::headerButtons, true, STEP_HEADER},
    /* OPTION_COLUMN_RESIZING */     {&TreeControl::columnResizing, false, 0},
};

// Recalculation comes before invalidation, whatever combination of bits is passed.
void runSteps(TreeControl *tc, unsigned steps)
{
    if (steps & STEP_ROW_HEIGHT)
        recalcRowHeight(tc);
    if (steps & STEP_VISIBLE_ROWS)
        recalcVisibleRows(tc);
    if (steps & STEP_TREE_WIDTH)
        recalcTreeWidth(tc);
    if (steps & STEP_ROWS)
        invalidateRows(tc, 0, 1);
    if (steps & STEP_HEADER)
        invalidateHeader(tc);
}

// One algorithm for the state and the label set.
int setBitmapSet(TreeControl *tc, const TreeBitmapSet *set, HBITMAP *handles, BITMAP *info, int *shown)
{
    endChildBeforeChange(tc);
    if (set) {
        BITMAP description;
        // The description goes to a local first, so a handle that GetObjectA rejects leaves the
        // old set and its size untouched. Just the expanded-parent bitmap is measured, and its
        // size stands for the whole set.
        if (!GetObjectA(set->expandedParent, sizeof(description), &description))
            return 0;
        *info = description;
        // The handles are stored as they are; no bitmap is copied, so they must remain valid while
        // the set is in use.
        handles[SET_COLLAPSED_PARENT] = set->collapsedParent;
        handles[SET_EXPANDED_PARENT] = set->expandedParent;
        handles[SET_LEAF] = set->leaf;
        *shown = 1;
    } else {
        handles[SET_COLLAPSED_PARENT] = nullptr;
        handles[SET_EXPANDED_PARENT] = nullptr;
        handles[SET_LEAF] = nullptr;
        *shown = 0;
    }
    runSteps(tc, STEP_ROW_HEIGHT | STEP_ROWS | STEP_HEADER);
    return 1;
}

}  // namespace

void setFlagOption(TreeControl *tc, FlagOption option, WPARAM value)
{
    const OptionRule &rule = OPTION_RULES[option];
    if (rule.endChildFirst)
        endChildBeforeChange(tc);
    int flag = flagArgument(value);
    // An unchanged flag costs no layout or repaint, but the child has already been ended by then
    // if the rule asks for it.
    if (tc->*rule.field == flag)
        return;
    tc->*rule.field = flag;
    runSteps(tc, rule.steps);
}

void setDisableNoScroll(TreeControl *tc, WPARAM value)
{
    endChildBeforeChange(tc);
    LONG style = windowStyle(tc);
    bool on = (style & BRXTREESTYLE_DISABLENOSCROLL) != 0;
    if (on == (value != 0))
        return;
    // The bit is known to differ from the wanted state here, so flipping it sets it correctly and
    // leaves the other style bits alone.
    SetWindowLongA(tc->hwnd, GWL_STYLE, style ^ BRXTREESTYLE_DISABLENOSCROLL);
    updateVScrollBar(tc);
    updateHScrollBar(tc);
}

void setItemLines(TreeControl *tc, int lines)
{
    // An invalid count is rejected before the child is ended, so it has no effect at all.
    if (lines < 1)
        return;
    endChildBeforeChange(tc);
    if (lines == tc->linesPerItem)
        return;
    tc->linesPerItem = lines;
    recalcRowHeight(tc);
    invalidateRows(tc, 0, 1);
}

void setPressedColumn(TreeControl *tc, int column)
{
    // -1 is accepted and means that no column is pressed.
    if (column < -1 || column >= tc->columnCount)
        return;
    if (column == tc->pressedColumn)
        return;
    tc->pressedColumn = column;
    invalidateHeader(tc);
}

void readFontMetrics(TreeControl *tc, HFONT font, TEXTMETRICA *metrics)
{
    HDC dc = GetDC(tc->hwnd);
    HGDIOBJ previous = SelectObject(dc, font);
    GetTextMetricsA(dc, metrics);
    // The previous font goes back before the device context is released, so the context does not
    // keep the caller's font selected.
    SelectObject(dc, previous);
    ReleaseDC(tc->hwnd, dc);
}

void readItemFontMetrics(TreeControl *tc)
{
    readFontMetrics(tc, tc->font, &tc->fontMetrics);
    tc->indentWidth = tc->fontMetrics.tmMaxCharWidth;
    tc->gap = tc->fontMetrics.tmAveCharWidth / 2;
}

void setHeaderFont(TreeControl *tc, HFONT font, int repaint)
{
    endChildBeforeChange(tc);
    tc->headerFont = font;
    // The metrics are read before the row height is recalculated, and the layout is updated even
    // when no repaint is requested.
    readFontMetrics(tc, font, &tc->headerMetrics);
    recalcRowHeight(tc);
    recalcVisibleRows(tc);
    if (repaint)
        runSteps(tc, STEP_ROWS | STEP_HEADER);
}

int setStateBitmaps(TreeControl *tc, const TreeBitmapSet *set)
{
    return setBitmapSet(tc, set, tc->stateBitmaps, &tc->stateBitmapInfo, &tc->showStateBitmaps);
}

int setLabelBitmaps(TreeControl *tc, const TreeBitmapSet *set)
{
    return setBitmapSet(tc, set, tc->labelBitmaps, &tc->labelBitmapInfo, &tc->showLabelBitmaps);
}

int setButtonBitmap(TreeControl *tc, HBITMAP bitmap)
{
    endChildBeforeChange(tc);
    if (bitmap) {
        BITMAP info;
        if (!GetObjectA(bitmap, sizeof(info), &info))
            return 0;
        // The new image size takes effect at the next layout change.
        tc->buttonBitmapInfo = info;
        tc->buttonBitmap = bitmap;
        return 1;
    }
    tc->buttonBitmap = nullptr;
    // Without a strip the buttons are switched off as well. Setting a strip later does not switch
    // them on again; that takes a separate message.
    setFlagOption(tc, OPTION_SHOW_BUTTONS, 0);
    return 1;
}

int setPaintCallback(TreeControl *tc, const TreePaintCallback *record)
{
    // The old callback is removed before the child ends, so painting during that step cannot call
    // it with data that no longer belongs to it.
    tc->paintCallback = nullptr;
    tc->paintCallbackData = 0;
    endChildBeforeChange(tc);
    if (record) {
        tc->paintCallback = record->callback;
        tc->paintCallbackData = record->data;
    }
    return 1;
}
