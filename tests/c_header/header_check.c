/* The public header is usable from C: this file must compile as C89 with
 * every warning an error, and the 32-bit build checks the sizes of the
 * records passed by address. */
#include "brxtree.h"

/* Sends the raw messages instead of the macros, so the bare constants and casts are compiled too.
   The index returned by the add is the item the expand works on, which fixes the order of the two
   calls. */
static LRESULT addAndExpand(HWND tree, const char *text)
{
    LRESULT index = SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
    SendMessageA(tree, BRXM_EXPAND, (WPARAM)index, BRXEXPAND_PARAM(1, 0));
    return index;
}

/* Must match the header's comparison type exactly, CALLBACK included. brxtreeHeaderCheck stores it
   in a TreeCompareProc and brxtreeMacroCheck hands it to the sort macro. The comparison ignores
   case, so "Item" and "item" give 0. */
static LONG CALLBACK compareTexts(HWND hwnd, LPCSTR first, LPCSTR second)
{
    (void)hwnd;
    return lstrcmpiA(first, second);
}

/* C89 does not allow a parameter without a name in a definition, so the two unused ones are cast
   to void to keep an unused-parameter warning from becoming an error. */
static LONG CALLBACK paintRowHook(HWND hwnd, TreeRowPaintInfo *info, LPARAM data)
{
    (void)hwnd;
    (void)data;
    info->textColor = RGB(0, 0, 128);
    return 0;
}

int brxtreeHeaderCheck(HWND tree)
{
    /* Positional initialisers tie this to the order of the fields: reordering them in the header
       would break or silently change these values. The width has to be signed to hold -1. */
    TreeColumn columns[2] = {{100, BRXFORMAT_LEFT, BRXFORMAT_CENTER, 0}, {-1, BRXFORMAT_RIGHT, 0, 0}};
    TreePaintCallback paint;
    TreeBitmapSet set = {0, 0, 0};
    const TreeDragInfo *drag;
    /* The assignment has no cast, so the compiler compares the signatures here. The cast to LPARAM
       in the sort message below would accept any function pointer. */
    TreeCompareProc compare = compareTexts;
    paint.callback = paintRowHook;
    paint.data = 0;
    SendMessageA(tree, BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    SendMessageA(tree, BRXM_SETPAINTCALLBACK, 0, (LPARAM)&paint);
    SendMessageA(tree, BRXM_SETSTATEBITMAPS, 0, (LPARAM)&set);
    /* Widening -1 to WPARAM sets every bit: 0xFFFFFFFF in a 32-bit build, sixteen F digits in a
       64-bit one. */
    SendMessageA(tree, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)compare);
    drag = (const TreeDragInfo *)SendMessageA(tree, BRXM_GETDRAGINFO, 0, 0);
    return (int)addAndExpand(tree, "item") + (int)drag->dragTargetItem;
}

/* A parent's answer to the WM_NOTIFY codes: accepts an edited text that
 * is not empty. */
LRESULT brxtreeItemNotifyCheck(LPARAM lParam)
{
    const BRXNMITEM *record = BRXTREE_NMITEM(lParam);
    const BRXNMITEMW *wide = BRXTREE_NMITEMW(lParam);
    /* Every WM_NOTIFY record starts with the common header, so only hdr may be read until the code
       is known to belong to an item. The fields after it are meaningful only past this test. */
    if (!BRXTREE_ISITEMCODE(record->hdr.code))
        return 0;
    if (record->hdr.code == BRXN_CHECKCHANGING)
        return record->newState == BRXCHECK_MIXED;
    /* Emptiness is judged from textMax without reading the characters: 1 gives 0, 2 gives 1. A
       null text also gives 0, as does any other item code that gets this far. */
    return record->hdr.code == BRXN_ENDLABELEDIT && wide->text && wide->textMax > 1;
}

/* Every message macro, with its result in a variable of the type the
 * message defines: a macro whose casts are wrong fails this C89 build. */
