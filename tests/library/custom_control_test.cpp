// The custom-control entry a resource editor reads.
#include <gtest/gtest.h>

#include <string.h>

#include "brxtree.h"
#include "frame/custom_control.h"
#include "frame/style_dialog.h"

namespace {

// Checks what CustomControlInfoA reports and what sizeToText answers. With a null pointer the call
// just returns the number of kinds, 1; with a CCINFOA it also fills that one entry, whose function
// pointers must lead to showStyleDialog and sizeToText.
TEST(CustomControlTest, NullPointerAsksForTheNumberOfKinds)
{
    EXPECT_EQ(CustomControlInfoA(nullptr), 1u);
}

TEST(CustomControlTest, FillsEveryField)
{
    CCINFOA info;
    // A non-zero fill, so that fields expected to be 0 or empty cannot pass merely because the
    // call left them alone.
    memset(&info, 0xCC, sizeof(info));
    ASSERT_EQ(CustomControlInfoA(&info), 1u);
    EXPECT_STREQ(info.szClass, "BrixamTreeControl32");
    EXPECT_EQ(info.flOptions, 0u);
    EXPECT_STREQ(info.szDesc, "Brixam BrxTree");
    EXPECT_EQ(info.cxDefault, 60u);
    EXPECT_EQ(info.cyDefault, 80u);
    // The low word is zero, so none of the five style flags listed below is set by default.
    EXPECT_EQ(info.flStyleDefault, 0x50A10000u);
    EXPECT_EQ(info.flExtStyleDefault, 0u);
    EXPECT_EQ(info.flCtrlTypeMask, 0u);
    EXPECT_STREQ(info.szTextDefault, "");
    EXPECT_EQ(info.lpfnStyle, (LPFNCCSTYLEA)showStyleDialog);
    EXPECT_EQ(info.lpfnSizeToText, (LPFNCCSIZETOTEXTA)sizeToText);
    EXPECT_EQ(info.dwReserved1, 0u);
    EXPECT_EQ(info.dwReserved2, 0u);

    const struct {
        DWORD style;
        const char *name;
    } flags[] = {
        {0x0001, "BRXTREESTYLE_DISABLENOSCROLL"},
        {0x0002, "BRXTREESTYLE_WANTKEYBOARDINPUT"},
        {0x0004, "BRXTREESTYLE_NOTIFY"},
        {0x0008, "BRXTREESTYLE_MULTIPLESEL"},
        {0x0010, "BRXTREESTYLE_DRAGDROP"},
    };
    // A wrong count stops the test here, because the loop reads five entries by index.
    ASSERT_EQ(info.cStyleFlags, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(info.aStyleFlags[i].flStyle, flags[i].style);
        EXPECT_EQ(info.aStyleFlags[i].flStyleMask, 0u);
        EXPECT_STREQ(info.aStyleFlags[i].pszStyle, flags[i].name);
    }
}

TEST(CustomControlTest, SizeToTextIsNeverAvailable)
{
    char empty[] = "";
    char longer[] = "a longer caption";
    HFONT fonts[] = {nullptr, (HFONT)GetStockObject(SYSTEM_FONT)};
    // Neither the font, null or stock, nor the text changes the answer of -1.
    for (HFONT font : fonts) {
        EXPECT_EQ(sizeToText(0, 0, font, empty), -1);
        EXPECT_EQ(sizeToText(0x50A10000, WS_EX_CLIENTEDGE, font, longer), -1);
    }
}

}  // namespace
