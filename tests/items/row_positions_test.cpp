// Shown positions: the cache kept for long lists answers exactly as a walk
// over the items' shown bits, through every kind of change, and a control
// that uses it behaves as one that walks.
#include "support/tree_fixture.h"

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "frame/memory.h"
#include "items/item_array.h"

namespace {

// The list length from which the cache is used, for one test.
class CacheFrom {
public:
    explicit CacheFrom(int items) : saved(rowCacheMinimumItems) { rowCacheMinimumItems = items; }
    ~CacheFrom() { rowCacheMinimumItems = saved; }
    CacheFrom(const CacheFrom &) = delete;
    CacheFrom &operator=(const CacheFrom &) = delete;

private:
    int saved;
};

LONG CALLBACK compareFirstLetter(HWND, LPCSTR first, LPCSTR second)
{
    return (LONG)first[0] - (LONG)second[0];
}

class RowPositionsTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }

    int count() const { return (int)send(BRXM_GETCOUNT); }

    int pick(int n) { return n > 0 ? (int)(rng() % (unsigned)n) : 0; }

    // One random change of the items or their shown bits.
    void change()
    {
        int n = count();
        switch (pick(n < 50 ? 3 : 11)) {
        case 0:
        case 1:
            send(BRXM_ADDITEM, 0, (LPARAM)std::to_string(pick(100)).c_str());
            break;
        case 2:
            send(BRXM_INSERTITEM, (WPARAM)(pick(n + 2) - 1), (LPARAM) "inserted");
            break;
        case 3:
        case 4:
            send(BRXM_SETLEVEL, pick(n), pick(6));
            break;
        case 5:
        case 6:
            send(BRXM_EXPAND, pick(n), MAKELPARAM(pick(2), pick(2)));
            break;
        case 7:
            send(BRXM_SHOWITEM, pick(n), pick(2));
            break;
        case 8:
            send(BRXM_DELETEITEM, pick(n));
            break;
        case 9:
            send(BRXM_SORTCHILDREN, (WPARAM)(pick(n + 1) - 1), (LPARAM)compareFirstLetter);
            break;
        default:
            send(BRXM_SETTOPINDEX, pick(n));
            break;
        }
    }

    // Every answer of the cache against a walk over the shown bits.
    void expectPositionsOfTheWalk(const std::string &where)
    {
        const TreeControl *tc = record();
        int n = tc->itemCount;
        std::vector<int> before(n), atPosition;
        int shown = 0;
        for (int i = 0; i < n; ++i) {
            before[i] = shown;
            if (tc->items[i]->flags & ITEM_SHOWN) {
                atPosition.push_back(i);
                ++shown;
            }
        }
        ASSERT_EQ(shown, tc->shownCount) << where;
        int next = -1;
        for (int i = n - 1; i >= 0; --i) {
            if (tc->items[i]->flags & ITEM_SHOWN)
                next = i;
            ASSERT_EQ(shownPosition(tc, i), before[i]) << where << ", item " << i;
            ASSERT_EQ(nextShownItem(tc, i), next) << where << ", item " << i;
        }
        int previous = -1;
        for (int i = 0; i < n; ++i) {
            if (tc->items[i]->flags & ITEM_SHOWN)
                previous = i;
            ASSERT_EQ(previousShownItem(tc, i), previous) << where << ", item " << i;
        }
        for (int p = 0; p < shown; ++p)
            ASSERT_EQ(itemAtShownPosition(tc, p), atPosition[p]) << where << ", position " << p;
        ASSERT_EQ(itemAtShownPosition(tc, shown), 0) << where;
        ASSERT_EQ(shownPosition(tc, n), 0) << where;
        ASSERT_EQ(nextShownItem(tc, n), -1) << where;
    }

    std::mt19937 rng;
};

// Lists up to a few thousand items, so that changes cross the blocks of
// the cache and make it grow; now and then the cache's memory is refused,
// after which the walk answers until the cache is built again.
TEST_F(RowPositionsTest, CacheAgreesWithTheShownBitsThroughEveryChange)
{
    CacheFrom cacheAlways(1);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        rng.seed(seed);
        send(BRXM_RESETCONTENT);
        send(WM_SETREDRAW, 0);
        int target = 600 + pick(2600);
        while (count() < target)
            send(BRXM_ADDITEM, 0, (LPARAM)std::to_string(pick(100)).c_str());
        for (int step = 0; step < 400; ++step) {
            if (step == 200)
                send(WM_SETREDRAW, 1);
            if (pick(40) == 0)
                memoryFailAllocation(1);
            change();
            memoryFailAllocation(0);
            expectPositionsOfTheWalk("seed " + std::to_string(seed) + ", step " + std::to_string(step));
            if (HasFatalFailure())
                return;
        }
    }
}

