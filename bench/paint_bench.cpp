// Times full repaints of a 400 x 600 tree control: at the top and in the
// middle of a 10,000- and a 100,000-item list, and a page-by-page sweep
// with a paint after each page. A paint should cost the visible rows only,
// so the two sizes should take about the same time per paint.
//
// Two tree shapes: "balanced" (roots with 9 children of 10 grandchildren
// each) and "flat" (one root over all other items, the longest way back
// from a row to its parent).
//
// Then paints with nothing of the client area to paint: WM_PAINT after
// only the scroll bar was invalidated (as when its range changed), alone
// and as items are appended below the view with redraw on, a paint after
// each.
//
// Then a tree of four columns under a title row, painted with the
// extended style off, with cut texts ending in an ellipsis while every
// text fits, with columns too narrow for every text, and with the
// tooltips of cut texts on (which paint nothing of their own). Then the
// balanced tree's paints in the middle with check boxes
// (BRXTREE_EX_CHECKBOXES, every third item checked and every fifth mixed)
// beside the same control without them, and the same under the visual
// styles (BRXTREE_EX_VISUALSTYLES: the theme's check boxes, blended onto
// the rows) beside the visual styles without boxes. The bits are given as numbers
// when the header is older, so that the program also builds against a
// control without them, for a side-by-side run.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <vector>

#include "bench/bench_support.h"
#include "brxtree.h"
#include "support/canvas.h"

#ifndef BRXM_SETEXTENDEDSTYLE
#define BRXM_SETEXTENDEDSTYLE (WM_USER + 106)
#endif
#ifndef BRXTREE_EX_ELLIPSIS
#define BRXTREE_EX_ELLIPSIS 0x0004L
#endif
#ifndef BRXTREE_EX_INFOTIPS
#define BRXTREE_EX_INFOTIPS 0x0008L
#endif
#ifndef BRXTREE_EX_VISUALSTYLES
#define BRXTREE_EX_VISUALSTYLES 0x0010L
#endif
#ifndef BRXTREE_EX_CHECKBOXES
#define BRXTREE_EX_CHECKBOXES 0x0020L
#define BRXM_SETCHECK (WM_USER + 111)
#define BRXCHECK_CHECKED 1
#define BRXCHECK_MIXED 2
#endif

namespace {

const int WIDTH = 400;
const int HEIGHT = 600;

using Shape = std::function<int(int index)>;   // the level of each item

int balanced(int index)
{
    return benchBalancedLevel(index);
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
    return microsPerPrint(tree, canvas.dc(), paints);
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

// Microseconds per WM_PAINT of the frame alone, and per item appended
// below the view with a paint after each.
struct FramePaints {
    double framePaint;
    double appendedItem;
    double emptyPaint;   // WM_PAINT sent with no update region, in a parent never shown
};

struct ColumnMode {
    const char *name;
    DWORD extendedStyle;
    bool narrow;   // every text cut
};

// Four columns (a tree column, a right-aligned size, a type, a date) over
// balanced items; narrow columns cut every text.
HWND createColumnTree(HWND parent, int count, bool narrow)
{
    HWND tree = createTree(parent, count, balanced);
    TreeColumn columns[4] = {{narrow ? 30 : 160, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr},
                             {narrow ? 24 : 70, BRXFORMAT_RIGHT, BRXFORMAT_RIGHT, nullptr},
                             {narrow ? 24 : 90, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr},
                             {narrow ? 20 : -1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr}};
    SendMessageA(tree, WM_SETREDRAW, 0, 0);
    SendMessageA(tree, BRXM_SETCOLUMNS, 4, (LPARAM)columns);
    const char *titles[4] = {"Name of the item", "Size", "Type of the file", "Modified"};
    for (int c = 0; c < 4; ++c) {
        SendMessageA(tree, BRXM_SETTEXTCOLUMN, c, 0);
        SendMessageA(tree, BRXM_SETCOLUMNTITLE, 0, (LPARAM)titles[c]);
    }
    char text[32];
    for (int i = 0; i < count; ++i) {
        SendMessageA(tree, BRXM_SETTEXTCOLUMN, 1, 0);
        snprintf(text, sizeof(text), "%d KB", 1000 + i);
        SendMessageA(tree, BRXM_SETTEXT, i, (LPARAM)text);
        SendMessageA(tree, BRXM_SETTEXTCOLUMN, 2, 0);
        SendMessageA(tree, BRXM_SETTEXT, i, (LPARAM)"C++ source");
        SendMessageA(tree, BRXM_SETTEXTCOLUMN, 3, 0);
        SendMessageA(tree, BRXM_SETTEXT, i, (LPARAM)"12 May 10:02");
    }
    SendMessageA(tree, BRXM_SETTEXTCOLUMN, 0, 0);
    SendMessageA(tree, BRXM_SETSHOWHEADER, 1, 0);
    SendMessageA(tree, WM_SETREDRAW, 1, 0);
    return tree;
}

void measureColumns(HWND parent)
{
    const ColumnMode modes[] = {
        {"extended style off", 0, false},
        {"ellipsis on, every text fits", BRXTREE_EX_ELLIPSIS, false},
        {"tooltips on", BRXTREE_EX_INFOTIPS, false},
        {"narrow, extended style off", 0, true},
        {"narrow, ellipsis on", BRXTREE_EX_ELLIPSIS, true},
    };
    printf("\nfour columns and titles  10,000 items   100,000 items   ratio   (middle of the list)\n");
    for (const ColumnMode &mode : modes) {
        double figures[2];
        int sizes[2] = {10000, 100000};
        for (int k = 0; k < 2; ++k) {
            Canvas canvas(WIDTH, HEIGHT);
            HWND tree = createColumnTree(parent, sizes[k], mode.narrow);
            SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, 0, (LPARAM)mode.extendedStyle);
            figures[k] = timePaints(tree, canvas, sizes[k] / 2, 300);
            DestroyWindow(tree);
        }
        printf("  %-30s %8.1f        %8.1f     %5.2f\n", mode.name, figures[0], figures[1], figures[1] / figures[0]);
        fflush(stdout);
    }
}

// Microseconds per paint in the middle of the list without and with the
// check boxes, on one control: in the classic look, then under the visual
// styles.
void measureCheckBoxes(HWND parent)
{
    double without[2][2], with[2][2];
    int sizes[2] = {10000, 100000};
    for (int k = 0; k < 2; ++k) {
        Canvas canvas(WIDTH, HEIGHT);
        HWND tree = createTree(parent, sizes[k], balanced);
        for (int i = 0; i < sizes[k]; ++i)
            SendMessageA(tree, BRXM_SETCHECK, i, i % 3 == 0 ? BRXCHECK_CHECKED : i % 5 == 0 ? BRXCHECK_MIXED : 0);
        for (int themed = 0; themed < 2; ++themed) {
            DWORD styles = themed ? BRXTREE_EX_VISUALSTYLES : 0;
            SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, 0, (LPARAM)styles);
            without[themed][k] = timePaints(tree, canvas, sizes[k] / 2, 300);
            SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, 0, (LPARAM)(styles | BRXTREE_EX_CHECKBOXES));
            with[themed][k] = timePaints(tree, canvas, sizes[k] / 2, 300);
        }
        DestroyWindow(tree);
    }
    for (int themed = 0; themed < 2; ++themed) {
        printf("\nbalanced tree, middle%s  10,000 items   100,000 items   ratio\n", themed ? ", visual styles" : "");
        const double *a = without[themed], *b = with[themed];
        printf("  without check boxes %8.1f        %8.1f     %5.2f\n", a[0], a[1], a[1] / a[0]);
        printf("  with check boxes    %8.1f        %8.1f     %5.2f\n", b[0], b[1], b[1] / b[0]);
        printf("  with / without      %8.2f        %8.2f\n", b[0] / a[0], b[1] / a[1]);
    }
    fflush(stdout);
}

