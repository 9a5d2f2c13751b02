/*
 * brxtree.h - public interface of the BRXTR32 tree-list control.
 *
 * Loading BRXTR32.DLL registers the window classes "BrixamTreeControl32"
 * (texts in ANSI) and "BrixamTreeControl32W" (texts in UTF-16).
 * Create controls as child windows of a class, fill them with the
 * BRXM_ messages below and handle the BRXN_ notification codes that the
 * control sends to its parent in WM_COMMAND (low word of wParam: control
 * identifier, high word: code, lParam: control window).
 *
 * Usable from C and C++.
 */
#ifndef BRXTREE_H
#define BRXTREE_H

/* Version of the library this header belongs to; the DLL's version
 * resource carries the same numbers. */
#define BRXTREE_VERSION_MAJOR 1
#define BRXTREE_VERSION_MINOR 0
#define BRXTREE_VERSION_PATCH 0

#include <windows.h>
#include <custcntl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ */
/* Window classes and the property that marks every tree control.      */
/* ------------------------------------------------------------------ */

#define BRXTREE_CLASSNAME         "BrixamTreeControl32"
#define BRXTREE_PRIVATE_CLASSNAME "BrixamTreeControl"
#define BRXTREE_PROPERTY          "BrixamTree32"

/* The wide classes: the same control, with every text in UTF-16 (LPCWSTR
 * and LPWSTR in place of LPCSTR and LPSTR, lengths in UTF-16 units). */
#define BRXTREE_CLASSNAMEW         L"BrixamTreeControl32W"
#define BRXTREE_PRIVATE_CLASSNAMEW L"BrixamTreeControlW"

/* ------------------------------------------------------------------ */
/* Window style bits (low 16 bits of the window style).                */
/* ------------------------------------------------------------------ */

#define BRXTREESTYLE_DISABLENOSCROLL   0x0001L
#define BRXTREESTYLE_WANTKEYBOARDINPUT 0x0002L
#define BRXTREESTYLE_NOTIFY            0x0004L
#define BRXTREESTYLE_MULTIPLESEL       0x0008L
#define BRXTREESTYLE_DRAGDROP          0x0010L

/* ------------------------------------------------------------------ */
/* Extended style bits (BRXM_SETEXTENDEDSTYLE): behaviours beside the  */
/* classic ones, each off until the application turns it on.          */
/* ------------------------------------------------------------------ */

/* Left, Right and Backspace move through the tree: Right opens a      */
/* folder or enters it, Left closes it or goes to the parent.          */
#define BRXTREE_EX_TREEKEYS  0x0001L
/* Typed characters move to the next item whose text begins with them. */
#define BRXTREE_EX_TYPEAHEAD 0x0002L
/* A text too wide for its cell or title ends with an ellipsis. */
#define BRXTREE_EX_ELLIPSIS  0x0004L
/* A tooltip shows the whole of a cut text while the pointer rests on it. */
#define BRXTREE_EX_INFOTIPS  0x0008L
/* Expand buttons, the title row and selected and hot rows drawn with the
 * system's visual style where the window has a theme. */
#define BRXTREE_EX_VISUALSTYLES 0x0010L
/* A check box before each item's label; a press on it and the Space key
 * toggle it (BRXN_CHECKCHANGING, BRXN_CHECKCHANGED). */
#define BRXTREE_EX_CHECKBOXES 0x0020L
/* The user renames items in place: F2, or a second, slow click on the
 * caret item's text, opens an edit window (BRXN_BEGINLABELEDIT,
 * BRXN_ENDLABELEDIT). */
#define BRXTREE_EX_EDITLABELS 0x0040L

/* ------------------------------------------------------------------ */
/* Messages. Results follow the list box: an index or count, -1 for a  */
/* bad argument, 1/0 for yes/no, 0 for option setters.                 */
/* ------------------------------------------------------------------ */