int brxtreeMacroCheck(HWND tree, HBITMAP bitmap, HFONT font)
{
    char buffer[64];
    int indexes[4];
    int column = -1;
    RECT rect;
    POINT point;
    TreeColumn columns[1] = {{-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, 0}};
    /* Starts as null so that the test in the return statement reads a defined value even if the
       macro stores nothing. */
    TreeColumn *controlColumns = 0;
    TreeBitmapSet set;
    TreePaintCallback paint;
    int total = 0;
    BOOL yes;
    LPARAM data;
    HBITMAP handle;
    HFONT titleFont;
    const RECT *cell;
    TreeDragInfo *drag;
    HWND editor;
    DWORD style;
    DWORD mark;

    /* The handles are parameters, and C89 wants constant expressions in a braced initialiser, so
       the records are filled by assignment. */
    set.collapsedParent = bitmap;
    set.expandedParent = bitmap;
    set.leaf = bitmap;
    paint.callback = paintRowHook;
    paint.data = 0;
    point.x = 1;
    point.y = 1;

    total += BrxTree_AddItem(tree, "item");
    total += BrxTree_InsertItem(tree, 0, "first");
    total += BrxTree_DeleteItem(tree, 1);
    BrxTree_ResetContent(tree);
    total += BrxTree_GetCount(tree);
    total += BrxTree_GetLevel(tree, 0);
    yes = BrxTree_SetLevel(tree, 0, 1);
    /* The macro stands to the left of && from here on, so it is evaluated even when yes is already
       FALSE. With yes first, one failure would skip all later calls of this form. */
    yes = BrxTree_IsItemShown(tree, 0) && yes;
    yes = BrxTree_ShowItem(tree, 0, TRUE) && yes;
    yes = BrxTree_IsExpanded(tree, 0) && yes;
    yes = BrxTree_Expand(tree, 0, TRUE, FALSE) && yes;
    yes = BrxTree_IsItemEnabled(tree, 0) && yes;
    yes = BrxTree_EnableItem(tree, 0, FALSE) && yes;

    total += BrxTree_GetParent(tree, 0);
    total += BrxTree_GetRoot(tree, 0);
    total += BrxTree_GetSibling(tree, 0, BRXSIBLING_NEXT);
    total += BrxTree_GetChildCount(tree, 0, TRUE);
    total += BrxTree_GetChild(tree, 0, BRXCHILD_FIRST);

    total += BrxTree_GetCaretIndex(tree);
    total += BrxTree_SetCaretIndex(tree, 0);
    total += BrxTree_GetCurSel(tree);
    total += BrxTree_SetCurSel(tree, -1);
    total += BrxTree_GetSel(tree, 0);
    total += BrxTree_SetSel(tree, TRUE, -1);
    total += BrxTree_SelItemRange(tree, TRUE, 0, 2);
    total += BrxTree_GetSelCount(tree);
    /* The 4 is the capacity of indexes and has to change with that array. */
    total += BrxTree_GetSelItems(tree, 4, indexes);
    total += BrxTree_GetTopIndex(tree);
    total += BrxTree_SetTopIndex(tree, 0);
    total += BrxTree_GetItemHeight(tree);
    total += BrxTree_GetItemRect(tree, 0, &rect);
    total += BrxTree_ItemFromPoint(tree, &point);

    total += BrxTree_GetText(tree, 0, buffer);
    total += BrxTree_GetTextLen(tree, 0);
    yes = BrxTree_SetText(tree, 0, "text") && yes;
    /* Item data is as wide as a pointer, so it is kept in an LPARAM; an int would lose the upper
       half in a 64-bit build. The value goes straight back through the setter, which checks the
       casts in both directions. */
    data = BrxTree_GetItemData(tree, 0);
    total += BrxTree_SetItemData(tree, 0, data);
    handle = BrxTree_GetItemBitmap(tree, 0);
    yes = BrxTree_SetItemBitmap(tree, -1, handle) && yes;
    handle = BrxTree_GetLabelBitmap(tree, 0);
    yes = BrxTree_SetLabelBitmap(tree, 0, handle) && yes;
    cell = BrxTree_GetCellRect(tree, -1, &column);

    yes = BrxTree_SetColumns(tree, 1, columns) && yes;
    total += BrxTree_GetColumns(tree, &controlColumns);
    BrxTree_SetTextColumn(tree, 0);
    total += BrxTree_GetTextColumn(tree);
    yes = BrxTree_SetColumnTitle(tree, "Name") && yes;
    /* sizeof gives the capacity in characters only because a char is one byte. The wide check has
       to pass a count instead. */
    total += BrxTree_GetColumnTitle(tree, sizeof(buffer), buffer);
    total += BrxTree_GetColumnTitleLen(tree);
    BrxTree_SetShowHeader(tree, TRUE);
    yes = BrxTree_GetShowHeader(tree) && yes;
    BrxTree_SetHeaderFont(tree, font, TRUE);
    titleFont = BrxTree_GetHeaderFont(tree);
    BrxTree_SetHeaderButtons(tree, TRUE);
    yes = BrxTree_GetHeaderButtons(tree) && yes;
    BrxTree_SetPressedColumn(tree, -1);
    total += BrxTree_GetPressedColumn(tree);
    BrxTree_SetColumnResizing(tree, FALSE);
    yes = BrxTree_GetColumnResizing(tree) && yes;

    BrxTree_SetShowLines(tree, TRUE);
    yes = BrxTree_GetShowLines(tree) && yes;
    BrxTree_SetShowButtons(tree, TRUE);
    yes = BrxTree_GetShowButtons(tree) && yes;
    BrxTree_SetShowRootButtons(tree, TRUE);
    yes = BrxTree_GetShowRootButtons(tree) && yes;
    BrxTree_SetHighlightTextOnly(tree, TRUE);
    yes = BrxTree_GetHighlightTextOnly(tree) && yes;
    BrxTree_Set3DLook(tree, TRUE);
    yes = BrxTree_Get3DLook(tree) && yes;
    BrxTree_SetRowSeparators(tree, TRUE);
    yes = BrxTree_GetRowSeparators(tree) && yes;
    BrxTree_SetItemLines(tree, 2);
    total += BrxTree_GetItemLines(tree);
    BrxTree_SetDisableNoScroll(tree, TRUE);
    yes = BrxTree_GetShowItemBitmaps(tree) && yes;
    yes = BrxTree_SetStateBitmaps(tree, &set) && yes;
    yes = BrxTree_GetShowStateBitmaps(tree) && yes;
    yes = BrxTree_SetLabelBitmaps(tree, &set) && yes;
    yes = BrxTree_GetShowLabelBitmaps(tree) && yes;
    yes = BrxTree_SetButtonBitmap(tree, bitmap) && yes;
    yes = BrxTree_SetPaintCallback(tree, &paint) && yes;

    total += BrxTree_GetHorizontalExtent(tree);
    BrxTree_SetHorizontalExtent(tree, 400);
    BrxTree_CalcHorizontalExtent(tree);
    total += BrxTree_GetHorizontalPos(tree);
    BrxTree_SetHorizontalPos(tree, 0);

    yes = BrxTree_SortChildren(tree, -1, compareTexts) && yes;
    drag = BrxTree_GetDragInfo(tree);

    total += (int)BrxTree_SetExtendedStyle(tree, 0, BRXTREE_EX_CHECKBOXES | BRXTREE_EX_EDITLABELS);
    total += (int)BrxTree_GetExtendedStyle(tree);
    yes = BrxTree_SetCheck(tree, 0, BRXCHECK_MIXED) && yes;
    total += BrxTree_GetCheck(tree, 0);
    editor = BrxTree_EditLabel(tree, 0, 0);
    yes = BrxTree_EndEditLabel(tree, TRUE) && yes;
    /* Keeps the handle from BrxTree_EditLabel only if an edit control is still reported after the
       edit was ended; otherwise editor becomes null. */
    editor = BrxTree_GetEditControl(tree) ? editor : 0;
    style = BrxTree_SetExtendedStyle(tree, BRXTREE_EX_ELLIPSIS | BRXTREE_EX_INFOTIPS, BRXTREE_EX_ELLIPSIS);
    style |= BrxTree_GetExtendedStyle(tree);
    yes = BrxTree_SetSortMark(tree, 0, BRXSORTMARK_DESCENDING) && yes;
    mark = BrxTree_GetSortMark(tree);
    total += BRXSORTMARK_COLUMN(mark) + BRXSORTMARK_DIRECTION(mark) + (int)(style & 1);

    /* MAKEWPARAM puts the identifier 1 in the low word and the code in the high word, and the two
       macros take them apart again. */
    total += BRXTREE_NOTIFYCODE(MAKEWPARAM(1, BRXN_SELCHANGE)) + BRXTREE_NOTIFYID(MAKEWPARAM(1, BRXN_SELCHANGE));
    /* Four macros split one click code into its properties, and BRXTREE_CLICKCODE goes the other
       way, building a code from button, double-click flag and region. */
    total += BRXTREE_ISCLICKCODE(BRXN_RDBLCLKTEXT) + BRXTREE_CLICKBUTTON(BRXN_RDBLCLKTEXT)
           + BRXTREE_CLICKISDOUBLE(BRXN_RDBLCLKTEXT) + BRXTREE_CLICKREGION(BRXN_RDBLCLKTEXT)
           + BRXTREE_CLICKCODE(BRXBUTTON_RIGHT, 1, BRXREGION_TEXT);
    /* Handles and pointers are compared with 0 because casting them to int could draw a warning in
       a 64-bit build. The sum matters only in that it uses the results. */
    return total + yes + (cell != 0) + (titleFont != 0) + (drag != 0) + (controlColumns != 0) + (editor != 0)
         + (BRXTREE_NOTIFYHWND((LPARAM)tree) == tree);
}