FramePaints measureFramePaints(HWND parent)
{
    HWND tree = createTree(parent, 100, flat);
    UpdateWindow(tree);
    SCROLLBARINFO info = {};
    info.cbSize = sizeof(info);
    GetScrollBarInfo(tree, OBJID_VSCROLL, &info);
    RECT bar = info.rcScrollBar;
    MapWindowPoints(nullptr, tree, (POINT *)&bar, 2);
    FramePaints f;
    const int paints = 2000;
    double start = benchSeconds();
    for (int i = 0; i < paints; ++i) {
        RedrawWindow(tree, &bar, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        UpdateWindow(tree);
    }
    f.framePaint = (benchSeconds() - start) * 1e6 / paints;
    start = benchSeconds();
    for (int i = 0; i < paints; ++i) {
        SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM) "Appended below the view");
        UpdateWindow(tree);
    }
    f.appendedItem = (benchSeconds() - start) * 1e6 / paints;
    DestroyWindow(tree);

    // Without the system's drawing of the bar: what the control itself
    // does in such a paint.
    HWND hidden = benchCreateParent("hidden", 500, 700, false);
    tree = createTree(hidden, 100, flat);
    const int sent = 20000;
    start = benchSeconds();
    for (int i = 0; i < sent; ++i)
        SendMessageA(tree, WM_PAINT, 0, 0);
    f.emptyPaint = (benchSeconds() - start) * 1e6 / sent;
    DestroyWindow(hidden);
    return f;
}

void printFullRepaints(HWND parent)
{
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
    measureColumns(parent);
    measureCheckBoxes(parent);
    printf("\nThe sweep includes moving the top index, which walks from item 0 to the top item.\n");
}

}  // namespace

// --frame: only the paints with nothing of the client area to paint.
int main(int argc, char **argv)
{
    if (!benchAttachLibrary())
        return 1;
    HWND parent = benchCreateParent("paint bench", 500, 700);
    if (argc < 2 || strcmp(argv[1], "--frame") != 0)
        printFullRepaints(parent);

    FramePaints frame = measureFramePaints(parent);
    printf("\nWM_PAINT with only the scroll bar to draw (the colours are asked for), microseconds\n");
    printf("  the frame alone              %8.1f per paint\n", frame.framePaint);
    printf("  an item appended below view  %8.1f per item, a paint after each\n", frame.appendedItem);
    printf("  no update region, not shown  %8.2f per paint (the control's own work)\n", frame.emptyPaint);
    DestroyWindow(parent);
    return 0;
}
