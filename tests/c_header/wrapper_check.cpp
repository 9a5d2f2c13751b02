// The C++ header as an application's code includes it: this file must
// compile at -O3 with -Wall -Wextra -Wpedantic -Werror, as C++17 and C++20.
// Every member of both wrappers is instantiated, and the calls below use
// their results the way applications do, where the optimiser inlines the
// wrapper into the caller (GCC 12 warned there about GetColumns).
#include "brxtree.hpp"

#include <stdlib.h>

template class brxtree::BasicTree<char>;
template class brxtree::BasicTree<wchar_t>;
template struct brxtree::BasicNotification<char>;
template struct brxtree::BasicNotification<wchar_t>;

namespace {

template <typename Char>
long useWrapper(brxtree::BasicTree<Char> tree, WPARAM wParam, LPARAM lParam)
{
    long sum = tree.GetColumns().at(0).width + tree.GetColumns().at(0).width;
    sum += (long)tree.GetColumns().size();
    tree.SortChildren(brxtree::TopLevel, [](const Char *a, const Char *b) { return (int)a[0] - (int)b[0]; });
    tree.SortChildren(0, nullptr);
    tree.SortChildrenByColumn(brxtree::TopLevel, 1, [](const Char *a, const Char *b) { return (int)(a - b); });
    tree.SortChildrenByColumn(0, 1);
    if (std::optional<std::basic_string<Char>> cell = tree.GetCellText(0, 1))
        sum += (long)cell->size();
    tree.SetCellText(0, 1, std::basic_string<Char>(3, Char('x')));
    for (int index : tree.GetShownSelItems())
        sum += index;
    if (std::optional<std::vector<int>> selected = tree.GetSelItems(8))
        sum += (long)selected->size();
    if (std::optional<brxtree::Notification> n = brxtree::DecodeNotification(wParam, lParam))
        sum += n->IsClick() ? 1 : 0;
    if (std::optional<brxtree::NotificationW> n = brxtree::DecodeNotificationW(wParam, lParam))
        sum += n->IsDoubleClick() ? 1 : 0;
    sum += tree.SetColumnsAndTitles({{60, 0, 0, {}}, {-1, 0, 0, {}}}) ? 1 : 0;
    return sum;
}

}  // namespace

long brxtreeWrapperCheck(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    return useWrapper(brxtree::Tree(hwnd), wParam, lParam) + useWrapper(brxtree::TreeW(hwnd), wParam, lParam);
}
