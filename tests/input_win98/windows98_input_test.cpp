// Under Windows 98 (a version value with the high bit set) the mouse wheel
// and WM_CHARTOITEM, which that system has, work as on later systems: the
// control asks for nothing that Windows 98 lacks.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

namespace {

using Codes = std::vector<int>;

class Windows98Input : public TreeTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(GetVersion() & 0x80000000u, 0u) << "this program must run with the win98 version override";
        create(TREE_STYLE | WS_VSCROLL | BRXTREESTYLE_WANTKEYBOARDINPUT);
        for (int i = 0; i < 60; ++i)
            add(i % 2 ? "odd " + std::to_string(i) : "even " + std::to_string(i));
        clearCodes();
    }

    LRESULT wheel(int delta, WPARAM keys = 0) const
    {
        POINT at = {10, 10};
        ClientToScreen(tree, &at);
        return send(WM_MOUSEWHEEL, MAKEWPARAM(keys, (WORD)(short)delta), MAKELPARAM(at.x, at.y));
    }
};

TEST_F(Windows98Input, TheWheelScrollsRowsAndColumns)
{
    ASSERT_EQ(record()->win16Indexes, 1);
    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    ASSERT_GT(lines, 0u);
    ASSERT_LT(lines, 20u);
    EXPECT_EQ(wheel(-120), 0);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), (LRESULT)lines);
    EXPECT_EQ(codes(), Codes(lines, BRXN_TOPINDEXCHANGE));
    EXPECT_TRUE(parent.messages().empty());

    // Sideways by the characters of a notch; with nothing to scroll that
    // way the wheel goes to the parent.
    UINT chars = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLCHARS, 0, &chars, 0);
    int average = textMetricsOf(tree, (HFONT)send(WM_GETFONT)).tmAveCharWidth;
    wheel(-120, MK_SHIFT);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 0);
    ASSERT_EQ(parent.messages().size(), 1u);
    EXPECT_EQ(parent.messages()[0].message, (UINT)WM_MOUSEWHEEL);
    send(BRXM_SETHORIZONTALEXTENT, 2000);
    wheel(-120, MK_SHIFT);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), (LRESULT)chars * average);
}

TEST_F(Windows98Input, CharactersAreOfferedWithChartoitem)
{
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TYPEAHEAD, BRXTREE_EX_TYPEAHEAD);
    send(BRXM_SETCARETINDEX, 4);
    parent.charAnswer = -2;
    send(WM_CHAR, 'o', 1);
    ASSERT_EQ(parent.charRequests.size(), 1u);
    EXPECT_EQ(parent.charRequests[0], MAKEWPARAM('o', 4));
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 4);
    parent.charAnswer = 9;
    send(WM_CHAR, 'o', 1);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 9);
    parent.charAnswer = -1;
    send(WM_CHAR, 'e', 1);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 10);
    EXPECT_EQ(send(BRXM_GETCURSEL), 10);
}

}  // namespace
