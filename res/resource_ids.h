/* Identifiers of the library's resources, shared by the resource script
 * and the code that loads them. */
#ifndef BRXTREE_RESOURCE_IDS_H
#define BRXTREE_RESOURCE_IDS_H

#define IDB_BUTTON_STRIP   32600   /* default expand/collapse button strip */
#define IDC_DRAG_OUTSIDE   32600   /* drag cursor outside the drag zone */
#define IDC_DRAG_INSIDE    32601   /* drag cursor inside the drag zone */
#define IDC_RESIZE_COLUMN  32602   /* column-resize cursor */

#endif
