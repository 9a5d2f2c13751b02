// Speed and memory of the item store, driven through the control's
// messages: loading a three-level tree, expanding it, moving the caret and
// the top index, sorting, deleting and emptying, at two list sizes. Prints
// the time per operation for both sizes, their ratio, and the heap bytes
// that each item costs.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "brxtree.h"
#include "frame/memory.h"

namespace {

double min(double a, double b)
{
    return a < b ? a : b;
}

// Levels of a three-level tree, repeating every ten items.
const int LEVEL_PATTERN[10] = {0, 1, 2, 2, 1, 2, 2, 1, 2, 2};

struct Figures {
    double loadRedrawOff = 0;   // seconds per item
    double loadRedrawOn = 0;
    double collapseAll = 0;     // seconds for the whole pass
    double expandAll = 0;
    double caretMove = 0;       // seconds per message
    double topMove = 0;
    double sortSiblings = 0;    // seconds for one sort
    double deleteFront = 0;     // seconds per deletion
    double reset = 0;           // seconds for one reset
    double blocksPerItem = 0;
    double heapBytesPerItem = 0;
};

class Bench {
public:
    Bench() : parent(benchCreateParent("item store bench", 450, 650)) {}
    ~Bench() { DestroyWindow(parent); }

    Figures run(int n);

private:
    HWND createTree()
    {
        return CreateWindowA(BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 400, 600, parent,
                             (HMENU)1, GetModuleHandleA(nullptr), nullptr);
    }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageA(tree, message, wParam, lParam);
    }

    void load(int n, const char *text)
    {
        for (int i = 0; i < n; ++i) {
            int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)text);
            int level = LEVEL_PATTERN[i % 10];
            if (level)
                send(BRXM_SETLEVEL, index, level);
        }
    }

    HWND parent;
    HWND tree = nullptr;
};

Figures Bench::run(int n)
{
    Figures f;

    // Memory: items without texts.
    tree = createTree();
    send(WM_SETREDRAW, 0);
    long blocksBefore = memoryLiveBlocks();
    size_t heapBefore = benchHeapInUse().bytes;
    load(n, nullptr);
    f.blocksPerItem = (double)(memoryLiveBlocks() - blocksBefore) / n;
    f.heapBytesPerItem = (double)(benchHeapInUse().bytes - heapBefore) / n;
    DestroyWindow(tree);

    // Loading with redraw on: every addition invalidates rows and updates
    // the scroll bar, a fixed cost per item on any list size, so a sample
    // of items appended to a list of n items shows how it grows.
    tree = createTree();
    send(WM_SETREDRAW, 0);
    load(n, "item");
    send(WM_SETREDRAW, 1);
    const int redrawSample = 2000;
    double start = benchSeconds();
    load(redrawSample, "item");
    f.loadRedrawOn = (benchSeconds() - start) / redrawSample;
    benchPumpMessages();
    DestroyWindow(tree);

    // Loading with redraw off, then the rest of the operations on that tree.
    tree = createTree();
    send(WM_SETREDRAW, 0);
    start = benchSeconds();
    load(n, "item");
    f.loadRedrawOff = (benchSeconds() - start) / n;

    // Short passes over the whole list: the best of several rounds.
    f.collapseAll = f.expandAll = 1e9;
    for (int round = 0; round < 5; ++round) {
        start = benchSeconds();
        for (int i = 0; i < n; i += 10)
            send(BRXM_EXPAND, i, MAKELPARAM(0, 0));
        f.collapseAll = min(f.collapseAll, benchSeconds() - start);
        start = benchSeconds();
        for (int i = 0; i < n; i += 10)
            send(BRXM_EXPAND, i, MAKELPARAM(1, 1));
        f.expandAll = min(f.expandAll, benchSeconds() - start);
    }

    // The caret and the top index across the list, with redraw on.
    send(WM_SETREDRAW, 1);
    const int moves = 1000;
    start = benchSeconds();
    for (int k = 0; k < moves; ++k)
        send(BRXM_SETCARETINDEX, (WPARAM)((long long)k * (n - 1) / (moves - 1)));
    f.caretMove = (benchSeconds() - start) / moves;
    start = benchSeconds();
    for (int k = 0; k < moves; ++k)
        send(BRXM_SETTOPINDEX, (WPARAM)((long long)(moves - 1 - k) * (n - 1) / (moves - 1)));
    f.topMove = (benchSeconds() - start) / moves;
    benchPumpMessages();
    send(WM_SETREDRAW, 0);

    // Deleting from the front.
    const int deletions = n / 10 < 10000 ? n / 10 : 10000;
    start = benchSeconds();
    for (int k = 0; k < deletions; ++k)
        send(BRXM_DELETEITEM, 0);
    f.deleteFront = (benchSeconds() - start) / deletions;

    start = benchSeconds();
    send(BRXM_RESETCONTENT);
    f.reset = benchSeconds() - start;
    for (int round = 0; round < 2; ++round) {
        load(n, "item");
        start = benchSeconds();
        send(BRXM_RESETCONTENT);
        f.reset = min(f.reset, benchSeconds() - start);
    }
    DestroyWindow(tree);

    // Sorting 10,000 siblings in random order under one parent, with the
    // rest of the list around them.
    tree = createTree();
    send(WM_SETREDRAW, 0);
    load(n - 10001, "item");
    int root = (int)send(BRXM_ADDITEM, 0, (LPARAM) "parent");
    srand(12345);
    char text[16];
    for (int k = 0; k < 10000; ++k) {
        snprintf(text, sizeof(text), "s%08d", rand() * 32768 + rand());
        int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)text);
        send(BRXM_SETLEVEL, index, 1);
    }
    start = benchSeconds();
    send(BRXM_SORTCHILDREN, root, 0);
    f.sortSiblings = benchSeconds() - start;
    DestroyWindow(tree);
    tree = nullptr;
    return f;
}

