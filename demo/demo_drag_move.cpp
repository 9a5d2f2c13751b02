#include "demo_drag_move.h"

#include <vector>

#include "brxtree.h"
#include "demo_tree_queries.h"

namespace {

const int DEEPEST_LEVEL = 64;

// Everything the control keeps of an item that the application can read.
struct ItemCopy {
    int level;
    std::vector<std::string> texts;
    LRESULT data;
    HBITMAP itemBitmap;
    HBITMAP labelBitmap;
    bool enabled;
    bool collapsed;  // has children, and they are hidden
};

std::vector<ItemCopy> readSubtree(HWND tree, int first, int last)
{
    int columns = columnCount(tree);
    std::vector<ItemCopy> copies;
    for (int i = first; i <= last; ++i) {
        ItemCopy copy;
        copy.level = (int)send(tree, BRXM_GETLEVEL, i);
        for (int c = 0; c < columns; ++c)
            copy.texts.push_back(itemText(tree, i, c));
        copy.data = send(tree, BRXM_GETITEMDATA, i);
        copy.itemBitmap = (HBITMAP)send(tree, BRXM_GETITEMBITMAP, i);
        copy.labelBitmap = (HBITMAP)send(tree, BRXM_GETLABELBITMAP, i);
        copy.enabled = send(tree, BRXM_ISITEMENABLED, i) != 0;
        copy.collapsed = send(tree, BRXM_GETCHILDCOUNT, i, 0) > 0 && !send(tree, BRXM_ISITEMSHOWN, i + 1);
        copies.push_back(copy);
    }
    return copies;
}

// Inserts one copy at index with the given level; false, with nothing
// inserted, when the control refused (out of memory).
bool insertCopy(HWND tree, int index, const ItemCopy &copy, int level)
{
    const char *first = copy.texts[0].empty() ? nullptr : copy.texts[0].c_str();
    if (send(tree, BRXM_INSERTITEM, index, (LPARAM)first) != index)
        return false;
    bool ok = send(tree, BRXM_SETLEVEL, index, level) != 0;
    int textColumn = (int)send(tree, BRXM_GETTEXTCOLUMN);
    for (size_t c = 1; c < copy.texts.size() && ok; ++c) {
        send(tree, BRXM_SETTEXTCOLUMN, c);
        const char *text = copy.texts[c].empty() ? nullptr : copy.texts[c].c_str();
        ok = send(tree, BRXM_SETTEXT, index, (LPARAM)text) != 0;
    }
    send(tree, BRXM_SETTEXTCOLUMN, textColumn);
    send(tree, BRXM_SETITEMDATA, index, copy.data);
    if (copy.itemBitmap)
        send(tree, BRXM_SETITEMBITMAP, index, (LPARAM)copy.itemBitmap);
    if (copy.labelBitmap)
        send(tree, BRXM_SETLABELBITMAP, index, (LPARAM)copy.labelBitmap);
    if (!copy.enabled)
        send(tree, BRXM_ENABLEITEM, index, 0);
    if (!ok)
        send(tree, BRXM_DELETEITEM, index);
    return ok;
}

// Deletes the items first..last from the bottom up: the last item of a
// subtree has no children, so each message deletes exactly one item.
void deleteRange(HWND tree, int first, int last)
{
    for (int i = last; i >= first; --i)
        send(tree, BRXM_DELETEITEM, i);
}

}  // namespace

std::string dropRefusal(HWND tree, int source, int target)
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
        if ((int)send(tree, BRXM_GETLEVEL, i) > deepest)
            deepest = (int)send(tree, BRXM_GETLEVEL, i);
    int sourceLevel = (int)send(tree, BRXM_GETLEVEL, source);
    if ((int)send(tree, BRXM_GETLEVEL, target) + 1 + deepest - sourceLevel > DEEPEST_LEVEL)
        return "the tree would grow deeper than 64 levels";
    return std::string();
}

std::string moveSubtree(HWND tree, int source, int target)
{
    std::string refusal = dropRefusal(tree, source, target);
    std::string name = quotedText(tree, source);
    if (!refusal.empty())
        return "Not moved: " + refusal + ".";
    std::string targetName = quotedText(tree, target);

    int last = subtreeEnd(tree, source);
    std::vector<ItemCopy> copies = readSubtree(tree, source, last);
    int count = (int)copies.size();
    int shift = (int)send(tree, BRXM_GETLEVEL, target) + 1 - copies[0].level;

    // The copies go in first, so that a failure leaves every item where it
    // was.
    send(tree, BRXM_EXPAND, target, BRXEXPAND_PARAM(1, 0));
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
            send(tree, BRXM_EXPAND, moved + k, BRXEXPAND_PARAM(0, 0));
    send(tree, BRXM_SETCURSEL, moved);
    send(tree, BRXM_SETCARETINDEX, moved);
    std::string what = count > 1 ? name + " and the " + std::to_string(count - 1) + " items inside it" : name;
    return "Moved " + what + " under " + targetName + ".";
}