// A long run of insertions and removals at both ends and in the middle,
// where the bits move across block edges one at a time.
TEST_F(RowPositionsTest, BitsMoveAcrossBlockEdges)
{
    CacheFrom cacheAlways(1);
    send(WM_SETREDRAW, 0);
    for (int i = 0; i < 2100; ++i)
        add("x", i % 3 == 1 ? 1 : 0);
    for (int i = 0; i < 2100; i += 7)
        send(BRXM_EXPAND, i, MAKELPARAM(0, 0));
    expectPositionsOfTheWalk("collapsed");
    for (int k = 0; k < 60; ++k) {
        send(BRXM_INSERTITEM, 0, (LPARAM) "front");
        send(BRXM_DELETEITEM, (WPARAM)(count() / 2));
        send(BRXM_INSERTITEM, (WPARAM)(1023 + k % 3), (LPARAM) "edge");
        send(BRXM_DELETEITEM, (WPARAM)(count() - 1));
    }
    expectPositionsOfTheWalk("after the moves");
    send(BRXM_RESETCONTENT);
    EXPECT_FALSE(record()->rows.built) << "an empty control keeps no cache";
}

// The same random session of messages, keys, scrolls and clicks on a
// control that walks and one that uses the cache: every answer and every
// notification the same.
class RowQueriesTest : public RowPositionsTest {
protected:
    std::string session(unsigned seed)
    {
        rng.seed(seed);
        create(TREE_STYLE | WS_VSCROLL | (seed % 2 ? BRXTREESTYLE_MULTIPLESEL : 0), 200, 230);
        SetFocus(tree);
        send(WM_SETREDRAW, 0);
        int target = 1500 + pick(1000);
        while (count() < target)
            add(std::to_string(pick(100)), pick(4) ? pick(4) : 0);
        for (int i = 0; i < count(); i += 1 + pick(40))
            send(BRXM_EXPAND, i, MAKELPARAM(pick(3) == 0, 0));
        send(WM_SETREDRAW, 1);
        clearCodes();

        std::string log;
        auto note = [&](LRESULT result) { log += std::to_string(result) + " "; };
        for (int step = 0; step < 250; ++step) {
            int n = count();
            RECT rect;
            POINT point = {10, pick(260) - 10};
            WPARAM keys[] = {VK_DOWN, VK_UP, VK_NEXT, VK_PRIOR, VK_HOME, VK_END};
            WPARAM scrolls[] = {SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_PAGEUP, SB_TOP, SB_BOTTOM};
            switch (pick(9)) {
            case 0: note(send(BRXM_SETCARETINDEX, pick(n))); break;
            case 1: note(send(BRXM_SETTOPINDEX, pick(n))); break;
            case 2: note(send(WM_KEYDOWN, keys[pick(6)])); break;
            case 3: note(send(WM_VSCROLL, scrolls[pick(6)])); break;
            case 4: note(send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pick(n)))); break;
            case 5: note(send(BRXM_ITEMFROMPOINT, 0, (LPARAM)&point)); break;
            case 6:
                send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x + 60, point.y));
                send(WM_LBUTTONUP, 0, MAKELPARAM(point.x + 60, point.y));
                break;
            case 7: send(BRXM_EXPAND, pick(n), MAKELPARAM(pick(2), 0)); break;
            default: change(); break;
            }
            for (int i : {pick(n), (int)send(BRXM_GETCARETINDEX), (int)send(BRXM_GETTOPINDEX)}) {
                note(send(BRXM_GETITEMRECT, i, (LPARAM)&rect));
                note(rect.top);
            }
            note(send(BRXM_GETCARETINDEX));
            note(send(BRXM_GETTOPINDEX));
            note(GetScrollPos(tree, SB_VERT));
            log += describeCodes(codes()) + "\n";
            clearCodes();
        }
        return log;
    }
};

TEST_F(RowQueriesTest, ACacheChangesNoAnswerAndNoNotification)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::string walked, cached;
        {
            CacheFrom never(INT_MAX);
            walked = session(seed);
        }
        {
            CacheFrom always(1);
            cached = session(seed);
        }
        // The first line that differs tells the step.
        size_t at = 0;
        while (at < walked.size() && at < cached.size() && walked[at] == cached[at])
            ++at;
        size_t line = walked.rfind('\n', at);
        line = line == std::string::npos ? 0 : line + 1;
        EXPECT_EQ(cached.substr(line, 200), walked.substr(line, 200)) << "seed " << seed;
    }
}

}  // namespace
