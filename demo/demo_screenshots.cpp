#include "demo_screenshots.h"

#include <stdint.h>

#include "demo_window.h"
#include "png_writer.h"

namespace {

// A 32-bit DIB to paint windows into with WM_PRINT.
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
    Shot(const Shot &) = delete;
    Shot &operator=(const Shot &) = delete;

    bool save(const std::string &path) const
    {
        if (!bits)
            return false;
        GdiFlush();
        return writePng(path, width, height, bits);
    }
};

// Where the client area of a window begins in the client area of another.
POINT clientOrigin(HWND window, HWND within)
{
    POINT at = {0, 0};
    ClientToScreen(window, &at);
    ScreenToClient(within, &at);
    return at;
}

// Paints window with its client origin at (x, y) of dc: its one-pixel
// border when it has one, and its client area with its background. Each
// window paints into a DIB of its own at the origin, since not every
// window class paints where a moved viewport origin would put it.
void printWindow(HDC dc, HWND window, int x, int y)
{
    RECT client;
    GetClientRect(window, &client);
    if (GetWindowLongA(window, GWL_STYLE) & WS_BORDER) {
        RECT border = {x - 1, y - 1, x + client.right + 1, y + client.bottom + 1};
        FrameRect(dc, &border, (HBRUSH)GetStockObject(BLACK_BRUSH));
    }
    if (client.right <= 0 || client.bottom <= 0)
        return;
    Shot own(client.right, client.bottom);
    SendMessageA(window, WM_PRINT, (WPARAM)own.dc, PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(dc, x, y, client.right, client.bottom, own.dc, 0, 0, SRCCOPY);
}

// Paints the visible children of parent at their places, parent's client
// origin being at (x, y) of dc.
void printChildren(HDC dc, HWND parent, int x, int y)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        POINT at = clientOrigin(child, parent);
        printWindow(dc, child, x + at.x, y + at.y);
    }
}

struct Popups {
    HDC dc;
    POINT origin;   // of the picture, on the screen
};

// A tooltip of this thread that is up, at its place on the screen.
BOOL CALLBACK printTooltip(HWND window, LPARAM context)
{
    const Popups *popups = (const Popups *)context;
    char name[32] = "";
    GetClassNameA(window, name, sizeof(name));
    if (lstrcmpiA(name, "tooltips_class32") != 0 || !IsWindowVisible(window))
        return TRUE;
    POINT at = {0, 0};
    ClientToScreen(window, &at);
    printWindow(popups->dc, window, at.x - popups->origin.x, at.y - popups->origin.y);
    return TRUE;
}

}  // namespace

bool savePane(int scene, const std::string &path)
{
    RECT pane = paneRect(scene);
    Shot shot(pane.right - pane.left, pane.bottom - pane.top);
    RECT all = {0, 0, shot.width, shot.height};
    FillRect(shot.dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetViewportOrgEx(shot.dc, -pane.left, -pane.top, nullptr);
    paintPaneTexts(shot.dc);
    SetViewportOrgEx(shot.dc, 0, 0, nullptr);
    HWND tree = sceneTree(scene);
    POINT at = clientOrigin(tree, mainWindow());
    printWindow(shot.dc, tree, at.x - pane.left, at.y - pane.top);
    // The label editor, when one is open.
    printChildren(shot.dc, tree, at.x - pane.left, at.y - pane.top);
    // Tooltips lie over the windows, as on the screen.
    Popups popups = {shot.dc, {pane.left, pane.top}};
    ClientToScreen(mainWindow(), &popups.origin);
    EnumThreadWindows(GetCurrentThreadId(), printTooltip, (LPARAM)&popups);
    return shot.save(path);
}

bool saveOverview(const std::string &path)
{
    Shot shot(CLIENT_WIDTH, CLIENT_HEIGHT);
    RECT all = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    FillRect(shot.dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    paintPaneTexts(shot.dc);
    printChildren(shot.dc, mainWindow(), 0, 0);
    return shot.save(path);
}

bool saveDialog(HWND dialog, const std::string &path)
{
    RECT outer, client;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    POINT origin = {0, 0};
    ClientToScreen(dialog, &origin);
    Shot shot(outer.right - outer.left, outer.bottom - outer.top);
    RECT frame = {0, 0, shot.width, shot.height};
    FillRect(shot.dc, &frame, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(shot.dc, &frame, EDGE_RAISED, BF_RECT);
    int x = origin.x - outer.left;
    int y = origin.y - outer.top;
    // The frame is as wide above the caption as beside the client area.
    RECT caption = {x, x, x + client.right, y - 1};
    DrawCaption(dialog, shot.dc, &caption, DC_ACTIVE | DC_TEXT | DC_GRADIENT);
    printWindow(shot.dc, dialog, x, y);
    printChildren(shot.dc, dialog, x, y);
    return shot.save(path);
}

std::vector<DWORD> clientPixels(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return {};
    Shot shot(client.right, client.bottom);
    if (!shot.bits)
        return {};
    SendMessageA(window, WM_PRINT, (WPARAM)shot.dc, PRF_CLIENT);
    GdiFlush();
    return std::vector<DWORD>(shot.bits, shot.bits + (size_t)shot.width * (size_t)shot.height);
}
