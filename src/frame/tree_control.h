// The per-window instance record of a tree control and the item record.
// Every operation of the control takes the TreeControl first; it is
// reached only through window word 0 of its window.
#ifndef BRXTREE_TREE_CONTROL_H
#define BRXTREE_TREE_CONTROL_H

#include <windows.h>
#include <stddef.h>
#include "access/access_state.h"
#include "automation/automation_state.h"
#include "brxtree.h"
#include "frame/window_encoding.h"
#include "input/info_tip_state.h"
#include "input/label_edit_state.h"
#include "input/type_ahead_state.h"
#include "items/item_memory.h"
#include "items/level_search.h"
#include "items/row_positions.h"
#include "paint/check_box_images.h"
#include "paint/theme_state.h"

// Bits of TreeItem::flags.
enum : DWORD {
    ITEM_SHOWN    = 0x1,   // the item takes a row of the list
    ITEM_SELECTED = 0x2,
    ITEM_ENABLED  = 0x4,   // drawn normally; greyed when clear
    // The check state, BRXCHECK_ (items/check_state.h).
    ITEM_CHECK_MASK  = 0x18,
    ITEM_CHECK_SHIFT = 3,
};

// The deepest level an item can have.
const int MAX_ITEM_LEVEL = 64;

// Slots added to or kept spare in the item array.
const int ITEM_ARRAY_STEP = 300;

// Items a control can hold when indexes travel in 16 bits.
const int WIN16_ITEM_LIMIT = 32000;

class HeldIndex;

// One item: the fixed fields followed by one text pointer per column the
// control had when the record was made.
struct TreeItem {
    WORD    level;
    WORD    reserved;      // ITEM_HAS_AUTOMATION_ID (automation/item_ids.h)
    DWORD   flags;
    HBITMAP itemBitmap;
    HBITMAP labelBitmap;
    LPARAM  data;
    char   *texts[1];      // really columnCount slots; UTF-16 in a wide control
};

inline size_t treeItemSize(int columnCount)
{
    return offsetof(TreeItem, texts) + sizeof(char *) * (size_t)(columnCount > 0 ? columnCount : 1);
}

// Order of the three bitmaps of a state or label set.
enum { SET_COLLAPSED_PARENT = 0, SET_EXPANDED_PARENT = 1, SET_LEAF = 2 };

struct TreeControl {
    HWND        hwnd;
    int         topIndex;
    int         rowsVisible;
    int         rowsFull;
    int         curSel;
    int         anchorIndex;
    int         rowHeight;
    int         caretIndex;
    int         shownCount;
    int         itemCount;
    int         spareSlots;
    int         highlightTextOnly;
    int         showLines;
    int         showItemBitmaps;
    int         showLabelBitmaps;
    int         showStateBitmaps;
    int         threeDLook;
    int         rowSeparators;
    int         showRootButtons;
    int         showButtons;
    TreeItem  **items;
    int         isVisible;
    int         redrawEnabled;
    int         maxLevel;
    int         columnCount;
    TreeColumn *columns;
    int         textColumn;
    int         treeWidth;
    TreePaintProc paintCallback;
    LPARAM      paintCallbackData;
    COLORREF    lineColor;
    COLORREF    treeBackColor;
    COLORREF    textColor;
    COLORREF    textBackColor;
    HBRUSH      backBrush;
    int         backBrushBorrowed;
    HFONT       font;
    TEXTMETRICA fontMetrics;
    int         linesPerItem;
    int         gap;
    int         indentWidth;
    BITMAP      itemBitmapInfo;
    HBITMAP     stateBitmaps[3];
    BITMAP      stateBitmapInfo;
    HBITMAP     labelBitmaps[3];
    BITMAP      labelBitmapInfo;
    HBITMAP     buttonBitmap;
    BITMAP      buttonBitmapInfo;
    HBITMAP     defaultButtonBitmap;
    int         defaultButtonDrawn;   // drawn for the DPI, not the resource
    int         scrollInProgress;
    int         vScrollOn;
    int         hScrollOn;
    int         hExtent;
    int         hScrollPos;
    int         autoScrollDown;
    int         resizeScrollLeft;
    UINT_PTR    scrollTimer;
    int         dragArmed;
    int         dragging;
    int         downItem;
    TreeDragInfo dragInfo;       // holds dragTargetItem and mouseButtonState
    int         pressedButtonItem;
    RECT        cellRect;
    int         hitColumn;
    HFONT       headerFont;
    TEXTMETRICA headerMetrics;
    int         headerShown;
    int         columnResizing;
    int         headerButtons;
    int         pressedColumn;
    int         titleClickColumn;
    int         savedPressedColumn;
    HCURSOR     resizeCursor;
    int         resizeColumn;
    RECT        resizeLineRect;
    int         win16Indexes;

