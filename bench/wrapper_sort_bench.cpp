// The C++ wrapper's sort with a callable against the same sort with a
// plain CALLBACK comparison: N top-level siblings in random order, sorted
// by the same comparison once through each, at 10,000 and 100,000
// siblings, ANSI and wide controls. The two sorts alternate and each takes
// the best of five rounds on a freshly loaded control. Prints the times
// and the ratio callable / CALLBACK (the wrapper's own cost per sort).
//   wrapper_sort_bench.exe [--rounds=N]
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <vector>

#include "bench_support.h"
#include "brxtree.hpp"

namespace {

int rounds = 5;

LONG CALLBACK plainCompare(HWND, LPCSTR first, LPCSTR second)
{
    return strcmp(first, second);
}

LONG CALLBACK plainCompareW(HWND, LPCWSTR first, LPCWSTR second)
{
    return wcscmp(first, second);
}

// N distinct texts in a random order, the same for every round.
std::vector<int> shuffledKeys(int count)
{
    std::vector<int> keys((size_t)count);
    for (int i = 0; i < count; ++i)
        keys[(size_t)i] = i;
    unsigned state = 12345u;
    for (int i = count - 1; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = (int)((state >> 8) % (unsigned)(i + 1));
        int swapped = keys[(size_t)i];
        keys[(size_t)i] = keys[(size_t)j];
        keys[(size_t)j] = swapped;
    }
    return keys;
}

template <typename Char>
void load(brxtree::BasicTree<Char> tree, const std::vector<int> &keys)
{
    SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
    tree.ResetContent();
    for (int key : keys) {
        Char text[24];
        if constexpr (sizeof(Char) == 1)
            wsprintfA(text, "Item %07d", key);
        else
            wsprintfW(text, L"Item %07d", key);
        tree.AddItem(text);
    }
    SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
}

template <typename Char>
bool inOrder(brxtree::BasicTree<Char> tree)
{
    int count = tree.GetCount();
    for (int i = 1; i < count; i += count / 16 + 1)
        if (tree.GetText(i - 1) >= tree.GetText(i))
            return false;
    return true;
}

struct Figures {
    double plain = 1e30;     // seconds, best round
    double callable = 1e30;
    bool ordered = true;
};

template <typename Char>
Figures measure(brxtree::BasicTree<Char> tree, int count)
{
    using Proc = typename brxtree::BasicTree<Char>::CompareProc;
    Proc plain;
    if constexpr (sizeof(Char) == 1)
        plain = plainCompare;
    else
        plain = plainCompareW;
    std::vector<int> keys = shuffledKeys(count);
    Figures f;
    for (int round = 0; round < rounds; ++round) {
        load(tree, keys);
        double start = benchSeconds();
        tree.SortChildren(brxtree::TopLevel, plain);
        double seconds = benchSeconds() - start;
        f.plain = seconds < f.plain ? seconds : f.plain;
        f.ordered = f.ordered && inOrder(tree);

        load(tree, keys);
        start = benchSeconds();
        tree.SortChildren(brxtree::TopLevel, [](const Char *a, const Char *b) {
            if constexpr (sizeof(Char) == 1)
                return strcmp(a, b);
            else
                return wcscmp(a, b);
        });
        seconds = benchSeconds() - start;
        f.callable = seconds < f.callable ? seconds : f.callable;
        f.ordered = f.ordered && inOrder(tree);
    }
    return f;
}

template <typename Char>
void report(const char *kind, HWND parent)
{
    brxtree::BasicTree<Char> tree = brxtree::BasicTree<Char>::Create(parent, 1, {0, 0, 300, 400});
    if (!tree) {
        printf("%s: the control could not be created\n", kind);
        return;
    }
    Figures small = measure(tree, 10000);
    Figures large = measure(tree, 100000);
    DestroyWindow(tree);
    printf("%s control, %s comparison, ms per sort (best of %d):\n", kind, sizeof(Char) == 1 ? "strcmp" : "wcscmp",
           rounds);
    printf("  %-28s %12s %12s %8s\n", "", "10,000", "100,000", "growth");
    benchPrintRow(30, "  CALLBACK comparison", "ms", small.plain, large.plain, 1e3);
    benchPrintRow(30, "  C++ callable (wrapper)", "ms", small.callable, large.callable, 1e3);
    printf("  %-28s %12.3f %12.3f\n", "callable / CALLBACK", small.callable / small.plain,
           large.callable / large.plain);
    if (!small.ordered || !large.ordered)
        printf("  note: a sort left the items out of order\n");
}

}  // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (strncmp(argv[i], "--rounds=", 9) == 0 && atoi(argv[i] + 9) > 0)
            rounds = atoi(argv[i] + 9);
    if (!benchAttachLibrary())
        return 1;
    HWND parent = benchCreateParent("wrapper sort", 320, 420, false);
    report<char>("ANSI", parent);
    report<wchar_t>("wide", parent);
    DestroyWindow(parent);
    return 0;
}
