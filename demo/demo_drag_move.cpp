#include "demo_drag_move.h"

#include <vector>

#include "demo_tree_queries.h"

namespace {

const int DEEPEST_LEVEL = 64;

// Everything the control keeps of an item that the application can read.
struct ItemCopy {
    int level;
    std::vector<std::string> texts;
    LPARAM data;
    HBITMAP itemBitmap;
    HBITMAP labelBitmap;
    bool enabled;
    int check;
    bool collapsed;  // has children, and they are hidden
};

int levelOf(brxtree::Tree tree, int index)
{
    return tree.GetLevel(index).value_or(0);
}

std::vector<ItemCopy> readSubtree(brxtree::Tree tree, int first, int last)
{
    int columns = tree.GetColumnCount();
    std::vector<ItemCopy> copies;
    for (int i = first; i <= last; ++i) {
        ItemCopy copy;
        copy.level = levelOf(tree, i);
        for (int c = 0; c < columns; ++c)
            copy.texts.push_back(itemText(tree, i, c));
        copy.data = tree.GetItemData(i);
        copy.itemBitmap = tree.GetItemBitmap(i);
        copy.labelBitmap = tree.GetLabelBitmap(i);
        copy.enabled = tree.IsItemEnabled(i);
        copy.check = tree.GetCheck(i).value_or(BRXCHECK_UNCHECKED);
        copy.collapsed = tree.GetChildCount(i).value_or(0) > 0 && !tree.IsItemShown(i + 1);
        copies.push_back(copy);
    }
    return copies;
}

// Inserts one copy at index with the given level; false, with nothing
// inserted, when the control refused (out of memory).
bool insertCopy(brxtree::Tree tree, int index, const ItemCopy &copy, int level)
{
    const char *first = copy.texts[0].empty() ? nullptr : copy.texts[0].c_str();
    if (tree.InsertItem(index, first) != index)
        return false;
    bool ok = tree.SetLevel(index, level);
    int textColumn = tree.GetTextColumn();
    for (size_t c = 1; c < copy.texts.size() && ok; ++c) {
        tree.SetTextColumn((int)c);
        const char *text = copy.texts[c].empty() ? nullptr : copy.texts[c].c_str();
        ok = tree.SetText(index, text);
    }
    tree.SetTextColumn(textColumn);
    tree.SetItemData(index, copy.data);
    if (copy.itemBitmap)
        tree.SetItemBitmap(index, copy.itemBitmap);
    if (copy.labelBitmap)
        tree.SetLabelBitmap(index, copy.labelBitmap);
    if (!copy.enabled)
        tree.EnableItem(index, false);
    tree.SetCheck(index, copy.check);
    if (!ok)
        tree.DeleteItem(index);
    return ok;
}

// Deletes the items first..last from the bottom up: the last item of a
// subtree has no children, so each message deletes exactly one item.
void deleteRange(brxtree::Tree tree, int first, int last)
{
    for (int i = last; i >= first; --i)
        tree.DeleteItem(i);
}

}  // namespace

std::string dropRefusal(brxtree::Tree tree, int source, int target)
{
    if (source < 0)
        return "nothing is selected";
    if (target < 0)
        return "drop it on an item of this tree";
    if (target == source)
        return "an item cannot go under itself";
    int last = subtreeEnd(tree, source);
    if (target > source && target <= last)
        return quotedText(tree, target) + " lies inside " + quotedText(tree, source);
    int deepest = 0;
    for (int i = source; i <= last; ++i)
        if (levelOf(tree, i) > deepest)
            deepest = levelOf(tree, i);
    if (levelOf(tree, target) + 1 + deepest - levelOf(tree, source) > DEEPEST_LEVEL)
        return "the tree would grow deeper than 64 levels";
    return std::string();
}

std::string moveSubtree(brxtree::Tree tree, int source, int target)
{
    std::string refusal = dropRefusal(tree, source, target);
    std::string name = quotedText(tree, source);
    if (!refusal.empty())
        return "Not moved: " + refusal + ".";
    std::string targetName = quotedText(tree, target);

    int last = subtreeEnd(tree, source);
    std::vector<ItemCopy> copies = readSubtree(tree, source, last);
    int count = (int)copies.size();
    int shift = levelOf(tree, target) + 1 - copies[0].level;

    // The copies go in first, so that a failure leaves every item where it
    // was.
    tree.Expand(target, true);
    int at = target + 1;
    for (int k = 0; k < count; ++k) {
        if (!insertCopy(tree, at + k, copies[k], copies[k].level + shift)) {
            deleteRange(tree, at, at + k - 1);
            return "Not moved: the control is out of memory.";
        }
    }
    if (source > target)
        source += count;
    deleteRange(tree, source, source + count - 1);
    int moved = source < at ? at - count : at;

    // Folders that were collapsed stay collapsed; the innermost first, so
    // that each keeps its own state when its parent is opened again.
    for (int k = count - 1; k >= 0; --k)
        if (copies[k].collapsed)
            tree.Expand(moved + k, false);
    tree.SetCurSel(moved);
    tree.SetCaretIndex(moved);
    std::string what = count > 1 ? name + " and the " + std::to_string(count - 1) + " items inside it" : name;
    return "Moved " + what + " under " + targetName + ".";
}
