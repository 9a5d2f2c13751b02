// The check state of the items through BRXM_SETCHECK and BRXM_GETCHECK:
// its arguments, and the state moving with its item through insertions,
// deletions and sorting, against a plain model.
#include "support/tree_fixture.h"

#include <algorithm>
#include <random>

namespace {

class CheckStateTest : public TreeTest {
protected:
    int check(int item) const { return (int)send(BRXM_GETCHECK, item); }
};

TEST_F(CheckStateTest, SetAndGetWithTheirArguments)
{
    create();
    build({0, 1, 0});
    const struct {
        const char *name;
        WPARAM item;
        LPARAM state;
        LRESULT result;
    } cases[] = {
        {"checked", 1, BRXCHECK_CHECKED, 1},       {"mixed", 1, BRXCHECK_MIXED, 1},
        {"unchecked", 1, BRXCHECK_UNCHECKED, 1},   {"checked again", 1, BRXCHECK_CHECKED, 1},
        {"state 3", 1, 3, 0},                      {"state -1", 1, -1, 0},
        {"item -1", (WPARAM)-1, BRXCHECK_MIXED, 0}, {"item past the items", 3, BRXCHECK_MIXED, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int before = check(1);
        EXPECT_EQ(send(BRXM_SETCHECK, c.item, c.state), c.result);
        EXPECT_EQ(check(1), c.result ? (int)c.state : before);
        EXPECT_EQ(check(0), BRXCHECK_UNCHECKED);
        EXPECT_EQ(check(2), BRXCHECK_UNCHECKED);
    }
    EXPECT_EQ(send(BRXM_GETCHECK, (WPARAM)-1), -1);
    EXPECT_EQ(send(BRXM_GETCHECK, 3), -1);
    // The application's own changes are not announced.
    EXPECT_TRUE(parent.itemNotifications().empty());
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

TEST_F(CheckStateTest, NewItemsAreUncheckedAndAResetClearsEveryState)
{
    create();
    build({0, 0});
    send(BRXM_SETCHECK, 0, BRXCHECK_CHECKED);
    send(BRXM_SETCHECK, 1, BRXCHECK_MIXED);
    EXPECT_EQ(send(BRXM_INSERTITEM, 1, (LPARAM) "new"), 1);
    EXPECT_EQ(check(1), BRXCHECK_UNCHECKED);
    send(BRXM_RESETCONTENT);
    build({0, 0});
    EXPECT_EQ(check(0), BRXCHECK_UNCHECKED);
    EXPECT_EQ(check(1), BRXCHECK_UNCHECKED);
}

// Random insertions, deletions, states and sorts of top-level items, each
// item's state following it as in a list of (text, state) pairs sorted
// with the same comparison.
TEST_F(CheckStateTest, TheStateMovesWithItsItem)
{
    create();
    struct Entry {
        std::string text;
        int state;
    };
    std::vector<Entry> model;
    std::mt19937 rng(20270103);
    int named = 0;
    for (int step = 0; step < 600; ++step) {
        int count = (int)model.size();
        int at = count ? (int)(rng() % (unsigned)count) : 0;
        switch (rng() % 6) {
        case 0:
        case 1: {
            std::string name = "item " + std::to_string((rng() % 1000) * 1000 + named++);
            int index = (int)(rng() % (unsigned)(count + 1));
            ASSERT_EQ(send(BRXM_INSERTITEM, index, (LPARAM)name.c_str()), index < count ? index : count);
            model.insert(model.begin() + (index < count ? index : count), Entry{name, BRXCHECK_UNCHECKED});
            break;
        }
        case 2:
            if (count) {
                send(BRXM_DELETEITEM, at);
                model.erase(model.begin() + at);
            }
            break;
        case 3:
        case 4:
            if (count) {
                int state = (int)(rng() % 3);
                ASSERT_EQ(send(BRXM_SETCHECK, at, state), 1);
                model[(size_t)at].state = state;
            }
            break;
        default:
            ASSERT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1), 1);
            std::stable_sort(model.begin(), model.end(), [](const Entry &a, const Entry &b) {
                return lstrcmpA(a.text.c_str(), b.text.c_str()) < 0;
            });
            break;
        }
        ASSERT_EQ(send(BRXM_GETCOUNT), (LRESULT)model.size());
        for (int i = 0; i < (int)model.size(); ++i) {
            ASSERT_EQ(text(i), model[(size_t)i].text) << "step " << step;
            ASSERT_EQ(check(i), model[(size_t)i].state) << "step " << step << " item " << i;
        }
    }
}

}  // namespace
