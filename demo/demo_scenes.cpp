/*
 * Builds the sample trees from constant tables. createScene chooses styles, columns and rows by
 * kind; createTree makes the window with its fonts and label bitmaps; fill then adds the rows and
 * applies their flags. A row's place and level make the hierarchy, so children must follow their
 * parent directly in the table. Columns are set up before the rows are filled in, and sceneColumns
 * hands out the same column tables, so that sorting uses the orders that belong to the titles
 * shown.
 */
#include "demo_scenes.h"


namespace {

// Indexed by scene kind, so the entries must stand in the order of the scene constants.
const SceneInfo SCENES[SCENE_COUNT] = {
    {"tree", "Tree: buttons, + / -, Enter, Left / Right, typing, dragging, check boxes, F2 renames"},
    {"columns", "Columns: drag a title's edge to resize, press a title to sort, again to reverse"},
    {"multiple_selection", "Multiple selection (Ctrl and Shift), a disabled item"},
    {"three_d", "3-D look with row separators; the pressed title sorts"},
};

// Each value is a single bit, so a row can combine them: SELECTED | CARET is 2 + 8 = 10, and fill
// tests each bit by itself.
enum Flags : unsigned {
    COLLAPSED = 1,
    SELECTED = 2,
    DISABLED = 4,
    CARET = 8,
    PICTURE = 16,    // label bitmap of its own
    FOLDER = 32,     // a folder even without children
};

enum Marker { NONE, RED, GREEN, BLUE };

// texts holds one text per column, and entries not listed are null: {"Inbox"} leaves texts[1] to
// texts[3] null. The column count given to fill may therefore be at most 4.
struct Row {
    int level;
    const char *texts[4];
    unsigned flags;
    Marker marker;
};

// "Empty folder", "2023" and "2024" have no child rows, so FOLDER gives them the closed-folder
// picture directly. "Holidays" is collapsed inside the open "Pictures", which shows that folders
// keep their own states.
const std::vector<Row> TREE_ROWS = {
    {0, {"My Project"}, 0, NONE},
    {1, {"Documents"}, COLLAPSED, NONE},
    {2, {"Letter to the bank.txt"}, 0, NONE},
    {2, {"Quarterly report.doc"}, 0, NONE},
    {1, {"Pictures"}, 0, NONE},
    {2, {"Holidays"}, COLLAPSED, NONE},
    {3, {"Beach.jpg"}, PICTURE, NONE},
    {3, {"Mountains.jpg"}, PICTURE, NONE},
    {2, {"Garden"}, SELECTED | CARET, NONE},
    {3, {"Roses.png"}, PICTURE, NONE},
    {3, {"Tulips.png"}, PICTURE, NONE},
    {2, {"Portrait.png"}, PICTURE, NONE},
    {1, {"Music"}, COLLAPSED, NONE},
    {2, {"Concert.mp3"}, 0, NONE},
    {1, {"Empty folder"}, FOLDER, NONE},
    {1, {"readme.txt"}, 0, NONE},
    {0, {"Archive"}, COLLAPSED, NONE},
    {1, {"2023"}, FOLDER, NONE},
    {1, {"2024"}, FOLDER, NONE},
};

const std::vector<Row> COLUMN_ROWS = {
    {0, {"Source", "", "Folder", "12 May 10:02"}, 0, NONE},
    {1, {"main.cpp", "12 KB", "C++ source", "3 May 09:14"}, 0, GREEN},
    {1, {"paint.cpp", "31 KB", "C++ source", "12 May 10:02"}, SELECTED | CARET, GREEN},
    {1, {"notes.txt", "2 KB", "Text", "11 May 17:40"}, 0, BLUE},
    {0, {"Build", "", "Folder", "12 May 10:05"}, 0, NONE},
    {1, {"BRXTR32.dll", "184 KB", "Library", "12 May 10:05"}, 0, RED},
    {1, {"brxtree_demo.exe", "96 KB", "Program", "12 May 10:04"}, 0, RED},
    {1, {"Logs", "", "Folder", "12 May 10:05"}, COLLAPSED, NONE},
    {2, {"build.log", "7 KB", "Text", "12 May 10:05"}, 0, BLUE},
    {0, {"Tests", "", "Folder", "9 May 16:20"}, COLLAPSED, NONE},
    {1, {"paint_tests.exe", "2.1 MB", "Program", "9 May 16:20"}, 0, RED},
};

// As plain text "12 KB" would come before "2 KB" and "12 May" before "3 May", so Size and Modified
// name comparison functions of their own; null names none. The columns must match the order of the
// texts in COLUMN_ROWS.
const std::vector<SceneColumn> FILE_COLUMNS = {
    {"Name", 118, BRXFORMAT_LEFT, nullptr},
    {"Size", 72, BRXFORMAT_RIGHT, compareSizes},
    {"Type", 96, BRXFORMAT_LEFT, nullptr},
    {"Modified", -1, BRXFORMAT_LEFT, compareDates},
};

// Three columns for the three texts of each row in THREE_D_ROWS; a further column here needs a
// further text there.
const std::vector<SceneColumn> TASK_COLUMNS = {
    {"Task", 120, BRXFORMAT_LEFT, nullptr},
    {"Status", 104, BRXFORMAT_CENTER, nullptr},
    {"Owner", -1, BRXFORMAT_LEFT, nullptr},
};

// sceneColumns returns a reference to this for scenes without columns, so it has to be a lasting
// object and not a temporary.
const std::vector<SceneColumn> NO_COLUMNS;

// Several rows carry SELECTED, which needs a tree made with BRXTREESTYLE_MULTIPLESEL; otherwise
// fill would set one current selection after another.
const std::vector<Row> MULTIPLE_ROWS = {
    {0, {"Inbox"}, 0, NONE},
    {1, {"Meeting on Monday"}, SELECTED, NONE},
    {1, {"Lunch on Friday?"}, 0, NONE},
    {1, {"Invoice 2024-117"}, SELECTED, NONE},
    {1, {"Holiday photos"}, SELECTED | CARET | PICTURE, NONE},
    {1, {"Newsletter (archived, read only)"}, DISABLED, NONE},
    {0, {"Sent"}, 0, NONE},
    {1, {"Re: Meeting on Monday"}, 0, NONE},
    {0, {"Drafts"}, COLLAPSED, NONE},
    {1, {"Unfinished letter"}, 0, NONE},
    {0, {"Trash"}, FOLDER, NONE},
};

const std::vector<Row> THREE_D_ROWS = {
    {0, {"Release 1.0", "open", "team"}, 0, NONE},
    {1, {"Paint pipeline", "done", "paint"}, 0, NONE},
    {2, {"Row painting", "done", "paint"}, 0, NONE},
    {2, {"Title row", "done", "paint"}, 0, NONE},
    {1, {"Mouse input", "in progress", "input"}, SELECTED | CARET, NONE},
    {1, {"Keyboard", "waiting", "input"}, 0, NONE},
    {0, {"Release 1.1", "planned", "team"}, COLLAPSED, NONE},
    {1, {"Drag and drop", "planned", "input"}, 0, NONE},
};

// Columns with their titles shown as buttons, and separator lines.
void setColumns(brxtree::Tree tree, const std::vector<SceneColumn> &columns)
{
    std::vector<brxtree::Column> titled;
    for (const SceneColumn &column : columns)
        titled.push_back({column.width, column.format, column.format, column.title});
    tree.SetColumnsAndTitles(titled);
    tree.SetShowHeader(true);
    tree.SetHeaderButtons(true);
    tree.SetRowSeparators(true);
}

HBITMAP markerBitmap(const DemoBitmaps &bitmaps, Marker marker)
{
    switch (marker) {
    case RED:   return bitmaps.markerRed;
    case GREEN: return bitmaps.markerGreen;
    case BLUE:  return bitmaps.markerBlue;
    default:    return nullptr;
    }
}

// The later loops use the row number as the item index, so the tree must be empty at the start and
// each item must be added at the end. When an item cannot be added, filling stops: the items so
// far remain, but no collapsing, caret or selection is applied.
void fill(brxtree::Tree tree, const std::vector<Row> &rows, int columnCount, const DemoBitmaps &bitmaps)
{
    for (const Row &row : rows) {
        std::optional<int> added = tree.AddItem(row.texts[0]);
        if (!added)
            return;
        int index = *added;
        // The data word holds the application's record number of the item,
        // which finds it again after sorting or moving.
        tree.SetItemData(index, index + 1);
        if (row.level)
            tree.SetLevel(index, row.level);
        // Column 0 already got its text from AddItem. With a column count of 1 this loop does
        // nothing.
        for (int c = 1; c < columnCount; ++c)
            tree.SetCellText(index, c, row.texts[c]);
        if (row.flags & PICTURE)
            tree.SetLabelBitmap(index, bitmaps.picture);
        // Comes after PICTURE, so a row with both flags would end up with the folder picture.
        if (row.flags & FOLDER)
            tree.SetLabelBitmap(index, bitmaps.folderClosed);
        if (row.marker != NONE)
            tree.SetItemBitmap(index, markerBitmap(bitmaps, row.marker));
        if (row.flags & DISABLED)
            tree.EnableItem(index, false);
    }
    // Collapse from the bottom up, so that inner folders stay collapsed
    // when their parent is opened one level.
    for (int i = (int)rows.size() - 1; i >= 0; --i)
        if (rows[i].flags & COLLAPSED)
            tree.Expand(i, false);
    // The mode is read from the window's style, so fill serves both kinds of tree without being
    // told which it has: SetSel marks one more item, while SetCurSel sets the one selection.
    bool multiple = (GetWindowLongA(tree, GWL_STYLE) & BRXTREESTYLE_MULTIPLESEL) != 0;
    for (int i = 0; i < (int)rows.size(); ++i) {
        if (rows[i].flags & CARET)
            tree.SetCaretIndex(i);
        if (rows[i].flags & SELECTED)
            multiple ? tree.SetSel(true, i) : tree.SetCurSel(i);
    }
}

brxtree::Tree createTree(HWND parent, const RECT &bounds, DWORD style, int id, HFONT font,
                         const DemoBitmaps &bitmaps)
{
    brxtree::Tree tree = brxtree::Tree::Create(parent, id, bounds, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | style);
    // Without a window there is nothing to set up; the empty tree goes back to the caller as it
    // is.
    if (!tree)
        return tree;
    tree.SetFont(font, false);
    tree.SetHeaderFont(font, false);
    // Folder and document pictures before each text; they also set the
    // indentation to their width. Top-level folders get buttons too.
    TreeBitmapSet labels = {bitmaps.folderClosed, bitmaps.folderOpen, bitmaps.document};
    tree.SetLabelBitmaps(&labels);
    tree.SetShowRootButtons(true);
    return tree;
}

}  // namespace

