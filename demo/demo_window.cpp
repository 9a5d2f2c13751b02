/*
 * Builds the demo's main window and routes what its tree controls report. The window procedure
 * decodes each WM_COMMAND or WM_NOTIFY, sceneOf turns the sending control into a scene index, the
 * reaction functions decide the response, and report prints it and updates that pane's status
 * line. The same index selects the tree, the status text and the pane rectangle. State lives in
 * file-level variables filled by createMainWindow, which must run before the accessors or
 * setStatus are useful.
 */
#include "demo_window.h"

#include <stdio.h>

#include "demo_checks_names.h"
#include "demo_dialog.h"
#include "demo_reactions.h"
#include "demo_scenes.h"

namespace {

const int MARGIN = 10;
const int CAPTION_HEIGHT = 22;
const int STATUS_HEIGHT = 20;
const int BUTTON_ROW_HEIGHT = 34;
// mainProc recognises the button by its window handle, not by this identifier.
const int OPTIONS_BUTTON_ID = 200;

HWND window;
brxtree::Tree trees[SCENE_COUNT];
HWND button;
// Borrowed from the caller and selected at every paint, so it must outlive the window.
HFONT uiFont;
std::string statusLines[SCENE_COUNT];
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
    case BRXN_BEGINDRAG:      return "drag begins";
    case BRXN_DRAGGING:       return "dragging";
    case BRXN_DROP:           return "drop";
    case BRXN_DRAGCANCEL:     return "drag cancelled";
    case BRXN_COLUMNRESIZED:  return "column resized";
    case BRXN_LCLICKBUTTON:   return "button click / keypad + -";
    case BRXN_LDBLCLKTEXT:    return "double click on text / Enter";
    case BRXN_LCLICKTEXT:     return "click on text";
    case BRXN_LCLICKTITLE:    return "click on a title";
    // The WM_NOTIFY codes are unsigned values such as 0U - 2900U. The cast makes this label -2900,
    // matching the int that onTreeNotify passes on.
    case (int)BRXN_CHECKCHANGING:  return "check box toggling";
    case (int)BRXN_CHECKCHANGED:   return "check box toggled";
    case (int)BRXN_BEGINLABELEDIT: return "renaming begins";
    case (int)BRXN_ENDLABELEDIT:   return "renaming ends";
    default:                  return "";
    }
}

// Returns -1 for a control not stored in trees; both callers then skip the reaction.
int sceneOf(HWND tree)
{
    for (int k = 0; k < SCENE_COUNT; ++k)
        if (trees[k].hwnd() == tree)
            return k;
    return -1;
}

void report(int scene, int code, const Reaction &reaction)
{
    // Verbosity affects only the printing; a status text is applied either way.
    if (verbose || !reaction.done.empty()) {
        printf("  %-18s code %2d %-30s%s%s\n", sceneInfo(scene).name, code, codeName(code),
               reaction.done.empty() ? "" : " -> ", reaction.done.c_str());
        fflush(stdout);
    }
    if (!reaction.status.empty())
        setStatus(scene, reaction.status);
}

void onTreeCommand(const brxtree::Notification &notification)
{
    int scene = sceneOf(notification.control);
    if (scene >= 0)
        report(scene, notification.code, reactToNotification(scene, notification));
}

LRESULT onTreeNotify(const brxtree::ItemNotification &notification)
{
    int scene = sceneOf(notification.control);
    // For an unknown control, 0 lets a check box toggle or a rename begin, but rejects the text of
    // a finished rename.
    if (scene < 0)
        return 0;
    ItemAnswer answer = reactToItemNotification(notification);
    report(scene, (int)notification.code, answer.reaction);
    return answer.result;
}

RECT captionRect(int scene)
{
    RECT r = paneRect(scene);
    r.bottom = r.top + CAPTION_HEIGHT;
    return r;
}

RECT statusRect(int scene)
{
    RECT r = paneRect(scene);
    r.top = r.bottom - STATUS_HEIGHT;
    r.left += 2;
    return r;
}

RECT treeRect(int scene)
{
    RECT r = paneRect(scene);
    r.top += CAPTION_HEIGHT;
    r.bottom -= STATUS_HEIGHT;
    return r;
}

