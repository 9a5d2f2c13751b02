/*
 * Words the column state of a tree for the status line: one function lists titles with widths, the
 * other sorts by the pressed title and reports the outcome.
 */
#include "demo_columns.h"

#include "demo_tree_queries.h"

std::string describeColumnWidths(brxtree::Tree tree)
{
    std::vector<TreeColumn> columns = tree.GetColumns();
    std::string text;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (c)
            text += ", ";
        text += columnTitle(tree, (int)c);
        // A negative width marks the column that takes the remaining space.
        text += columns[c].width < 0 ? std::string(": the rest") : " " + std::to_string(columns[c].width);
    }
    return text;
}

std::string sortByPressedTitle(brxtree::Tree tree, TextOrder order)
{
    std::optional<int> column = tree.GetPressedColumn();
    if (!column)
        return std::string();
    std::string title = columnTitle(tree, *column);
    if (!sortTreeByColumn(tree, *column, order))
        return "Could not sort by " + title;
    return "Sorted by " + title + " in every folder";
}
