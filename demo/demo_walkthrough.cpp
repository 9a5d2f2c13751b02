/*
 * Plays a user's session on the demo's windows and checks it as it goes. Most steps find an item
 * by its text, act on it with mouse or key helpers, read the state back from the control and pass
 * the outcome to expect, then save a picture. The steps share the same live trees and build on
 * each other: folders opened or closed, items moved and columns sorted by one step are the
 * starting point of later ones. The order in runWalkthrough is therefore part of the checks. The
 * result is the number of problems counted during the run.
 */
#include <windows.h>

#include "demo_walkthrough.h"

#include <stdio.h>

#include "demo_dialog.h"
#include "demo_input.h"
#include "demo_resource.h"
#include "demo_scenes.h"
#include "demo_screenshots.h"
#include "demo_session.h"
#include "demo_tree_queries.h"
#include "demo_unicode.h"
#include "demo_window.h"

namespace {

// The width of the demo's label bitmaps, which sets the indentation.
const int LABEL_WIDTH = 16;

// Set by runWalkthrough before the first step; the pictures' paths are made by adding a slash and
// the file name.
std::string directory;

void shootPane(int scene, const char *file)
{
    settle(mainWindow());
    report(savePane(scene, directory + "/" + file), file);
}

// Flushed at once, so that the heading appears before the step runs even when the output goes to a
// pipe or a file and is buffered.
void heading(const char *text)
{
    printf("%s\n", text);
    fflush(stdout);
}

// The first look at every configuration.
void showConfigurations()
{
    heading("The configurations as they start:");
    for (int k = 0; k < SCENE_COUNT; ++k) {
        // Each control as it looks while it has the keyboard focus.
        SetFocus(sceneTree(k));
        // The temporary string lives until the call has returned, so the pointer from c_str stays
        // valid for shootPane.
        shootPane(k, (std::string(sceneInfo(k).name) + ".png").c_str());
    }
    // The loop left the focus on the last scene; the overview shows it on the main tree.
    SetFocus(sceneTree(SCENE_TREE));
    settle(mainWindow());
    report(saveOverview(directory + "/overview.png"), "overview.png");

    EnableWindow(sceneTree(SCENE_TREE), FALSE);
    shootPane(SCENE_TREE, "tree_disabled.png");
    // Enabled again at once, because the steps that follow click and type into this tree.
    EnableWindow(sceneTree(SCENE_TREE), TRUE);
}

// Mouse clicks on the expand/collapse buttons and a double click on a
// text; the window expands each item on the code the control sends.
void clickButtons()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("Mouse on the tree: a click on the buttons of 'Documents' and 'Archive', a double click on 'Music':");
    for (const char *name : {"Documents", "Archive"}) {
        int item = findItem(tree, name);
        printf(" click on the button of '%s':\n", name);
        // The place of the button depends on the indentation, which comes from the width of the
        // label bitmaps, so that width is passed along.
        click(tree, buttonPoint(tree, item, LABEL_WIDTH));
        expect(tree.IsExpanded(item), std::string("'") + name + "' is expanded");
    }
    int music = findItem(tree, "Music");
    printf(" double click on 'Music':\n");
    doubleClick(tree, textPoint(tree, music));
    expect(tree.IsExpanded(music), "'Music' is expanded");
    shootPane(SCENE_TREE, "tree_clicked.png");
}