static LONG CALLBACK compareWideTexts(HWND hwnd, LPCWSTR first, LPCWSTR second)
{
    (void)hwnd;
    return lstrcmpiW(first, second);
}

static LONG CALLBACK paintWideRow(HWND hwnd, TreeRowPaintInfoW *info, LPARAM data)
{
    (void)hwnd;
    (void)data;
    /* Needs at least one column: with three, element 2 replaces element 0; with one, the element
       is assigned to itself; with none, the index would fall outside the array. */
    info->texts[0] = info->texts[info->columnCount - 1];
    return 0;
}

/* The wide forms, for controls of the wide classes. */
int brxtreeWideMacroCheck(HWND tree)
{
    WCHAR buffer[64];
    TreeColumnW columns[1] = {{-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, 0}};
    TreeColumnW *controlColumns = 0;
    TreePaintCallbackW paint;
    /* Without a cast, a class name macro that expanded to a narrow literal would not compile
       cleanly here. */
    const WCHAR *className = BRXTREE_CLASSNAMEW;
    const WCHAR *privateName = BRXTREE_PRIVATE_CLASSNAMEW;
    int total = 0;
    BOOL yes;
    paint.callback = paintWideRow;
    paint.data = 0;
    yes = BrxTree_SetColumnsW(tree, 1, columns);
    /* Hex escapes keep the source in ASCII, so the two characters do not depend on the character
       set the compiler assumes. */
    total += BrxTree_AddItemW(tree, L"\x6587\x4EF6");
    total += BrxTree_InsertItemW(tree, 0, L"\x0391");
    total += BrxTree_GetTextW(tree, 0, buffer);
    yes = BrxTree_SetTextW(tree, 0, L"\x0414") && yes;
    yes = BrxTree_SetColumnTitleW(tree, L"\x0418") && yes;
    /* Passes 64, the number of characters; sizeof(buffer) would be 128, since a WCHAR takes two
       bytes. */
    total += BrxTree_GetColumnTitleW(tree, 64, buffer);
    total += BrxTree_GetColumnsW(tree, &controlColumns);
    yes = BrxTree_SetPaintCallbackW(tree, &paint) && yes;
    yes = BrxTree_SortChildrenW(tree, -1, compareWideTexts) && yes;
    return total + yes + (controlColumns != 0) + (className[0] == privateName[0]);
}
