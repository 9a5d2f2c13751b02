// Under Win32s process attach installs one system-wide hook that serves
// every application; the application's registration adds no hook of its
// own and cannot remove that one.
#include <gtest/gtest.h>

#include "frame/library.h"
#include "library/hook_dialog.h"

namespace {

HINSTANCE application() { return GetModuleHandleA(nullptr); }

TEST(Win32sTest, VersionIsWin32s)
{
    EXPECT_EQ(GetVersion(), 0x80000A03u);
    EXPECT_TRUE(isWin32s());
}

TEST(Win32sTest, AttachInstalledTheSystemWideHook)
{
    ASSERT_NE(filterHook, nullptr);
    expectClickOnTreeAsked();
}

TEST(Win32sTest, RegisterApp2AddsTheClassButNoHook)
{
    HHOOK attached = filterHook;
    EXPECT_TRUE(BrxTree_RegisterApp2(application()));
    WNDCLASSA wc;
    EXPECT_TRUE(GetClassInfoA(application(), BRXTREE_PRIVATE_CLASSNAME, &wc));
    EXPECT_EQ(filterHook, attached);

    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
    EXPECT_EQ(filterHook, attached);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
}

TEST(Win32sTest, DetachRemovesTheSystemWideHook)
{
    HHOOK attached = filterHook;
    libraryProcessDetach();
    EXPECT_EQ(filterHook, nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(attached));
    // Attaching again finds the class and installs the hook anew.
    EXPECT_TRUE(libraryProcessAttach(application()));
    EXPECT_NE(filterHook, nullptr);
}

// Without a module the system-wide hook cannot be installed: attach fails
// after the detach steps.
TEST(Win32sTest, AttachFailsWhenTheHookCannotBeInstalled)
{
    HHOOK attached = filterHook;
    EXPECT_FALSE(libraryProcessAttach(nullptr));
    EXPECT_EQ(filterHook, nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(attached));
    EXPECT_TRUE(libraryProcessAttach(application()));
    EXPECT_NE(filterHook, nullptr);
}

}  // namespace