// The keypad '+' and '-' keys and Enter on items reached with the arrow
// keys.
void pressKeys()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    struct Press {
        const char *item;
        WPARAM key;
        const char *name;
        // The state expected after the key, whatever it was before; the last entry expects no
        // change.
        bool expandedAfter;
    };
    // Builds on clickButtons, which left 'Documents' and 'Archive' open: minus closes the first,
    // while plus on the second has nothing to do. 'Documents' and 'Garden' must end up closed,
    // because useTreeKeysTypeAheadAndWheel opens them with the Right key.
    const Press presses[] = {{"Documents", VK_SUBTRACT, "keypad -", false},
                             {"Holidays", VK_RETURN, "Enter", true},
                             {"Garden", VK_SUBTRACT, "keypad -", false},
                             {"Archive", VK_ADD, "keypad + (already open: the control sends nothing)", true}};
    heading("Keys on the tree (Home and Down move the caret to each item):");
    SetFocus(tree);
    for (const Press &press : presses) {
        int item = findItem(tree, press.item);
        printf(" %s on '%s':\n", press.name, press.item);
        // The keys act on the caret item, so a caret that stopped elsewhere would make the next
        // check test the wrong item.
        expect(moveCaretWithKeys(tree, item), std::string("the caret reaches '") + press.item + "'");
        pressKey(tree, press.key);
        expect(tree.IsExpanded(item) == press.expandedAfter,
               std::string("'") + press.item + (press.expandedAfter ? "' is expanded" : "' is collapsed"));
    }
    shootPane(SCENE_TREE, "tree_after_keys.png");
}

// A click on the box of 'Pictures' checks it with everything inside it,
// and Space on one of its pictures unchecks that one: the folders above
// it show that some of their items are checked.
void checkBoxes()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("Check boxes on the tree: a click on the box of 'Pictures', Space on 'Beach.jpg':");
    int pictures = findItem(tree, "Pictures");
    printf(" click on the box of 'Pictures':\n");
    click(tree, checkBoxPoint(tree, pictures, LABEL_WIDTH));
    expect(tree.GetCheck(pictures) == BRXCHECK_CHECKED, "'Pictures' is checked");
    // Checks both directions of the spreading: down to an item deeper inside 'Pictures', and in
    // the next check up to the folder above it, which is mixed because other items in it are still
    // unchecked.
    expect(tree.GetCheck(findItem(tree, "Roses.png")) == BRXCHECK_CHECKED, "the items inside 'Pictures' are too");
    expect(tree.GetCheck(findItem(tree, "My Project")) == BRXCHECK_MIXED, "'My Project' is partly checked");
    int beach = findItem(tree, "Beach.jpg");
    printf(" Space on 'Beach.jpg':\n");
    SetFocus(tree);
    expect(moveCaretWithKeys(tree, beach), "the caret reaches 'Beach.jpg'");
    pressKey(tree, VK_SPACE);
    // One unchecked picture turns each folder above it from checked to mixed, so 'Holidays' and
    // then 'Pictures' are tested along the way up.
    expect(tree.GetCheck(beach) == BRXCHECK_UNCHECKED, "'Beach.jpg' is unchecked");
    expect(tree.GetCheck(findItem(tree, "Holidays")) == BRXCHECK_MIXED, "'Holidays' is partly checked");
    expect(tree.GetCheck(pictures) == BRXCHECK_MIXED, "and so is 'Pictures'");
    shootPane(SCENE_TREE, "tree_checked.png");
}

