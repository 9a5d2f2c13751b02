#include "demo_sorting.h"

#include <stdio.h>
#include <string.h>

#include "demo_tree_queries.h"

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
LONG order(T first, T second)
{
    return first > second ? 1 : first < second ? -1 : 0;
}

}  // namespace

LONG CALLBACK compareSizes(HWND, LPCSTR first, LPCSTR second)
{
    return order(sizeValue(first), sizeValue(second));
}

LONG CALLBACK compareDates(HWND, LPCSTR first, LPCSTR second)
{
    return order(dateValue(first), dateValue(second));
}

bool sortTreeByColumn(HWND tree, int column, TreeCompareProc compare)
{
    // Sorting clears the selection (the items move under it); the item is
    // found again afterwards by its data word, the application's record
    // number.
    int selected = (int)send(tree, BRXM_GETCURSEL);
    LRESULT record = selected >= 0 ? send(tree, BRXM_GETITEMDATA, selected) : 0;

    int textColumn = (int)send(tree, BRXM_GETTEXTCOLUMN);
    send(tree, BRXM_SETTEXTCOLUMN, column);
    bool sorted = send(tree, BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)compare) != 0;
    // A sort only reorders the subtrees below its parent, so a walk in
    // index order meets every parent once, before its children are sorted.
    for (int i = 0; i < itemCount(tree); ++i)
        if (send(tree, BRXM_GETCHILDCOUNT, i, 0) > 1)
            sorted = send(tree, BRXM_SORTCHILDREN, i, (LPARAM)compare) != 0 && sorted;
    send(tree, BRXM_SETTEXTCOLUMN, textColumn);

    if (selected >= 0) {
        for (int i = 0; i < itemCount(tree); ++i) {
            if (send(tree, BRXM_GETITEMDATA, i) == record) {
                send(tree, BRXM_SETCURSEL, i);
                send(tree, BRXM_SETCARETINDEX, i);
                break;
            }
        }
    }
    return sorted;
}
