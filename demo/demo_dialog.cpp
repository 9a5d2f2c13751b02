#include "demo_dialog.h"

#include "brxtree.h"
#include "demo_reactions.h"
#include "demo_resource.h"
#include "demo_tree_queries.h"

namespace {

// One option of a tree view: the messages that read and set it, or a
// window style bit of the control.
struct Option {
    const char *group;
    const char *name;
    UINT get;
    UINT set;
    LONG styleBit;
};

const Option OPTIONS[] = {
    {"Lines and buttons", "Tree lines", BRXM_GETSHOWLINES, BRXM_SETSHOWLINES, 0},
    {"Lines and buttons", "Buttons on the lines", BRXM_GETSHOWBUTTONS, BRXM_SETSHOWBUTTONS, 0},
    {"Lines and buttons", "Buttons of top-level items", BRXM_GETSHOWROOTBUTTONS, BRXM_SETSHOWROOTBUTTONS, 0},
    {"Look", "3-D look", BRXM_GET3DLOOK, BRXM_SET3DLOOK, 0},
    {"Look", "Row separators", BRXM_GETROWSEPARATORS, BRXM_SETROWSEPARATORS, 0},
    {"Look", "Highlight the text only", BRXM_GETHIGHLIGHTTEXTONLY, BRXM_SETHIGHLIGHTTEXTONLY, 0},
    {"Mouse", "Drag and drop", 0, 0, BRXTREESTYLE_DRAGDROP},
};
const int OPTION_COUNT = sizeof(OPTIONS) / sizeof(OPTIONS[0]);

const char *valueText(bool on)
{
    return on ? "on" : "off";
}

bool readOption(HWND view, const Option &option)
{
    if (option.styleBit)
        return (GetWindowLongA(view, GWL_STYLE) & option.styleBit) != 0;
    return send(view, option.get) != 0;
}

void applyOption(HWND view, const Option &option, bool on)
{
    if (option.styleBit) {
        LONG style = GetWindowLongA(view, GWL_STYLE);
        SetWindowLongA(view, GWL_STYLE, on ? style | option.styleBit : style & ~option.styleBit);
    } else {
        send(view, option.set, on);
    }
}

HWND optionsTree(HWND dialog)
{
    return GetDlgItem(dialog, IDC_OPTIONS_TREE);
}

// Each option row's data word is its index in OPTIONS + 1; group rows
// hold 0.
void fillOptions(HWND tree, HWND view)
{
    TreeColumn columns[] = {{200, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr},
                            {-1, BRXFORMAT_CENTER, BRXFORMAT_CENTER, nullptr}};
    send(tree, BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    const char *titles[] = {"Setting", "Value"};
    for (int c = 0; c < 2; ++c) {
        send(tree, BRXM_SETTEXTCOLUMN, c);
        send(tree, BRXM_SETCOLUMNTITLE, 0, (LPARAM)titles[c]);
    }
    send(tree, BRXM_SETTEXTCOLUMN, 0);
    send(tree, BRXM_SETSHOWHEADER, 1);
    send(tree, BRXM_SETSHOWROOTBUTTONS, 1);
    send(tree, BRXM_SETHEADERFONT, (WPARAM)send(tree, WM_GETFONT), 0);
    const char *group = nullptr;
    for (int k = 0; k < OPTION_COUNT; ++k) {
        if (!group || lstrcmpA(group, OPTIONS[k].group)) {
            group = OPTIONS[k].group;
            send(tree, BRXM_ADDITEM, 0, (LPARAM)group);
        }
        int index = (int)send(tree, BRXM_ADDITEM, 0, (LPARAM)OPTIONS[k].name);
        send(tree, BRXM_SETLEVEL, index, 1);
        send(tree, BRXM_SETITEMDATA, index, k + 1);
        send(tree, BRXM_SETTEXTCOLUMN, 1);
        send(tree, BRXM_SETTEXT, index, (LPARAM)valueText(readOption(view, OPTIONS[k])));
        send(tree, BRXM_SETTEXTCOLUMN, 0);
    }
    send(tree, BRXM_SETCURSEL, 1);
    send(tree, BRXM_SETCARETINDEX, 1);
}

// Enter or a double click: an option row switches its value, a group row
// opens or closes.
void switchCaretOption(HWND tree)
{
    int item = (int)send(tree, BRXM_GETCARETINDEX);
    if (send(tree, BRXM_GETITEMDATA, item) <= 0) {
        expandOrCollapseCaret(tree);
        return;
    }
    bool on = itemText(tree, item, 1) == valueText(true);
    send(tree, BRXM_SETTEXTCOLUMN, 1);
    send(tree, BRXM_SETTEXT, item, (LPARAM)valueText(!on));
    send(tree, BRXM_SETTEXTCOLUMN, 0);
}

void applyOptions(HWND tree, HWND view)
{
    for (int i = 0; i < itemCount(tree); ++i) {
        LRESULT k = send(tree, BRXM_GETITEMDATA, i);
        if (k > 0 && k <= OPTION_COUNT)
            applyOption(view, OPTIONS[k - 1], itemText(tree, i, 1) == valueText(true));
    }
    InvalidateRect(view, nullptr, FALSE);
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        fillOptions(optionsTree(dialog), (HWND)lParam);
        return TRUE;
    case WM_COMMAND:
        if ((HWND)lParam == optionsTree(dialog)) {
            if (HIWORD(wParam) == BRXN_LDBLCLKTEXT)
                switchCaretOption(optionsTree(dialog));
            else if (HIWORD(wParam) == BRXN_LCLICKBUTTON)
                expandOrCollapseCaret(optionsTree(dialog));
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK)
            applyOptions(optionsTree(dialog), (HWND)GetWindowLongPtrA(dialog, DWLP_USER));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

DialogDriver driver;
int driverStep;

}  // namespace

INT_PTR runTreeOptionsDialog(HWND owner, HWND tree)
{
    driverStep = 0;
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TREE_OPTIONS), owner, dialogProc,
                           (LPARAM)tree);
}

void setTreeOptionsDriver(DialogDriver next)
{
    driver = next;
}

void treeOptionsDialogIdle(HWND dialog)
{
    if (driver && !driver(dialog, driverStep++))
        driver = nullptr;
}
