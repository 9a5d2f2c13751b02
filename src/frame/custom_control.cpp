// CustomControlInfoA and CustomControlInfoW: describe the control to a
// resource editor, with its own style bits and the style dialog. The ANSI
// entry names the ANSI class, the wide entry the wide class.
#include "frame/custom_control.h"

#include "brxtree.h"
#include "frame/style_dialog.h"

namespace {

// The style bits the editor lists by name, in order.
#define BRXTREE_EDITOR_STYLES(X)        \
    X(BRXTREESTYLE_DISABLENOSCROLL)     \
    X(BRXTREESTYLE_WANTKEYBOARDINPUT)   \
    X(BRXTREESTYLE_NOTIFY)              \
    X(BRXTREESTYLE_MULTIPLESEL)         \
    X(BRXTREESTYLE_DRAGDROP)

#define ANSI_NAME(bit) char NAME_##bit[] = #bit;
#define WIDE_NAME(bit) wchar_t WIDE_NAME_##bit[] = L"" #bit;
BRXTREE_EDITOR_STYLES(ANSI_NAME)
BRXTREE_EDITOR_STYLES(WIDE_NAME)

// Mask 0: the bit itself is the mask.
#define ANSI_FLAG(bit) {bit, 0, NAME_##bit},
#define WIDE_FLAG(bit) {bit, 0, WIDE_NAME_##bit},
CCSTYLEFLAGA STYLE_FLAGS[] = {BRXTREE_EDITOR_STYLES(ANSI_FLAG)};
CCSTYLEFLAGW STYLE_FLAGS_W[] = {BRXTREE_EDITOR_STYLES(WIDE_FLAG)};

const UINT DEFAULT_WIDTH = 60;    // dialog units
const UINT DEFAULT_HEIGHT = 80;
const DWORD DEFAULT_STYLE = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
const int STYLE_FLAG_COUNT = (int)(sizeof(STYLE_FLAGS) / sizeof(STYLE_FLAGS[0]));

// The fields without texts, alike in CCINFOA and CCINFOW.
template <typename Info>
void describeControl(Info *info)
{
    info->flOptions = 0;
    info->cxDefault = DEFAULT_WIDTH;
    info->cyDefault = DEFAULT_HEIGHT;
    info->flStyleDefault = DEFAULT_STYLE;
    info->flExtStyleDefault = 0;
    info->flCtrlTypeMask = 0;
    info->cStyleFlags = STYLE_FLAG_COUNT;
    info->dwReserved1 = 0;
    info->dwReserved2 = 0;
}

}  // namespace

INT CALLBACK sizeToText(DWORD, DWORD, HFONT, LPSTR)
{
    return -1;
}

INT CALLBACK sizeToTextW(DWORD, DWORD, HFONT, LPWSTR)
{
    return -1;
}

// The library offers one kind of control; with a null pointer the editor
// asks only how many.
UINT WINAPI CustomControlInfoA(LPCCINFOA info)
{
    if (!info)
        return 1;
    describeControl(info);
    lstrcpyA(info->szClass, BRXTREE_CLASSNAME);
    lstrcpyA(info->szDesc, "Brixam BrxTree");
    lstrcpyA(info->szTextDefault, "");
    info->aStyleFlags = STYLE_FLAGS;
    info->lpfnStyle = showStyleDialog;
    info->lpfnSizeToText = sizeToText;
    return 1;
}

UINT WINAPI CustomControlInfoW(LPCCINFOW info)
{
    if (!info)
        return 1;
    describeControl(info);
    lstrcpyW(info->szClass, BRXTREE_CLASSNAMEW);
    lstrcpyW(info->szDesc, L"Brixam BrxTree");
    lstrcpyW(info->szTextDefault, L"");
    info->aStyleFlags = STYLE_FLAGS_W;
    info->lpfnStyle = showStyleDialogW;
    info->lpfnSizeToText = sizeToTextW;
    return 1;
}