const SceneInfo &sceneInfo(int kind)
{
    // kind must lie between 0 and SCENE_COUNT - 1, since it indexes the table directly.
    return SCENES[kind];
}

const std::vector<SceneColumn> &sceneColumns(int kind)
{
    // The scenes not named here get the empty table, and a title press in them finds no text
    // order.
    switch (kind) {
    case SCENE_COLUMNS: return FILE_COLUMNS;
    case SCENE_3D:      return TASK_COLUMNS;
    default:            return NO_COLUMNS;
    }
}

brxtree::Tree createScene(int kind, HWND parent, const RECT &bounds, const DemoBitmaps &bitmaps, HFONT font)
{
    const DWORD notify = BRXTREESTYLE_NOTIFY | WS_VSCROLL;
    // Each kind gets a control identifier of its own, kind 0 being 100 and kind 3 being 103, so
    // scenes under one parent can be told apart.
    int id = 100 + kind;
    brxtree::Tree tree;
    switch (kind) {
    case SCENE_TREE:
        tree = createTree(parent, bounds, notify | BRXTREESTYLE_DRAGDROP, id, font, bitmaps);
        // Left and Right open and close folders, and typing a name goes
        // to it, as in the system's trees; a box to check files with, and
        // renaming in place.
        tree.SetExtendedStyle(0, BRXTREE_EX_TREEKEYS | BRXTREE_EX_TYPEAHEAD | BRXTREE_EX_CHECKBOXES |
                                     BRXTREE_EX_EDITLABELS);
        fill(tree, TREE_ROWS, 1, bitmaps);
        break;
    case SCENE_COLUMNS:
        tree = createTree(parent, bounds, notify, id, font, bitmaps);
        setColumns(tree, FILE_COLUMNS);
        tree.SetItemBitmap(-1, bitmaps.markerRed);
        // The count comes from the table that setColumns used, so every cell text written has its
        // column.
        fill(tree, COLUMN_ROWS, (int)FILE_COLUMNS.size(), bitmaps);
        // Texts too wide for their columns end with an ellipsis, and show
        // whole in a tooltip when the pointer rests on them.
        tree.SetExtendedStyle(BRXTREE_EX_ELLIPSIS | BRXTREE_EX_INFOTIPS, BRXTREE_EX_ELLIPSIS | BRXTREE_EX_INFOTIPS);
        break;
    case SCENE_MULTIPLE:
        tree = createTree(parent, bounds, notify | BRXTREESTYLE_MULTIPLESEL, id, font, bitmaps);
        fill(tree, MULTIPLE_ROWS, 1, bitmaps);
        break;
    case SCENE_3D:
        tree = createTree(parent, bounds, notify, id, font, bitmaps);
        setColumns(tree, TASK_COLUMNS);
        tree.Set3DLook(true);
        // Column 1 is "Status"; initialStatus reads the pressed column back and names its title in
        // the pane's first status line.
        tree.SetPressedColumn(1);
        fill(tree, THREE_D_ROWS, (int)TASK_COLUMNS.size(), bitmaps);
        break;
    // An unknown kind creates no window and returns the tree as default-constructed.
    default:
        break;
    }
    return tree;
}
