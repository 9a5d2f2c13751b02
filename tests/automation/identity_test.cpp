// Runtime ids and places in the set against plain models, through random
// insertions, deletions, level changes, sorts and resets: an item keeps
// its id while it exists, no id is ever given twice, an element follows
// its item or says it is gone, and the kept sibling lists never answer
// with a stale place.
#include "automation/automation_fixture.h"

#include <map>
#include <set>

#include "frame/memory.h"

namespace {

class IdentityTest : public AutomationTest {
protected:
    unsigned next(unsigned bound)
    {
        random = random * 1103515245u + 12345u;
        return bound ? (random >> 8) % bound : 0;
    }

    int count() { return (int)send(BRXM_GETCOUNT); }

    // Every item carries a key of the model in its data word.
    void tag(int index)
    {
        if (index >= 0)
            send(BRXM_SETITEMDATA, (WPARAM)index, (LPARAM)++lastKey);
    }

    int indexOfKey(LPARAM key)
    {
        for (int i = 0; i < count(); ++i)
            if (send(BRXM_GETITEMDATA, (WPARAM)i) == key)
                return i;
        return -1;
    }

    void randomChange()
    {
        int n = count();
        unsigned kind = next(100);
        if (kind < 30 || n == 0) {
            int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)("item " + std::to_string(next(1000))).c_str());
            tag(index);
            send(BRXM_SETLEVEL, (WPARAM)index, next(4));
        } else if (kind < 45) {
            int index = (int)send(BRXM_INSERTITEM, next((unsigned)n), (LPARAM)("new " + std::to_string(next(1000))).c_str());
            tag(index);
        } else if (kind < 65) {
            send(BRXM_DELETEITEM, next((unsigned)n));
        } else if (kind < 78) {
            send(BRXM_SETLEVEL, next((unsigned)n), next(5));
        } else if (kind < 88) {
            send(BRXM_SORTCHILDREN, (WPARAM)((int)next((unsigned)n + 1) - 1), 0);
        } else if (kind < 97) {
            send(BRXM_EXPAND, next((unsigned)n), BRXEXPAND_PARAM(next(2), 0));
        } else if (kind < 99) {
            send(WM_SETREDRAW, next(2));
        } else {
            send(BRXM_RESETCONTENT);
        }
    }

    unsigned random = 1;
    LPARAM lastKey = 0;
};

TEST_F(IdentityTest, RuntimeIdsFollowTheirItemsAndAreNeverGivenTwice)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        random = seed;
        create();
        std::map<LPARAM, std::vector<int>> idOfKey;
        std::set<std::vector<int>> given;
        std::vector<std::pair<LPARAM, Element>> held;
        for (int step = 0; step < 400; ++step) {
            randomChange();
            // Every item, or a sample of a long list, read afresh.
            int n = count();
            for (int k = 0; k < (n < 40 ? n : 40); ++k) {
                int i = n < 40 ? k : (int)next((unsigned)n);
                LPARAM key = send(BRXM_GETITEMDATA, (WPARAM)i);
                Element e = item(i);
                std::vector<int> id = elementRuntimeId(e.get());
                auto known = idOfKey.find(key);
                if (known == idOfKey.end()) {
                    ASSERT_TRUE(given.insert(id).second) << "seed " << seed << ", step " << step << ": id "
                                                         << describeRuntimeId(id) << " given again";
                    idOfKey[key] = id;
                } else {
                    ASSERT_EQ(id, known->second) << "seed " << seed << ", step " << step << ", item " << i;
                }
                if (held.size() < 24 && next(4) == 0)
                    held.emplace_back(key, std::move(e));
            }
            // Elements held since: on their item wherever it went, or gone.
            for (auto &h : held) {
                int index = indexOfKey(h.first);
                HRESULT result;
                std::string name = elementText(h.second.get(), UIA_NamePropertyId, &result);
                if (index < 0) {
                    ASSERT_EQ(result, UIA_ELEMENT_NOT_AVAILABLE) << "seed " << seed << ", step " << step;
                } else {
                    ASSERT_EQ(result, S_OK);
                    ASSERT_EQ(name, text(index)) << "seed " << seed << ", step " << step;
                    ASSERT_EQ(elementRuntimeId(h.second.get()), idOfKey[h.first]);
                }
            }
            if (next(10) == 0 && !held.empty())
                held.erase(held.begin() + next((unsigned)held.size()));
        }
        send(WM_SETREDRAW, 1);
    }
}

// The places read in any order, from lists kept across reads, agree with
// a plain count of BRXM_GETPARENT's answers after every change.
TEST_F(IdentityTest, PlacesAgreeWithAPlainCountThroughChanges)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        random = seed * 7;
        create();
        for (int step = 0; step < 300; ++step) {
            randomChange();
            std::vector<ExpectedItem> expected = treeFromMessages(tree);
            int n = (int)expected.size();
            for (int k = 0; k < (n < 30 ? n : 30); ++k) {
                int i = (int)next((unsigned)n);
                Element e = item(i);
                const ExpectedItem &wanted = expected[(size_t)i];
                ASSERT_EQ(elementNumber(e.get(), UIA_PositionInSetPropertyId), wanted.position)
                    << "seed " << seed << ", step " << step << ", item " << i;
                ASSERT_EQ(elementNumber(e.get(), UIA_SizeOfSetPropertyId), wanted.count);
                Element up = navigateElement(e.get(), NavigateDirection_Parent);
                if (wanted.parent < 0) {
                    ASSERT_EQ(elementNumber(up.get(), UIA_ControlTypePropertyId), UIA_TREE_CONTROL_TYPE);
                } else {
                    ASSERT_EQ(elementRuntimeId(up.get()), elementRuntimeId(item(wanted.parent).get()));
                }
            }
            if (step % 25 == 0) {
                ASSERT_EQ(checkTreeWalk(tree, false), "") << "seed " << seed << ", step " << step;
            }
        }
        send(WM_SETREDRAW, 1);
    }
}

// Without memory for the kept lists the walk answers; without memory for
// an id there is no element, and nothing else changes.
TEST_F(IdentityTest, FailedAllocationsGiveTheSameAnswersOrNone)
{
    create();
    build({0, 1, 1, 1, 0, 1});
    Element e = item(3);
    for (long k = 1; k <= 3; ++k) {
        send(BRXM_SETLEVEL, 5, 1);   // makes every kept list stale
        memoryFailAllocation(k);
        EXPECT_EQ(elementNumber(e.get(), UIA_PositionInSetPropertyId), 3) << "failure " << k;
        EXPECT_EQ(elementNumber(e.get(), UIA_SizeOfSetPropertyId), 3);
        memoryFailAllocation(0);
    }
    std::vector<int> before = elementRuntimeId(item(1).get());
    Element none;
    memoryFailAllocation(1);
    EXPECT_EQ(e->Navigate(NavigateDirection_PreviousSibling, none.out()), E_OUTOFMEMORY);
    memoryFailAllocation(0);
    EXPECT_FALSE(none);
    Element after = navigateElement(e.get(), NavigateDirection_PreviousSibling);
    EXPECT_EQ(elementText(after.get(), UIA_NamePropertyId), "2");
    EXPECT_EQ(elementRuntimeId(item(1).get()), before);
}

}  // namespace
