// Class registration and the hooks on a system other than Win32s.
#include <gtest/gtest.h>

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

// Only the latest hook is stored; the one before stays installed.
TEST(RegistrationTest, SecondRegistrationReplacesTheStoredHook)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    HHOOK first = filterHook;
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    EXPECT_NE(filterHook, first);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
    EXPECT_TRUE(UnhookWindowsHookEx(first));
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
