// Speed of the UI Automation provider against the accessibility server,
// in one run, as a client in the same process calls them: reading what a
// screen reader reads of every item (the server's name and value; the
// provider's Name, Level, PositionInSet and SizeOfSet), on a folder tree
// and on a flat list of two sizes, with every item shown. The provider is
// read by walking its elements (first child, next sibling) as a client
// does: the first walk gives the items their ids and builds the sibling
// lists, later ones find both; and with the elements of every item made
// beforehand. Prints the time per item of each, the provider's ratio to
// the server (the bound: 2), and the growth from one size to the
// other.
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <stdio.h>

#include <vector>

#include "automation/automation_root.h"
#include "automation/automation_tree.h"
#include "bench/bench_support.h"
#include "brxtree.h"

namespace {

struct Figures {
    double server = 0;       // seconds per item
    double firstWalk = 0;
    double walk = 0;
    double made = 0;
};

VARIANT child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// The best of a few rounds, in seconds per item.
template <typename Round>
double bestPerItem(int rounds, int items, Round round)
{
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        double start = benchSeconds();
        round();
        double each = (benchSeconds() - start) / items;
        best = each < best ? each : best;
    }
    return best;
}

// What a screen reader reads of one element; the sum keeps the compiler
// from dropping the calls.
long readElement(IRawElementProviderFragment *element)
{
    IRawElementProviderSimple *simple = nullptr;
    element->QueryInterface(__uuidof(IRawElementProviderSimple), (void **)&simple);
    long sum = 0;
    for (PROPERTYID property : {UIA_NamePropertyId, UIA_LevelPropertyId, UIA_PositionInSetPropertyId,
                                UIA_SizeOfSetPropertyId}) {
        VARIANT value;
        VariantInit(&value);
        simple->GetPropertyValue(property, &value);
        sum += value.vt == VT_I4 ? value.lVal : value.vt == VT_BSTR ? (long)SysStringLen(value.bstrVal) : 0;
        VariantClear(&value);
    }
    simple->Release();
    return sum;
}

// Depth first, as a client walks the tree; returns the items read.
int walk(IRawElementProviderFragment *root, long *sum)
{
    std::vector<IRawElementProviderFragment *> path;
    IRawElementProviderFragment *at = nullptr;
    root->Navigate(NavigateDirection_FirstChild, &at);
    int read = 0;
    while (at) {
        *sum += readElement(at);
        ++read;
        IRawElementProviderFragment *below = nullptr;
        at->Navigate(NavigateDirection_FirstChild, &below);
        if (below) {
            path.push_back(at);
            at = below;
            continue;
        }
        for (;;) {
            IRawElementProviderFragment *next = nullptr;
            at->Navigate(NavigateDirection_NextSibling, &next);
            at->Release();
            at = next;
            if (at || path.empty())
                break;
            at = path.back();
            path.pop_back();
        }
    }
    return read;
}

class Bench {
public:
    Bench() : parent(benchCreateParent("automation bench", 450, 650)) {}
    ~Bench() { DestroyWindow(parent); }

    Figures run(int n, bool flat);

private:
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageA(tree, message, wParam, lParam);
    }

    HWND parent;
    HWND tree = nullptr;
};

Figures Bench::run(int n, bool flat)
{
    static const int LEVELS[10] = {0, 1, 2, 2, 1, 2, 2, 1, 2, 2};
    tree = CreateWindowA(BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 400, 600, parent, (HMENU)1,
                         GetModuleHandleA(nullptr), nullptr);
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < n; ++i) {
        int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)"item text");
        if (!flat && LEVELS[i % 10])
            send(BRXM_SETLEVEL, index, LEVELS[i % 10]);
    }
    send(WM_SETREDRAW, 1);
    benchPumpMessages();

    Figures f;
    IAccessible *server = nullptr;
    AccessibleObjectFromWindow(tree, OBJID_CLIENT, __uuidof(IAccessible), (void **)&server);
    IRawElementProviderFragmentRoot *root = nullptr;
    automationRootOfWindow(tree, &root);
    IRawElementProviderFragment *top = nullptr;
    if (root)
        root->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)&top);
    if (!server || !top) {
        fprintf(stderr, "no accessibility object or provider\n");
        DestroyWindow(tree);
        return f;
    }
    long sum = 0;
    f.server = bestPerItem(3, n, [&] {
        for (LONG id = 1; id <= n; ++id) {
            BSTR name = nullptr, value = nullptr;
            server->get_accName(child(id), &name);
            server->get_accValue(child(id), &value);
            sum += (long)SysStringLen(name) + (long)SysStringLen(value);
            SysFreeString(name);
            SysFreeString(value);
        }
    });
    int read = 0;
    f.firstWalk = bestPerItem(1, n, [&] { read = walk(top, &sum); });
    if (read != n)
        fprintf(stderr, "the walk read %d of %d items\n", read, n);
    f.walk = bestPerItem(3, n, [&] { walk(top, &sum); });
    std::vector<IRawElementProviderFragment *> elements((size_t)n);
    for (int i = 0; i < n; ++i)
        automationElementOfWindow(tree, itemNode(i), &elements[(size_t)i]);
    f.made = bestPerItem(3, n, [&] {
        for (IRawElementProviderFragment *e : elements)
            sum += readElement(e);
    });
    for (IRawElementProviderFragment *e : elements)
        e->Release();
    if (sum == 42)
        printf("\n");
    top->Release();
    root->Release();
    server->Release();
    DestroyWindow(tree);
    tree = nullptr;
    return f;
}

void printRatio(const char *name, double provider, double server)
{
    printf("  %-60s %8.2f\n", name, server > 0 ? provider / server : 0.0);
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 1;
    CoInitialize(nullptr);
    const int small = 10000, large = 100000;
    for (bool flat : {false, true}) {
        Figures a, b;
        {
            Bench bench;
            a = bench.run(small, flat);
            b = bench.run(large, flat);
        }
        printf("%s, %d and %d items, all shown: time per item\n\n",
               flat ? "A flat list" : "A folder tree (three levels)", small, large);
        printf("%-50s %12s %12s %8s\n", "reading", "N=10,000", "N=100,000", "growth");
        benchPrintRow(50, "server: name and value", "us per item", a.server, b.server, 1e6);
        benchPrintRow(50, "provider: first walk (ids given, lists built)", "us per item", a.firstWalk, b.firstWalk, 1e6);
        benchPrintRow(50, "provider: walk, best of 3", "us per item", a.walk, b.walk, 1e6);
        benchPrintRow(50, "provider: elements made beforehand", "us per item", a.made, b.made, 1e6);
        printf("\n  provider / server at N=100,000 (bound: 2)\n");
        printRatio("the first walk", b.firstWalk, b.server);
        printRatio("a later walk", b.walk, b.server);
        printRatio("the elements made beforehand", b.made, b.server);
        printf("\n");
    }
    CoUninitialize();
    return 0;
}
