// Drives the style dialog from a test: an owner window that runs the test's
// script once the modal dialog waits for input (WM_ENTERIDLE), and a
// stand-in help viewer that records the requests WinHelpA sends it.
// Shared by the program that links the core and the one that loads the DLL.
#ifndef BRXTREE_TEST_STYLE_DIALOG_DRIVER_H
#define BRXTREE_TEST_STYLE_DIALOG_DRIVER_H

#include <windows.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

class DialogOwner {
public:
    // Runs once, with the dialog, when its loop first goes idle.
    std::function<void(HWND dialog)> script;
    // Set when the dialog had to be ended by the safety timer.
    bool timedOut = false;

    DialogOwner(int x = 100, int y = 100, int width = 400, int height = 300)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = windowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BrxTreeTestDialogOwner";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, wc.lpszClassName, "owner", WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr,
                                 nullptr, wc.hInstance, this);
    }
    ~DialogOwner() { DestroyWindow(window); }
    DialogOwner(const DialogOwner &) = delete;
    DialogOwner &operator=(const DialogOwner &) = delete;

    HWND hwnd() const { return window; }

private:
    static const UINT_PTR SAFETY_TIMER = 7;

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTA *)lParam)->lpCreateParams);
        DialogOwner *self = (DialogOwner *)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
        if (self && message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && self->script) {
            HWND dialog = (HWND)lParam;
            std::function<void(HWND)> run = self->script;
            self->script = nullptr;
            self->dialog = dialog;
            SetTimer(hwnd, SAFETY_TIMER, 5000, nullptr);
            run(dialog);
            return 0;
        }
        if (self && message == WM_TIMER && wParam == SAFETY_TIMER) {
            KillTimer(hwnd, SAFETY_TIMER);
            self->timedOut = true;
            EndDialog(self->dialog, 0);
            return 0;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    HWND window = nullptr;
    HWND dialog = nullptr;
};

// A request as the help viewer receives it in WM_COPYDATA: a header of
// size, command, context and the offset of the help file's path.
struct HelpRequest {
    UINT command;
    DWORD context;
    std::string path;
};

class HelpViewer {
public:
    HelpViewer()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = windowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "MS_WINHELP";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                 this);
    }
    ~HelpViewer() { DestroyWindow(window); }
    HelpViewer(const HelpViewer &) = delete;
    HelpViewer &operator=(const HelpViewer &) = delete;

    std::vector<HelpRequest> requests;

private:
    struct RequestHeader {
        WORD size;
        WORD command;
        LONG context;
        DWORD reserved;
        WORD pathOffset;
        WORD dataOffset;
    };

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)((CREATESTRUCTA *)lParam)->lpCreateParams);
        HelpViewer *self = (HelpViewer *)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
        if (self && message == WM_COPYDATA) {
            const COPYDATASTRUCT *copy = (const COPYDATASTRUCT *)lParam;
            const char *bytes = (const char *)copy->lpData;
            RequestHeader header = {};
            if (copy->cbData >= sizeof(header))
                memcpy(&header, bytes, sizeof(header));
            HelpRequest request = {header.command, (DWORD)header.context, ""};
            if (header.pathOffset && header.pathOffset < copy->cbData)
                request.path.assign(bytes + header.pathOffset, strnlen(bytes + header.pathOffset,
                                                                        copy->cbData - header.pathOffset));
            self->requests.push_back(request);
            return TRUE;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    HWND window = nullptr;
};

inline void clickButton(HWND dialog, int id)
{
    SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0);
}

inline bool isChecked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// The library's help file: BRXTREE.HLP in the directory of the module.
inline std::string helpFileBeside(HMODULE module)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(module, path, sizeof(path));
    std::string file(path, length);
    return file.substr(0, file.find_last_of("\\/") + 1) + "BRXTREE.HLP";
}

#endif