// F2 and a slow second click rename 'readme.txt' in place; a name with a
// slash is refused, and Escape keeps the name; last the application
// itself opens an edit and ends it.
void renameItems()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("Renaming on the tree: F2 on 'readme.txt', a slow second click, Escape, EditLabel:");
    // The index is kept for the whole step. Renaming does not move the item, while a search for
    // its old text would fail after the first rename.
    int readme = findItem(tree, "readme.txt");
    SetFocus(tree);
    expect(moveCaretWithKeys(tree, readme), "the caret reaches 'readme.txt'");
    printf(" F2, then 'notes.txt' typed:\n");
    pressKey(tree, VK_F2);
    // The editor is a window of its own, and text and keys for the edit go to its handle, not to
    // the tree's.
    HWND editor = tree.GetEditControl();
    expect(editor != nullptr, "F2 opens the editor");
    // Without an editor there is no window to type into, and the rest of the step builds on this
    // first rename.
    if (!editor)
        return;
    typeText(editor, "notes.txt");
    shootPane(SCENE_TREE, "tree_renaming.png");
    printf(" Enter:\n");
    pressKey(editor, VK_RETURN);
    expect(itemText(tree, readme) == "notes.txt", "'readme.txt' is renamed 'notes.txt'");
    // The focus is tested as well, because the F2 further down is meant for the tree.
    expect(!tree.GetEditControl() && GetFocus() == tree.hwnd(), "the editor is closed and the tree has the focus");

    printf(" a second click on 'notes.txt' after the double-click time, 'a/b' typed, Enter:\n");
    // The click has to come later than the double-click time; a quicker one would count as a
    // double click, which expands an item instead of renaming it.
    expect(slowClickOpensEditor(tree, textPoint(tree, readme)), "the slow second click opens the editor");
    if (HWND second = tree.GetEditControl()) {
        typeText(second, "a/b");
        pressKey(second, VK_RETURN);
    }
    // The text is still the one from the first edit, so this holds only if 'a/b' was not stored.
    expect(itemText(tree, readme) == "notes.txt", "the name with a slash is refused");
    printf(" F2, 'other' typed, Escape:\n");
    pressKey(tree, VK_F2);
    if (HWND third = tree.GetEditControl()) {
        typeText(third, "other");
        pressKey(third, VK_ESCAPE);
    }
    expect(itemText(tree, readme) == "notes.txt" && !tree.GetEditControl(), "Escape keeps the name");
    printf(" the application opens the editor (EditLabel), 'draft.txt' typed, and ends it (EndEditLabel):\n");
    // No key or click is involved here: the call returns the editor's handle, which must be the
    // one that GetEditControl reports.
    HWND fourth = tree.EditLabel(readme);
    expect(fourth != nullptr && tree.GetEditControl() == fourth, "EditLabel opens the editor");
    if (fourth) {
        typeText(fourth, "draft.txt");
        // Unlike Escape, ending the edit this way keeps what was typed, as the check of
        // 'draft.txt' below shows.
        expect(tree.EndEditLabel(), "EndEditLabel ends the edit");
    }
    expect(itemText(tree, readme) == "draft.txt" && !tree.GetEditControl(),
           "the text typed is kept when the application ends the edit");
    shootPane(SCENE_TREE, "tree_renamed.png");
}

// Selects item with a click, then drags it onto target.
void dragItem(brxtree::Tree tree, const char *item, const char *target)
{
    int source = findItem(tree, item);
    printf(" click on '%s', then drag it onto '%s':\n", item, target);
    click(tree, textPoint(tree, source));
    // The target is looked up by name just before the drag, so its point is worked out from the
    // tree as it stands after the click.
    drag(tree, textPoint(tree, source), textPoint(tree, findItem(tree, target)));
}

void dragAndDrop()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("Drag and drop on the tree:");
    // The count and the parent are taken before the first drag, as the values that a refused drop
    // must leave alone.
    int count = tree.GetCount();
    int pictures = findItem(tree, "Pictures");
    std::optional<int> parent = tree.GetParent(pictures);
    // 'Holidays' lies inside 'Pictures', so accepting this drop would make an item its own
    // ancestor.
    dragItem(tree, "Pictures", "Holidays");
    expect(tree.GetCount() == count && tree.GetParent(findItem(tree, "Pictures")) == parent,
           "a drop into the dragged item's own subtree changes nothing");
    shootPane(SCENE_TREE, "tree_drop_refused.png");

    // Counts the whole subtree and not just the direct children, so that a move which lost items
    // deeper down would show.
    std::optional<int> insideBefore = tree.GetChildCount(findItem(tree, "Pictures"), true);
    dragItem(tree, "Pictures", "Archive");
    // The move gives the item a new index, so the one found at the start no longer counts.
    pictures = findItem(tree, "Pictures");
    expect(tree.GetCount() == count, "the move keeps every item");
    // GetParent gives an optional; an empty one is unequal to any index, so a missing parent fails
    // the check and is not mistaken for a match.
    expect(tree.GetParent(pictures) == findItem(tree, "Archive"), "'Pictures' lies under 'Archive'");
    expect(tree.GetChildCount(pictures, true) == insideBefore, "'Pictures' keeps its whole subtree");
    expect(tree.GetCurSel() == pictures && tree.IsItemShown(pictures), "the moved item is selected and shown");
    shootPane(SCENE_TREE, "tree_dragged.png");
}

