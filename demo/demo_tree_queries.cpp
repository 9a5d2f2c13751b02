#include "demo_tree_queries.h"

namespace {

// Runs read with the control's text column switched to column, then puts
// the application's text column back.
template <typename Read>
std::string inColumn(brxtree::Tree tree, int column, Read read)
{
    // The text column is a setting of the control, shared with the application, so it is switched
    // only while read runs.
    int previous = tree.GetTextColumn();
    tree.SetTextColumn(column);
    std::string text = read();
    tree.SetTextColumn(previous);
    return text;
}

}  // namespace

std::string itemText(brxtree::Tree tree, int index, int column)
{
    return tree.GetCellText(index, column).value_or(std::string());
}

std::string quotedText(brxtree::Tree tree, int index)
{
    return "'" + itemText(tree, index) + "'";
}

std::string columnTitle(brxtree::Tree tree, int column)
{
    return inColumn(tree, column, [&] { return tree.GetColumnTitle(); });
}

int findItem(brxtree::Tree tree, const char *text)
{
    int count = tree.GetCount();
    // Compares whole texts exactly; among duplicates the lowest index wins.
    for (int i = 0; i < count; ++i)
        if (itemText(tree, i) == text)
            return i;
    return -1;
}

int subtreeEnd(brxtree::Tree tree, int index)
{
    // The result is the last item inside the subtree, not one past it. An item without descendants
    // is its own end.
    return tree.GetChild(index, BRXCHILD_LASTDESCENDANT).value_or(index);
}
