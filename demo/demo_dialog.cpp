/*
 * Runs a modal dialog that edits the options of another tree control. That control's handle
 * arrives as the dialog's creation parameter and is kept in DWLP_USER, while one table drives both
 * the filling of the rows and their application. Until OK is pressed, a changed value exists only
 * as the text in the second column; OK reads those texts back, and Cancel drops them.
 */
#include "demo_dialog.h"

#include "demo_reactions.h"
#include "demo_resource.h"
#include "demo_tree_queries.h"

namespace {

// One option of a tree view: the methods that read and set it, or a
// window style bit of the control.
struct Option {
    const char *group;
    const char *name;
    // Null, like set, in an entry with a styleBit. readOption and applyOption test the bit first,
    // so they do not call through the null pointers.
    bool (brxtree::Tree::*get)() const;
    void (brxtree::Tree::*set)(bool);
    // 0 when the option is reached through get and set.
    LONG styleBit;
};

// Options of one group must be adjacent: fillOptions adds a group row whenever the group name
// differs from the previous entry's.
const Option OPTIONS[] = {
    {"Lines and buttons", "Tree lines", &brxtree::Tree::GetShowLines, &brxtree::Tree::SetShowLines, 0},
    {"Lines and buttons", "Buttons on the lines", &brxtree::Tree::GetShowButtons, &brxtree::Tree::SetShowButtons, 0},
    {"Lines and buttons", "Buttons of top-level items", &brxtree::Tree::GetShowRootButtons,
     &brxtree::Tree::SetShowRootButtons, 0},
    {"Look", "3-D look", &brxtree::Tree::Get3DLook, &brxtree::Tree::Set3DLook, 0},
    {"Look", "Row separators", &brxtree::Tree::GetRowSeparators, &brxtree::Tree::SetRowSeparators, 0},
    {"Look", "Highlight the text only", &brxtree::Tree::GetHighlightTextOnly, &brxtree::Tree::SetHighlightTextOnly,
     0},
    {"Mouse", "Drag and drop", nullptr, nullptr, BRXTREESTYLE_DRAGDROP},
};
const int OPTION_COUNT = sizeof(OPTIONS) / sizeof(OPTIONS[0]);

const char *valueText(bool on)
{
    return on ? "on" : "off";
}

bool readOption(brxtree::Tree view, const Option &option)
{
    if (option.styleBit)
        return (GetWindowLongA(view, GWL_STYLE) & option.styleBit) != 0;
    return (view.*option.get)();
}

void applyOption(brxtree::Tree view, const Option &option, bool on)
{
    if (option.styleBit) {
        LONG style = GetWindowLongA(view, GWL_STYLE);
        // Changes the one bit and keeps the rest of the style as it was read.
        SetWindowLongA(view, GWL_STYLE, on ? style | option.styleBit : style & ~option.styleBit);
    } else {
        (view.*option.set)(on);
    }
}

brxtree::Tree optionsTree(HWND dialog)
{
    return brxtree::Tree::FromDialogItem(dialog, IDC_OPTIONS_TREE);
}

// The dialog's tree shows the view's options; the view is the tree
// control whose options the dialog edits.
brxtree::Tree editedView(HWND dialog)
{
    // Valid only once WM_INITDIALOG has stored the handle.
    return brxtree::Tree((HWND)GetWindowLongPtrA(dialog, DWLP_USER));
}

// Each option row's data word is its index in OPTIONS + 1; group rows
// hold 0.
void fillOptions(brxtree::Tree tree, brxtree::Tree view)
{
    tree.SetColumnsAndTitles({{200, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Setting"},
                              {-1, BRXFORMAT_CENTER, BRXFORMAT_CENTER, "Value"}});
    tree.SetShowHeader(true);
    tree.SetShowRootButtons(true);
    tree.SetHeaderFont(tree.GetFont(), false);
    const char *group = nullptr;
    for (int k = 0; k < OPTION_COUNT; ++k) {
        if (!group || lstrcmpA(group, OPTIONS[k].group)) {
            group = OPTIONS[k].group;
            tree.AddItem(group);
        }
        std::optional<int> index = tree.AddItem(OPTIONS[k].name);
        if (!index)
            return;
        tree.SetLevel(*index, 1);
        // Without the added 1, the first option would hold 0 and pass for a group row.
        tree.SetItemData(*index, k + 1);
        // SetText takes no column, so the text column is switched to 1 for the value and back to 0
        // before the next name is added.
        tree.SetTextColumn(1);
        tree.SetText(*index, valueText(readOption(view, OPTIONS[k])));
        tree.SetTextColumn(0);
    }
    // Row 0 is the first group, so row 1 is the first option.
    tree.SetCurSel(1);
    tree.SetCaretIndex(1);
}

// Enter or a double click: an option row switches its value, a group row
// opens or closes.
void switchCaretOption(brxtree::Tree tree)
{
    int item = tree.GetCaretIndex();
    if (tree.GetItemData(item) <= 0) {
        expandOrCollapseCaret(tree);
        return;
    }
    // The displayed text is the only record of the value, so it must be written and compared
    // through valueText.
    bool on = itemText(tree, item, 1) == valueText(true);
    tree.SetTextColumn(1);
    tree.SetText(item, valueText(!on));
    tree.SetTextColumn(0);
}

// Finds each option by its row's data word, not by the row number, which also counts groups: row 5
// holds 4 and so stands for OPTIONS[3], "3-D look". Options that were not switched are set again
// to the value they show.
void applyOptions(brxtree::Tree tree, brxtree::Tree view)
{
    for (int i = 0; i < tree.GetCount(); ++i) {
        LPARAM k = tree.GetItemData(i);
        if (k > 0 && k <= OPTION_COUNT)
            applyOption(view, OPTIONS[k - 1], itemText(tree, i, 1) == valueText(true));
    }
    InvalidateRect(view, nullptr, FALSE);
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // Must come before fillOptions, which reads the current values from the view stored here.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        fillOptions(optionsTree(dialog), editedView(dialog));
        return TRUE;
    case WM_COMMAND:
        if (std::optional<brxtree::Notification> n = brxtree::DecodeNotification(wParam, lParam)) {
            if (n->id == IDC_OPTIONS_TREE) {
                if (n->code == BRXN_LDBLCLKTEXT)
                    switchCaretOption(n->control);
                else if (n->code == BRXN_LCLICKBUTTON)
                    expandOrCollapseCaret(n->control);
                return TRUE;
            }
        }
        // Applied before EndDialog, while the rows can still be read. The id given to EndDialog
        // becomes the result of runTreeOptionsDialog.
        if (LOWORD(wParam) == IDOK)
            applyOptions(optionsTree(dialog), editedView(dialog));
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The driver stays set across dialogs until it returns false or is replaced; the step number
// restarts at 0 with each dialog.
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
