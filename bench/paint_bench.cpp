// Times full repaints of a 400 x 600 tree control: at the top and in the
// middle of a 10,000- and a 100,000-item list, and a page-by-page sweep
// with a paint after each page. A paint should cost the visible rows only,
// so the two sizes should take about the same time per paint.
//
// Two tree shapes: "balanced" (roots with 9 children of 10 grandchildren
// each) and "flat" (one root over all other items, the longest way back
// from a row to its parent). Then the balanced tree's paints in the middle
// with check boxes (BRXTREE_EX_CHECKBOXES, every third item checked and
// every fifth mixed) beside the same control without them.
#include <windows.h>

#include <stdio.h>

#include <functional>
#include <vector>

#include "bench/bench_support.h"
#include "brxtree.h"
#include "support/canvas.h"

namespace {

const int WIDTH = 400;
const int HEIGHT = 600;

using Shape = std::function<int(int index)>;   // the level of each item

int balanced(int index)
{
    int k = index % 100;   // 0: root, then 9 x (child + 10 grandchildren)
    if (k == 0)
        return 0;
    return (k - 1) % 11 == 0 ? 1 : 2;
}

int flat(int index)
{
    return index == 0 ? 0 : 1;
}

HWND createTree(HWND parent, int count, const Shape &shape)
{
    RECT bounds = {0, 0, WIDTH, HEIGHT};
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
    AdjustWindowRect(&bounds, style, FALSE);
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", style, 0, 0, bounds.right - bounds.left,
                                bounds.bottom - bounds.top, parent, (HMENU)1, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(tree, WM_SETREDRAW, 0, 0);
    char text[32];
    for (int i = 0; i < count; ++i) {
        snprintf(text, sizeof(text), "Item number %d", i);
        int index = (int)SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
        int level = shape(i);
        if (level)
            SendMessageA(tree, BRXM_SETLEVEL, index, level);
    }
    SendMessageA(tree, WM_SETREDRAW, 1, 0);
    return tree;
}

// Microseconds per paint at the given top index.
double timePaints(HWND tree, const Canvas &canvas, int top, int paints)
{
    SendMessageA(tree, BRXM_SETTOPINDEX, top, 0);
    SendMessageA(tree, WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);   // settles the colours
    double start = benchSeconds();
    for (int i = 0; i < paints; ++i)
        SendMessageA(tree, WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);
    GdiFlush();
    return (benchSeconds() - start) * 1e6 / paints;
}

struct Sweep {
    int pages;
    double microsPerPage;
};

// From the top to the end, one page at a time, a paint after each page.
Sweep sweep(HWND tree, const Canvas &canvas)
{
    int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    int rowsPerPage = HEIGHT / (int)SendMessageA(tree, BRXM_GETITEMHEIGHT, 0, 0);
    Sweep result = {0, 0};
    double start = benchSeconds();
    for (int top = 0; top < count; top += rowsPerPage) {
        SendMessageA(tree, BRXM_SETTOPINDEX, top, 0);
        SendMessageA(tree, WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);
        ++result.pages;
    }
    GdiFlush();
    result.microsPerPage = (benchSeconds() - start) * 1e6 / result.pages;
    return result;
}

struct Figures {
    double top, middle;
    Sweep sweep;
};

Figures measure(HWND parent, int count, const Shape &shape)
{
    Canvas canvas(WIDTH, HEIGHT);
    HWND tree = createTree(parent, count, shape);
    Figures f;
    f.top = timePaints(tree, canvas, 0, 300);
    f.middle = timePaints(tree, canvas, count / 2, 300);
    f.sweep = sweep(tree, canvas);
    DestroyWindow(tree);
    return f;
}

// Microseconds per paint in the middle of the list without and with the
// check boxes, on one control.
void measureCheckBoxes(HWND parent, int count, double *without, double *with)
{
    Canvas canvas(WIDTH, HEIGHT);
    HWND tree = createTree(parent, count, balanced);
    for (int i = 0; i < count; ++i)
        SendMessageA(tree, BRXM_SETCHECK, i, i % 3 == 0 ? BRXCHECK_CHECKED : i % 5 == 0 ? BRXCHECK_MIXED : 0);
    *without = timePaints(tree, canvas, count / 2, 300);
    SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    *with = timePaints(tree, canvas, count / 2, 300);
    DestroyWindow(tree);
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 1;
    HWND parent = benchCreateParent("paint bench", 500, 700);

    printf("Full repaint of a %d x %d control (WM_PRINT into a 32-bit DIB), microseconds per paint\n", WIDTH, HEIGHT);
    struct Named {
        const char *name;
        Shape shape;
    };
    for (const Named &s : {Named{"balanced", balanced}, Named{"flat", flat}}) {
        Figures small = measure(parent, 10000, s.shape);
        Figures large = measure(parent, 100000, s.shape);
        printf("\n%s tree          10,000 items   100,000 items   ratio\n", s.name);
        printf("  top of the list     %8.1f        %8.1f     %5.2f\n", small.top, large.top, large.top / small.top);
        printf("  middle of the list  %8.1f        %8.1f     %5.2f\n", small.middle, large.middle,
               large.middle / small.middle);
        printf("  sweep, per page     %8.1f        %8.1f     %5.2f   (%d and %d pages)\n", small.sweep.microsPerPage,
               large.sweep.microsPerPage, large.sweep.microsPerPage / small.sweep.microsPerPage, small.sweep.pages,
               large.sweep.pages);
        fflush(stdout);
    }
    printf("\nThe sweep includes moving the top index, which walks from item 0 to the top item.\n");

    double without[2], with[2];
    measureCheckBoxes(parent, 10000, &without[0], &with[0]);
    measureCheckBoxes(parent, 100000, &without[1], &with[1]);
    printf("\nbalanced tree, middle  10,000 items   100,000 items   ratio\n");
    printf("  without check boxes %8.1f        %8.1f     %5.2f\n", without[0], without[1], without[1] / without[0]);
    printf("  with check boxes    %8.1f        %8.1f     %5.2f\n", with[0], with[1], with[1] / with[0]);
    printf("  with / without      %8.2f        %8.2f\n", with[0] / without[0], with[1] / without[1]);
    DestroyWindow(parent);
    return 0;
}
