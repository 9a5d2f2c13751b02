// Class registration and the hooks on a system other than Win32s.
#include <gtest/gtest.h>

#include <thread>

#include "brxtree.h"
#include "frame/library.h"
#include "frame/window_proc.h"
#include "library/hook_dialog.h"

namespace {

HINSTANCE application() { return GetModuleHandleA(nullptr); }

void expectTreeClass(HINSTANCE lookup, const char *name, UINT style)
{
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(lookup, name, &wc)) << name;
    EXPECT_EQ(wc.style, style);
    EXPECT_EQ(wc.lpfnWndProc, treeWindowProc);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, (int)sizeof(LONG_PTR));
    EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));
    EXPECT_EQ(wc.hIcon, nullptr);
    EXPECT_EQ(wc.hbrBackground, nullptr);
    EXPECT_EQ(wc.lpszMenuName, nullptr);
}

TEST(RegistrationTest, SystemIsNotWin32s)
{
    EXPECT_EQ(GetVersion() & 0x80000000u, 0u);
    EXPECT_FALSE(isWin32s());
    // Process attach installed no hook here.
    EXPECT_EQ(filterHook, nullptr);
}

TEST(RegistrationTest, GlobalClassIsVisibleToEveryModule)
{
    expectTreeClass(nullptr, BRXTREE_CLASSNAME, CS_GLOBALCLASS | CS_DBLCLKS);
}

// The class exists already: a second attach counts it as registered.
TEST(RegistrationTest, SecondAttachFindsTheClass)
{
    EXPECT_TRUE(libraryProcessAttach(application()));
    EXPECT_EQ(filterHook, nullptr);
}

TEST(RegistrationTest, RegisterApp2AddsPrivateClassAndThreadHook)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    expectTreeClass(application(), BRXTREE_PRIVATE_CLASSNAME, CS_DBLCLKS);
    EXPECT_NE(filterHook, nullptr);

    // Controls of the private class are tree controls.
    HWND tree = CreateWindowExA(0, BRXTREE_PRIVATE_CLASSNAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                                nullptr, application(), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)"one"), 0);
    EXPECT_NE(GetPropA(tree, BRXTREE_PROPERTY), nullptr);
    DestroyWindow(tree);

    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
    EXPECT_EQ(filterHook, nullptr);
    EXPECT_FALSE(BrxTree_UnregisterApp2(application()));
    // The class stays.
    WNDCLASSA wc;
    EXPECT_TRUE(GetClassInfoA(application(), BRXTREE_PRIVATE_CLASSNAME, &wc));
}

// A click on the tree while the editor has the focus: how often the parent
// was asked, that is whether a hook of the library filtered the dialog.
int queriesOfAClickOnTheTree()
{
    HookDialog box;
    box.script = [](HookDialog &d) { postPress(d.tree); };
    EXPECT_TRUE(box.run());
    return box.count(BRXN_QUERYENDCHILD);
}

BOOL WINAPI registerThreadHook() { return BrxTree_RegisterApp2(application()); }

// One hook per thread and one system-wide: a registration that finds its
// hook installed succeeds without installing another, and each
// unregistration removes one of the hooks that serve the thread (its own
// first), so that none is left behind to call into an unloaded library.
TEST(RegistrationTest, RegisteringAgainInstallsNoSecondHook)
{
    struct Case {
        const char *name;
        BOOL(WINAPI *first)();
        BOOL(WINAPI *second)();
        int unregistrations;   // that succeed before nothing is left
    };
    const Case cases[] = {
        {"thread hook twice", registerThreadHook, registerThreadHook, 1},
        {"system-wide hook twice", BrxTree_RegisterApp, BrxTree_RegisterApp, 1},
        {"system-wide hook, then the thread hook", BrxTree_RegisterApp, registerThreadHook, 1},
        {"thread hook, then the system-wide hook", registerThreadHook, BrxTree_RegisterApp, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.first());
        HHOOK first = filterHook;
        ASSERT_TRUE(c.second());
        if (c.unregistrations == 1) {
            EXPECT_EQ(filterHook, first);
        }
        EXPECT_EQ(queriesOfAClickOnTheTree(), 1);
        for (int i = 0; i < c.unregistrations; ++i)
            EXPECT_TRUE(BrxTree_UnregisterApp2(application())) << i;
        EXPECT_EQ(filterHook, nullptr);
        EXPECT_FALSE(BrxTree_UnregisterApp2(application()));
        EXPECT_FALSE(UnhookWindowsHookEx(first));
        EXPECT_EQ(queriesOfAClickOnTheTree(), 0);
    }
}

