#include "paint/row_paint.h"

#include <string.h>

#include "frame/callouts.h"
#include "items/check_state.h"
#include "items/extended_style.h"
#include "items/item_array.h"
#include "paint/check_box.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/primitives.h"
#include "paint/text_boxes.h"
#include "paint/themed_parts.h"

namespace {

struct RowState {
    int hasChildren;
    int expanded;
    int selected;
    int windowEnabled;
    int enabled;
    int themed;   // the list-view item state the row is drawn with, 0 for none
};

RowState rowState(const TreeControl *tc, int index)
{
    RowState state;
    state.hasChildren = hasChildren(tc, index) ? 1 : 0;
    state.expanded = isExpanded(tc, index) ? 1 : 0;
    state.selected = isSelected(tc, index) ? 1 : 0;
    state.windowEnabled = IsWindowEnabled(tc->hwnd) ? 1 : 0;
    state.enabled = state.windowEnabled && (tc->items[index]->flags & ITEM_ENABLED) ? 1 : 0;
    state.themed = themedRowState(tc, index, state.selected != 0, state.enabled != 0);
    return state;
}

// The image of a state or label set for an item in this state.
HBITMAP chooseFromSet(const HBITMAP *set, const RowState &state)
{
    // Expanded is tested first, so an expanded item takes that image whatever hasChildren says.
    if (state.expanded)
        return set[SET_EXPANDED_PARENT];
    return state.hasChildren ? set[SET_COLLAPSED_PARENT] : set[SET_LEAF];
}

// The record offered to the paint callback, with the colours of the row's
// selection and disabled state.
TreeRowPaintInfo rowPaintInfo(const TreeControl *tc, int index, const RowState &state)
{
    TreeItem *item = tc->items[index];
    TreeRowPaintInfo info = {};
    info.controlId = GetDlgCtrlID(tc->hwnd);
    info.hwnd = tc->hwnd;
    info.index = index;
    info.selected = state.selected;
    info.hasChildren = state.hasChildren;
    info.expanded = state.expanded;
    info.columnCount = tc->columnCount;
    info.lineColor = tc->lineColor;
    info.treeBackColor = tc->treeBackColor;
    info.textColor = tc->textColor;
    info.textBackColor = tc->textBackColor;
    if (!state.windowEnabled) {
        info.lineColor = info.textColor = GetSysColor(COLOR_GRAYTEXT);
        info.treeBackColor = info.textBackColor = tc->textBackColor;
    } else if (!state.enabled) {
        info.textColor = GetSysColor(COLOR_GRAYTEXT);  // a disabled item is never highlighted
    } else if (state.themed) {
        // The theme's item shows the state over the row's own background.
        info.textColor = rowTextColor(tc, state.themed, tc->textColor);
    } else if (state.selected && (tc->threeDLook || tc->highlightTextOnly)) {
        info.textColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
        info.textBackColor = GetSysColor(COLOR_HIGHLIGHT);
    } else if (state.selected) {
        info.lineColor = info.textColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
        info.treeBackColor = info.textBackColor = GetSysColor(COLOR_HIGHLIGHT);
    }
    info.font = tc->font;
    info.itemBitmap = item->itemBitmap;
    info.stateBitmap = chooseFromSet(tc->stateBitmaps, state);
    info.labelBitmap = item->labelBitmap ? item->labelBitmap : chooseFromSet(tc->labelBitmaps, state);
    info.linePen = nullptr;
    info.enabled = state.enabled;
    info.texts = item->texts;
    return info;
}

// A wide control's callback is a TreePaintProcW, stored under the ANSI
// type; it receives the same record with the texts typed as UTF-16.
void callPaintCallback(const TreeControl *tc, TreeRowPaintInfo *info)
{
    noteCallout();
    if (!tc->wide) {
        tc->paintCallback(tc->hwnd, info, tc->paintCallbackData);
        return;
    }
    static_assert(sizeof(TreeRowPaintInfoW) == sizeof(TreeRowPaintInfo), "the two records share one layout");
    TreeRowPaintInfoW wideInfo;
    memcpy(&wideInfo, info, sizeof(wideInfo));
    TreePaintProcW callback = reinterpret_cast<TreePaintProcW>(reinterpret_cast<void (*)()>(tc->paintCallback));
    callback(tc->hwnd, &wideInfo, tc->paintCallbackData);
    memcpy(info, &wideInfo, sizeof(wideInfo));
}

int centredTop(const TreeControl *tc, const RECT &R, const BITMAP &info)
{
    // A 16-pixel bitmap in a 20-pixel row starts 2 pixels down; one taller than the row starts
    // above it.
    return R.top + (tc->rowHeight - info.bmHeight) / 2;
}

void drawFrames(const TreeControl *tc, HDC dc, const RECT &R, int level, int selected)
{
    int line = lineWidth(tc);
    if (tc->threeDLook) {
        // The right edges fall outside the row: the frame shows its left,
        // top and bottom edges, two lines thick.
        int left = R.left + textStart(tc, level);
        for (int i = 0; i < FRAME_3D_LINES; ++i)
            drawFrame3D(dc, left + i * line, R.top + i * line, R.right + line, R.bottom - i * line, selected, line);
    } else if (tc->rowSeparators) {
        fillSeparator(tc, dc, R.left, R.bottom - line, R.right - R.left, line);
    }
}

}  // namespace

