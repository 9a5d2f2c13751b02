/* Identifiers of the library's resources, shared by the resource script
 * and the code that loads them. */
#ifndef BRXTREE_RESOURCE_IDS_H
#define BRXTREE_RESOURCE_IDS_H

#define IDB_BUTTON_STRIP   32600   /* default expand/collapse button strip */
#define IDC_DRAG_OUTSIDE   32600   /* drag cursor outside the drag zone */
#define IDC_DRAG_INSIDE    32601   /* drag cursor inside the drag zone */
#define IDC_RESIZE_COLUMN  32602   /* column-resize cursor */

/* Resources for resource editors. */
#define IDD_STYLE_DIALOG          100   /* the style dialog */
#define IDD_STYLE_DIALOG_WITH_ID  200   /* the style dialog with a control-id field */
#define IDB_TOOLBOX_PICTURE      1000   /* the control's picture in a toolbox */
#define IDC_TOOLBOX_CURSOR       1000   /* the cursor shown while placing the control */

/* Controls of the style dialogs; each check box shows one style bit. */
#define ID_STYLE_DISABLENOSCROLL     101
#define ID_STYLE_VISIBLE             103
#define ID_STYLE_DISABLED            104
#define ID_STYLE_CONTROL_ID          105
#define ID_STYLE_CONTROL_ID_LABEL    106
#define ID_STYLE_HSCROLL             107
#define ID_STYLE_HELP                108
#define ID_STYLE_WANTKEYBOARDINPUT   109
#define ID_STYLE_BORDER              110
#define ID_STYLE_VSCROLL             111
#define ID_STYLE_NOTIFY              112
#define ID_STYLE_MULTIPLESEL         113
#define ID_STYLE_DRAGDROP            114
#define ID_STYLE_GROUP               115
#define ID_STYLE_TABSTOP             116

#endif
