// Creation and destruction of a tree control.
#include <string.h>

#include "access/access_object.h"
#include "automation/automation_root.h"
#include "frame/library.h"
#include "frame/standard_messages.h"
#include "input/info_tips.h"
#include "input/label_edit.h"
#include "input/mouse_mode.h"
#include "items/columns.h"
#include "items/options.h"
#include "items/structure.h"
#include "paint/button_strip.h"
#include "paint/check_box.h"
#include "paint/colors.h"
#include "paint/dpi.h"
#include "paint/themes.h"
#include "res/resource_ids.h"

namespace {

struct SampleItem {
    const char *text;
    int level;
};

// The tree a control shows inside a dialog editor.
const SampleItem SAMPLE_TREE[] = {
    {"Item One", 0},   {"Item Two", 1},   {"Item Three", 2}, {"Item Four", 3},  {"Item Five", 4},
    {"Item Six", 3},   {"Item Seven", 2}, {"Item Eight", 2}, {"Item Nine", 1},  {"Item Ten", 1},
};

// A wide control takes the same (plain ASCII) texts in UTF-16.
void fillSampleTree(const TreeControl *tc)
{
    HWND hwnd = tc->hwnd;
    sendMessageAs(tc, hwnd, BRXM_SETSHOWBUTTONS, 0, 0);
    for (const SampleItem &sample : SAMPLE_TREE) {
        wchar_t wideText[16];
        int n = 0;
        for (; sample.text[n]; ++n)
            wideText[n] = (wchar_t)(unsigned char)sample.text[n];
        wideText[n] = L'\0';
        LPARAM text = tc->wide ? (LPARAM)wideText : (LPARAM)sample.text;
        LRESULT index = sendMessageAs(tc, hwnd, BRXM_ADDITEM, 0, text);
        if (sample.level != 0)
            sendMessageAs(tc, hwnd, BRXM_SETLEVEL, (WPARAM)index, sample.level);
    }
}

}  // namespace

bool isDialogEditorHost(HWND control)
{
    HWND top = control;
    for (HWND parent = GetParent(top); parent; parent = GetParent(top))
        top = parent;
    if (top == control)
        return false;
    char className[40];
    if (!GetClassNameA(top, className, sizeof(className)))
        return false;
    static const char *const HOSTS[] = {"DlgEdit", "BrixamDlgEdit", "RWSWnd"};
    for (const char *host : HOSTS)
        if (lstrcmpA(className, host) == 0)
            return true;
    return false;
}

// Only the style is read, which CREATESTRUCTW keeps at the same place.
LRESULT onCreate(TreeControl *tc, const CREATESTRUCTA *create)
{
    HWND hwnd = tc->hwnd;
    SetPropA(hwnd, BRXTREE_PROPERTY, (HANDLE)1);

    tc->redrawEnabled = 1;
    tc->linesPerItem = 1;
    tc->isVisible = (create->style & WS_VISIBLE) ? 1 : 0;
    tc->columnResizing = 1;
    tc->pressedButtonItem = -1;
    tc->titleClickColumn = -1;
    tc->pressedColumn = -1;
    tc->resizeColumn = -1;
    tc->sortMarkColumn = -1;
    tc->hot.item = -1;
    tc->hot.column = -1;
    tc->dpi = readWindowDpi(hwnd);

    // Every item and every paint needs a column: without memory for the
    // default one the window is not made.
    if (!setColumns(tc, 0, nullptr))
        return -1;
    tc->win16Indexes = (GetVersion() & 0x80000000u) ? 1 : 0;
    sendMessageAs(tc, hwnd, WM_SETFONT, (WPARAM)GetStockObject(SYSTEM_FONT), 0);
    setHeaderFont(tc, (HFONT)GetStockObject(SYSTEM_FONT), 0);

    tc->defaultButtonBitmap = loadDefaultButtonStrip(tc->dpi, &tc->defaultButtonDrawn);
    tc->resizeCursor = LoadCursorA(libraryInstance, MAKEINTRESOURCEA(IDC_RESIZE_COLUMN));
    setButtonBitmap(tc, tc->defaultButtonBitmap);
    setFlagOption(tc, OPTION_SHOW_BUTTONS, 1);

    LONG style = windowStyle(tc);
    tc->vScrollOn = (style & WS_VSCROLL) ? 1 : 0;
    tc->hScrollOn = (style & WS_HSCROLL) ? 1 : 0;

    resetContent(tc);
    EndMouseMode(tc);
    refreshColors(tc, nullptr);

    if (isDialogEditorHost(hwnd))
        fillSampleTree(tc);
    return 0;
}

void releaseContents(TreeControl *tc)
{
    if (tc->contentsReleased)
        return;
    tc->contentsReleased = 1;
    disconnectAccessible(tc);
    disconnectAutomation(tc);
    resetContent(tc);
    if (tc->defaultButtonBitmap) {
        if (tc->buttonBitmap == tc->defaultButtonBitmap)
            tc->buttonBitmap = nullptr;
        deleteDefaultButtonStrip(tc->defaultButtonBitmap, tc->defaultButtonDrawn);
        tc->defaultButtonBitmap = nullptr;
    }
    closeThemes(tc);
    releaseBackBrush(tc);
    releaseCheckBoxImages(tc);
    freeColumns(tc);
}

void onDestroy(TreeControl *tc)
{
    disconnectAccessible(tc);
    disconnectAutomation(tc);
    destroyInfoTip(tc);
    // The clean-up sends the parent no gated notification.
    SetWindowLongA(tc->hwnd, GWL_STYLE, windowStyle(tc) & ~BRXTREESTYLE_NOTIFY);
    closeLabelEditForDestroy(tc);
    // Destroyed from inside one of its own messages (a parent acting on a
    // notification), the control is still in the middle of an operation
    // over its items and columns: they are released when that message
    // returns.
    if (tc->messageDepth == 1)
        releaseContents(tc);
    RemovePropA(tc->hwnd, BRXTREE_PROPERTY);
    tc->destroyed = 1;
}
