// The search for the last item above a level: with the answer the control
// remembers, it finds exactly what a walk back over the levels finds (and
// so do the parent and previous-sibling searches built on it), through
// every kind of change, and appending children under one parent no longer
// walks back over their siblings.
#include "support/tree_fixture.h"

#include <random>
#include <string>

#include "items/item_array.h"
#include "items/level_search.h"
#include "items/navigation.h"

namespace {

LONG CALLBACK compareText(HWND, LPCSTR first, LPCSTR second)
{
    return lstrcmpA(first, second);
}

int walkBack(const TreeControl *tc, int index, int level)
{
    for (int j = index - 1; j >= 0; --j)
        if (itemLevel(tc, j) < level)
            return j;
    return -1;
}

int walkToPreviousSibling(const TreeControl *tc, int index)
{
    for (int j = index - 1; j >= 0; --j) {
        if (itemLevel(tc, j) == itemLevel(tc, index))
            return j;
        if (itemLevel(tc, j) < itemLevel(tc, index))
            return -1;
    }
    return -1;
}

class LevelSearchTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }

    int count() const { return (int)send(BRXM_GETCOUNT); }
    int pick(int n) { return n > 0 ? (int)(rng() % (unsigned)n) : 0; }

    // Mostly what a loading application does (children appended under the
    // last parent), mixed with every other change of levels and order.
    void change()
    {
        int n = count();
        switch (pick(14)) {
        case 0: case 1: case 2: case 3: {
            int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)std::to_string(pick(50)).c_str());
            send(BRXM_SETLEVEL, (WPARAM)index, pick(4));
            break;
        }
        case 4: case 5:
            send(BRXM_SETLEVEL, (WPARAM)(n - 1), pick(5));
            break;
        case 6:
            send(BRXM_SETLEVEL, (WPARAM)pick(n), pick(5));
            break;
        case 7:
            send(BRXM_INSERTITEM, (WPARAM)pick(n + 1), (LPARAM) "inserted");
            break;
        case 8: case 9:
            send(BRXM_DELETEITEM, (WPARAM)pick(n));
            break;
        case 10:
            send(BRXM_SORTCHILDREN, (WPARAM)(pick(n + 1) - 1), (LPARAM)compareText);
            break;
        case 11:
            send(BRXM_EXPAND, (WPARAM)pick(n), MAKELPARAM(pick(2), pick(2)));
            break;
        case 12:
            if (pick(20) == 0)
                send(BRXM_RESETCONTENT);
            break;
        default:
            send(BRXM_ADDITEM, 0, (LPARAM) "top");
            break;
        }
    }

    std::mt19937 rng;
};

TEST_F(LevelSearchTest, AgreesWithAWalkBackThroughEveryChange)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        rng.seed(seed);
        send(BRXM_RESETCONTENT);
        send(WM_SETREDRAW, seed % 2);
        for (int step = 0; step < 1500; ++step) {
            change();
            const TreeControl *tc = record();
            std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            for (int i = 0; i < tc->itemCount; ++i) {
                int level = itemLevel(tc, i);
                ASSERT_EQ(findParent(tc, i), level ? walkBack(tc, i, level) : -1) << where << ", item " << i;
                ASSERT_EQ(findPreviousSibling(tc, i), walkToPreviousSibling(tc, i)) << where << ", item " << i;
                int other = pick(6);
                ASSERT_EQ(lastItemBelowLevel(tc, i, other), other ? walkBack(tc, i, other) : -1)
                    << where << ", item " << i << ", level " << other;
            }
        }
    }
}

// A loading application appends children under one parent: the control
// then remembers the last child's parent, so the next child's search
// jumps over all its siblings.
TEST_F(LevelSearchTest, AppendingChildrenSkipsTheirSiblings)
{
    send(WM_SETREDRAW, 0);
    send(BRXM_ADDITEM, 0, (LPARAM) "parent");
    for (int i = 0; i < 3000; ++i) {
        int index = (int)send(BRXM_ADDITEM, 0, (LPARAM) "child");
        send(BRXM_SETLEVEL, (WPARAM)index, 1);
    }
    const TreeControl *tc = record();
    EXPECT_EQ(tc->levelSearch.childPlusOne, 3001);
    EXPECT_EQ(tc->levelSearch.parent, 0);
    // The next child finds its parent past every sibling in one jump.
    int index = (int)send(BRXM_ADDITEM, 0, (LPARAM) "child");
    EXPECT_EQ(lastItemBelowLevel(tc, index, 1), 0);
    EXPECT_EQ(send(BRXM_SETLEVEL, (WPARAM)index, 1), 1);
    EXPECT_EQ(send(BRXM_GETPARENT, (WPARAM)index), 0);
}

}  // namespace
