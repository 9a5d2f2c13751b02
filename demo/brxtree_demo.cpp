// The BRXTR32 demo: four tree controls in one window, in the
// configurations a user meets first, acting on their notifications as an
// application does (the control never expands or collapses by itself).
//
//   brxtree_demo.exe                     opens the window
//   brxtree_demo.exe --screenshots DIR   writes a PNG of each configuration
//                                        and of the whole window, then exits
//   add --window to open the window after writing the screenshots.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "brxtree.h"
#include "demo_bitmaps.h"
#include "demo_scenes.h"
#include "png_writer.h"

namespace {

const int CLIENT_WIDTH = 960;
const int CLIENT_HEIGHT = 660;
const int MARGIN = 10;
const int CAPTION_HEIGHT = 22;

HWND mainWindow;
HWND trees[SCENE_COUNT];
RECT captionRects[SCENE_COUNT];
HFONT uiFont;
bool verbose;

const char *codeName(int code)
{
    switch (code) {
    case BRXN_SETFOCUS:       return "set focus";
    case BRXN_KILLFOCUS:      return "kill focus";
    case BRXN_SELCANCEL:      return "selection cancelled";
    case BRXN_SELCHANGE:      return "selection changed";
    case BRXN_CARETCHANGE:    return "caret moved";
    case BRXN_TOPINDEXCHANGE: return "top index changed";
    case BRXN_LCLICKBUTTON:   return "button click / keypad + -";
    case BRXN_LDBLCLKTEXT:    return "double click on text / Enter";
    case BRXN_LCLICKTEXT:     return "click on text";
    case BRXN_LCLICKTITLE:    return "click on a title";
    case BRXN_COLUMNRESIZED:  return "column resized";
    default:                  return "";
    }
}

int sceneOf(HWND tree)
{
    for (int k = 0; k < SCENE_COUNT; ++k)
        if (trees[k] == tree)
            return k;
    return -1;
}

void onCommand(HWND control, int code)
{
    int scene = sceneOf(control);
    if (scene < 0)
        return;
    const char *done = actOnNotification(control, code);
    if (verbose || done) {
        printf("  %-18s code %2d %-30s%s%s\n", sceneInfo(scene).name, code, codeName(code), done ? " -> " : "",
               done ? done : "");
        fflush(stdout);
    }
}

void layout()
{
    int paneWidth = (CLIENT_WIDTH - 3 * MARGIN) / 2;
    int paneHeight = (CLIENT_HEIGHT - 3 * MARGIN) / 2;
    for (int k = 0; k < SCENE_COUNT; ++k) {
        int left = MARGIN + (k % 2) * (paneWidth + MARGIN);
        int top = MARGIN + (k / 2) * (paneHeight + MARGIN);
        captionRects[k] = {left, top, left + paneWidth, top + CAPTION_HEIGHT};
    }
}

RECT treeBounds(int k)
{
    int paneHeight = (CLIENT_HEIGHT - 3 * MARGIN) / 2;
    RECT r = captionRects[k];
    r.top = r.bottom;
    r.bottom = captionRects[k].top + paneHeight;
    return r;
}

void paintCaptions(HDC dc)
{
    HGDIOBJ previous = SelectObject(dc, uiFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (int k = 0; k < SCENE_COUNT; ++k) {
        RECT r = captionRects[k];
        DrawTextA(dc, sceneInfo(k).caption, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    SelectObject(dc, previous);
}

LRESULT CALLBACK mainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam)
            onCommand((HWND)lParam, HIWORD(wParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paintCaptions(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

bool createMainWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = mainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BrxTreeDemo";
    RegisterClassA(&wc);
    RECT bounds = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    AdjustWindowRect(&bounds, style, FALSE);
    mainWindow = CreateWindowA("BrxTreeDemo", "BRXTR32 tree-list control demo", style, CW_USEDEFAULT, CW_USEDEFAULT,
                               bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, wc.hInstance,
                               nullptr);
    return mainWindow != nullptr;
}

void pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A 32-bit DIB to paint controls into with WM_PRINT.
struct Shot {
    int width, height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    const uint32_t *bits = nullptr;

    Shot(int w, int h) : width(w), height(h)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void *data = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = (const uint32_t *)data;
        dc = CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, bitmap);
    }
    ~Shot()
    {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    bool save(const std::string &path) const
    {
        GdiFlush();
        std::vector<uint32_t> pixels(bits, bits + (size_t)width * height);
        for (uint32_t &p : pixels)
            p &= 0xFFFFFF;
        return writePng(path, width, height, pixels);
    }
};

// A control as it stands on screen: its client area painted by itself and
// the one-pixel border around it.
void printTree(HDC dc, HWND tree, int x, int y)
{
    RECT client;
    GetClientRect(tree, &client);
    RECT border = {x - 1, y - 1, x + client.right + 1, y + client.bottom + 1};
    FrameRect(dc, &border, (HBRUSH)GetStockObject(BLACK_BRUSH));
    POINT origin;
    SetViewportOrgEx(dc, x, y, &origin);
    SendMessageA(tree, WM_PRINT, (WPARAM)dc, PRF_CLIENT);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

bool saveTree(HWND tree, const std::string &path)
{
    RECT client;
    GetClientRect(tree, &client);
    Shot shot(client.right + 2, client.bottom + 2);
    printTree(shot.dc, tree, 1, 1);
    return shot.save(path);
}

bool saveOverview(const std::string &path)
{
    Shot shot(CLIENT_WIDTH, CLIENT_HEIGHT);
    RECT all = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    FillRect(shot.dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    paintCaptions(shot.dc);
    for (int k = 0; k < SCENE_COUNT; ++k) {
        POINT at = {0, 0};
        MapWindowPoints(trees[k], mainWindow, &at, 1);
        printTree(shot.dc, trees[k], at.x, at.y);
    }
    return shot.save(path);
}

// Lets the controls settle their colours (the first paint after a colour
// change repaints everything) before anything is printed.
void settle()
{
    UpdateWindow(mainWindow);
    pump();
}

int failures;

void save(bool ok, const std::string &path)
{
    printf("  %s %s\n", ok ? "wrote" : "could not write", path.c_str());
    if (!ok)
        ++failures;
}

// A user at the keyboard of the first control: keypad '+' on a collapsed
// folder, Enter on another, keypad '-' on an open one. The control reports
// each key to this window, which expands or collapses the item.
void pressKeys(const std::string &dir)
{
    HWND tree = trees[SCENE_TREE];
    struct Press {
        const char *item;
        WPARAM key;
        const char *name;
    };
    const Press presses[] = {{"Documents", VK_ADD, "keypad +"},
                             {"Holidays", VK_RETURN, "Enter"},
                             {"Garden", VK_SUBTRACT, "keypad -"}};
    printf("Keys on the tree (the window expands and collapses on the codes it receives):\n");
    SetFocus(tree);
    int count = (int)SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
    for (const Press &press : presses) {
        int index = -1;
        for (int i = 0; i < count && index < 0; ++i) {
            char text[64] = "";
            if (SendMessageA(tree, BRXM_GETTEXTLEN, i, 0) < (LRESULT)sizeof(text)) {
                SendMessageA(tree, BRXM_GETTEXT, i, (LPARAM)text);
                if (strcmp(text, press.item) == 0)
                    index = i;
            }
        }
        if (index < 0)
            continue;
        SendMessageA(tree, BRXM_SETCARETINDEX, index, 0);
        int before = (int)SendMessageA(tree, BRXM_ISEXPANDED, index, 0);
        printf(" %s on '%s':\n", press.name, press.item);
        SendMessageA(tree, WM_KEYDOWN, press.key, 1);
        int after = (int)SendMessageA(tree, BRXM_ISEXPANDED, index, 0);
        if (before == after)
            printf("  (no change: this build of the control does not report the key yet)\n");
    }
    settle();
    save(saveTree(tree, dir + "/tree_after_keys.png"), dir + "/tree_after_keys.png");
}

void writeScreenshots(const std::string &dir)
{
    CreateDirectoryA(dir.c_str(), nullptr);
    printf("Screenshots in %s:\n", dir.c_str());
    SetFocus(trees[SCENE_TREE]);
    settle();
    for (int k = 0; k < SCENE_COUNT; ++k) {
        // Each control as it looks while it has the keyboard focus.
        SetFocus(trees[k]);
        settle();
        std::string path = dir + "/" + sceneInfo(k).name + ".png";
        save(saveTree(trees[k], path), path);
    }
    SetFocus(trees[SCENE_TREE]);
    settle();
    save(saveOverview(dir + "/overview.png"), dir + "/overview.png");

    EnableWindow(trees[SCENE_TREE], FALSE);
    settle();
    save(saveTree(trees[SCENE_TREE], dir + "/tree_disabled.png"), dir + "/tree_disabled.png");
    EnableWindow(trees[SCENE_TREE], TRUE);
    settle();

    pressKeys(dir);
}

}  // namespace

int main(int argc, char **argv)
{
    std::string screenshots;
    bool window = argc == 1;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--screenshots") && i + 1 < argc)
            screenshots = argv[++i];
        else if (!strcmp(argv[i], "--window"))
            window = true;
        else if (!strcmp(argv[i], "--verbose"))
            verbose = true;
        else {
            fprintf(stderr, "usage: %s [--screenshots DIR] [--window] [--verbose]\n", argv[0]);
            return 2;
        }
    }

    // Loading the library registers the control's window class.
    HMODULE library = LoadLibraryA("BRXTR32.DLL");
    if (!library) {
        fprintf(stderr, "BRXTR32.DLL could not be loaded (error %lu)\n", GetLastError());
        return 1;
    }
    uiFont = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    if (!createMainWindow()) {
        fprintf(stderr, "the demo window could not be created\n");
        return 1;
    }
    layout();
    DemoBitmaps bitmaps = createDemoBitmaps();
    for (int k = 0; k < SCENE_COUNT; ++k) {
        trees[k] = createScene(k, mainWindow, treeBounds(k), bitmaps, uiFont);
        if (!trees[k]) {
            fprintf(stderr, "tree control %d could not be created (error %lu)\n", k, GetLastError());
            return 1;
        }
    }
    ShowWindow(mainWindow, SW_SHOW);
    SetFocus(trees[SCENE_TREE]);
    settle();

    if (!screenshots.empty())
        writeScreenshots(screenshots);

    int result = failures ? 1 : 0;
    if (window) {
        verbose = true;
        printf("The demo window is open; close it to end.\n");
        fflush(stdout);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!IsDialogMessageA(mainWindow, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    } else {
        DestroyWindow(mainWindow);
    }
    deleteDemoBitmaps(bitmaps);
    FreeLibrary(library);
    return result;
}
