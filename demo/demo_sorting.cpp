#include "demo_sorting.h"

#include <stdio.h>
#include <string.h>

namespace {

// Bytes in a size text; -1 for an empty or unreadable one.
double sizeValue(LPCSTR text)
{
    double number = 0;
    char unit[8] = "";
    if (sscanf(text, "%lf %7s", &number, unit) < 1)
        return -1;
    const char *units[] = {"B", "KB", "MB", "GB"};
    double scale = 1;
    for (const char *name : units) {
        if (!strcmp(unit, name))
            return number * scale;
        scale *= 1024;
    }
    return number;  // no unit: bytes
}

// Minutes since the start of the year of a date text; -1 for an empty or
// unreadable one.
long dateValue(LPCSTR text)
{
    int day = 0, hour = 0, minute = 0;
    char month[8] = "";
    if (sscanf(text, "%d %7s %d:%d", &day, month, &hour, &minute) < 2)
        return -1;
    const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        if (!strcmp(month, months[m]))
            return ((m * 31L + day) * 24 + hour) * 60 + minute;
    return -1;
}

template <typename T>
int order(T first, T second)
{
    return first > second ? 1 : first < second ? -1 : 0;
}

// The children of parent (brxtree::TopLevel: the top-level items) in
// order, or in the control's own text order when there is none; the other
// way round when descending.
bool sortChildren(brxtree::Tree tree, int parent, TextOrder order, bool descending)
{
    if (!descending)
        return order ? tree.SortChildren(parent, order) : tree.SortChildren(parent);
    return tree.SortChildren(parent, [order](const char *first, const char *second) {
        return order ? order(second, first) : lstrcmpA(second, first);
    });
}

}  // namespace

int compareSizes(const char *first, const char *second)
{
    return order(sizeValue(first), sizeValue(second));
}

int compareDates(const char *first, const char *second)
{
    return order(dateValue(first), dateValue(second));
}

bool sortTreeByColumn(brxtree::Tree tree, int column, TextOrder order, bool descending)
{
    // Sorting clears the selection (the items move under it); the item is
    // found again afterwards by its data word, the application's record
    // number.
    std::optional<int> selected = tree.GetCurSel();
    LPARAM record = selected ? tree.GetItemData(*selected) : 0;

    int textColumn = tree.GetTextColumn();
    tree.SetTextColumn(column);
    bool sorted = sortChildren(tree, brxtree::TopLevel, order, descending);
    // A sort only reorders the subtrees below its parent, so a walk in
    // index order meets every parent once, before its children are sorted.
    for (int i = 0; i < tree.GetCount(); ++i)
        if (tree.GetChildCount(i).value_or(0) > 1)
            sorted = sortChildren(tree, i, order, descending) && sorted;
    tree.SetTextColumn(textColumn);

    if (selected) {
        for (int i = 0; i < tree.GetCount(); ++i) {
            if (tree.GetItemData(i) == record) {
                tree.SetCurSel(i);
                tree.SetCaretIndex(i);
                break;
            }
        }
    }
    return sorted;
}