// A separator drag and presses on two titles of the multi-column view.
void useTitles()
{
    brxtree::Tree tree = sceneTree(SCENE_COLUMNS);
    heading("Column titles of the multi-column view:");
    LONG before = tree.GetColumns().at(0).width;
    POINT edge = separatorPoint(tree, 0);
    printf(" drag the right edge of 'Name' 24 pixels to the right:\n");
    // Dragging the separator by 24 pixels must widen the column by exactly 24, with no jump at the
    // start of the drag.
    drag(tree, edge, {edge.x + 24, edge.y});
    expect(tree.GetColumns().at(0).width == before + 24, "'Name' is 24 pixels wider");
    shootPane(SCENE_COLUMNS, "columns_resized.png");

    // Sorting changes indices, so the selected item is remembered by its item data. The same data
    // after each sort means the selection went along with its item.
    LPARAM record = tree.GetItemData(tree.GetCurSel().value_or(-1));
    struct Press {
        int column;
        const char *file;
        const char *firstInSource;
    };
    // Each entry names a column to press and the file that must then come first in 'Source'.
    // Column 3 comes last on purpose, as the press after the loop needs it to be the sorted one.
    for (const Press &press : {Press{1, "columns_sorted.png", "notes.txt"},
                               Press{3, "columns_sorted_by_date.png", "main.cpp"}}) {
        std::string title = columnTitle(tree, press.column);
        printf(" click on the title '%s':\n", title.c_str());
        click(tree, titlePoint(tree, press.column));
        expect(tree.GetPressedColumn() == press.column, "'" + title + "' stays pressed");
        // Looked up after the click, since the sort may have moved the folder. Its first child is
        // the row right after it, hence source + 1 below.
        int source = findItem(tree, "Source");
        expect(itemText(tree, source + 1) == press.firstInSource,
               std::string("'") + press.firstInSource + "' comes first in 'Source'");
        expect(tree.GetItemData(tree.GetCurSel().value_or(-1)) == record, "the selection stays on its item");
        std::optional<brxtree::SortMark> mark = tree.GetSortMark();
        expect(mark && mark->column == press.column && mark->direction == brxtree::SortDirection::Ascending,
               "'" + title + "' shows the sort arrow pointing up");
        shootPane(SCENE_COLUMNS, press.file);
    }

    // The pressed title, which shows the arrow, takes a press again: the
    // window sorts that column the other way.
    printf(" click on the title 'Modified' again:\n");
    // This is the second press in a row on column 3: the loop left it ascending, so this one must
    // turn it to descending and bring the newest file to the front.
    click(tree, titlePoint(tree, 3));
    std::optional<brxtree::SortMark> mark = tree.GetSortMark();
    expect(mark && mark->column == 3 && mark->direction == brxtree::SortDirection::Descending,
           "'Modified' shows the sort arrow pointing down");
    expect(itemText(tree, findItem(tree, "Source") + 1) == "paint.cpp", "'paint.cpp', the newest, comes first");
    shootPane(SCENE_COLUMNS, "columns_sorted_descending.png");
}