#define BRXM_ADDITEM               (WM_USER + 5)
#define BRXM_INSERTITEM            (WM_USER + 7)
#define BRXM_GETTEXT               (WM_USER + 9)
#define BRXM_SETTEXT               (WM_USER + 11)
#define BRXM_SETCOLUMNTITLE        (WM_USER + 13)
#define BRXM_GETCOLUMNTITLE        (WM_USER + 15)
#define BRXM_DELETEITEM            (WM_USER + 20)
#define BRXM_GETLEVEL              (WM_USER + 21)
#define BRXM_SETLEVEL              (WM_USER + 22)
#define BRXM_ISITEMSHOWN           (WM_USER + 23)
#define BRXM_SHOWITEM              (WM_USER + 24)
#define BRXM_GETITEMBITMAP         (WM_USER + 25)
#define BRXM_SETITEMBITMAP         (WM_USER + 26)
#define BRXM_GETLABELBITMAP        (WM_USER + 27)
#define BRXM_SETLABELBITMAP        (WM_USER + 28)
#define BRXM_ISEXPANDED            (WM_USER + 29)
#define BRXM_EXPAND                (WM_USER + 30)
#define BRXM_ISITEMENABLED         (WM_USER + 31)
#define BRXM_ENABLEITEM            (WM_USER + 32)
#define BRXM_GETCARETINDEX         (WM_USER + 33)
#define BRXM_SETCARETINDEX         (WM_USER + 34)
#define BRXM_GETCOUNT              (WM_USER + 35)
#define BRXM_GETCURSEL             (WM_USER + 36)
#define BRXM_SETCURSEL             (WM_USER + 37)
#define BRXM_GETITEMDATA           (WM_USER + 38)
#define BRXM_SETITEMDATA           (WM_USER + 39)
#define BRXM_GETITEMHEIGHT         (WM_USER + 40)
#define BRXM_GETITEMRECT           (WM_USER + 41)
#define BRXM_GETSEL                (WM_USER + 42)
#define BRXM_SETSEL                (WM_USER + 43)
#define BRXM_GETSELCOUNT           (WM_USER + 44)
#define BRXM_GETSELITEMS           (WM_USER + 45)
#define BRXM_GETTEXTLEN            (WM_USER + 46)
#define BRXM_GETCOLUMNTITLELEN     (WM_USER + 47)
#define BRXM_GETTOPINDEX           (WM_USER + 48)
#define BRXM_SETTOPINDEX           (WM_USER + 49)
#define BRXM_RESETCONTENT          (WM_USER + 50)
#define BRXM_SELITEMRANGE          (WM_USER + 51)
#define BRXM_GETPARENT             (WM_USER + 52)
#define BRXM_GETROOT               (WM_USER + 53)
#define BRXM_GETSIBLING            (WM_USER + 54)
#define BRXM_GETCHILDCOUNT         (WM_USER + 55)
#define BRXM_GETCHILD              (WM_USER + 56)
#define BRXM_ITEMFROMPOINT         (WM_USER + 57)
#define BRXM_GETSHOWITEMBITMAPS    (WM_USER + 58)
#define BRXM_GETSHOWSTATEBITMAPS   (WM_USER + 59)
#define BRXM_SETSTATEBITMAPS       (WM_USER + 60)
#define BRXM_GETSHOWLINES          (WM_USER + 61)
#define BRXM_SETSHOWLINES          (WM_USER + 62)
#define BRXM_SETLABELBITMAPS       (WM_USER + 63)
#define BRXM_GETSHOWLABELBITMAPS   (WM_USER + 64)
#define BRXM_SETHIGHLIGHTTEXTONLY  (WM_USER + 65)
#define BRXM_GETHIGHLIGHTTEXTONLY  (WM_USER + 66)
#define BRXM_GETDRAGINFO           (WM_USER + 67)
#define BRXM_SETDISABLENOSCROLL    (WM_USER + 68)
#define BRXM_GETCOLUMNS            (WM_USER + 69)
#define BRXM_SETCOLUMNS            (WM_USER + 70)
#define BRXM_SETBUTTONBITMAP       (WM_USER + 71)
#define BRXM_GETSHOWBUTTONS        (WM_USER + 72)
#define BRXM_SETSHOWBUTTONS        (WM_USER + 73)
#define BRXM_GETSHOWROOTBUTTONS    (WM_USER + 74)
#define BRXM_SETSHOWROOTBUTTONS    (WM_USER + 75)
#define BRXM_GETHORIZONTALEXTENT   (WM_USER + 80)
#define BRXM_SETHORIZONTALEXTENT   (WM_USER + 81)
#define BRXM_CALCHORIZONTALEXTENT  (WM_USER + 82)
#define BRXM_GETHORIZONTALPOS      (WM_USER + 83)
#define BRXM_SETHORIZONTALPOS      (WM_USER + 84)
#define BRXM_SETITEMLINES          (WM_USER + 85)
#define BRXM_GETITEMLINES          (WM_USER + 86)
#define BRXM_GETTEXTCOLUMN         (WM_USER + 87)
#define BRXM_SETTEXTCOLUMN         (WM_USER + 88)
#define BRXM_SETHEADERFONT         (WM_USER + 89)
#define BRXM_GETHEADERFONT         (WM_USER + 90)
#define BRXM_SETSHOWHEADER         (WM_USER + 91)
#define BRXM_GETSHOWHEADER         (WM_USER + 92)
#define BRXM_SET3DLOOK             (WM_USER + 93)
#define BRXM_GET3DLOOK             (WM_USER + 94)
#define BRXM_SETROWSEPARATORS      (WM_USER + 95)
#define BRXM_GETROWSEPARATORS      (WM_USER + 96)
#define BRXM_SORTCHILDREN          (WM_USER + 97)
#define BRXM_SETPAINTCALLBACK      (WM_USER + 98)
#define BRXM_SETHEADERBUTTONS      (WM_USER + 99)
#define BRXM_GETHEADERBUTTONS      (WM_USER + 100)
#define BRXM_SETPRESSEDCOLUMN      (WM_USER + 101)
#define BRXM_GETPRESSEDCOLUMN      (WM_USER + 102)
#define BRXM_SETCOLUMNRESIZING     (WM_USER + 103)
#define BRXM_GETCOLUMNRESIZING     (WM_USER + 104)
#define BRXM_GETCELLRECT           (WM_USER + 105)
#define BRXM_SETEXTENDEDSTYLE      (WM_USER + 106)
#define BRXM_GETEXTENDEDSTYLE      (WM_USER + 107)
#define BRXM_SETSORTMARK           (WM_USER + 108)
#define BRXM_GETSORTMARK           (WM_USER + 109)
#define BRXM_FINDTEXT              (WM_USER + 110)
#define BRXM_SETCHECK              (WM_USER + 111)
#define BRXM_GETCHECK              (WM_USER + 112)
#define BRXM_EDITLABEL             (WM_USER + 113)
#define BRXM_ENDEDITLABEL          (WM_USER + 114)
#define BRXM_GETEDITCONTROL        (WM_USER + 115)

/* Relation codes of BRXM_GETSIBLING (lParam). */
#define BRXSIBLING_FIRST    1
#define BRXSIBLING_LAST     2
#define BRXSIBLING_PREVIOUS 3
#define BRXSIBLING_NEXT     4

/* Relation codes of BRXM_GETCHILD (lParam). */
#define BRXCHILD_FIRST           1
#define BRXCHILD_LASTDESCENDANT  2

/* lParam of BRXM_EXPAND: LOWORD expand (1) or collapse (0), HIWORD all levels. */
#define BRXEXPAND_PARAM(expand, allLevels) MAKELPARAM((expand) ? 1 : 0, (allLevels) ? 1 : 0)

/* Directions of BRXM_SETSORTMARK (lParam), and the decoders of the
 * result of BRXM_GETSORTMARK: MAKELONG(column, direction), column -1
 * when no title carries the mark. */