LRESULT CALLBACK mainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The button also reports through WM_COMMAND, so it is matched first; everything else goes
        // to the tree decoder.
        if (lParam && (HWND)lParam == button && HIWORD(wParam) == BN_CLICKED) {
            if (runTreeOptionsDialog(hwnd, trees[SCENE_TREE]) == IDOK)
                setStatus(SCENE_TREE, "The tree options are applied");
        } else if (std::optional<brxtree::Notification> notification = brxtree::DecodeNotification(wParam, lParam)) {
            onTreeCommand(*notification);
        }
        return 0;
    case WM_NOTIFY:
        if (std::optional<brxtree::ItemNotification> notification = brxtree::DecodeItemNotification(lParam))
            return onTreeNotify(*notification);
        return 0;
    // The modal options dialog runs its own message loop. Windows sends this to the owner when
    // that loop goes idle, with the dialog's handle in lParam.
    case WM_ENTERIDLE:
        if (wParam == MSGF_DIALOGBOX)
            treeOptionsDialogIdle((HWND)lParam);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paintPaneTexts(dc);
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

}  // namespace

bool createMainWindow(HINSTANCE instance, const DemoBitmaps &bitmaps, HFONT font)
{
    // Stored before the window exists, because painting needs it.
    uiFont = font;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = mainProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BrxTreeDemo";
    RegisterClassA(&wc);
    RECT bounds = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    // WS_CLIPCHILDREN keeps the parent's background erasing and text drawing off the trees and the
    // button.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    // Grows the client size to the outer size. The left and top edges become negative, hence the
    // subtractions in the CreateWindowA call.
    AdjustWindowRect(&bounds, style, FALSE);
    window = CreateWindowA("BrxTreeDemo", "BRXTR32 tree-list control demo", style, CW_USEDEFAULT, CW_USEDEFAULT,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance, nullptr);
    if (!window)
        return false;
    for (int k = 0; k < SCENE_COUNT; ++k) {
        // The tree is stored only once createScene returns, so notifications it sends while being
        // filled find no scene and get no reaction.
        trees[k] = createScene(k, window, treeRect(k), bitmaps, font);
        if (!trees[k]) {
            fprintf(stderr, "tree control %d could not be created (error %lu)\n", k, GetLastError());
            return false;
        }
    }
    // With a client height of 740, this gives 710, four pixels below the lower panes' bottom edge
    // at 706.
    int top = CLIENT_HEIGHT - BUTTON_ROW_HEIGHT + 4;
    button = CreateWindowA("BUTTON", "Tree options...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, MARGIN,
                           top, 120, BUTTON_ROW_HEIGHT - 12, window, (HMENU)(INT_PTR)OPTIONS_BUTTON_ID, instance,
                           nullptr);
    SendMessageA(button, WM_SETFONT, (WPARAM)font, 0);
    // Runs after all trees exist, and replaces any status set earlier.
    for (int k = 0; k < SCENE_COUNT; ++k)
        statusLines[k] = initialStatus(k, trees[k]);
    return button != nullptr;
}

HWND mainWindow()
{
    return window;
}

brxtree::Tree sceneTree(int scene)
{
    return trees[scene];
}

HWND optionsButton()
{
    return button;
}

// Scenes fill a two-column grid row by row. Each pane is (1040 - 30) / 2 = 505 wide and (740 - 34
// - 20) / 2 = 343 high, so scene 3 starts at 10 + 515 = 525, 10 + 353 = 363 and ends at 1030, 706.
RECT paneRect(int scene)
{
    int width = (CLIENT_WIDTH - 3 * MARGIN) / 2;
    int height = (CLIENT_HEIGHT - BUTTON_ROW_HEIGHT - 2 * MARGIN) / 2;
    int left = MARGIN + (scene % 2) * (width + MARGIN);
    int top = MARGIN + (scene / 2) * (height + MARGIN);
    return {left, top, left + width, top + height};
}

void paintPaneTexts(HDC dc)
{
    HGDIOBJ previous = SelectObject(dc, uiFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS;
    for (int k = 0; k < SCENE_COUNT; ++k) {
        RECT caption = captionRect(k);
        DrawTextA(dc, sceneInfo(k).caption, -1, &caption, format);
        RECT status = statusRect(k);
        DrawTextA(dc, statusLines[k].c_str(), -1, &status, format);
    }
    // Puts the caller's font back, so that uiFont isn't left selected in a context this function
    // doesn't own.
    SelectObject(dc, previous);
}

void setStatus(int scene, const std::string &text)
{
    statusLines[scene] = text;
    RECT r = statusRect(scene);
    // Only the status strip is invalidated. TRUE erases the background first; the text is drawn
    // transparently, so the old line would otherwise show through.
    InvalidateRect(window, &r, TRUE);
}

void setVerbose(bool on)
{
    verbose = on;
}
