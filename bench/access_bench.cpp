// Speed of the accessibility server as a client in the same process sees
// it: the cost of an event nobody listens to, and of the client's calls on
// trees of two sizes (a folder tree with every folder expanded, in
// multiple selection with every tenth item selected). Prints the time per
// call for both sizes and their ratio.
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <stdio.h>

#include <vector>

#include "bench/bench_support.h"
#include "brxtree.h"

namespace {

// Fills a multiple-selection tree control with n items, asks for its IAccessible object and times
// calls on it directly. main() first times NotifyWinEvent on a plain window, then has one Bench
// build and measure a tree of 10,000 items and another of 100,000 under the same hidden-work-free
// parent, and prints both Figures side by side. The library must be attached before any tree is
// created, and COM stays initialized until the last accessible object and window are gone. Times
// are kept in seconds and scaled only when printed.
struct Figures {
    double stateInView = 0;     // seconds per call
    double stateLast = 0;
    double nameLast = 0;
    double locationLast = 0;
    double hitTest = 0;
    double navigateNext = 0;
    double selection = 0;
    double children = 0;        // seconds for all children
};

// Child ids count from 1, since 0 means the object itself: child(6) is the item with index 5, and
// child(n) is the last of n items.
VARIANT child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Seconds per run of call, the best of a few rounds of repeats.
template <typename Call>
double perCall(int repeats, Call call)
{
    // Starts above any real time, so the first round replaces it. 2,000 calls taking 4 ms give 2
    // us per call; taking the lowest round keeps out interruptions by other work.
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        double start = benchSeconds();
        for (int i = 0; i < repeats; ++i)
            call();
        double each = (benchSeconds() - start) / repeats;
        best = each < best ? each : best;
    }
    return best;
}

class Bench {
public:
    Bench() : parent(benchCreateParent("accessibility bench", 450, 650)) {}
    ~Bench() { DestroyWindow(parent); }

    Figures run(int n);

private:
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageA(tree, message, wParam, lParam);
    }

    HWND parent;
    HWND tree = nullptr;
};

Figures Bench::run(int n)
{
    static const int LEVELS[10] = {0, 1, 2, 2, 1, 2, 2, 1, 2, 2};
    tree = CreateWindowA(BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_MULTIPLESEL, 0, 0,
                         400, 600, parent, (HMENU)1, GetModuleHandleA(nullptr), nullptr);
    // Redraw stays off while the items go in, so the build does not update the window for each
    // one.
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < n; ++i) {
        int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)"item text");
        if (LEVELS[i % 10])
            send(BRXM_SETLEVEL, index, LEVELS[i % 10]);
        // Selects indexes 3, 13, 23 and so on: 1,000 items of 10,000.
        if (i % 10 == 3)
            send(BRXM_SETSEL, 1, index);
    }
    send(WM_SETREDRAW, 1);
    benchPumpMessages();

    IAccessible *object = nullptr;
    AccessibleObjectFromWindow(tree, OBJID_CLIENT, __uuidof(IAccessible), (void **)&object);
    Figures f;
    // Returns the zeros that Figures starts with; benchPrintRow prints a ratio of 0 when the
    // smaller size has no time.
    if (!object) {
        fprintf(stderr, "no accessibility object\n");
        DestroyWindow(tree);
        return f;
    }
    RECT row;
    send(BRXM_GETITEMRECT, 5, (LPARAM)&row);
    // accHitTest takes screen coordinates, so the row's client rectangle is mapped to the screen
    // as two points.
    MapWindowPoints(tree, nullptr, (POINT *)&row, 2);
    VARIANT out;
    BSTR text = nullptr;
    f.stateInView = perCall(2000, [&] { object->get_accState(child(6), &out); });
    f.stateLast = perCall(200, [&] { object->get_accState(child(n), &out); });
    f.nameLast = perCall(2000, [&] {
        object->get_accName(child(n), &text);
        SysFreeString(text);
    });
    LONG x, y, w, h;
    f.locationLast = perCall(200, [&] { object->accLocation(&x, &y, &w, &h, child(n)); });
    f.hitTest = perCall(2000, [&] { object->accHitTest(row.left + 10, row.top + 2, &out); });
    f.navigateNext = perCall(2000, [&] { object->accNavigate(NAVDIR_NEXT, child(n / 2), &out); });
    // The result can hold an object that lists the selected items, so each call releases it with
    // VariantClear; that release is part of the time.
    f.selection = perCall(20, [&] {
        object->get_accSelection(&out);
        VariantClear(&out);
    });
    std::vector<VARIANT> children((size_t)n);
    LONG got = 0;
    // One call asks for all n children, so the figure is for the whole list and not per child.
    f.children = perCall(3, [&] { AccessibleChildren(object, 0, n, children.data(), &got); });
    object->Release();
    DestroyWindow(tree);
    tree = nullptr;
    return f;
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 1;
    CoInitialize(nullptr);
    HWND window = benchCreateParent("event target", 100, 100);
    const int events = 1000000;
    double event = perCall(events, [&] { NotifyWinEvent(EVENT_OBJECT_REORDER, window, OBJID_CLIENT, 0); });
    DestroyWindow(window);

    const int small = 10000, large = 100000;
    Figures a, b;
    {
        Bench bench;
        a = bench.run(small);
        b = bench.run(large);
    }
    printf("An event that no client listens to (NotifyWinEvent): %.1f ns\n\n", event * 1e9);
    printf("Client calls in the same process, %d and %d items (three levels, all shown)\n\n", small, large);
    printf("%-38s %12s %12s %8s\n", "call", "N=10,000", "N=100,000", "ratio");
    benchPrintRow(38, "get_accState, an item in view", "us per call", a.stateInView, b.stateInView, 1e6);
    benchPrintRow(38, "get_accState, the last item", "us per call", a.stateLast, b.stateLast, 1e6);
    benchPrintRow(38, "get_accName, the last item", "us per call", a.nameLast, b.nameLast, 1e6);
    benchPrintRow(38, "accLocation, the last item", "us per call", a.locationLast, b.locationLast, 1e6);
    benchPrintRow(38, "accHitTest, a row in view", "us per call", a.hitTest, b.hitTest, 1e6);
    benchPrintRow(38, "accNavigate next, mid-list", "us per call", a.navigateNext, b.navigateNext, 1e6);
    benchPrintRow(38, "get_accSelection, every tenth selected", "ms per call", a.selection, b.selection, 1e3);
    benchPrintRow(38, "AccessibleChildren, every item", "ms per call", a.children, b.children, 1e3);
    CoUninitialize();
    return 0;
}
