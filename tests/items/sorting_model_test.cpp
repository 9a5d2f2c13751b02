// BRXM_SORTCHILDREN against a plain model of its bubble passes over whole
// subtrees: on random trees the control must end in exactly the model's
// order, with the model's result, view, selection and notifications.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"

#include <math.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "frame/memory.h"
#include "items/default_sort_order.h"

namespace {

struct ModelItem {
    int         origin;  // index before the sort, also the item's data word
    int         level;
    const char *text;    // null: no text
    bool        shown;
    bool        selected;
};

// The item array as the algorithm sees it, with its scans written out.
struct Model {
    std::vector<ModelItem> items;

    int count() const { return (int)items.size(); }
    int level(int j) const { return items[j].level; }

    int nextSibling(int i) const
    {
        for (int j = i + 1; j < count(); ++j) {
            if (level(j) == level(i))
                return j;
            if (level(j) < level(i))
                return -1;
        }
        return -1;
    }

    int lastSibling(int i) const
    {
        int result = i;
        for (int j = i; j < count() && level(j) >= level(i); ++j)
            if (level(j) == level(i))
                result = j;
        return result;
    }

    int subtreeEnd(int i) const
    {
        int j = i;
        while (j + 1 < count() && level(j + 1) > level(i))
            ++j;
        return j;
    }

    int shownPosition(int index) const
    {
        int position = 0;
        for (int i = 0; i < index; ++i)
            position += items[i].shown ? 1 : 0;
        return position;
    }