#define BRXSORTMARK_NONE        0
#define BRXSORTMARK_ASCENDING   1
#define BRXSORTMARK_DESCENDING  2
#define BRXSORTMARK_COLUMN(result)    ((int)(short)LOWORD(result))
#define BRXSORTMARK_DIRECTION(result) ((int)HIWORD(result))

/* Column formats (TreeColumn.cellFormat / titleFormat). */
#define BRXFORMAT_LEFT      0x0000
#define BRXFORMAT_CENTER    0x0001
#define BRXFORMAT_RIGHT     0x0002
#define BRXFORMAT_MULTILINE 0x0004

/* Check states (BRXM_SETCHECK, BRXM_GETCHECK, BRXNMITEM). */
#define BRXCHECK_UNCHECKED 0
#define BRXCHECK_CHECKED   1
#define BRXCHECK_MIXED     2

/* ------------------------------------------------------------------ */
/* Notification codes (high word of wParam in WM_COMMAND).             */
/* ------------------------------------------------------------------ */

#define BRXN_KILLFOCUS       2
#define BRXN_SETFOCUS        3
#define BRXN_SELCANCEL       4
#define BRXN_SELCHANGE       5
#define BRXN_CARETCHANGE     6
#define BRXN_TOPINDEXCHANGE  7
#define BRXN_BEGINDRAG       8
#define BRXN_DRAGGING        9
#define BRXN_DROP            10
#define BRXN_DRAGCANCEL      11
#define BRXN_COLUMNRESIZED   12
#define BRXN_ENDCHILD        14
#define BRXN_QUERYENDCHILD   15

/* Click codes: base (30 left, 50 middle, 70 right) + 10 for a double
 * click + region (0 item bitmap, 1 state bitmap, 2 tree lines, 3 button,
 * 4 label bitmap, 5 text, 6 column title). */
#define BRXN_LCLICKITEMBITMAP   30
#define BRXN_LCLICKSTATEBITMAP  31
#define BRXN_LCLICKLINES        32
#define BRXN_LCLICKBUTTON       33
#define BRXN_LCLICKLABELBITMAP  34
#define BRXN_LCLICKTEXT         35
#define BRXN_LCLICKTITLE        36
#define BRXN_LDBLCLKITEMBITMAP  40
#define BRXN_LDBLCLKSTATEBITMAP 41
#define BRXN_LDBLCLKLINES       42
#define BRXN_LDBLCLKBUTTON      43
#define BRXN_LDBLCLKLABELBITMAP 44
#define BRXN_LDBLCLKTEXT        45
#define BRXN_MCLICKITEMBITMAP   50
#define BRXN_MCLICKSTATEBITMAP  51
#define BRXN_MCLICKLINES        52
#define BRXN_MCLICKBUTTON       53
#define BRXN_MCLICKLABELBITMAP  54
#define BRXN_MCLICKTEXT         55
#define BRXN_MCLICKTITLE        56
#define BRXN_MDBLCLKITEMBITMAP  60
#define BRXN_MDBLCLKSTATEBITMAP 61
#define BRXN_MDBLCLKLINES       62
#define BRXN_MDBLCLKBUTTON      63
#define BRXN_MDBLCLKLABELBITMAP 64
#define BRXN_MDBLCLKTEXT        65
#define BRXN_RCLICKITEMBITMAP   70
#define BRXN_RCLICKSTATEBITMAP  71
#define BRXN_RCLICKLINES        72
#define BRXN_RCLICKBUTTON       73
#define BRXN_RCLICKLABELBITMAP  74
#define BRXN_RCLICKTEXT         75
#define BRXN_RCLICKTITLE        76
#define BRXN_RDBLCLKITEMBITMAP  80
#define BRXN_RDBLCLKSTATEBITMAP 81
#define BRXN_RDBLCLKLINES       82
#define BRXN_RDBLCLKBUTTON      83
#define BRXN_RDBLCLKLABELBITMAP 84
#define BRXN_RDBLCLKTEXT        85

/* Codes sent in WM_NOTIFY (NMHDR.code) with a BRXNMITEM record, always,
 * whatever the window style. */
#define BRXN_CHECKCHANGING      (0U - 2900U)  /* return non-zero to refuse */
#define BRXN_CHECKCHANGED       (0U - 2901U)
#define BRXN_BEGINLABELEDIT     (0U - 2902U)  /* return non-zero to refuse */
#define BRXN_ENDLABELEDIT       (0U - 2903U)  /* return non-zero to accept the text */

/* ------------------------------------------------------------------ */
/* Records passed by address.                                          */
/* ------------------------------------------------------------------ */

/* One column: BRXM_SETCOLUMNS takes an array of them, BRXM_GETCOLUMNS
 * hands out the control's own array. A width of -1 in the last column
 * stretches it to the right edge. */
typedef struct TreeColumn {
    LONG  width;
    DWORD cellFormat;
    DWORD titleFormat;
    LPSTR title;       /* the control's copy; not read by BRXM_SETCOLUMNS */
} TreeColumn;

/* TreeColumn of a control of the wide classes: BRXM_GETCOLUMNS hands out
 * these. BRXM_SETCOLUMNS takes either form; it reads no title. */
typedef struct TreeColumnW {
    LONG   width;
    DWORD  cellFormat;
    DWORD  titleFormat;
    LPWSTR title;
} TreeColumnW;

/* Three bitmaps of a set (BRXM_SETSTATEBITMAPS, BRXM_SETLABELBITMAPS). */
typedef struct TreeBitmapSet {
    HBITMAP collapsedParent;
    HBITMAP expandedParent;
    HBITMAP leaf;
} TreeBitmapSet;

