// Under Windows 98 the version value has its high bit set but a major
// version of 4: not Win32s, so the thread hook is the application's.
#include <gtest/gtest.h>

#include "frame/library.h"
#include "library/hook_dialog.h"

namespace {

TEST(Windows98Test, VersionIsWindows98)
{
    EXPECT_EQ(GetVersion(), 0xC0000A04u);
    EXPECT_FALSE(isWin32s());
}

TEST(Windows98Test, AttachInstallsNoHook)
{
    EXPECT_EQ(filterHook, nullptr);
}

TEST(Windows98Test, RegisterApp2InstallsTheThreadHook)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(GetModuleHandleA(nullptr)));
    EXPECT_NE(filterHook, nullptr);
    expectClickOnTreeAsked();
    EXPECT_TRUE(BrxTree_UnregisterApp2(GetModuleHandleA(nullptr)));
    EXPECT_EQ(filterHook, nullptr);
}

}  // namespace