    int itemAtShownPosition(int position) const
    {
        for (int i = 0, seen = 0; i < count(); ++i) {
            if (!items[i].shown)
                continue;
            if (seen++ == position)
                return i;
        }
        return 0;
    }
};

struct ModelSort {
    LRESULT result = 1;
    bool    reordered = false;  // reached the passes (and cleared the selection)
    int     siblings = 0;       // at the start of the passes
};

// The specified steps: first sibling F, bound B = last sibling of F, then
// passes of adjacent subtree swaps while one swapped and B > F, B one
// index lower after each pass.
ModelSort modelSort(Model &m, int parent, TreeCompareProc compare)
{
    ModelSort out;
    if (parent < -1 || parent >= m.count()) {
        out.result = 0;
        return out;
    }
    int first;
    if (parent == -1) {
        if (m.count() == 0)
            return out;
        first = 0;
    } else {
        if (parent + 1 >= m.count() || m.level(parent + 1) <= m.level(parent))
            return out;
        first = parent + 1;
    }
    int bound = m.lastSibling(first);
    if (bound <= first)
        return out;
    out.reordered = true;
    for (int j = first; j <= m.subtreeEnd(bound); ++j)
        out.siblings += m.level(j) == m.level(first) ? 1 : 0;

    bool swapped = true;
    while (swapped && bound > first) {
        swapped = false;
        int d = first;
        while (d < bound) {
            int e = m.nextSibling(d);
            if (e == -1 || e > bound)
                break;
            const char *s = m.items[d].text;
            const char *t = m.items[e].text;
            if (s && t && compare(nullptr, s, t) > 0) {
                int dEnd = m.subtreeEnd(d);
                int eEnd = m.subtreeEnd(e);
                std::vector<ModelItem> scratch(m.items.begin() + d, m.items.begin() + dEnd + 1);
                std::copy(m.items.begin() + e, m.items.begin() + eEnd + 1, m.items.begin() + d);
                std::copy(scratch.begin(), scratch.end(), m.items.begin() + d + (eEnd - e) + 1);
                swapped = true;
                d = d + (eEnd - e) + 1;
            } else {
                d = e;
            }
        }
        --bound;
    }
    return out;
}

LONG CALLBACK modelDefault(HWND, LPCSTR first, LPCSTR second)
{
    return lstrcmpA(first, second);
}

long lengthCalls;

// Ties abound: only the length counts.
LONG CALLBACK byLength(HWND, LPCSTR first, LPCSTR second)
{
    ++lengthCalls;
    return lstrlenA(first) - lstrlenA(second);
}

long textCalls;

LONG CALLBACK countedLstrcmp(HWND, LPCSTR first, LPCSTR second)
{
    ++textCalls;
    return lstrcmpA(first, second);
}

double callBound(int siblings)
{
    return siblings * log2((double)siblings) + siblings;
}

// Texts with ties, case, hyphens and an accent, so that word sorting
// matters; null is an item without a text.
const char *const TEXTS[] = {"a", "A", "b", "B", "ab", "a-b", "co-op", "coop", "", "10", "9", "zeta", "Zeta",
                             "\xe9t\xe9", "ete", "ab", "a"};

class SortingModelTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 100); }

    struct Generated {
        std::vector<int>         levels;
        std::vector<const char *> texts;
    };

    // Small trees with levels that jump up to three steps either way (gaps
    // included), and now and then a longer, flatter one with long runs of
    // siblings.
    Generated randomTree(std::mt19937 &random)
    {
        Generated g;
        bool large = random() % 10 == 0;
        int n = 1 + (int)(random() % (large ? 200 : 40));
        int level = (random() % 4 == 0) ? (int)(random() % 3) : 0;
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                int step = large ? (int)(random() % 5) / 2 - 1 : (int)(random() % 7) - 3;
                level = std::max(0, std::min(6, level + step));
            }
            g.levels.push_back(level);
            g.texts.push_back(random() % 8 == 0 ? nullptr : TEXTS[random() % (sizeof(TEXTS) / sizeof(TEXTS[0]))]);
        }
        return g;
    }

    // Mostly items (with or without children), often -1, now and then an
    // index outside the items.
    static int randomParent(std::mt19937 &random, int n)
    {
        switch (random() % 10) {
        case 0:
        case 1: return -1;
        case 2: return random() % 2 ? -2 : n;
        default: return (int)(random() % n);
        }
    }

    // Painting stays off: indexes and notifications do not depend on it,
    // and the repaint has a test of its own.
    void fill(const Generated &g)
    {
        send(WM_SETREDRAW, 0);
        for (size_t i = 0; i < g.levels.size(); ++i) {
            int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)g.texts[i]);
            send(BRXM_SETITEMDATA, index, index);
            send(BRXM_SETLEVEL, index, g.levels[i]);
        }
    }

    // Collapses some items, selects some, scrolls and puts the caret on a
    // shown item (which the control keeps in view).
    void randomView(std::mt19937 &random, bool multiple)
    {
        int n = (int)send(BRXM_GETCOUNT);
        for (int i = 0; i < n; ++i)
            if (random() % 4 == 0 && send(BRXM_ISEXPANDED, i))
                send(BRXM_EXPAND, i, BRXEXPAND_PARAM(0, 0));
        std::vector<int> shown;
        for (int i = 0; i < n; ++i)
            if (send(BRXM_ISITEMSHOWN, i))
                shown.push_back(i);
        auto anyShown = [&] { return shown[random() % shown.size()]; };
        if (multiple) {
            for (int k = 0; k < 3; ++k)
                send(BRXM_SETSEL, 1, anyShown());
        } else {
            send(BRXM_SETCURSEL, anyShown());
        }
        send(BRXM_SETTOPINDEX, anyShown());
        send(BRXM_SETCARETINDEX, anyShown());
        record()->anchorIndex = (int)send(BRXM_GETCARETINDEX);
    }

    Model readModel(const Generated &g) const
    {
        Model m;
        for (int i = 0; i < (int)g.levels.size(); ++i)
            m.items.push_back({i, g.levels[i], g.texts[i], send(BRXM_ISITEMSHOWN, i) != 0, send(BRXM_GETSEL, i) > 0});
        return m;
    }

    // Where each item came from: its data word, index by index.
    std::vector<int> origins() const
    {
        std::vector<int> out((size_t)send(BRXM_GETCOUNT));
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = (int)send(BRXM_GETITEMDATA, i);
        return out;
    }

    static std::vector<int> origins(const Model &m)
    {
        std::vector<int> out;
        for (const ModelItem &item : m.items)
            out.push_back(item.origin);
        return out;
    }

    static std::string describe(const Generated &g, int parent)
    {
        std::ostringstream out;
        out << "parent " << parent << ":";
        for (size_t i = 0; i < g.levels.size(); ++i)
            out << " " << g.levels[i] << ":" << (g.texts[i] ? "\"" + std::string(g.texts[i]) + "\"" : "-");
        return out.str();
    }
};

