/* The public header is usable from C: this file must compile as C89 with
 * every warning an error, and the 32-bit build checks the sizes of the
 * records passed by address. */
#include "brxtree.h"

static LRESULT addAndExpand(HWND tree, const char *text)
{
    LRESULT index = SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
    SendMessageA(tree, BRXM_EXPAND, (WPARAM)index, BRXEXPAND_PARAM(1, 0));
    return index;
}

static LONG CALLBACK compareTexts(HWND hwnd, LPCSTR first, LPCSTR second)
{
    (void)hwnd;
    return lstrcmpiA(first, second);
}

static LONG CALLBACK paintRowHook(HWND hwnd, TreeRowPaintInfo *info, LPARAM data)
{
    (void)hwnd;
    (void)data;
    info->textColor = RGB(0, 0, 128);
    return 0;
}

int brxtreeHeaderCheck(HWND tree)
{
    TreeColumn columns[2] = {{100, BRXFORMAT_LEFT, BRXFORMAT_CENTER, 0}, {-1, BRXFORMAT_RIGHT, 0, 0}};
    TreePaintCallback paint;
    TreeBitmapSet set = {0, 0, 0};
    const TreeDragInfo *drag;
    TreeCompareProc compare = compareTexts;
    paint.callback = paintRowHook;
    paint.data = 0;
    SendMessageA(tree, BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    SendMessageA(tree, BRXM_SETPAINTCALLBACK, 0, (LPARAM)&paint);
    SendMessageA(tree, BRXM_SETSTATEBITMAPS, 0, (LPARAM)&set);
    SendMessageA(tree, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)compare);
    drag = (const TreeDragInfo *)SendMessageA(tree, BRXM_GETDRAGINFO, 0, 0);
    return (int)addAndExpand(tree, "item") + (int)drag->dragTargetItem;
}
