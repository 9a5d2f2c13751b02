// The wheel and the text search, each beside its baseline in the same run:
//
// - the mouse wheel scrolling a long tree notch by notch, against the same
//   scroll made with the scroll bar's SB_LINEDOWN messages (as many as the
//   wheel's rows a notch), from the middle of the list;
// - BRXM_FINDTEXT over every item without a match, against a plain loop
//   over the same texts that compares each with CompareStringA (the ANSI
//   class) or CompareStringW (the wide class) as the search does.
//
// Figures at 10,000 and 1,000,000 items, the best of five rounds; the
// ratios are the control's time over the baseline's.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "brxtree.h"

namespace {

const int CLIENT_WIDTH = 300;
const int CLIENT_HEIGHT = 600;
const int ROUNDS = 5;
const int NOTCHES = 1000;

// Eleven characters, as in the other benchmarks: "Item 000123".
std::string itemText(int i)
{
    char text[32];
    snprintf(text, sizeof(text), "Item %06d", i % 1000000);
    return text;
}

HWND createTree(HWND parent, int items, bool wide)
{
    HWND tree = wide ? CreateWindowExW(0, BRXTREE_CLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_NOTIFY,
                                       0, 0, CLIENT_WIDTH, CLIENT_HEIGHT, parent, (HMENU)1, GetModuleHandleW(nullptr),
                                       nullptr)
                     : CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | BRXTREESTYLE_NOTIFY,
                                       0, 0, CLIENT_WIDTH, CLIENT_HEIGHT, parent, (HMENU)1, GetModuleHandleA(nullptr),
                                       nullptr);
    SendMessageA(tree, WM_SETREDRAW, 0, 0);
    for (int i = 0; i < items; ++i) {
        std::string text = itemText(i);
        if (wide) {
            std::wstring units(text.begin(), text.end());
            SendMessageW(tree, BRXM_ADDITEM, 0, (LPARAM)units.c_str());
        } else {
            SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)text.c_str());
        }
    }
    SendMessageA(tree, WM_SETREDRAW, 1, 0);
    InvalidateRect(tree, nullptr, FALSE);
    benchPumpMessages();
    return tree;
}

template <typename Work>
double best(Work work)
{
    double fastest = 1e30;
    for (int round = 0; round < ROUNDS; ++round) {
        double seconds = work();
        if (seconds < fastest)
            fastest = seconds;
    }
    return fastest;
}

struct WheelFigures {
    double wheel;       // seconds per notch
    double scrollBar;   // seconds for the same rows by SB_LINEDOWN
    bool sameTop;
};

// Notch after notch down from the middle of the list, and the same rows
// with the scroll bar's line messages.
WheelFigures measureWheel(HWND tree, int items, UINT lines, int notches)
{
    int start = items / 2;
    LRESULT wheelTop = 0, barTop = 0;
    POINT at = {CLIENT_WIDTH / 2, CLIENT_HEIGHT / 2};
    ClientToScreen(tree, &at);
    WheelFigures f;
    f.wheel = best([&] {
        SendMessageA(tree, BRXM_SETTOPINDEX, (WPARAM)start, 0);
        benchPumpMessages();
        double begin = benchSeconds();
        for (int k = 0; k < notches; ++k)
            SendMessageA(tree, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-WHEEL_DELTA), MAKELPARAM(at.x, at.y));
        double elapsed = benchSeconds() - begin;
        wheelTop = SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0);
        return elapsed / notches;
    });
    f.scrollBar = best([&] {
        SendMessageA(tree, BRXM_SETTOPINDEX, (WPARAM)start, 0);
        benchPumpMessages();
        double begin = benchSeconds();
        for (int k = 0; k < notches * (int)lines; ++k)
            SendMessageA(tree, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        double elapsed = benchSeconds() - begin;
        barTop = SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0);
        return elapsed / notches;
    });
    f.sameTop = wheelTop == barTop && wheelTop == start + notches * (int)lines;
    return f;
}

struct FindFigures {
    double find;    // seconds per search
    double loop;    // seconds per loop over the texts
    bool noMatch;
};

// The compare of the plain loop: as the search compares each text.
int compareAs(const std::string &text, const char *prefix, int length)
{
    int units = (int)text.size() < length ? (int)text.size() : length;
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), units, prefix, length);
}

int compareAs(const std::wstring &text, const wchar_t *prefix, int length)
{
    int units = (int)text.size() < length ? (int)text.size() : length;
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), units, prefix, length);
}

LRESULT findText(HWND tree, const char *text)
{
    return SendMessageA(tree, BRXM_FINDTEXT, (WPARAM)-1, (LPARAM)text);
}