TEST_F(SortingModelTest, RandomTreesEndAsTheBubblePassesLeaveThem)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        bool multiple = round >= 1000;
        bool customOrder = random() % 2 == 0;
        if (round % 1000 == 0)
            create(TREE_STYLE | (multiple ? BRXTREESTYLE_MULTIPLESEL : 0), 200, 100);
        send(BRXM_RESETCONTENT);
        Generated g = randomTree(random);
        fill(g);
        randomView(random, multiple);
        int n = (int)g.levels.size();
        int parentIndex = randomParent(random, n);
        SCOPED_TRACE(describe(g, parentIndex) + (multiple ? " multiple" : " single") +
                     (customOrder ? " by length" : " default"));

        Model model = readModel(g);
        int top = (int)send(BRXM_GETTOPINDEX);
        int topRow = model.shownPosition(top);
        int caret = (int)send(BRXM_GETCARETINDEX);
        int caretRow = model.shownPosition(caret);
        LRESULT curSel = send(BRXM_GETCURSEL);
        int anchor = record()->anchorIndex;
        clearCodes();
        lengthCalls = 0;

        ModelSort expected = modelSort(model, parentIndex, customOrder ? byLength : modelDefault);
        long modelCalls = lengthCalls;
        lengthCalls = 0;
        EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)parentIndex, customOrder ? (LPARAM)byLength : 0), expected.result);
        EXPECT_EQ(origins(), origins(model));

        std::vector<int> expectedCodes;
        if (expected.reordered) {
            // The top index moves only when its row changed: an index at
            // row T stays, even where it now holds a hidden item.
            if (model.shownPosition(top) != topRow)
                top = model.itemAtShownPosition(topRow);
            int caretAfter = model.itemAtShownPosition(caretRow);
            expectedCodes.push_back(BRXN_TOPINDEXCHANGE);
            if (caretAfter != caret)
                expectedCodes.push_back(BRXN_CARETCHANGE);
            caret = caretAfter;
            curSel = -1;
            anchor = -1;
            for (ModelItem &item : model.items)
                item.selected = item.selected && multiple;
            if (customOrder) {
                EXPECT_LE(lengthCalls, callBound(expected.siblings)) << "the bubble passes made " << modelCalls;
            }
        }
        EXPECT_EQ(send(BRXM_GETTOPINDEX), top);
        EXPECT_EQ(send(BRXM_GETCARETINDEX), caret);
        EXPECT_EQ(send(BRXM_GETCURSEL), curSel);
        EXPECT_EQ(record()->anchorIndex, anchor);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(send(BRXM_GETSEL, i) > 0, model.items[i].selected) << "item " << i;
        EXPECT_EQ(codes(), expectedCodes) << describeCodes(codes());
        if (HasFailure())
            break;
    }
}

// The callback count stays within k log2 k + k for orders that are hard
// on a merge sort and for those that an early exit makes cheap.
TEST_F(SortingModelTest, CallbackCallsStayWithinTheBound)
{
    struct Pattern {
        const char *name;
        std::function<int(int, int)> key;  // (position, count) -> sort key
    };
    const Pattern patterns[] = {
        {"random", [](int i, int) { return (int)((i * 2654435761u) % 1000003u); }},
        {"reversed", [](int i, int n) { return n - i; }},
        {"sorted", [](int i, int) { return i; }},
        {"all equal", [](int, int) { return 7; }},
        {"interleaved", [](int i, int n) { return i % 2 ? i : n + i; }},
    };
    send(WM_SETREDRAW, 0);
    for (int n : {2, 3, 5, 1000, 1025}) {
        for (const Pattern &p : patterns) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(n));
            send(BRXM_RESETCONTENT);
            char key[16];
            for (int i = 0; i < n; ++i) {
                snprintf(key, sizeof(key), "%08d", p.key(i, n));
                send(BRXM_ADDITEM, 0, (LPARAM)key);
            }
            textCalls = 0;
            EXPECT_EQ(send(BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)countedLstrcmp), 1);
            EXPECT_LE(textCalls, callBound(n));
            for (int i = 1; i < n; ++i)
                ASSERT_LE(text(i - 1), text(i)) << "at " << i;
        }
    }
}