// A narrow column cuts the sizes, which end with an ellipsis, and the
// pointer resting on one shows it whole in a tooltip.
void cutTexts()
{
    brxtree::Tree tree = sceneTree(SCENE_COLUMNS);
    heading("Cut texts of the multi-column view:");
    TEXTMETRICA metrics = fontMetrics(tree);
    // Room for four characters between the margins: the sizes keep their
    // first digits before the ellipsis.
    LONG narrow = metrics.tmMaxCharWidth + metrics.tmAveCharWidth * 4;
    LONG before = tree.GetColumns().at(1).width;
    POINT edge = separatorPoint(tree, 1);
    printf(" drag the right edge of 'Size' %ld pixels to the left:\n", before - narrow);
    // Moves the edge left by the surplus. A column of 80 pixels that should have 38 is dragged by
    // 42, which leaves the narrow width.
    drag(tree, edge, {edge.x - (before - narrow), edge.y});
    expect(tree.GetColumns().at(1).width == narrow, "'Size' is narrow");
    int library = findItem(tree, "BRXTR32.dll");
    std::optional<RECT> cell = tree.GetCellRect(library, 1);
    std::string size = itemText(tree, library, 1);
    // The text's room is the cell's width less the same margin as above. This proves that the size
    // really is cut; otherwise the tooltip check below would have nothing to show.
    expect(cell && textWidth(tree, size) > cell->right - cell->left - metrics.tmMaxCharWidth,
           "'" + size + "' no longer fits its cell, which shows it cut with an ellipsis");
    shootPane(SCENE_COLUMNS, "columns_cut.png");

    printf(" the pointer rests on the size of 'BRXTR32.dll':\n");
    if (cell)
        restPointer(tree, {cell->left + 4, (cell->top + cell->bottom) / 2});
    HWND tip = waitForTooltip(tree, 3000);
    expect(tip != nullptr, "a tooltip shows the cut size");
    if (tip) {
        printf("  the tooltip says '%s'\n", tooltipText(tip, tree).c_str());
        expect(tooltipText(tip, tree) == size, "the tooltip shows the whole size");
    }
    shootPane(SCENE_COLUMNS, "columns_tooltip.png");
    printf(" a key takes it away:\n");
    // Shift is pressed because by itself it moves neither the caret nor the selection, so the tree
    // stays as it was for the next step.
    pressKey(tree, VK_SHIFT);
    // A tooltip that never came passes here, as the check above has already counted it.
    expect(!tip || !IsWindowVisible(tip), "the tooltip is gone");
}

// The settings as the dialog's tree lists them.
void printSettings(brxtree::Tree tree)
{
    printf("  the dialog lists:");
    // Items of level 0 are headings and are skipped. The first setting is item 1, so the comma
    // starts with the items after it.
    for (int i = 0; i < tree.GetCount(); ++i)
        if (tree.GetLevel(i).value_or(0) > 0)
            printf("%s %s %s", i > 1 ? "," : "", itemText(tree, i).c_str(), itemText(tree, i, 1).c_str());
    printf("\n");
}

// The dialog's driver: a look at the dialog, Down and Enter to switch two
// settings, another look, and a click on OK.
bool driveOptionsDialog(HWND dialog, int step)
{
    // The dialog's tree is fetched anew in each step, since only the dialog's handle is passed in.
    // The steps count up from 0, and true asks for another one.
    brxtree::Tree tree = brxtree::Tree::FromDialogItem(dialog, IDC_OPTIONS_TREE);
    switch (step) {
    case 0: {
        printSettings(tree);
        report(saveDialog(dialog, directory + "/dialog.png"), "dialog.png");
        printf(" Down to '3-D look', Enter, Down to 'Highlight the text only', Enter:\n");
        // Four times Down and Enter change the first setting, two more Downs and Enter the second.
        // The count depends on the order of the dialog's rows, headings included.
        for (WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN}) {
            // Posted and not sent, so the keys wait in the queue and the dialog's own message loop
            // handles them after this function has returned. Their effect can first be seen in
            // step 1.
            PostMessageA(tree, WM_KEYDOWN, key, 1);
            // The value marks a key that was down and is now being released, with a repeat count
            // of 1, as Windows does for a real key release.
            PostMessageA(tree, WM_KEYUP, key, 0xC0000001);
        }
        return true;
    }
    case 1: {
        printSettings(tree);
        report(saveDialog(dialog, directory + "/dialog_changed.png"), "dialog_changed.png");
        printf(" click on OK:\n");
        HWND ok = GetDlgItem(dialog, IDOK);
        RECT r;
        GetClientRect(ok, &r);
        // Mouse messages carry client coordinates, so the middle is worked out from the button's
        // own client rectangle.
        LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
        PostMessageA(ok, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        PostMessageA(ok, WM_LBUTTONUP, 0, middle);
        return true;
    }
    default:
        // Reached when the click on OK left the dialog open. It counts a problem and closes the
        // dialog, so that the walkthrough does not wait in it forever.
        expect(false, "the dialog closes on OK");
        EndDialog(dialog, IDCANCEL);
        return false;
    }
}

