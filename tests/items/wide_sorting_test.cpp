// Sorting a control of the wide class: by lstrcmpW without a callback
// (through LCMapStringW sort keys, checked), and with a TreeCompareProcW
// that receives the UTF-16 texts themselves.
#include "support/tree_fixture.h"

#include <algorithm>
#include <functional>

#include "frame/memory.h"
#include "items/default_sort_order.h"

namespace {

// File names in several scripts, with equal texts, case variants and
// marks, which byte order and linguistic order put differently.
const std::vector<std::wstring> NAMES = {
    L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B", L"zeta", L"\u03B1\u03C1\u03C7\u03B5\u03AF\u03B1",
    L"Alpha", L"\u6587\u4EF6", L"alpha", L"\u00E9t\u00E9", L"ete", L"\U0001F4C1 folder", L"e\u0301te",
    L"\u0430\u0440\u0445\u0438\u0432", L"alpha", L"Zeta", L"\u4E2D\u6587", L"10", L"9",
};

std::vector<std::wstring> stableSorted(std::vector<std::wstring> texts,
                                       const std::function<LONG(const std::wstring &, const std::wstring &)> &compare)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [&](const std::wstring &a, const std::wstring &b) { return compare(a, b) < 0; });
    return texts;
}

LONG byLstrcmpW(const std::wstring &a, const std::wstring &b)
{
    return lstrcmpW(a.c_str(), b.c_str());
}

// Longest first, equal lengths backwards by lstrcmpW.
LONG longestFirst(const std::wstring &a, const std::wstring &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? 1 : -1;
    return -byLstrcmpW(a, b);
}

std::vector<std::wstring> receivedTexts;

LONG CALLBACK longestFirstCallback(HWND, LPCWSTR first, LPCWSTR second)
{
    receivedTexts.push_back(first);
    receivedTexts.push_back(second);
    return longestFirst(first, second);
}

class WideSortingTest : public TreeTest {
protected:
    void SetUp() override { createWide(); }

    // Each name at level 0 with one child of its own, so that subtrees
    // travel with their siblings.
    void fill()
    {
        for (const std::wstring &name : NAMES) {
            addW(name);
            addW(L"in " + name, 1);
        }
    }

    void expectOrder(const std::vector<std::wstring> &expected)
    {
        ASSERT_EQ(sendW(BRXM_GETCOUNT), (LRESULT)(2 * expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(textW((int)(2 * i)), expected[i]) << "place " << i;
            EXPECT_EQ(textW((int)(2 * i + 1)), L"in " + expected[i]) << "the child follows its parent";
        }
    }
};

TEST_F(WideSortingTest, WithoutCallbackTheOrderIsTheStableOrderOfLstrcmpW)
{
    fill();
    ASSERT_EQ(BrxTree_SortChildrenW(tree, -1, nullptr), TRUE);
    expectOrder(stableSorted(NAMES, byLstrcmpW));
    ASSERT_EQ(BrxTree_SortChildrenW(tree, -1, nullptr), TRUE) << "sorting again keeps the order";
    expectOrder(stableSorted(NAMES, byLstrcmpW));
}

TEST_F(WideSortingTest, CallbackReceivesTheWideTexts)
{
    fill();
    receivedTexts.clear();
    ASSERT_EQ(BrxTree_SortChildrenW(tree, -1, longestFirstCallback), TRUE);
    expectOrder(stableSorted(NAMES, longestFirst));
    ASSERT_FALSE(receivedTexts.empty());
    for (const std::wstring &text : receivedTexts)
        EXPECT_NE(std::find(NAMES.begin(), NAMES.end(), text), NAMES.end()) << "only the siblings' own texts";
}

// The sort keys of LCMapStringW stand in for lstrcmpW where they agree;
// made directly, they give the lstrcmpW order for these texts.
TEST(WideDefaultSortOrderTest, SortKeysGiveTheLstrcmpWOrder)
{
    std::vector<const char *> texts;
    for (const std::wstring &name : NAMES)
        texts.push_back((const char *)(const void *)name.c_str());
    int count = (int)texts.size();
    std::vector<int> order(count), scratch(count / 2 + 1);
    for (int i = 0; i < count; ++i)
        order[i] = count - 1 - i;
    SiblingSort sort = {count, texts.data(), order.data(), scratch.data(), true};
    long before = memoryLiveBlocks();
    ASSERT_TRUE(sortBySortKeys(sort)) << "LCMapStringW makes keys of every text";
    EXPECT_EQ(memoryLiveBlocks(), before);
    std::vector<std::wstring> sorted;
    for (int s : order)
        sorted.push_back(NAMES[s]);
    std::vector<std::wstring> expected = stableSorted(NAMES, byLstrcmpW);
    for (size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(byLstrcmpW(sorted[i], expected[i]), 0) << "place " << i;
}

}  // namespace
