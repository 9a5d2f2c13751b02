#include "paint/dpi.h"

namespace {

typedef UINT(WINAPI *GetDpiForWindowProc)(HWND);

int overrideDpi = 0;
bool lookupHidden = false;

// user32 is loaded in every process that has windows; the function is
// there from Windows 10 on.
GetDpiForWindowProc systemLookup()
{
    static GetDpiForWindowProc lookup =
        (GetDpiForWindowProc)(void (*)())GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    return lookupHidden ? nullptr : lookup;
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
        if (dpi == 0)
            dpi = screenDpi();
    }
    return dpi < BASE_DPI ? BASE_DPI : dpi;
}

int scaleFromBase(int dpi, int length96)
{
    return (length96 * dpi + BASE_DPI / 2) / BASE_DPI;
}

int lineWidthAt(int dpi)
{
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