void useOptionsDialog()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("The 'Tree options' dialog, opened with the button below the trees:");
    // Must be set before the click, because the click opens the dialog. It is taken away
    // afterwards, so that a dialog opened later is left to the user.
    setTreeOptionsDriver(driveOptionsDialog);
    HWND button = optionsButton();
    RECT r;
    GetClientRect(button, &r);
    click(button, {r.right / 2, r.bottom / 2});
    setTreeOptionsDriver(nullptr);
    // Read from the main tree and not from the dialog, so it shows that OK carried the settings
    // over.
    bool applied = tree.Get3DLook() && tree.GetHighlightTextOnly();
    printf("  %s\n", applied ? "the tree now has the 3-D look and highlights the text only"
                              : "the tree kept its settings");
    expect(applied, "OK applies the changed settings to the tree");
    shootPane(SCENE_TREE, "tree_options_applied.png");
}

// The Unicode window's tree of the wide class: names in several scripts
// read back unchanged, a press on the name title sorts every folder by
// lstrcmpW, and a folder's check box checks its files.
void useUnicodeTree()
{
    brxtree::TreeW tree = unicodeTree();
    heading("The Unicode window: a tree of the wide class with names in several scripts:");
    printf("  fonts of the rows (chosen by the row-paint callback):");
    for (const std::wstring &face : unicodeFontFaces())
        printf(" '%s'", utf8(face).c_str());
    printf("\n");
    expect(unicodeFontsCoverEveryName(), "every name has a font of the machine with all its characters "
                                         "(scripts/setup.sh installs DejaVu and WenQuanYi Zen Hei)");
    std::vector<std::wstring> names = unicodeNames();
    // Has to run before the title is pressed: unicodeNames gives the first order, and the
    // comparison goes index by index. The sizes are compared first, so names is not read past its
    // end.
    bool unchanged = tree.GetCount() == (int)names.size();
    for (int i = 0; unchanged && i < tree.GetCount(); ++i)
        unchanged = tree.GetText(i) == names[(size_t)i];
    printf("  the names:");
    for (int i = 0; i < tree.GetCount(); ++i)
        printf("%s %s", i ? "," : "", utf8(tree.GetText(i).value_or(L"")).c_str());
    printf("\n");
    expect(unchanged, "every name reads back as it was given, no character lost");
    settle(mainWindow());
    report(saveDialog(unicodeWindow(), directory + "/unicode.png"), "unicode.png");

    printf(" click on the title of the names:\n");
    // titlePoint takes a Tree, so the handle of the wide control is wrapped in one. Both objects
    // then refer to the same window.
    click(tree, titlePoint(brxtree::Tree(tree.hwnd()), 0));
    expect(tree.GetPressedColumn() == 0, "the name title stays pressed");
    std::wstring previous;
    bool sorted = true;
    for (int i = 0; i < tree.GetCount(); ++i) {
        // Files are skipped: they are sorted inside their own folders, so comparing across folders
        // would fail even in a sorted tree.
        if (tree.GetLevel(i).value_or(-1) != 0)
            continue;
        std::wstring name = tree.GetText(i).value_or(L"");
        // Neighbours may be equal, hence <= 0. The first name has no predecessor, which the empty
        // previous stands for.
        sorted = sorted && (previous.empty() || lstrcmpW(previous.c_str(), name.c_str()) <= 0);
        previous = name;
    }
    expect(sorted, "the top-level names follow lstrcmpW");
    settle(mainWindow());
    report(saveDialog(unicodeWindow(), directory + "/unicode_sorted.png"), "unicode_sorted.png");

    // The Greek folder: the window learns of the toggle from its WM_NOTIFY,
    // decoded as a wide record, and checks the folder's files.
    const std::wstring &greek = names[3];
    printf(" click on the check box of '%s':\n", utf8(greek).c_str());
    int folder = -1;
    // Searched by text because the sort may have moved the folder away from index 3, its place in
    // the table.
    for (int i = 0; folder < 0 && i < tree.GetCount(); ++i)
        if (tree.GetText(i) == greek)
            folder = i;
    expect(folder >= 0, "the folder is in the tree");
    if (folder < 0)
        return;
    // This tree is filled without label bitmaps, so the label width is 0 here.
    click(tree, checkBoxPoint(brxtree::Tree(tree.hwnd()), folder, 0));
    // Read after the click, and compared with the control's own state below: one shows that the
    // press hit the box, the other that the record was decoded correctly.
    UnicodeToggle toggle = unicodeLastToggle();
    expect(tree.GetCheck(folder) == BRXCHECK_CHECKED, "the folder is checked: the press hit its box");
    expect(toggle.name == greek && toggle.state == BRXCHECK_CHECKED,
           "the decoded BRXNMITEMW record names the folder in its script, checked");
    int end = tree.GetChild(folder, BRXCHILD_LASTDESCENDANT).value_or(folder);
    // Starts false for a folder without descendants; otherwise the loop would check nothing and
    // the result would pass.
    bool filesChecked = end > folder;
    for (int child = folder + 1; child <= end; ++child)
        filesChecked = filesChecked && tree.GetCheck(child) == BRXCHECK_CHECKED;
    expect(filesChecked, "the window checked the folder's files on the notification");
    settle(mainWindow());
    report(saveDialog(unicodeWindow(), directory + "/unicode_checked.png"), "unicode_checked.png");
}