/* Drag information, read by the parent through BRXM_GETDRAGINFO. */
typedef struct TreeDragInfo {
    POINT   dragPoint;         /* screen coordinates of the last drag move */
    HWND    dragTargetWindow;  /* window under the pointer */
    LONG    dragTargetItem;    /* item under the pointer, -1 outside */
    LONG    dragMultiple;      /* 1 when several items are dragged */
    LONG    dragCtrl;          /* MK_CONTROL or 0 */
    LONG    dragShift;         /* MK_SHIFT or 0 */
    LONG    mouseButtonState;  /* 1 left, 2 middle, 3 right, 0 none */
    LONG    dragReserved;      /* always 0 */
    HCURSOR dragCursor;        /* the parent may replace it during a drag notification */
} TreeDragInfo;

/* Handed to the paint callback for each painted row. Fields from
 * lineColor on may be changed by the callback; the row is painted
 * from them. */
typedef struct TreeRowPaintInfo {
    LONG     controlId;
    HWND     hwnd;
    LONG     index;
    LONG     selected;
    LONG     hasChildren;
    LONG     expanded;
    LONG     columnCount;
    COLORREF lineColor;
    COLORREF treeBackColor;
    COLORREF textColor;
    COLORREF textBackColor;
    HFONT    font;
    HBITMAP  itemBitmap;
    HBITMAP  stateBitmap;
    HBITMAP  labelBitmap;
    HPEN     linePen;          /* null: the control's own pen */
    LONG     enabled;
    LPSTR   *texts;            /* one text pointer per column */
} TreeRowPaintInfo;

/* TreeRowPaintInfo of a control of the wide classes. */
typedef struct TreeRowPaintInfoW {
    LONG     controlId;
    HWND     hwnd;
    LONG     index;
    LONG     selected;
    LONG     hasChildren;
    LONG     expanded;
    LONG     columnCount;
    COLORREF lineColor;
    COLORREF treeBackColor;
    COLORREF textColor;
    COLORREF textBackColor;
    HFONT    font;
    HBITMAP  itemBitmap;
    HBITMAP  stateBitmap;
    HBITMAP  labelBitmap;
    HPEN     linePen;
    LONG     enabled;
    LPWSTR  *texts;            /* one UTF-16 text pointer per column */
} TreeRowPaintInfoW;

/* Comparison callback of BRXM_SORTCHILDREN: greater than 0 when the
 * first text must come after the second. */
typedef LONG (CALLBACK *TreeCompareProc)(HWND hwnd, LPCSTR first, LPCSTR second);

/* Row paint callback of BRXM_SETPAINTCALLBACK. */
typedef LONG (CALLBACK *TreePaintProc)(HWND hwnd, TreeRowPaintInfo *info, LPARAM data);

/* The record that BRXM_SETPAINTCALLBACK takes. */
typedef struct TreePaintCallback {
    TreePaintProc callback;
    LPARAM        data;
} TreePaintCallback;

/* The callbacks and the record of a control of the wide classes. */
typedef LONG (CALLBACK *TreeCompareProcW)(HWND hwnd, LPCWSTR first, LPCWSTR second);
typedef LONG (CALLBACK *TreePaintProcW)(HWND hwnd, TreeRowPaintInfoW *info, LPARAM data);
typedef struct TreePaintCallbackW {
    TreePaintProcW callback;
    LPARAM         data;
} TreePaintCallbackW;

/* The record of the WM_NOTIFY codes: NMHDR (hwndFrom the control, idFrom
 * its identifier, code), the item (-1 once it no longer exists) and
 * column, the check states before and after (BRXN_CHECKCHANGING and
 * BRXN_CHECKCHANGED), the item's data word, and a text of textMax units
 * with its terminator: the cell's text in BRXN_BEGINLABELEDIT, the
 * edited text in BRXN_ENDLABELEDIT (null when the edit was cancelled),
 * null otherwise. */
typedef struct BRXNMITEM {
    NMHDR  hdr;
    int    item;
    int    column;
    int    oldState;
    int    newState;
    LPARAM itemData;
    LPSTR  text;
    int    textMax;
} BRXNMITEM;

/* BRXNMITEM of a control of the wide classes: the text is UTF-16. */
typedef struct BRXNMITEMW {
    NMHDR  hdr;
    int    item;
    int    column;
    int    oldState;
    int    newState;
    LPARAM itemData;
    LPWSTR text;
    int    textMax;
} BRXNMITEMW;

#if defined(_WIN32) && !defined(_WIN64)
#  if defined(__cplusplus) && __cplusplus >= 201103L
#    define BRXTREE_SIZE_CHECK(cond, msg) static_assert(cond, msg)
#  elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#    define BRXTREE_SIZE_CHECK(cond, msg) _Static_assert(cond, msg)
#  else
#    define BRXTREE_CHECK_NAME2(line) brxtree_size_check_##line
#    define BRXTREE_CHECK_NAME(line) BRXTREE_CHECK_NAME2(line)
#    define BRXTREE_SIZE_CHECK(cond, msg) typedef char BRXTREE_CHECK_NAME(__LINE__)[(cond) ? 1 : -1]
#  endif
BRXTREE_SIZE_CHECK(sizeof(TreeColumn) == 16, "TreeColumn is 16 bytes");
BRXTREE_SIZE_CHECK(sizeof(TreeDragInfo) == 40, "TreeDragInfo is 40 bytes");
BRXTREE_SIZE_CHECK(sizeof(TreeRowPaintInfo) == 72, "TreeRowPaintInfo is 72 bytes");
BRXTREE_SIZE_CHECK(sizeof(TreeColumnW) == 16, "TreeColumnW is 16 bytes");
BRXTREE_SIZE_CHECK(sizeof(TreeRowPaintInfoW) == 72, "TreeRowPaintInfoW is 72 bytes");
BRXTREE_SIZE_CHECK(sizeof(BRXNMITEM) == 40, "BRXNMITEM is 40 bytes");
BRXTREE_SIZE_CHECK(sizeof(BRXNMITEMW) == 40, "BRXNMITEMW is 40 bytes");
#  undef BRXTREE_SIZE_CHECK
#endif