    // Bookkeeping of the window procedure: how many messages of this
    // window are being handled (nested through notifications), and whether
    // the window was destroyed inside one of them, in which case the record
    // is released when the outermost message returns.
    int         messageDepth;
    int         releasePending;
    // Set by WM_DESTROY: the messages that still arrive get default
    // processing.
    int         destroyed;
    // Set while the parent handles BRXN_DROP: a focus change or a cancel in
    // that time (a message box opened on the drop) ends the mouse mode
    // without cancelling the drop that is being made, and moves and
    // auto-scroll ticks no longer drive the drag.
    int         dropping;
    // Set while EndMouseMode releases the capture: the WM_CAPTURECHANGED
    // that the release brings is no loss of the capture.
    int         releasingCapture;
    // Item indexes that operations in progress keep across notifications
    // (items/held_index.h); the item array moves them with their items.
    HeldIndex  *heldIndexes;
    // Set once the items, columns and the library's GDI objects are freed:
    // at WM_DESTROY, or when the outermost message returns if the window
    // was destroyed inside one of its own messages.
    int         contentsReleased;
    // Scroll bars whose new range waits for the next non-client paint
    // (bits 1 << SB_HORZ and 1 << SB_VERT); WM_NCPAINT clears them.
    int         scrollBarsToDraw;
    // The control has the keyboard focus: set at WM_SETFOCUS, cleared at
    // WM_KILLFOCUS, so that events for assistive technology need not ask
    // the system (a round trip to the window server under Wine).
    int         focused;
    // The control was found without a child window, and no call out of it
    // or into it has been made since (frame/callouts.h): the next change
    // need not ask again.
    int         childlessKnown;
    LONG        childlessAt;
    // Shown rows by item index for long lists; a cache that queries build
    // and every change keeps in step (items/row_positions.h).
    mutable RowCache rows;
    // One answer of the search for an item's parent (items/level_search.h).
    LevelSearchMemo levelSearch;
    // Where the item records and their texts live.
    ItemMemory  itemMemory;
    // What the control keeps for assistive technology.
    AccessState access;
    AutomationState automation;
    // Set when a window of the wide classes made the record: its texts and
    // titles are UTF-16 (items/text_encoding.h), its default processing
    // and the messages it sends use the W functions.
    int         wide;
    // BRXM_SETEXTENDEDSTYLE's bits (BRXTREE_EX_); 0 at creation, kept by
    // BRXM_RESETCONTENT.
    DWORD       extendedStyle;
    // What the mouse wheel turned beyond whole steps, vertically (in
    // 1/WHEEL_DELTA of a row or page) and horizontally (of a pixel).
    int         wheelRemainder;
    int         hWheelRemainder;
    // The characters typed so far under BRXTREE_EX_TYPEAHEAD.
    TypeAheadState typeAhead;
    // BRXM_SETSORTMARK: the column whose title shows the sort arrow (-1:
    // none) and the arrow's direction (BRXSORTMARK_).
    int         sortMarkColumn;
    int         sortMarkDirection;
    // The tooltip of cut texts.
    InfoTipState infoTip;
    // The window's DPI, read at creation and at each DPI change; every
    // length the control chooses itself is scaled to it (paint/dpi.h).
    int         dpi;
    // The theme handles of BRXTREE_EX_VISUALSTYLES (paint/themes.h), and
    // the parts under the pointer that they show.
    ThemeState  themes;
    HotState    hot;
    // The label editor and the second click that opens it.
    LabelEditState labelEdit;
    // The check box looks, once drawn (paint/check_box.h).
    CheckBoxImages checkBoxImages;
};

// The window style, read at the moment of each action.
inline LONG windowStyle(const TreeControl *tc)
{
    return GetWindowLongA(tc->hwnd, GWL_STYLE);
}

inline bool hasStyle(const TreeControl *tc, LONG bits)
{
    return (windowStyle(tc) & bits) != 0;
}

inline bool validIndex(const TreeControl *tc, int index)
{
    return index >= 0 && index < tc->itemCount;
}

// Default processing, and messages sent, in the window's own encoding.
inline LRESULT defaultWindowProc(const TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultWindowProc(tc->wide != 0, tc->hwnd, message, wParam, lParam);
}

inline LRESULT sendMessageAs(const TreeControl *tc, HWND to, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sendMessageAs(tc->wide != 0, to, message, wParam, lParam);
}

// An argument taken as a signed 16-bit value when the control runs with
// 16-bit indexes, else as the full 32-bit value.
inline int indexArgument(const TreeControl *tc, WPARAM value)
{
    return tc->win16Indexes ? (int)(short)LOWORD(value) : (int)(LONG)value;
}

// Any non-zero flag argument counts as 1.
inline int flagArgument(WPARAM value)
{
    return value != 0 ? 1 : 0;
}

#endif