// The tree keys and type-ahead, which the tree's extended style turns on,
// and the mouse wheel: a user opens two folders with the keys, reaches
// items by typing their names, and scrolls the longer list with the wheel.
void useTreeKeysTypeAheadAndWheel()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("Tree keys, type-ahead and the mouse wheel on the tree:");
    SetFocus(tree);
    int documents = findItem(tree, "Documents");
    printf(" type 'doc', Right to open 'Documents', Right into it, Backspace back to it:\n");
    typeText(tree, "doc");
    expect(tree.GetCaretIndex() == documents, "typing 'doc' reaches 'Documents'");
    pressKey(tree, VK_RIGHT);
    expect(tree.IsExpanded(documents), "Right opens 'Documents'");
    pressKey(tree, VK_RIGHT);
    // The first child is the row right after its folder, hence documents + 1.
    expect(tree.GetCaretIndex() == documents + 1, "Right again goes to its first child");
    pressKey(tree, VK_BACK);
    expect(tree.GetCaretIndex() == documents, "Backspace goes back to 'Documents'");
    int garden = findItem(tree, "Garden");
    printf(" type 'gar' after a pause, Right to open 'Garden', Right into it, Left back to 'Garden':\n");
    // Typed characters add up to one search text while they follow each other quickly. The pause
    // ends 'doc', so that 'gar' starts a new search; with a double-click time of 500 ms it lasts
    // 1050 ms.
    Sleep(2 * GetDoubleClickTime() + 50);
    typeText(tree, "gar");
    pressKey(tree, VK_RIGHT);
    expect(tree.GetCaretIndex() == garden && tree.IsExpanded(garden), "'Garden' is reached and opened");
    pressKey(tree, VK_RIGHT);
    expect(itemText(tree, tree.GetCaretIndex()) == "Roses.png", "Right goes to 'Roses.png'");
    pressKey(tree, VK_LEFT);
    expect(tree.GetCaretIndex() == garden, "Left on a file goes to its folder");
    shootPane(SCENE_TREE, "tree_keys.png");

    printf(" type '2' twice after a pause: the repeated character goes from '2023' on to '2024':\n");
    Sleep(2 * GetDoubleClickTime() + 50);
    typeText(tree, "2");
    // A single character typed twice must step on to the next match instead of searching for '22',
    // so the two are typed and checked apart.
    expect(itemText(tree, tree.GetCaretIndex()) == "2023", "'2' reaches '2023'");
    typeText(tree, "2");
    expect(itemText(tree, tree.GetCaretIndex()) == "2024", "'2' again reaches '2024'");
    printf(" type 'con' after a pause: 'Concert.mp3':\n");
    Sleep(2 * GetDoubleClickTime() + 50);
    typeText(tree, "con");
    int concert = findItem(tree, "Concert.mp3");
    expect(tree.GetCaretIndex() == concert && tree.GetCurSel() == concert, "'Concert.mp3' is the caret and selected");
    shootPane(SCENE_TREE, "tree_typeahead.png");

    printf(" the wheel turned one notch towards the user over the rows, then back:\n");
    // Brings the caret to the first item and the list to its top, the state that the checks on the
    // top index and the caret start from.
    pressKey(tree, VK_HOME);
    std::optional<RECT> row = tree.GetItemRect(tree.GetTopIndex());
    // A point a little inside the rows, with a fixed one in case the first row's rectangle is not
    // to be had.
    POINT over = {row ? row->left + 40 : 40, row ? row->bottom : 20};
    // -1 turns towards the user, which scrolls further down the list; the 1 below must undo it
    // exactly.
    turnWheel(tree, over, -1);
    int top = tree.GetTopIndex();
    expect(top > 0, "the rows scrolled up under the pointer");
    // The wheel scrolls the view only; a caret that moved along would fail here.
    expect(tree.GetCaretIndex() == 0, "the caret stays on the first item");
    shootPane(SCENE_TREE, "tree_wheel.png");
    turnWheel(tree, over, 1);
    expect(tree.GetTopIndex() == 0, "the wheel turned back scrolls back to the top");

    // The tree as it was for the screen reader that comes next.
    for (int folder : {garden, documents}) {
        moveCaretWithKeys(tree, folder);
        // Left on an open folder closes it, whereas on a file it goes to the parent, so the caret
        // is first brought to the folder itself.
        pressKey(tree, VK_LEFT);
    }
    expect(!tree.IsExpanded(documents) && !tree.IsExpanded(garden), "Left closes the two folders again");
}