/* ------------------------------------------------------------------ */
/* Exported functions.                                                 */
/* ------------------------------------------------------------------ */

#ifdef BRXTREE_BUILDING_LIBRARY
#  define BRXTREE_API
#else
#  define BRXTREE_API __declspec(dllimport)
#endif

/* Installs a system-wide message-filter hook. 1 on success, else 0. */
BRXTREE_API BOOL WINAPI BrxTree_RegisterApp(void);

/* Registers the private class "BrixamTreeControl" for the application's
 * instance and a message-filter hook for the calling thread. */
BRXTREE_API BOOL WINAPI BrxTree_RegisterApp2(HINSTANCE instance);

/* Removes the hook installed by BrxTree_RegisterApp2. */
BRXTREE_API BOOL WINAPI BrxTree_UnregisterApp2(HINSTANCE instance);

/* Dialog-editor entries of the custom-control interface: the ANSI class
 * for ANSI editors, the wide class for Unicode editors. */
BRXTREE_API UINT WINAPI CustomControlInfoA(LPCCINFOA info);
BRXTREE_API UINT WINAPI CustomControlInfoW(LPCCINFOW info);

#ifdef __cplusplus
}
#endif

/* ------------------------------------------------------------------ */
/* Message macros, one per message, in the manner of windowsx.h. Each  */
/* casts its arguments and its result as the message defines them:     */
/* int for indexes, counts and lengths (-1 for none or a failure), BOOL */
/* for yes/no and success, handles and addresses as their types, and    */
/* void where the message returns nothing. Flag arguments may be any    */
/* value; non-zero counts as 1. Arguments are evaluated once.           */
/* Define BRXTREE_SNDMSG before including this header to send them      */
/* through a function of your own. The macros ending in W are the forms */
/* for controls of the wide classes (UTF-16 texts); they send through   */
/* BRXTREE_SNDMSGW. Every other macro serves both classes.             */
/* ------------------------------------------------------------------ */

#ifndef BRXTREE_SNDMSG
#define BRXTREE_SNDMSG SendMessageA
#endif
#ifndef BRXTREE_SNDMSGW
#define BRXTREE_SNDMSGW SendMessageW
#endif

#define BRXTREE_SEND_(hwnd, message, wParam, lParam) \
    BRXTREE_SNDMSG((hwnd), (message), (WPARAM)(wParam), (LPARAM)(lParam))
#define BRXTREE_SENDINT_(hwnd, message, wParam, lParam) \
    ((int)(DWORD)BRXTREE_SEND_(hwnd, message, wParam, lParam))
#define BRXTREE_SENDBOOL_(hwnd, message, wParam, lParam) \
    ((BOOL)(DWORD)BRXTREE_SEND_(hwnd, message, wParam, lParam))
#define BRXTREE_SENDVOID_(hwnd, message, wParam, lParam) \
    ((void)BRXTREE_SEND_(hwnd, message, wParam, lParam))
#define BRXTREE_SENDW_(hwnd, message, wParam, lParam) \
    BRXTREE_SNDMSGW((hwnd), (message), (WPARAM)(wParam), (LPARAM)(lParam))
#define BRXTREE_SENDINTW_(hwnd, message, wParam, lParam) \
    ((int)(DWORD)BRXTREE_SENDW_(hwnd, message, wParam, lParam))
#define BRXTREE_SENDBOOLW_(hwnd, message, wParam, lParam) \
    ((BOOL)(DWORD)BRXTREE_SENDW_(hwnd, message, wParam, lParam))
#define BRXTREE_INDEX_(index) ((int)(index))
#define BRXTREE_FLAG_(flag)   ((flag) ? 1 : 0)

/* Items */
#define BrxTree_AddItem(hwnd, text) \
    BRXTREE_SENDINT_(hwnd, BRXM_ADDITEM, 0, (LPCSTR)(text))
#define BrxTree_InsertItem(hwnd, index, text) \
    BRXTREE_SENDINT_(hwnd, BRXM_INSERTITEM, BRXTREE_INDEX_(index), (LPCSTR)(text))
#define BrxTree_DeleteItem(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_DELETEITEM, BRXTREE_INDEX_(index), 0)
#define BrxTree_ResetContent(hwnd) \
    BRXTREE_SENDVOID_(hwnd, BRXM_RESETCONTENT, 0, 0)
#define BrxTree_GetCount(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCOUNT, 0, 0)
#define BrxTree_GetLevel(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETLEVEL, BRXTREE_INDEX_(index), 0)
#define BrxTree_SetLevel(hwnd, index, level) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETLEVEL, BRXTREE_INDEX_(index), (int)(level))
#define BrxTree_IsItemShown(hwnd, index) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_ISITEMSHOWN, BRXTREE_INDEX_(index), 0)
#define BrxTree_ShowItem(hwnd, index, show) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SHOWITEM, BRXTREE_INDEX_(index), BRXTREE_FLAG_(show))
#define BrxTree_IsExpanded(hwnd, index) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_ISEXPANDED, BRXTREE_INDEX_(index), 0)
#define BrxTree_Expand(hwnd, index, expand, allLevels) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_EXPAND, BRXTREE_INDEX_(index), BRXEXPAND_PARAM(expand, allLevels))
#define BrxTree_IsItemEnabled(hwnd, index) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_ISITEMENABLED, BRXTREE_INDEX_(index), 0)
#define BrxTree_EnableItem(hwnd, index, enable) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_ENABLEITEM, BRXTREE_INDEX_(index), BRXTREE_FLAG_(enable))

