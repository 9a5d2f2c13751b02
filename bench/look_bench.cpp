// The cost of the looks: full repaints of a 400 x 600 tree control of
// 10,000 items with tree lines, buttons, three columns with titles and a
// selected row, at 96 DPI and at 192 DPI (the control's DPI set through
// its test control, the font twice as high, as a per-monitor aware
// application at 192 DPI gives it), with the classic look and with
// BRXTREE_EX_VISUALSTYLES; a disabled control (dotted lines); and one
// WM_DPICHANGED_AFTERPARENT. The cost per row shown is set against the
// classic look at 96 DPI of the same run.
#include <windows.h>

#include <stdio.h>

#include "bench/bench_support.h"
#include "brxtree.h"
#include "paint/dpi.h"
#include "support/canvas.h"

namespace {

const int WIDTH = 400;
const int HEIGHT = 600;
const int ITEMS = 10000;

struct Look {
    const char *name;
    int dpi;
    bool styles;
    bool disabled;
};

HWND createTree(HWND parent, const Look &look, HFONT font)
{
    dpiOverrideForTests(look.dpi);
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, WIDTH, HEIGHT,
                                parent, (HMENU)1, GetModuleHandleA(nullptr), nullptr);
    dpiOverrideForTests(0);
    SendMessageA(tree, WM_SETFONT, (WPARAM)font, 0);
    SendMessageA(tree, BRXM_SETHEADERFONT, (WPARAM)font, 0);
    TreeColumn columns[3] = {{120, 0, 0, nullptr}, {80, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    SendMessageA(tree, BRXM_SETCOLUMNS, 3, (LPARAM)columns);
    const char *titles[3] = {"Name", "Size", "Type"};
    for (int c = 0; c < 3; ++c) {
        SendMessageA(tree, BRXM_SETTEXTCOLUMN, c, 0);
        SendMessageA(tree, BRXM_SETCOLUMNTITLE, 0, (LPARAM)titles[c]);
    }
    SendMessageA(tree, BRXM_SETTEXTCOLUMN, 0, 0);
    SendMessageA(tree, BRXM_SETSHOWHEADER, 1, 0);
    SendMessageA(tree, BRXM_SETSHOWROOTBUTTONS, 1, 0);
    SendMessageA(tree, WM_SETREDRAW, 0, 0);
    char text[32];
    for (int i = 0; i < ITEMS; ++i) {
        snprintf(text, sizeof(text), "Item number %d", i);
        int index = (int)SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text);
        int level = benchBalancedLevel(i);
        if (level)
            SendMessageA(tree, BRXM_SETLEVEL, index, level);
    }
    SendMessageA(tree, WM_SETREDRAW, 1, 0);
    SendMessageA(tree, BRXM_SETCURSEL, 3, 0);
    if (look.styles)
        SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_VISUALSTYLES, BRXTREE_EX_VISUALSTYLES);
    if (look.disabled)
        EnableWindow(tree, FALSE);
    return tree;
}

// The font of the stock GUI font's face at dpi.
HFONT fontAt(int dpi)
{
    LOGFONTA gui = {};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    gui.lfHeight = gui.lfHeight * dpi / 96;
    return CreateFontIndirectA(&gui);
}

double microsPerDpiChange(HWND tree, int changes)
{
    double start = benchSeconds();
    for (int i = 0; i < changes; ++i) {
        dpiOverrideForTests(i % 2 ? 96 : 192);
        SendMessageA(tree, WM_DPICHANGED_AFTERPARENT, 0, 0);
    }
    dpiOverrideForTests(0);
    return (benchSeconds() - start) * 1e6 / changes;
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 1;
    HWND parent = benchCreateParent("look bench", WIDTH + 50, HEIGHT + 50);
    const Look looks[] = {
        {"classic, 96 DPI", 96, false, false},       {"classic, 192 DPI", 192, false, false},
        {"visual styles, 96 DPI", 96, true, false},  {"visual styles, 192 DPI", 192, true, false},
        {"disabled, 96 DPI", 96, false, true},       {"disabled, 192 DPI", 192, false, true},
    };
    printf("Full repaint of a %d x %d control of %d items (WM_PRINT into a 32-bit DIB)\n\n", WIDTH, HEIGHT, ITEMS);
    printf("%-26s %14s %6s %12s %10s\n", "look", "us per paint", "rows", "us per row", "vs first");
    double baseline = 0;
    for (const Look &look : looks) {
        HFONT font = fontAt(look.dpi);
        HWND tree = createTree(parent, look, font);
        Canvas canvas(WIDTH, HEIGHT);
        double micros = microsPerPrint(tree, canvas.dc(), 200);
        RECT first = {};
        SendMessageA(tree, BRXM_GETITEMRECT, 0, (LPARAM)&first);
        int rowHeight = (int)SendMessageA(tree, BRXM_GETITEMHEIGHT, 0, 0);
        int rows = (HEIGHT - first.top + rowHeight - 1) / rowHeight;
        double perRow = micros / rows;
        if (baseline == 0)
            baseline = perRow;
        printf("%-26s %14.1f %6d %12.1f %10.2f\n", look.name, micros, rows, perRow, perRow / baseline);
        fflush(stdout);
        DestroyWindow(tree);
        DeleteObject(font);
    }
    HFONT font = fontAt(96);
    HWND tree = createTree(parent, looks[2], font);
    printf("\nWM_DPICHANGED_AFTERPARENT between 96 and 192 DPI, visual styles on: %.1f us per message\n",
           microsPerDpiChange(tree, 200));
    DestroyWindow(tree);
    DeleteObject(font);
    DestroyWindow(parent);
    return 0;
}
