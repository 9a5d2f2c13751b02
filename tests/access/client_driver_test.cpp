// A client that calls every method at random against trees in the
// configurations applications use, checking each answer against the
// control's messages, while the parent reacts to notifications as an
// application does; then the same client after the control is gone.
#include "access/access_fixture.h"

#include "items/row_positions.h"

namespace {

class ClientDriverTest : public AccessTest {
protected:
    // Columns, a title row, hidden and disabled items, more items than
    // fit, and a parent that opens and closes folders on double clicks.
    void buildBusyTree(DWORD style)
    {
        create(style | WS_VSCROLL, 180, 120);
        useColumns();
        send(BRXM_SETSHOWHEADER, 1);
        // A partly visible last row, the edge case of states and hit tests.
        RECT window;
        GetWindowRect(tree, &window);
        for (int height = 120; record()->rowsFull == record()->rowsVisible && height < 160; ++height)
            SetWindowPos(tree, nullptr, 0, 0, window.right - window.left, height, SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_LT(record()->rowsFull, record()->rowsVisible);
        for (int folder = 0; folder < 4; ++folder) {
            int index = add("folder " + std::to_string(folder));
            setCell(index, 1, folder % 2 ? "4 KB" : "");
            for (int file = 0; file < 5; ++file) {
                int child = add("file " + std::to_string(file), 1 + file % 2);
                setCell(child, 2, file == 3 ? "" : "note");
                if (file == 2)
                    send(BRXM_ENABLEITEM, (WPARAM)child, 0);
            }
            if (folder % 2)
                send(BRXM_EXPAND, (WPARAM)index, BRXEXPAND_PARAM(0, 0));
        }
        HWND control = tree;
        parent.onNotification = [control](const Notification &n) {
            if (n.code != BRXN_LDBLCLKTEXT)
                return;
            int item = (int)SendMessageA(control, BRXM_GETCARETINDEX, 0, 0);
            int open = (int)SendMessageA(control, BRXM_ISEXPANDED, (WPARAM)item, 0);
            SendMessageA(control, BRXM_EXPAND, (WPARAM)item, BRXEXPAND_PARAM(!open, 0));
        };
    }

    void TearDown() override
    {
        parent.onNotification = nullptr;
        AccessTest::TearDown();
    }
};

TEST_F(ClientDriverTest, AnswersAgreeWithTheMessagesInBothModes)
{
    int walkBelow = rowCacheMinimumItems;
    for (DWORD mode : {DWORD(0), DWORD(BRXTREESTYLE_MULTIPLESEL)}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            // Shown rows from the walk and from the cache of long lists.
            rowCacheMinimumItems = seed <= 2 ? walkBelow : 1;
            buildBusyTree(TREE_STYLE | mode);
            if (seed % 2)
                SetFocus(tree);
            if (seed == 4)
                EnableWindow(tree, FALSE);
            EXPECT_EQ(exerciseAccessible(object(), tree, seed, 400), "") << "mode " << mode << ", seed " << seed;
        }
    }
    rowCacheMinimumItems = walkBelow;
}

TEST_F(ClientDriverTest, EveryMethodIsDisconnectedOnceTheControlIsGone)
{
    buildBusyTree(TREE_STYLE);
    ComRef<IAccessible> held = clientObjectOf(tree);
    ASSERT_TRUE(held);
    EXPECT_EQ(exerciseAccessible(held.get(), tree, 9, 50), "");
    DestroyWindow(tree);
    EXPECT_EQ(exerciseAccessible(held.get(), nullptr, 9, 1), "");
    tree = nullptr;
}

}  // namespace