/* Tree navigation */
#define BrxTree_GetParent(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETPARENT, BRXTREE_INDEX_(index), 0)
#define BrxTree_GetRoot(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETROOT, BRXTREE_INDEX_(index), 0)
#define BrxTree_GetSibling(hwnd, index, relation) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETSIBLING, BRXTREE_INDEX_(index), (int)(relation))
#define BrxTree_GetChildCount(hwnd, index, allLevels) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCHILDCOUNT, BRXTREE_INDEX_(index), BRXTREE_FLAG_(allLevels))
#define BrxTree_GetChild(hwnd, index, relation) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCHILD, BRXTREE_INDEX_(index), (int)(relation))

/* Selection, caret and top index */
#define BrxTree_GetCaretIndex(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCARETINDEX, 0, 0)
#define BrxTree_SetCaretIndex(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_SETCARETINDEX, BRXTREE_INDEX_(index), 0)
#define BrxTree_GetCurSel(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCURSEL, 0, 0)
#define BrxTree_SetCurSel(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_SETCURSEL, BRXTREE_INDEX_(index), 0)
#define BrxTree_GetSel(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETSEL, BRXTREE_INDEX_(index), 0)
#define BrxTree_SetSel(hwnd, select, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_SETSEL, BRXTREE_FLAG_(select), BRXTREE_INDEX_(index))
#define BrxTree_SelItemRange(hwnd, select, first, last) \
    BRXTREE_SENDINT_(hwnd, BRXM_SELITEMRANGE, BRXTREE_FLAG_(select), MAKELPARAM((first), (last)))
#define BrxTree_GetSelCount(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETSELCOUNT, 0, 0)
#define BrxTree_GetSelItems(hwnd, capacity, indexes) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETSELITEMS, (int)(capacity), (int *)(indexes))
#define BrxTree_GetTopIndex(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETTOPINDEX, 0, 0)
#define BrxTree_SetTopIndex(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_SETTOPINDEX, BRXTREE_INDEX_(index), 0)
#define BrxTree_GetItemHeight(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETITEMHEIGHT, 0, 0)
#define BrxTree_GetItemRect(hwnd, index, rect) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETITEMRECT, BRXTREE_INDEX_(index), (RECT *)(rect))
#define BrxTree_ItemFromPoint(hwnd, point) \
    BRXTREE_SENDINT_(hwnd, BRXM_ITEMFROMPOINT, 0, (const POINT *)(point))

/* Item texts, data and bitmaps */
#define BrxTree_GetText(hwnd, index, buffer) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETTEXT, BRXTREE_INDEX_(index), (LPSTR)(buffer))
#define BrxTree_GetTextLen(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETTEXTLEN, BRXTREE_INDEX_(index), 0)
#define BrxTree_SetText(hwnd, index, text) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETTEXT, BRXTREE_INDEX_(index), (LPCSTR)(text))
#define BrxTree_GetItemData(hwnd, index) \
    ((LPARAM)BRXTREE_SEND_(hwnd, BRXM_GETITEMDATA, BRXTREE_INDEX_(index), 0))
#define BrxTree_SetItemData(hwnd, index, data) \
    BRXTREE_SENDINT_(hwnd, BRXM_SETITEMDATA, BRXTREE_INDEX_(index), (LPARAM)(data))
#define BrxTree_GetItemBitmap(hwnd, index) \
    ((HBITMAP)BRXTREE_SEND_(hwnd, BRXM_GETITEMBITMAP, BRXTREE_INDEX_(index), 0))
#define BrxTree_SetItemBitmap(hwnd, index, bitmap) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETITEMBITMAP, BRXTREE_INDEX_(index), (HBITMAP)(bitmap))
#define BrxTree_GetLabelBitmap(hwnd, index) \
    ((HBITMAP)BRXTREE_SEND_(hwnd, BRXM_GETLABELBITMAP, BRXTREE_INDEX_(index), 0))
#define BrxTree_SetLabelBitmap(hwnd, index, bitmap) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETLABELBITMAP, BRXTREE_INDEX_(index), (HBITMAP)(bitmap))
#define BrxTree_GetCellRect(hwnd, index, column) \
    ((const RECT *)BRXTREE_SEND_(hwnd, BRXM_GETCELLRECT, BRXTREE_INDEX_(index), (int *)(column)))

/* Columns and titles */
#define BrxTree_SetColumns(hwnd, count, columns) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETCOLUMNS, (int)(count), (const TreeColumn *)(columns))
#define BrxTree_GetColumns(hwnd, columns) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCOLUMNS, 0, (TreeColumn **)(columns))
#define BrxTree_SetTextColumn(hwnd, column) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETTEXTCOLUMN, (int)(column), 0)
#define BrxTree_GetTextColumn(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETTEXTCOLUMN, 0, 0)
#define BrxTree_SetColumnTitle(hwnd, title) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETCOLUMNTITLE, 0, (LPCSTR)(title))
#define BrxTree_GetColumnTitle(hwnd, size, buffer) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCOLUMNTITLE, (int)(size), (LPSTR)(buffer))
#define BrxTree_GetColumnTitleLen(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCOLUMNTITLELEN, 0, 0)
#define BrxTree_SetShowHeader(hwnd, show) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETSHOWHEADER, BRXTREE_FLAG_(show), 0)
#define BrxTree_GetShowHeader(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWHEADER, 0, 0)
#define BrxTree_SetHeaderFont(hwnd, font, redraw) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETHEADERFONT, (HFONT)(font), MAKELPARAM(BRXTREE_FLAG_(redraw), 0))
#define BrxTree_GetHeaderFont(hwnd) \
    ((HFONT)BRXTREE_SEND_(hwnd, BRXM_GETHEADERFONT, 0, 0))
