/*
 * Neither function keeps sort state of its own: the sort mark that one press leaves in the control
 * is what the next press reads to choose the direction.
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
    std::optional<brxtree::SortMark> mark = tree.GetSortMark();
    // Only an ascending mark on this same column gives descending. No mark, a mark on another
    // column or a descending one gives ascending, so repeated presses alternate.
    bool descending = mark && mark->column == *column && mark->direction == brxtree::SortDirection::Ascending;
    if (!sortTreeByColumn(tree, *column, order, descending))
        return "Could not sort by " + title;
    tree.SetSortMark(*column, descending ? brxtree::SortDirection::Descending : brxtree::SortDirection::Ascending);
    return "Sorted by " + title + (descending ? ", descending," : "") + " in every folder";
}
