// CustomControlInfoA: describes the control to a resource editor, with its
// own style bits and the style dialog.
#include "frame/custom_control.h"

#include "brxtree.h"
#include "frame/style_dialog.h"

namespace {

char NAME_DISABLENOSCROLL[] = "BRXTREESTYLE_DISABLENOSCROLL";
char NAME_WANTKEYBOARDINPUT[] = "BRXTREESTYLE_WANTKEYBOARDINPUT";
char NAME_NOTIFY[] = "BRXTREESTYLE_NOTIFY";
char NAME_MULTIPLESEL[] = "BRXTREESTYLE_MULTIPLESEL";
char NAME_DRAGDROP[] = "BRXTREESTYLE_DRAGDROP";

// Mask 0: the bit itself is the mask.
CCSTYLEFLAGA STYLE_FLAGS[] = {
    {BRXTREESTYLE_DISABLENOSCROLL, 0, NAME_DISABLENOSCROLL},
    {BRXTREESTYLE_WANTKEYBOARDINPUT, 0, NAME_WANTKEYBOARDINPUT},
    {BRXTREESTYLE_NOTIFY, 0, NAME_NOTIFY},
    {BRXTREESTYLE_MULTIPLESEL, 0, NAME_MULTIPLESEL},
    {BRXTREESTYLE_DRAGDROP, 0, NAME_DRAGDROP},
};

const UINT DEFAULT_WIDTH = 60;    // dialog units
const UINT DEFAULT_HEIGHT = 80;
const DWORD DEFAULT_STYLE = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP;

}  // namespace

INT CALLBACK sizeToText(DWORD, DWORD, HFONT, LPSTR)
{
    return -1;
}

// The library offers one kind of control; with a null pointer the editor
// asks only how many.
UINT WINAPI CustomControlInfoA(LPCCINFOA info)
{
    if (!info)
        return 1;
    lstrcpyA(info->szClass, BRXTREE_CLASSNAME);
    info->flOptions = 0;
    lstrcpyA(info->szDesc, "Brixam BrxTree");
    info->cxDefault = DEFAULT_WIDTH;
    info->cyDefault = DEFAULT_HEIGHT;
    info->flStyleDefault = DEFAULT_STYLE;
    info->flExtStyleDefault = 0;
    info->flCtrlTypeMask = 0;
    lstrcpyA(info->szTextDefault, "");
    info->cStyleFlags = (INT)(sizeof(STYLE_FLAGS) / sizeof(STYLE_FLAGS[0]));
    info->aStyleFlags = STYLE_FLAGS;
    info->lpfnStyle = showStyleDialog;
    info->lpfnSizeToText = sizeToText;
    info->dwReserved1 = 0;
    info->dwReserved2 = 0;
    return 1;
}