#define BrxTree_SetHeaderButtons(hwnd, on) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETHEADERBUTTONS, BRXTREE_FLAG_(on), 0)
#define BrxTree_GetHeaderButtons(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETHEADERBUTTONS, 0, 0)
#define BrxTree_SetPressedColumn(hwnd, column) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETPRESSEDCOLUMN, (int)(column), 0)
#define BrxTree_GetPressedColumn(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETPRESSEDCOLUMN, 0, 0)
#define BrxTree_SetColumnResizing(hwnd, on) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETCOLUMNRESIZING, BRXTREE_FLAG_(on), 0)
#define BrxTree_GetColumnResizing(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETCOLUMNRESIZING, 0, 0)

/* Display options */
#define BrxTree_SetShowLines(hwnd, show) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETSHOWLINES, BRXTREE_FLAG_(show), 0)
#define BrxTree_GetShowLines(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWLINES, 0, 0)
#define BrxTree_SetShowButtons(hwnd, show) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETSHOWBUTTONS, BRXTREE_FLAG_(show), 0)
#define BrxTree_GetShowButtons(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWBUTTONS, 0, 0)
#define BrxTree_SetShowRootButtons(hwnd, show) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETSHOWROOTBUTTONS, BRXTREE_FLAG_(show), 0)
#define BrxTree_GetShowRootButtons(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWROOTBUTTONS, 0, 0)
#define BrxTree_SetHighlightTextOnly(hwnd, on) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETHIGHLIGHTTEXTONLY, BRXTREE_FLAG_(on), 0)
#define BrxTree_GetHighlightTextOnly(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETHIGHLIGHTTEXTONLY, 0, 0)
#define BrxTree_Set3DLook(hwnd, on) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SET3DLOOK, BRXTREE_FLAG_(on), 0)
#define BrxTree_Get3DLook(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GET3DLOOK, 0, 0)
#define BrxTree_SetRowSeparators(hwnd, on) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETROWSEPARATORS, BRXTREE_FLAG_(on), 0)
#define BrxTree_GetRowSeparators(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETROWSEPARATORS, 0, 0)
#define BrxTree_SetItemLines(hwnd, lines) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETITEMLINES, (int)(lines), 0)
#define BrxTree_GetItemLines(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETITEMLINES, 0, 0)
#define BrxTree_SetDisableNoScroll(hwnd, on) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETDISABLENOSCROLL, BRXTREE_FLAG_(on), 0)
#define BrxTree_GetShowItemBitmaps(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWITEMBITMAPS, 0, 0)
#define BrxTree_SetStateBitmaps(hwnd, set) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETSTATEBITMAPS, 0, (const TreeBitmapSet *)(set))
#define BrxTree_GetShowStateBitmaps(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWSTATEBITMAPS, 0, 0)
#define BrxTree_SetLabelBitmaps(hwnd, set) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETLABELBITMAPS, 0, (const TreeBitmapSet *)(set))
#define BrxTree_GetShowLabelBitmaps(hwnd) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_GETSHOWLABELBITMAPS, 0, 0)
#define BrxTree_SetButtonBitmap(hwnd, bitmap) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETBUTTONBITMAP, 0, (HBITMAP)(bitmap))
#define BrxTree_SetPaintCallback(hwnd, record) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETPAINTCALLBACK, 0, (const TreePaintCallback *)(record))

/* Horizontal extent and position */
#define BrxTree_GetHorizontalExtent(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETHORIZONTALEXTENT, 0, 0)
#define BrxTree_SetHorizontalExtent(hwnd, extent) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETHORIZONTALEXTENT, (int)(extent), 0)
#define BrxTree_CalcHorizontalExtent(hwnd) \
    BRXTREE_SENDVOID_(hwnd, BRXM_CALCHORIZONTALEXTENT, 0, 0)
#define BrxTree_GetHorizontalPos(hwnd) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETHORIZONTALPOS, 0, 0)
#define BrxTree_SetHorizontalPos(hwnd, position) \
    BRXTREE_SENDVOID_(hwnd, BRXM_SETHORIZONTALPOS, (int)(position), 0)

/* Sorting and drag and drop */
#define BrxTree_SortChildren(hwnd, parent, compare) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SORTCHILDREN, BRXTREE_INDEX_(parent), (TreeCompareProc)(compare))
#define BrxTree_GetDragInfo(hwnd) \
    ((TreeDragInfo *)BRXTREE_SEND_(hwnd, BRXM_GETDRAGINFO, 0, 0))

/* Extended style */
#define BrxTree_SetExtendedStyle(hwnd, mask, bits) \
    ((DWORD)BRXTREE_SEND_(hwnd, BRXM_SETEXTENDEDSTYLE, (DWORD)(mask), (DWORD)(bits)))
#define BrxTree_GetExtendedStyle(hwnd) \
    ((DWORD)BRXTREE_SEND_(hwnd, BRXM_GETEXTENDEDSTYLE, 0, 0))

/* The sort arrow of a column title */
#define BrxTree_SetSortMark(hwnd, column, direction) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETSORTMARK, (int)(column), (int)(direction))
#define BrxTree_GetSortMark(hwnd) \
    ((DWORD)BRXTREE_SEND_(hwnd, BRXM_GETSORTMARK, 0, 0))

/* Searching */
#define BrxTree_FindText(hwnd, after, text) \
    BRXTREE_SENDINT_(hwnd, BRXM_FINDTEXT, BRXTREE_INDEX_(after), (LPCSTR)(text))

/* Check boxes */
#define BrxTree_SetCheck(hwnd, index, state) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_SETCHECK, BRXTREE_INDEX_(index), (int)(state))
#define BrxTree_GetCheck(hwnd, index) \
    BRXTREE_SENDINT_(hwnd, BRXM_GETCHECK, BRXTREE_INDEX_(index), 0)

/* Label editing */
#define BrxTree_EditLabel(hwnd, index, column) \
    ((HWND)BRXTREE_SEND_(hwnd, BRXM_EDITLABEL, BRXTREE_INDEX_(index), (int)(column)))
