// The BRXTR32 demo: four tree controls in one window, in the
// configurations a user meets first, acting on their notifications as an
// application does (the control never expands, sorts or moves items by
// itself), a dialog made from a template with a tree control, and a
// Unicode window with a tree of the wide class.
//
//   brxtree_demo.exe                     opens the window
//   brxtree_demo.exe --screenshots DIR   plays a user's session with real
//                                        mouse and keyboard messages and
//                                        writes a PNG after each step
//   brxtree_demo.exe --dpi-screenshots DIR [--expect-dpi N]
//                                        the visual-styles window alone at
//                                        the DPI the process runs at, its
//                                        screenshots named dpiN_...
//   add --window to open the window after writing the screenshots, and
//   --verbose to print every notification.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "brxtree.h"
#include "demo_automation_reader.h"
#include "demo_bitmaps.h"
#include "demo_screen_reader.h"
#include "demo_styles.h"
#include "demo_unicode.h"
#include "demo_walkthrough.h"
#include "demo_window.h"

namespace {

// Declares the process per-monitor DPI aware before its first window, so
// that the system gives every window its monitor's DPI and scales
// nothing: the per-monitor context of Windows 10 1703 and later, else
// the first per-monitor context; before Windows 10 shcore's per-monitor
// awareness (8.1), else system-wide awareness (Vista). Each function is
// looked up, as older systems lack it.
void declarePerMonitorDpiAwareness()
{
    typedef BOOL(WINAPI * SetContext)(HANDLE);
    typedef HRESULT(WINAPI * SetAwareness)(int);
    typedef BOOL(WINAPI * SetAware)();
    const int processPerMonitorDpiAware = 2;   // PROCESS_PER_MONITOR_DPI_AWARE
    const HANDLE perMonitorV2 = (HANDLE)(INT_PTR)-4;   // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    const HANDLE perMonitor = (HANDLE)(INT_PTR)-3;     // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE
    HMODULE user32 = GetModuleHandleA("user32.dll");
    if (!user32)
        return;
    if (SetContext setContext = (SetContext)(void (*)())GetProcAddress(user32, "SetProcessDpiAwarenessContext")) {
        if (!setContext(perMonitorV2))
            setContext(perMonitor);
        return;
    }
    if (HMODULE shcore = LoadLibraryA("shcore.dll")) {
        SetAwareness setAwareness = (SetAwareness)(void (*)())GetProcAddress(shcore, "SetProcessDpiAwareness");
        bool declared = setAwareness && SUCCEEDED(setAwareness(processPerMonitorDpiAware));
        FreeLibrary(shcore);
        if (declared)
            return;
    }
    if (SetAware setAware = (SetAware)(void (*)())GetProcAddress(user32, "SetProcessDPIAware"))
        setAware();
}

// The visual-styles window alone, at the DPI of the run (the prefix's
// setting): its screenshots are named after the DPI.
int dpiScreenshots(HINSTANCE instance, const std::string &dir, int expectedDpi)
{
    if (!createStylesWindow(instance)) {
        fprintf(stderr, "the visual-styles window could not be created\n");
        return 1;
    }
    int dpi = stylesDpi();
    int problems = 0;
    if (expectedDpi && dpi != expectedDpi) {
        printf("  !! unexpected: the window is at %d DPI, not %d\n", dpi, expectedDpi);
        ++problems;
    }
    CreateDirectoryA(dir.c_str(), nullptr);
    problems += runStylesSession(dir, "dpi" + std::to_string(dpi) + "_");
    destroyStylesWindow();
    return problems ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv)
{
    std::string screenshots, dpiShots;
    int expectedDpi = 0;
    bool window = argc == 1;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--screenshots") && i + 1 < argc)
            screenshots = argv[++i];
        else if (!strcmp(argv[i], "--dpi-screenshots") && i + 1 < argc)
            dpiShots = argv[++i];
        else if (!strcmp(argv[i], "--expect-dpi") && i + 1 < argc)
            expectedDpi = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--window"))
            window = true;
        else if (!strcmp(argv[i], "--verbose"))
            setVerbose(true);
        else {
            fprintf(stderr, "usage: %s [--screenshots DIR] [--window] [--verbose]\n"
                            "       %s --dpi-screenshots DIR [--expect-dpi N]\n", argv[0], argv[0]);
            return 2;
        }
    }
    declarePerMonitorDpiAwareness();
    if (!dpiShots.empty())
        return dpiScreenshots(GetModuleHandleA(nullptr), dpiShots, expectedDpi);

    // The library registered the global class when it was loaded; the
    // private class, which the dialog template names, and the message
    // filter for the dialog's loop belong to this application.
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!BrxTree_RegisterApp2(instance)) {
        fprintf(stderr, "BrxTree_RegisterApp2 failed\n");
        return 1;
    }
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    DemoBitmaps bitmaps = createDemoBitmaps();
    if (!createMainWindow(instance, bitmaps, font)) {
        fprintf(stderr, "the demo window could not be created\n");
        return 1;
    }
    ShowWindow(mainWindow(), SW_SHOW);
    if (!createUnicodeWindow(instance)) {
        fprintf(stderr, "the Unicode window could not be created\n");
        return 1;
    }
    if (!createStylesWindow(instance)) {
        fprintf(stderr, "the visual-styles window could not be created\n");
        return 1;
    }
    SetFocus(sceneTree(0));

    int result = 0;
    if (!screenshots.empty() && runWalkthrough(screenshots) != 0)
        result = 1;
    if (!screenshots.empty() && runStylesSession(screenshots, "visual_") != 0)
        result = 1;
    if (!screenshots.empty() && printScreenReaderView() != 0)
        result = 1;
    if (!screenshots.empty() && printAutomationView() != 0)
        result = 1;

    if (window) {
        setVerbose(true);
        printf("The demo window is open; close it to end.\n");
        fflush(stdout);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!IsDialogMessageA(mainWindow(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    } else {
        DestroyWindow(mainWindow());
    }
    destroyUnicodeWindow();
    destroyStylesWindow();
    deleteDemoBitmaps(bitmaps);
    BrxTree_UnregisterApp2(instance);
    return result;
}
