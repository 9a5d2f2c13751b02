// A modal dialog box for the message-filter hooks: a tree control with two
// edit controls placed on it, the first with the focus, and an OK button
// beside the tree. A test posts the messages it wants the dialog loop to
// filter; the dialog records the tree's notification codes, the button
// presses the tree received and where the focus ended. Shared by the test
// programs of every Windows version.
#ifndef BRXTREE_TEST_HOOK_DIALOG_H
#define BRXTREE_TEST_HOOK_DIALOG_H

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "brxtree.h"

class HookDialog {
public:
    DWORD treeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | BRXTREESTYLE_NOTIFY;
    // The parent's answer to BRXN_QUERYENDCHILD: end the editor, or keep it.
    bool destroyEditOnQuery = false;
    // Runs once the dialog is up with the focus in the first edit control.
    std::function<void(HookDialog &)> script;

    // Runs the dialog; true when it ended after the script's messages, false
    // when it had to be ended by the safety timer.
    bool run()
    {
        struct {
            DLGTEMPLATE header;
            WORD menu, windowClass, title;
        } __attribute__((aligned(4))) dialogTemplate = {};
        dialogTemplate.header.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME;
        dialogTemplate.header.cx = 220;
        dialogTemplate.header.cy = 160;
        INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &dialogTemplate.header, nullptr,
                                                 dialogProc, (LPARAM)this);
        return result == ENDED_BY_SCRIPT;
    }

    int count(int code) const { return (int)std::count(codes.begin(), codes.end(), code); }

    HWND dialog = nullptr;
    HWND tree = nullptr;
    HWND edit = nullptr;
    HWND secondEdit = nullptr;
    HWND button = nullptr;

    // The tree's codes, its WM_NOTIFY codes among them; the texts that
    // BRXN_ENDLABELEDIT carried, "<none>" for a cancelled edit. The
    // dialog accepts every edited text.
    std::vector<int> codes;
    std::vector<std::string> editedTexts;
    std::vector<UINT> treeButtonDowns;
    HWND focusAtEnd = nullptr;
    bool editAliveAtEnd = false;

private:
    static const UINT WM_START = WM_APP + 1;
    static const UINT WM_FINISH = WM_APP + 2;
    static const INT_PTR ENDED_BY_SCRIPT = 1;
    static const INT_PTR ENDED_BY_TIMER = 2;
    static const UINT_PTR SAFETY_TIMER = 1;

    static HookDialog *&active()
    {
        static HookDialog *dialogRunning = nullptr;
        return dialogRunning;
    }

    static LRESULT CALLBACK treeSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        HookDialog *self = active();
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            self->treeButtonDowns.push_back(message);
            break;
        default:
            break;
        }
        return CallWindowProcA(self->treeProc, hwnd, message, wParam, lParam);
    }

    void create(HWND hwnd)
    {
        dialog = hwnd;
        HINSTANCE instance = GetModuleHandleA(nullptr);
        tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", treeStyle, 10, 10, 200, 150, dialog,
                               (HMENU)100, instance, nullptr);
        button = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 220, 10, 60, 24,
                                 dialog, (HMENU)IDOK, instance, nullptr);
        const DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
        edit = CreateWindowExA(0, "EDIT", "first", editStyle, 10, 10, 120, 22, tree, (HMENU)1, instance, nullptr);
        secondEdit = CreateWindowExA(0, "EDIT", "second", editStyle, 10, 40, 120, 22, tree, (HMENU)2, instance,
                                     nullptr);
        treeProc = (WNDPROC)SetWindowLongPtrA(tree, GWLP_WNDPROC, (LONG_PTR)treeSubclass);
        SetTimer(dialog, SAFETY_TIMER, 5000, nullptr);
        PostMessageA(dialog, WM_START, 0, 0);
    }

    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        HookDialog *self = active();
        switch (message) {
        case WM_INITDIALOG:
            active() = self = (HookDialog *)lParam;
            self->create(hwnd);
            return FALSE;
        case WM_START:
            SetFocus(self->edit);
            if (self->script)
                self->script(*self);
            PostMessageA(hwnd, WM_FINISH, 0, 0);
            return TRUE;
        case WM_FINISH:
            self->finish(ENDED_BY_SCRIPT);
            return TRUE;
        case WM_TIMER:
            if (wParam == SAFETY_TIMER)
                self->finish(ENDED_BY_TIMER);
            return TRUE;
        case WM_NOTIFY: {
            const BRXNMITEM *record = (const BRXNMITEM *)lParam;
            if (!self || !record || record->hdr.hwndFrom != self->tree)
                return FALSE;
            self->codes.push_back((int)record->hdr.code);
            if (record->hdr.code == BRXN_ENDLABELEDIT) {
                self->editedTexts.push_back(record->text ? record->text : "<none>");
                SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 1);
            }
            return TRUE;
        }
        case WM_COMMAND:
            if (self && (HWND)lParam == self->tree) {
                int code = HIWORD(wParam);
                self->codes.push_back(code);
                if (code == BRXN_QUERYENDCHILD && self->destroyEditOnQuery)
                    DestroyWindow(self->edit);
            }
            return TRUE;
        default:
            return FALSE;
        }
    }

    void finish(INT_PTR result)
    {
        focusAtEnd = GetFocus();
        editAliveAtEnd = IsWindow(edit) != 0;
        KillTimer(dialog, SAFETY_TIMER);
        EndDialog(dialog, result);
    }

    WNDPROC treeProc = nullptr;
};

// Posts a press of the given mouse message to a window, at a point of its
// client area.
inline void postPress(HWND target, UINT message = WM_LBUTTONDOWN)
{
    PostMessageA(target, message, MK_LBUTTON, MAKELPARAM(5, 5));
}

// Clicks the tree while the editor has the focus: with a hook in place the
// parent is asked once, and the click reaches the tree only when the parent
// ends the editor.
inline void expectClickOnTreeAsked(bool destroyEditOnQuery = false)
{
    HookDialog box;
    box.destroyEditOnQuery = destroyEditOnQuery;
    box.script = [](HookDialog &d) { postPress(d.tree); };
    ASSERT_TRUE(box.run());
    EXPECT_EQ(box.count(BRXN_QUERYENDCHILD), 1);
    EXPECT_EQ(box.treeButtonDowns.size(), destroyEditOnQuery ? 1u : 0u);
}

// The application registers the private class and the thread hook for its
// tests, and removes the hook afterwards.
class HookedTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BrxTree_RegisterApp2(GetModuleHandleA(nullptr))); }
    void TearDown() override { BrxTree_UnregisterApp2(GetModuleHandleA(nullptr)); }
};

#endif
