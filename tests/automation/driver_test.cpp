// A client that calls the provider at random against trees in the
// configurations applications use, checking each answer against the
// control's messages and the accessibility server; then the same client
// after the control is gone.
#include "automation/automation_fixture.h"

#include "items/row_positions.h"

namespace {

class DriverTest : public AutomationTest {
protected:
    // Columns (or none), a title row, level gaps, hidden and disabled
    // items, and more items than fit.
    void buildBusyTree(DWORD style, bool wide, bool columns)
    {
        if (wide)
            createWide(style | WS_VSCROLL, 180, 120);
        else
            create(style | WS_VSCROLL, 180, 120);
        if (columns) {
            useColumns();
            send(BRXM_SETSHOWHEADER, 1);
        }
        send(BRXM_SETHORIZONTALEXTENT, 400);
        for (int folder = 0; folder < 4; ++folder) {
            int index = wide ? addW(L"\u043f\u0430\u043f\u043a\u0430 " + std::to_wstring(folder))
                             : add("folder " + std::to_string(folder));
            if (columns)
                setCell(index, 1, folder % 2 ? "4 KB" : "");
            for (int file = 0; file < 5; ++file) {
                int child = add("file " + std::to_string(file), 1 + file % 3);
                if (file == 2)
                    send(BRXM_ENABLEITEM, (WPARAM)child, 0);
            }
            if (folder % 2)
                send(BRXM_EXPAND, (WPARAM)index, BRXEXPAND_PARAM(0, 0));
        }
    }
};

TEST_F(DriverTest, AnswersAgreeWithTheMessagesAndTheServer)
{
    int walkBelow = rowCacheMinimumItems;
    for (DWORD mode : {DWORD(0), DWORD(BRXTREESTYLE_MULTIPLESEL)}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            rowCacheMinimumItems = seed <= 3 ? walkBelow : 1;
            buildBusyTree(TREE_STYLE | mode, seed == 5, seed % 2 == 0);
            if (seed % 3)
                SetFocus(tree);
            if (seed == 6)
                EnableWindow(tree, FALSE);
            ComRef<IRawElementProviderFragmentRoot> provider = rootProviderOf(tree);
            EXPECT_EQ(exerciseAutomation(provider.get(), tree, seed, 400), "") << "mode " << mode << ", seed " << seed;
        }
    }
    rowCacheMinimumItems = walkBelow;
}

// The same with check boxes in every state: the Toggle pattern's state
// and its toggles beside the other patterns.
TEST_F(DriverTest, CheckBoxesAgreeWithTheMessagesAndTheServer)
{
    for (DWORD mode : {DWORD(0), DWORD(BRXTREESTYLE_MULTIPLESEL)}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            buildBusyTree(TREE_STYLE | mode, seed == 3, seed % 2 == 0);
            send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
            for (int i = 0; i < (int)send(BRXM_GETCOUNT); ++i)
                send(BRXM_SETCHECK, (WPARAM)i, i % 3);
            if (seed != 2)
                SetFocus(tree);
            if (seed == 4)
                EnableWindow(tree, FALSE);
            ComRef<IRawElementProviderFragmentRoot> provider = rootProviderOf(tree);
            EXPECT_EQ(exerciseAutomation(provider.get(), tree, seed, 400), "") << "mode " << mode << ", seed " << seed;
        }
    }
}

TEST_F(DriverTest, EveryMethodIsNotAvailableOnceTheControlIsGone)
{
    buildBusyTree(TREE_STYLE, false, true);
    ComRef<IRawElementProviderFragmentRoot> held = rootProviderOf(tree);
    EXPECT_EQ(exerciseAutomation(held.get(), tree, 9, 50), "");
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(exerciseAutomation(held.get(), nullptr, 9, 1), "");
}

}  // namespace