LRESULT findText(HWND tree, const wchar_t *text)
{
    return SendMessageW(tree, BRXM_FINDTEXT, (WPARAM)-1, (LPARAM)text);
}

// The search of a text that no item begins with, and the loop over the
// same texts in the control's encoding.
template <typename Char>
FindFigures measureFind(HWND tree, int items, const Char *text)
{
    FindFigures f;
    LRESULT found = 0;
    f.find = best([&] {
        double begin = benchSeconds();
        found = findText(tree, text);
        return benchSeconds() - begin;
    });
    std::vector<std::basic_string<Char>> texts;
    texts.reserve((size_t)items);
    for (int i = 0; i < items; ++i) {
        std::string t = itemText(i);
        texts.emplace_back(t.begin(), t.end());
    }
    int length = (int)std::char_traits<Char>::length(text);
    int equal = 0;
    f.loop = best([&] {
        double begin = benchSeconds();
        for (const std::basic_string<Char> &t : texts)
            equal += compareAs(t, text, length) == CSTR_EQUAL;
        return benchSeconds() - begin;
    });
    f.noMatch = found == -1 && equal == 0;
    return f;
}

void row(const char *name, const char *unit, double small, double large, double scale)
{
    printf("%-44s %12.3f %12.3f   %s\n", name, small * scale, large * scale, unit);
}

void ratioRow(const char *name, double small, double large)
{
    printf("%-44s %12.2f %12.2f\n", name, small, large);
}

}  // namespace

int main()
{
    if (!benchAttachLibrary())
        return 2;
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == 0 || lines == WHEEL_PAGESCROLL || lines > 100) {
        printf("the wheel setting (%u) scrolls no rows: measuring with 3\n", lines);
        SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0);
        lines = 3;
    }
    const int sizes[2] = {10000, 1000000};
    printf("%-44s %12s %12s\n", "", "10^4 items", "10^6 items");

    // A parent that is never shown: the control does all its work but the
    // system draws nothing; and a shown one, where every scroll repaints.
    for (bool shown : {false, true}) {
        HWND parent = benchCreateParent("wheel bench", CLIENT_WIDTH + 50, CLIENT_HEIGHT + 50, shown);
        benchPumpMessages();
        int notches = shown ? NOTCHES / 10 : NOTCHES;
        WheelFigures w[2];
        for (int s = 0; s < 2; ++s) {
            HWND tree = createTree(parent, sizes[s], false);
            w[s] = measureWheel(tree, sizes[s], lines, notches);
            DestroyWindow(tree);
            benchPumpMessages();
        }
        printf("wheel, %s window (%u rows a notch, %d notches)\n", shown ? "shown" : "hidden", lines, notches);
        row("  WM_MOUSEWHEEL", "us per notch", w[0].wheel, w[1].wheel, 1e6);
        row("  the same rows by WM_VSCROLL SB_LINEDOWN", "us per notch", w[0].scrollBar, w[1].scrollBar, 1e6);
        ratioRow("  wheel / scroll bar", w[0].wheel / w[0].scrollBar, w[1].wheel / w[1].scrollBar);
        if (!w[0].sameTop || !w[1].sameTop)
            printf("  (the wheel and the scroll bar did not end on the same top row)\n");
        DestroyWindow(parent);
        benchPumpMessages();
    }

    HWND parent = benchCreateParent("find bench", CLIENT_WIDTH + 50, CLIENT_HEIGHT + 50, false);
    for (bool wide : {false, true}) {
        FindFigures f[2];
        for (int s = 0; s < 2; ++s) {
            HWND tree = createTree(parent, sizes[s], wide);
            f[s] = wide ? measureFind(tree, sizes[s], L"Itex") : measureFind(tree, sizes[s], "Itex");
            DestroyWindow(tree);
            benchPumpMessages();
        }
        printf("BRXM_FINDTEXT without a match, %s class\n", wide ? "wide" : "ANSI");
        row("  BRXM_FINDTEXT", "ms per search", f[0].find, f[1].find, 1e3);
        row(wide ? "  a loop over the texts with CompareStringW" : "  a loop over the texts with CompareStringA",
            "ms per loop", f[0].loop, f[1].loop, 1e3);
        ratioRow("  BRXM_FINDTEXT / loop", f[0].find / f[0].loop, f[1].find / f[1].loop);
        if (!f[0].noMatch || !f[1].noMatch)
            printf("  (a text matched where none should)\n");
    }
    DestroyWindow(parent);
    return 0;
}