// The application's own search (BRXM_FINDTEXT): the first shown item from
// the top whose name begins with a text, without regard to case; an item
// inside a closed folder is not found.
void findTexts()
{
    brxtree::Tree tree = sceneTree(SCENE_TREE);
    heading("The application searches the tree with FindText:");
    int concert = findItem(tree, "Concert.mp3");
    // -1 starts the search before the first item. 'Concert.mp3' can be found because 'Music',
    // opened by the double click earlier, is still open.
    std::optional<int> found = tree.FindText(-1, "CONC");
    printf("  'CONC' from the top: %s\n", found ? quotedText(tree, *found).c_str() : "none");
    expect(found == concert, "FindText finds 'Concert.mp3' for 'CONC'");
    int garden = findItem(tree, "Garden");
    // findItem does see items in closed folders, while FindText skips them. The two are set
    // against each other here, so 'Garden' has to be closed at this point.
    expect(!tree.IsExpanded(garden) && !tree.FindText(-1, "Roses"), "'Roses.png' in the closed 'Garden' is not found");
    tree.Expand(garden, true);
    expect(tree.FindText(-1, "Roses") == findItem(tree, "Roses.png"), "once 'Garden' is open it is");
    // Closes the folder again, so that the step leaves the tree as it found it.
    tree.Expand(garden, false);
}

}  // namespace

int runWalkthrough(const std::string &dir)
{
    // Set before the first step, since the steps build their file names from it.
    directory = dir;
    // Problems may have been counted before this run. The difference at the end gives only the new
    // ones: 2 before and 5 after make 3.
    int problemsBefore = problemCount();
    // The result is not looked at: for a folder that already exists the call fails, and the
    // pictures then go into that folder.
    CreateDirectoryA(dir.c_str(), nullptr);
    printf("Screenshots in %s:\n", dir.c_str());
    // The later steps need what the earlier ones leave behind. dragAndDrop drops onto 'Archive',
    // which clickButtons opened, so that the moved item is shown; findTexts needs 'Garden' closed,
    // as useTreeKeysTypeAheadAndWheel leaves it.
    showConfigurations();
    clickButtons();
    pressKeys();
    checkBoxes();
    dragAndDrop();
    renameItems();
    useTitles();
    cutTexts();
    useOptionsDialog();
    useUnicodeTree();
    useTreeKeysTypeAheadAndWheel();
    findTexts();
    settle(mainWindow());
    report(saveOverview(directory + "/overview_after.png"), "overview_after.png");
    return problemCount() - problemsBefore;
}