#define BrxTree_EndEditLabel(hwnd, cancel) \
    BRXTREE_SENDBOOL_(hwnd, BRXM_ENDEDITLABEL, BRXTREE_FLAG_(cancel), 0)
#define BrxTree_GetEditControl(hwnd) \
    ((HWND)BRXTREE_SEND_(hwnd, BRXM_GETEDITCONTROL, 0, 0))

/* The wide forms: texts, title buffers, column records and callbacks of
 * controls of the wide classes. Lengths and sizes count UTF-16 units. */
#define BrxTree_AddItemW(hwnd, text) \
    BRXTREE_SENDINTW_(hwnd, BRXM_ADDITEM, 0, (LPCWSTR)(text))
#define BrxTree_InsertItemW(hwnd, index, text) \
    BRXTREE_SENDINTW_(hwnd, BRXM_INSERTITEM, BRXTREE_INDEX_(index), (LPCWSTR)(text))
#define BrxTree_GetTextW(hwnd, index, buffer) \
    BRXTREE_SENDINTW_(hwnd, BRXM_GETTEXT, BRXTREE_INDEX_(index), (LPWSTR)(buffer))
#define BrxTree_SetTextW(hwnd, index, text) \
    BRXTREE_SENDBOOLW_(hwnd, BRXM_SETTEXT, BRXTREE_INDEX_(index), (LPCWSTR)(text))
#define BrxTree_SetColumnsW(hwnd, count, columns) \
    BRXTREE_SENDBOOLW_(hwnd, BRXM_SETCOLUMNS, (int)(count), (const TreeColumnW *)(columns))
#define BrxTree_GetColumnsW(hwnd, columns) \
    BRXTREE_SENDINTW_(hwnd, BRXM_GETCOLUMNS, 0, (TreeColumnW **)(columns))
#define BrxTree_SetColumnTitleW(hwnd, title) \
    BRXTREE_SENDBOOLW_(hwnd, BRXM_SETCOLUMNTITLE, 0, (LPCWSTR)(title))
#define BrxTree_GetColumnTitleW(hwnd, size, buffer) \
    BRXTREE_SENDINTW_(hwnd, BRXM_GETCOLUMNTITLE, (int)(size), (LPWSTR)(buffer))
#define BrxTree_SetPaintCallbackW(hwnd, record) \
    BRXTREE_SENDBOOLW_(hwnd, BRXM_SETPAINTCALLBACK, 0, (const TreePaintCallbackW *)(record))
#define BrxTree_SortChildrenW(hwnd, parent, compare) \
    BRXTREE_SENDBOOLW_(hwnd, BRXM_SORTCHILDREN, BRXTREE_INDEX_(parent), (TreeCompareProcW)(compare))
#define BrxTree_FindTextW(hwnd, after, text) \
    BRXTREE_SENDINTW_(hwnd, BRXM_FINDTEXT, BRXTREE_INDEX_(after), (LPCWSTR)(text))

/* ------------------------------------------------------------------ */
/* Decoding WM_COMMAND from a tree control, and its click codes.       */
/* ------------------------------------------------------------------ */

#define BRXTREE_NOTIFYCODE(wParam)   ((int)HIWORD(wParam))
#define BRXTREE_NOTIFYID(wParam)     ((int)LOWORD(wParam))
#define BRXTREE_NOTIFYHWND(lParam)   ((HWND)(lParam))

/* The record of a WM_NOTIFY from a tree control (BRXN_CHECKCHANGING to
 * BRXN_ENDLABELEDIT); the W form for the wide classes. */
#define BRXTREE_NMITEM(lParam)       ((BRXNMITEM *)(lParam))
#define BRXTREE_NMITEMW(lParam)      ((BRXNMITEMW *)(lParam))
/* TRUE for the codes of the WM_NOTIFY record. */
#define BRXTREE_ISITEMCODE(code) \
    ((UINT)(code) <= BRXN_CHECKCHANGING && (UINT)(code) >= BRXN_ENDLABELEDIT)

/* Buttons of the click codes; also the values of
 * TreeDragInfo.mouseButtonState. */
#define BRXBUTTON_LEFT   1
#define BRXBUTTON_MIDDLE 2
#define BRXBUTTON_RIGHT  3

/* Regions of the click codes. */
#define BRXREGION_ITEMBITMAP  0
#define BRXREGION_STATEBITMAP 1
#define BRXREGION_LINES       2
#define BRXREGION_BUTTON      3
#define BRXREGION_LABELBITMAP 4
#define BRXREGION_TEXT        5
#define BRXREGION_TITLE       6

/* TRUE for the codes 30 to 85 that report a mouse press (the keys that
 * reuse 33 and 45 included). The click macros below evaluate their
 * argument more than once. */
#define BRXTREE_ISCLICKCODE(code) \
    ((code) >= BRXN_LCLICKITEMBITMAP && (code) <= BRXN_RDBLCLKTEXT && (code) % 10 <= BRXREGION_TITLE \
     && !(((code) / 10) % 2 == 0 && (code) % 10 == BRXREGION_TITLE))
/* BRXBUTTON_LEFT, _MIDDLE or _RIGHT. */
#define BRXTREE_CLICKBUTTON(code)   (((code) - BRXN_LCLICKITEMBITMAP) / 20 + BRXBUTTON_LEFT)
/* TRUE for a double click. */
#define BRXTREE_CLICKISDOUBLE(code) ((BOOL)((((code) - BRXN_LCLICKITEMBITMAP) % 20) >= 10))
/* One of the BRXREGION_ values. */
#define BRXTREE_CLICKREGION(code)   ((code) % 10)
/* The code of a press of button (BRXBUTTON_) on region (BRXREGION_). */
#define BRXTREE_CLICKCODE(button, isDouble, region) \
    (BRXN_LCLICKITEMBITMAP + ((button) - BRXBUTTON_LEFT) * 20 + ((isDouble) ? 10 : 0) + (region))

#endif /* BRXTREE_H */