// Every allocation of the sort fails in turn: without its one block the
// sort returns 0 and leaves everything as it was; without the sort keys
// of the default order it still sorts, with lstrcmpA itself.
TEST_F(SortingModelTest, OutOfMemoryAtEachAllocation)
{
    Generated g;
    g.levels = {0, 0, 1, 2, 1, 0, 0, 1, 0};
    g.texts = {"d", "c", "c2", "c21", "c1", nullptr, "b", "b1", "a"};
    for (TreeCompareProc compare : {(TreeCompareProc) nullptr, (TreeCompareProc)countedLstrcmp}) {
        Model model;
        for (int i = 0; i < (int)g.levels.size(); ++i)
            model.items.push_back({i, g.levels[i], g.texts[i], true, false});
        modelSort(model, -1, modelDefault);
        bool failedOnce = false;
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(std::string(compare ? "callback" : "default") + ", allocation " + std::to_string(k));
            send(BRXM_RESETCONTENT);
            fill(g);
            send(BRXM_SETCURSEL, 6);
            send(BRXM_SETCARETINDEX, 6);
            clearCodes();
            std::string before = treeSnapshot(record());
            memoryFailAllocation(k);
            LRESULT result = send(BRXM_SORTCHILDREN, (WPARAM)-1, (LPARAM)compare);
            memoryFailAllocation(0);
            if (result == 0) {
                failedOnce = true;
                EXPECT_EQ(treeSnapshot(record()), before);
                EXPECT_TRUE(codes().empty()) << describeCodes(codes());
            } else {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(origins(), origins(model));
                EXPECT_EQ(send(BRXM_GETCURSEL), -1);
                std::string problem;
                EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
            }
        }
        EXPECT_TRUE(failedOnce);
    }
}

// The check that lets sort keys stand in for lstrcmpA accepts exactly the
// stable lstrcmpA order: each neighbour in order, equal ones by number.
TEST(DefaultSortOrderTest, AcceptsOnlyTheStableOrderOfLstrcmp)
{
    const char *texts[] = {"b", "a", nullptr, "a", "B", "b"};
    struct Case {
        std::vector<int> order;
        bool accepted;
    };
    const Case cases[] = {
        {{1, 0, 2, 3, 5, 4}, true},
        {{0, 1, 2, 3, 5, 4}, false},   // b before a
        {{1, 0, 2, 3, 4, 5}, false},   // B before b: upper case follows
        {{1, 0, 2, 5, 3, 4}, false},   // out of order after the gap
    };
    int scratch[4];
    for (const Case &c : cases) {
        std::vector<int> order = c.order;
        SiblingSort sort = {6, texts, order.data(), scratch};
        EXPECT_EQ(inDefaultOrder(sort), c.accepted) << ::testing::PrintToString(c.order);
    }
    const char *equal[] = {"x", "x", "x"};
    for (const std::vector<int> &order : {std::vector<int>{0, 1, 2}, std::vector<int>{0, 2, 1}}) {
        std::vector<int> o = order;
        SiblingSort sort = {3, equal, o.data(), scratch};
        EXPECT_EQ(inDefaultOrder(sort), order[1] == 1) << "equal texts keep their numbers' order";
    }
}

// Names of the kind a file list holds sort through their keys (the fast
// path) into lstrcmpA's stable order; lstrcmpA itself, the way out when
// the keys fail, reaches it from any arrangement.
TEST(DefaultSortOrderTest, SortKeysAndTheWayOutGiveTheLstrcmpOrder)
{
    std::vector<const char *> texts = {"Zeta.txt", "readme", "Read Me", "co-op", "coop", "item 10", "item 9",
                                       "Item 9",   "alpha",  "Alpha",   "alpha", "a-b",  "ab",      "\xe9t\xe9",
                                       "ete",      "",       "~tmp",    "_x",    "10",   "9"};
    int count = (int)texts.size();
    std::vector<int> order(count), scratch(count / 2 + 1);
    SiblingSort sort = {count, texts.data(), order.data(), scratch.data()};
    auto expectLstrcmpOrder = [&] {
        for (int p = 1; p < count; ++p) {
            LONG result = lstrcmpA(texts[order[p - 1]], texts[order[p]]);
            EXPECT_TRUE(result < 0 || (result == 0 && order[p - 1] < order[p]))
                << texts[order[p - 1]] << " before " << texts[order[p]];
        }
    };
    for (int i = 0; i < count; ++i)
        order[i] = i;
    long before = memoryLiveBlocks();
    ASSERT_TRUE(sortBySortKeys(sort));
    EXPECT_EQ(memoryLiveBlocks(), before);
    expectLstrcmpOrder();

    for (int i = 0; i < count; ++i)
        order[i] = count - 1 - i;
    sortWithLstrcmp(sort);
    expectLstrcmpOrder();
}

}  // namespace