// Each thread that registers gets a hook of its own; unregistering on one
// thread leaves the other's in place, and a thread that ends takes its
// hook with it.
TEST(RegistrationTest, EveryThreadHasItsOwnHook)
{
    ASSERT_TRUE(registerThreadHook());
    HHOOK mine = filterHook;
    std::thread other([&] {
        EXPECT_FALSE(BrxTree_UnregisterApp2(application())) << "nothing registered on this thread yet";
        EXPECT_EQ(queriesOfAClickOnTheTree(), 0);
        ASSERT_TRUE(registerThreadHook());
        EXPECT_NE(filterHook, mine);
        EXPECT_EQ(queriesOfAClickOnTheTree(), 1);
        HHOOK theirs = filterHook;
        libraryThreadDetach();
        EXPECT_FALSE(UnhookWindowsHookEx(theirs));
    });
    other.join();
    EXPECT_EQ(filterHook, mine);
    EXPECT_EQ(queriesOfAClickOnTheTree(), 1);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
    EXPECT_EQ(filterHook, nullptr);
}

// Detach removes the hooks of every thread.
TEST(RegistrationTest, DetachRemovesTheHooksOfEveryThread)
{
    ASSERT_TRUE(registerThreadHook());
    HHOOK mine = filterHook;
    HHOOK theirs = nullptr;
    HANDLE registered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE detached = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread other([&] {
        EXPECT_TRUE(registerThreadHook());
        theirs = filterHook;
        SetEvent(registered);
        WaitForSingleObject(detached, INFINITE);
    });
    WaitForSingleObject(registered, INFINITE);
    libraryProcessDetach();
    EXPECT_EQ(filterHook, nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(mine));
    EXPECT_FALSE(UnhookWindowsHookEx(theirs));
    SetEvent(detached);
    other.join();
    CloseHandle(registered);
    CloseHandle(detached);
}

TEST(RegistrationTest, UnregisterWithoutHookReturnsZero)
{
    ASSERT_EQ(filterHook, nullptr);
    EXPECT_FALSE(BrxTree_UnregisterApp2(application()));
}

TEST(RegistrationTest, SystemWideHookIsStoredAndRemovable)
{
    ASSERT_TRUE(BrxTree_RegisterApp());
    HHOOK hook = filterHook;
    EXPECT_NE(hook, nullptr);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
    EXPECT_EQ(filterHook, nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
}

// A system-wide hook needs a module; without one it cannot be installed and
// the stored hook stays as it was.
TEST(RegistrationTest, SystemWideHookFailureKeepsTheStoredHook)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    HHOOK stored = filterHook;
    HINSTANCE module = libraryInstance;
    libraryInstance = nullptr;
    EXPECT_FALSE(BrxTree_RegisterApp());
    libraryInstance = module;
    EXPECT_EQ(filterHook, stored);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
}

// The stored hook runs the library's code: detach removes it.
TEST(RegistrationTest, DetachRemovesTheStoredHook)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    HHOOK hook = filterHook;
    libraryProcessDetach();
    EXPECT_EQ(filterHook, nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
}

// The system-wide hook serves the application's own dialog boxes too.
TEST(RegistrationTest, SystemWideHookServesDialogBoxes)
{
    ASSERT_TRUE(BrxTree_RegisterApp());
    expectClickOnTreeAsked();
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
}

}  // namespace