void paintRowTexts(const TreeControl *tc, HDC dc, int level, char *const *texts, const RECT &R)
{
    int last = tc->columnCount - 1;
    bool wide = tc->wide != 0;
    bool ellipsis = hasExtendedStyle(tc, BRXTREE_EX_ELLIPSIS);
    for (int c = 0; c <= last; ++c) {
        int left = columnLeft(tc, c, level);
        int width = columnRight(tc, c, level) - left;
        int x = R.left + left;
        if (texts && texts[c]) {
            TextBox box = textBoxInCell(tc, x, width, c == last);
            DWORD format = tc->columns[c].cellFormat;
            if (ellipsis)
                drawFittedCellText(dc, texts[c], box.left, R.top, box.width, tc->rowHeight, format, wide);
            else
                drawCellText(dc, texts[c], box.left, R.top, box.width, tc->rowHeight, format, wide);
        }
        if (tc->rowSeparators && tc->columnCount > 1)
            fillSeparator(tc, dc, x + width - lineWidth(tc), R.top, lineWidth(tc), tc->rowHeight);
    }
}

void paintRow(TreeControl *tc, HDC dc, HDC scratch1, HDC scratch2, int index, const RECT &row, AncestorPath *path)
{
    AncestorPath ownPath;
    if (!path) {
        resetAncestorPath(&ownPath);
        path = &ownPath;
    }
    const TreeItem *item = tc->items[index];
    RowState state = rowState(tc, index);
    TreeRowPaintInfo info = rowPaintInfo(tc, index, state);
    if (tc->paintCallback) {
        int columns = tc->columnCount;
        callPaintCallback(tc, &info);
        // The callback may have sent messages that changed the items (or
        // destroyed the control). A row whose item went away shows only
        // background; the change has invalidated it for the next paint. So
        // does a row whose column count changed (the items were replaced):
        // a text array the callback handed back has the old count.
        resetAncestorPath(path);
        if (tc->destroyed || !validIndex(tc, index) || tc->items[index] != item || !isShown(tc, index) ||
            tc->columnCount != columns) {
            fillSolid(dc, row, tc->textBackColor);
            return;
        }
        state = rowState(tc, index);
    }
    if (!state.windowEnabled)
        info.enabled = 0;

    int level = itemLevel(tc, index);
    RECT R = row;
    R.left -= tc->hScrollPos;
    Selection font(dc, info.font);
    OwnedBrush treeBrush(gdiCreateSolidBrush(info.treeBackColor));
    OwnedBrush textBrush(gdiCreateSolidBrush(info.textBackColor));

    int textLeft = R.left + textStart(tc, level);
    RECT treePart = {R.left, R.top, textLeft < R.right ? textLeft : R.right, R.bottom};
    RECT textPart = {textLeft, R.top, R.right, R.bottom};
    fillWithBrush(dc, treePart, treeBrush.get());
    fillWithBrush(dc, textPart, textBrush.get());
    // A themed item covers what the highlight would: the row, or its text part.
    if (state.themed)
        drawRowItem(tc, dc, tc->threeDLook || tc->highlightTextOnly ? textPart : row, state.themed);
    int emboss = lineWidth(tc);

    TreeLineRow lines = {dc, scratch1, scratch2, R, index, state.hasChildren, state.expanded,
                         state.windowEnabled, info.lineColor, info.treeBackColor, info.linePen};
    if (tc->showItemBitmaps && info.itemBitmap)
        drawTransparentBitmap(scratch1, scratch2, dc, info.itemBitmap, 0, tc->itemBitmapInfo.bmWidth, R.left + tc->gap,
                              centredTop(tc, R, tc->itemBitmapInfo), tc->itemBitmapInfo, info.treeBackColor,
                              state.windowEnabled, emboss);
    if (tc->showStateBitmaps && info.stateBitmap)
        drawTransparentBitmap(scratch1, scratch2, dc, info.stateBitmap, 0, tc->stateBitmapInfo.bmWidth,
                              R.left + tc->gap + itemBitmapSpan(tc), centredTop(tc, R, tc->stateBitmapInfo),
                              tc->stateBitmapInfo, info.treeBackColor, state.windowEnabled, emboss);
    if (tc->showRootButtons && level == 0 && state.hasChildren)
        drawExpandButton(tc, lines, R.left + tc->gap + itemBitmapSpan(tc) + stateBitmapSpan(tc));
    if (tc->showLines)
        drawTreeLines(tc, lines, path);
    if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
        drawCheckBox(tc, dc, R.left + checkBoxLeft(tc, level), R.top, itemCheckState(tc, index), info.enabled,
                     checkBoxHot(tc, index));
    // The label bitmap follows the item's own enabled state, so a disabled
    // item's label is embossed even in an enabled window.
    if (tc->showLabelBitmaps && info.labelBitmap)
        drawTransparentBitmap(scratch1, scratch2, dc, info.labelBitmap, 0, tc->labelBitmapInfo.bmWidth,
                              R.left + checkBoxLeft(tc, level) + checkBoxSpan(tc),
                              centredTop(tc, R, tc->labelBitmapInfo), tc->labelBitmapInfo, info.treeBackColor,
                              info.enabled, emboss);

    COLORREF savedBack = SetBkColor(dc, info.textBackColor);
    COLORREF savedText = SetTextColor(dc, info.textColor);
    // Texts on a themed item leave its shading visible.
    int savedMode = state.themed ? SetBkMode(dc, TRANSPARENT) : 0;
    paintRowTexts(tc, dc, level, info.texts, R);
    if (state.themed)
        SetBkMode(dc, savedMode);
    drawFrames(tc, dc, R, level, state.selected);
    SetTextColor(dc, savedText);
    SetBkColor(dc, savedBack);
}
