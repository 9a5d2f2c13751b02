/*
 * Finds a window's DPI and turns 96-DPI lengths into device pixels. A DPI is taken from the test
 * override first, then from the system's per-window call, then from the screen. The override and
 * the hiding switch are shared by the whole program, so they affect every window.
 */
#include "paint/dpi.h"

#include "frame/system_entry.h"

namespace {

typedef UINT(WINAPI *GetDpiForWindowProc)(HWND);
typedef int(WINAPI *GetSystemMetricsForDpiProc)(int, UINT);

int overrideDpi = 0;
bool lookupHidden = false;
FARPROC getDpiForWindowEntry;
FARPROC getSystemMetricsForDpiEntry;

// The function is there from Windows 10 on.
GetDpiForWindowProc systemLookup()
{
    if (lookupHidden)
        return nullptr;
    return (GetDpiForWindowProc)systemEntry("user32.dll", "GetDpiForWindow", &getDpiForWindowEntry);
}

// Also from Windows 10 on.
GetSystemMetricsForDpiProc systemMetricsLookup()
{
    if (lookupHidden)
        return nullptr;
    return (GetSystemMetricsForDpiProc)systemEntry("user32.dll", "GetSystemMetricsForDpi",
                                                   &getSystemMetricsForDpiEntry);
}

int screenDpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : BASE_DPI;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

int readWindowDpi(HWND hwnd)
{
    int dpi = overrideDpi;
    if (dpi == 0) {
        GetDpiForWindowProc lookup = systemLookup();
        dpi = lookup ? (int)lookup(hwnd) : 0;
        // GetDpiForWindow gives 0 for an invalid window, which then falls back to the screen's
        // DPI.
        if (dpi == 0)
            dpi = screenDpi();
    }
    return dpi < BASE_DPI ? BASE_DPI : dpi;
}

int systemMetricAt(int index, int dpi)
{
    GetSystemMetricsForDpiProc lookup = systemMetricsLookup();
    return lookup ? lookup(index, (UINT)dpi) : GetSystemMetrics(index);
}

int scaleFromBase(int dpi, int length96)
{
    // Adding half of 96 rounds lengths of 0 and above: 3 at 144 DPI is (432 + 48) / 96 = 5.
    return (length96 * dpi + BASE_DPI / 2) / BASE_DPI;
}

int lineWidthAt(int dpi)
{
    // The division drops the remainder: 144 DPI gives 1 pixel, 192 gives 2.
    int width = dpi / BASE_DPI;
    return width > 0 ? width * LINE_96 : LINE_96;
}

void dpiOverrideForTests(int dpi)
{
    overrideDpi = dpi;
}

void dpiHideSystemLookupForTests(bool hidden)
{
    lookupHidden = hidden;
}