void printRow(const char *name, const char *unit, double small, double large, double scale)
{
    benchPrintRow(34, name, unit, small, large, scale);
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 1;
    const int small = 10000, large = 100000;
    Bench bench;
    Figures a = bench.run(small);
    Figures b = bench.run(large);

    printf("Item store, %d and %d items (three levels), times per operation\n\n", small, large);
    printf("%-34s %12s %12s %8s\n", "operation", "N=10,000", "N=100,000", "ratio");
    printRow("add + set level, redraw off", "us per item", a.loadRedrawOff, b.loadRedrawOff, 1e6);
    printRow("add + set level, redraw on (*)", "us per item", a.loadRedrawOn, b.loadRedrawOn, 1e6);
    printRow("collapse every top-level item", "ms per pass", a.collapseAll, b.collapseAll, 1e3);
    printRow("expand every top-level item", "ms per pass", a.expandAll, b.expandAll, 1e3);
    printRow("BRXM_SETCARETINDEX across the list", "us per message", a.caretMove, b.caretMove, 1e6);
    printRow("BRXM_SETTOPINDEX across the list", "us per message", a.topMove, b.topMove, 1e6);
    printRow("delete from the front", "us per item", a.deleteFront, b.deleteFront, 1e6);
    printRow("BRXM_RESETCONTENT", "ms", a.reset, b.reset, 1e3);
    printRow("sort 10,000 siblings", "ms", a.sortSiblings, b.sortSiblings, 1e3);
    printf("(*) 2,000 items appended to a list of N items\n");
    printf("\nMemory per item without texts (%d-bit build)\n", (int)(sizeof(void *) * 8));
    printf("%-34s %12.2f %12.2f\n", "heap blocks", a.blocksPerItem, b.blocksPerItem);
    printf("%-34s %12.1f %12.1f\n", "heap bytes (blocks, overhead, array)", a.heapBytesPerItem, b.heapBytesPerItem);
    return 0;
}
