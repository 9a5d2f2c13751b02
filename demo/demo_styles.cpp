/*
 * Builds a top-level window around one tree and plays a scripted session on it. createStylesWindow
 * comes first: it sets the window and tree handles that the scaling, the notification handler and
 * the session share. The tree's notifications arrive in windowProc as WM_COMMAND, and
 * onTreeCommand opens or closes folders in answer. The session compares the pixels of the styled
 * and the classic look, so it restores the tree's starting state before its last comparison.
 */
#include "demo_styles.h"

#include <stdio.h>

#include "demo_input.h"
#include "demo_screenshots.h"
#include "demo_session.h"

namespace {

const int TREE_ID = 400;
// The layout at 96 DPI, scaled to the window's DPI.
const int WINDOW_WIDTH_96 = 460;
const int WINDOW_HEIGHT_96 = 280;
const int MARGIN_96 = 8;

struct Entry {
    int level;
    const char *name;
    const char *size;
    const char *kind;
};

// Parents come before their children, one level deeper each time. Positions here serve as item
// indexes in fill and runStylesSession (5 is Photos, 7 Lighthouse.jpg, 8 Archive), so inserting or
// moving an entry means changing those numbers too.
const Entry ENTRIES[] = {
    {0, "Projects", "", "Folder"},
    {1, "Tree control", "", "Folder"},
    {2, "row_paint.cpp", "6 KB", "C++ source"},
    {2, "header_paint.cpp", "3 KB", "C++ source"},
    {1, "Release notes.txt", "2 KB", "Text"},
    {0, "Photos", "", "Folder"},
    {1, "Harbour.jpg", "2.4 MB", "Picture"},
    {1, "Lighthouse.jpg", "1.9 MB", "Picture"},
    {0, "Archive", "", "Folder"},
    {1, "2024", "", "Folder"},
};

HWND window;
brxtree::Tree tree;

int windowDpi(HWND hwnd)
{
    typedef UINT(WINAPI * DpiForWindow)(HWND);
    // Looked up at run time because older Windows versions lack the function, and a direct import
    // would keep the program from starting there. The screen's DPI is the fallback.
    DpiForWindow lookup = (DpiForWindow)(void (*)())GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow");
    if (lookup)
        return (int)lookup(hwnd);
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int scaled(int length96)
{
    // Adding 48, half of 96, rounds to the nearest pixel: 150 at 120 DPI is 187.5 and becomes 188.
    // The window must exist before this is called.
    return (length96 * windowDpi(window) + 48) / 96;
}

void onTreeCommand(const brxtree::Notification &notification)
{
    // The item acted on is the one at the caret, so this relies on the control moving the caret to
    // the pressed item before it notifies.
    int caret = tree.GetCaretIndex();
    switch (notification.code) {
    case BRXN_LCLICKBUTTON:
    case BRXN_LDBLCLKTEXT:
        tree.Expand(caret, !tree.IsExpanded(caret));
        break;
    default:
        break;
    }
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (std::optional<brxtree::Notification> notification = brxtree::DecodeNotification(wParam, lParam)) {
            onTreeCommand(*notification);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing only hides the window, so the handles stay usable until destroyStylesWindow.
        ShowWindow(hwnd, SW_HIDE);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void fill()
{
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    tree.SetFont(font, false);
    tree.SetHeaderFont(font, false);
    tree.SetColumnsAndTitles({{scaled(150), BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Name"},
                              {scaled(70), BRXFORMAT_RIGHT, BRXFORMAT_RIGHT, "Size"},
                              {-1, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Type"}});
    tree.SetShowHeader(true);
    tree.SetHeaderButtons(true);
    tree.SetShowRootButtons(true);
    for (const Entry &entry : ENTRIES) {
        std::optional<int> item = tree.AddItem(entry.name);
        if (!item)
            continue;
        tree.SetLevel(*item, entry.level);
        tree.SetCellText(*item, 1, entry.size);
        tree.SetCellText(*item, 2, entry.kind);
    }
    // Check boxes, which the theme draws too: the folders show what their
    // files hold.
    (void)tree.SetExtendedStyle(BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    // Release notes.txt (4) and Lighthouse.jpg (7) stay unchecked, which is why their folders,
    // Projects (0) and Photos (5), are the mixed ones.
    for (int checked : {1, 2, 3, 6})
        tree.SetCheck(checked, BRXCHECK_CHECKED);
    for (int mixed : {0, 5})
        tree.SetCheck(mixed, BRXCHECK_MIXED);
    // Archive starts closed so that the session's click on its button has something to open.
    tree.Expand(8, false);
    tree.SetPressedColumn(1);
    tree.SetCurSel(2);
    tree.SetCaretIndex(2);
    tree.SetVisualStyles(true);
}

void shoot(const std::string &dir, const std::string &file)
{
    settle(window);
    report(saveDialog(window, dir + "/" + file), file);
}

// uxtheme is the system's; the demo asks it whether a theme is active.
bool themeActive()
{
    typedef BOOL(WINAPI * IsActive)();
    HMODULE module = LoadLibraryA("uxtheme.dll");
    IsActive active = module ? (IsActive)(void (*)())GetProcAddress(module, "IsThemeActive") : nullptr;
    return active && active();
}

}  // namespace

bool createStylesWindow(HINSTANCE instance)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BrxTreeDemoStyles";
    if (!RegisterClassA(&wc))
        return false;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    // The size of 100 by 100 is provisional: scaled needs an existing window to ask for its DPI,
    // and SetWindowPos then sets the real size.
    window = CreateWindowExA(0, wc.lpszClassName, "Visual styles", style, 120, 120, 100, 100, nullptr, nullptr,
                             instance, nullptr);
    if (!window)
        return false;
    RECT frame = {0, 0, scaled(WINDOW_WIDTH_96), scaled(WINDOW_HEIGHT_96)};
    AdjustWindowRect(&frame, style, FALSE);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    int margin = scaled(MARGIN_96);
    // At 144 DPI the client area is 690 by 420 and the margin 12, so the tree reaches from (12,
    // 12) to (678, 408).
    RECT bounds = {margin, margin, scaled(WINDOW_WIDTH_96) - margin, scaled(WINDOW_HEIGHT_96) - margin};
    tree = brxtree::Tree::Create(window, TREE_ID, bounds,
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | BRXTREESTYLE_NOTIFY);
    if (!tree)
        return false;
    fill();
    ShowWindow(window, SW_SHOW);
    return true;
}

void destroyStylesWindow()
{
    if (window)
        DestroyWindow(window);
    window = nullptr;
}

HWND stylesWindow()
{
    return window;
}

brxtree::Tree stylesTree()
{
    return tree;
}

int stylesDpi()
{
    return windowDpi(window);
}

int runStylesSession(const std::string &dir, const std::string &prefix)
{
    int problemsBefore = problemCount();
    printf("The visual-styles window at %d DPI (a theme is %s):\n", stylesDpi(), themeActive() ? "active" : "off");
    SetFocus(tree);
    expect(tree.GetVisualStyles(), "the tree has BRXTREE_EX_VISUALSTYLES");
    // Taken before any pointer or click message, as the reference for the last comparison.
    std::vector<DWORD> styled = clientPixels(tree);
    expect(!styled.empty(), "the tree paints into a bitmap");
    shoot(dir, prefix + "styles_on.png");

    printf(" the pointer over the title 'Type' and over the row 'Photos':\n");
    SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM(titlePoint(tree, 2).x, titlePoint(tree, 2).y));
    shoot(dir, prefix + "styles_hot_title.png");
    SendMessageA(tree, WM_MOUSEMOVE, 0, MAKELPARAM(textPoint(tree, 5).x, textPoint(tree, 5).y));
    // Ends the hover, so that no hot row is left in the pictures that follow.
    SendMessageA(tree, WM_MOUSELEAVE, 0, 0);

    printf(" a click on the button of 'Archive' and on the check box of 'Lighthouse.jpg':\n");
    int archive = 8, lighthouse = 7;
    click(tree, buttonPoint(tree, archive, 0));
    expect(tree.IsExpanded(archive), "'Archive' is expanded: the press hit its button");
    click(tree, checkBoxPoint(tree, lighthouse, 0));
    expect(tree.GetCheck(lighthouse) == BRXCHECK_CHECKED, "'Lighthouse.jpg' is checked: the press hit its box");
    shoot(dir, prefix + "styles_clicked.png");

    tree.SetVisualStyles(false);
    std::vector<DWORD> classic = clientPixels(tree);
    shoot(dir, prefix + "styles_off.png");
    // Undoes both clicks and puts selection and caret back where fill had them. Any state left
    // over would differ in the pixels and fail the last check.
    tree.Expand(archive, false);
    tree.SetCheck(lighthouse, BRXCHECK_UNCHECKED);
    tree.SetCurSel(2);
    tree.SetCaretIndex(2);
    tree.SetVisualStyles(true);
    // Without an active theme both looks may be equal, so the difference is required only with
    // one.
    expect(!themeActive() || styled != classic, "the theme changes the look");
    expect(clientPixels(tree) == styled, "the styled look comes back when the bit is set again");
    return problemCount() - problemsBefore;
}
