#include "demo_tree_queries.h"

#include <vector>

#include "brxtree.h"

LRESULT send(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(tree, message, wParam, lParam);
}

namespace {

// Runs read with the control's text column switched to column, then puts
// the application's text column back.
template <typename Read>
std::string inColumn(HWND tree, int column, Read read)
{
    int previous = (int)send(tree, BRXM_GETTEXTCOLUMN);
    send(tree, BRXM_SETTEXTCOLUMN, column);
    std::string text = read();
    send(tree, BRXM_SETTEXTCOLUMN, previous);
    return text;
}

}  // namespace

std::string itemText(HWND tree, int index, int column)
{
    return inColumn(tree, column, [&] {
        LRESULT length = send(tree, BRXM_GETTEXTLEN, index);
        if (length <= 0)
            return std::string();
        std::vector<char> buffer(length + 1);
        send(tree, BRXM_GETTEXT, index, (LPARAM)buffer.data());
        return std::string(buffer.data());
    });
}

std::string quotedText(HWND tree, int index)
{
    return "'" + itemText(tree, index) + "'";
}

std::string columnTitle(HWND tree, int column)
{
    return inColumn(tree, column, [&] {
        LRESULT length = send(tree, BRXM_GETCOLUMNTITLELEN);
        std::vector<char> buffer(length + 1);
        send(tree, BRXM_GETCOLUMNTITLE, buffer.size(), (LPARAM)buffer.data());
        return std::string(buffer.data());
    });
}

int findItem(HWND tree, const char *text)
{
    int count = itemCount(tree);
    for (int i = 0; i < count; ++i)
        if (itemText(tree, i) == text)
            return i;
    return -1;
}

int subtreeEnd(HWND tree, int index)
{
    int last = (int)send(tree, BRXM_GETCHILD, index, BRXCHILD_LASTDESCENDANT);
    return last < 0 ? index : last;
}

int itemCount(HWND tree)
{
    return (int)send(tree, BRXM_GETCOUNT);
}

int columnCount(HWND tree)
{
    return (int)send(tree, BRXM_GETCOLUMNS);
}
