// Creation, the record's start values and destruction.
#include "support/tree_fixture.h"

namespace {

class LifecycleTest : public TreeTest {};

TEST_F(LifecycleTest, StartValuesAfterCreation)
{
    create();
    TreeControl *tc = record();
    ASSERT_NE(tc, nullptr);
    EXPECT_EQ(tc->caretIndex, 0);
    EXPECT_EQ(tc->curSel, -1);
    EXPECT_EQ(tc->anchorIndex, -1);
    EXPECT_EQ(tc->treeWidth, 0);
    EXPECT_EQ(tc->hitColumn, 0);
    EXPECT_EQ(tc->showButtons, 1);
    EXPECT_EQ(tc->showLines, 1);
    EXPECT_EQ(send(BRXM_GETCOUNT), 0);
    EXPECT_EQ((HFONT)send(WM_GETFONT), (HFONT)GetStockObject(SYSTEM_FONT));
    EXPECT_NE(GetPropA(tree, BRXTREE_PROPERTY), nullptr);
}

}  // namespace
