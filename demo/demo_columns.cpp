#include "demo_columns.h"

#include "demo_sorting.h"
#include "demo_tree_queries.h"

std::string describeColumnWidths(HWND tree)
{
    TreeColumn *columns = nullptr;
    int count = (int)send(tree, BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
    std::string text;
    for (int c = 0; c < count && columns; ++c) {
        if (c)
            text += ", ";
        text += columnTitle(tree, c);
        text += columns[c].width < 0 ? std::string(": the rest") : " " + std::to_string(columns[c].width);
    }
    return text;
}

std::string sortByPressedTitle(HWND tree, TreeCompareProc compare)
{
    int column = (int)send(tree, BRXM_GETPRESSEDCOLUMN);
    if (column < 0)
        return std::string();
    std::string title = columnTitle(tree, column);
    if (!sortTreeByColumn(tree, column, compare))
        return "Could not sort by " + title;
    return "Sorted by " + title + " in every folder";
}
