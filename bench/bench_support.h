// What every benchmark program needs: a clock, the control's class, a
// parent window, a message pump and the heap in use.
#ifndef BRXTREE_BENCH_SUPPORT_H
#define BRXTREE_BENCH_SUPPORT_H

#include <windows.h>

#include <stdio.h>

#include "frame/library.h"

// Seconds on the performance counter.
inline double benchSeconds()
{
    static LARGE_INTEGER frequency = {};
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

// The program itself plays the library's module, as in the tests.
inline bool benchAttachLibrary()
{
    if (libraryProcessAttach(GetModuleHandleA(nullptr)))
        return true;
    fprintf(stderr, "the tree control class could not be registered\n");
    return false;
}

// A top-level window with a client area of the given size. Children of a
// parent that was never shown keep their WS_VISIBLE state and do all their
// work, but draw nothing on the screen.
inline HWND benchCreateParent(const char *title, int clientWidth, int clientHeight, bool shown = true)
{
    static bool registered = false;
    const char *className = "BrxTreeBenchParent";
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = className;
        RegisterClassA(&wc);
        registered = true;
    }
    RECT bounds = {0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&bounds, WS_OVERLAPPEDWINDOW, FALSE);
    DWORD style = WS_OVERLAPPEDWINDOW | (shown ? WS_VISIBLE : 0);
    return CreateWindowA(className, title, style, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// One row of a table of figures at two sizes: the name in a column of
// the given width, both figures times scale, their ratio and the unit.
inline void benchPrintRow(int nameWidth, const char *name, const char *unit, double small, double large,
                          double scale)
{
    printf("%-*s %12.3f %12.3f %8.2f   %s\n", nameWidth, name, small * scale, large * scale,
           small > 0 ? large / small : 0.0, unit);
}

// The level of item index in a balanced tree: roots with 9 children of 10
// grandchildren each, 100 items a root.
inline int benchBalancedLevel(int index)
{
    int k = index % 100;   // 0: root, then 9 x (child + 10 grandchildren)
    if (k == 0)
        return 0;
    return (k - 1) % 11 == 0 ? 1 : 2;
}

// Microseconds per WM_PRINT of the client area into dc, after one print
// that settles the colours.
inline double microsPerPrint(HWND tree, HDC dc, int prints)
{
    SendMessageA(tree, WM_PRINT, (WPARAM)dc, PRF_CLIENT);
    double start = benchSeconds();
    for (int i = 0; i < prints; ++i)
        SendMessageA(tree, WM_PRINT, (WPARAM)dc, PRF_CLIENT);
    GdiFlush();
    return (benchSeconds() - start) * 1e6 / prints;
}

inline void benchPumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Busy blocks of all process heaps and the bytes they take, their
// overhead included.
struct HeapUse {
    size_t bytes;
    size_t blocks;
};

inline HeapUse benchHeapInUse()
{
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    HeapUse use = {0, 0};
    for (DWORD h = 0; h < count && h < 64; ++h) {
        PROCESS_HEAP_ENTRY entry = {};
        if (!HeapLock(heaps[h]))
            continue;
        while (HeapWalk(heaps[h], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                use.bytes += entry.cbData + entry.cbOverhead;
                ++use.blocks;
            }
        HeapUnlock(heaps[h]);
    }
    return use;
}

#endif
