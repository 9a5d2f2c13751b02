// The control's item memory: blocks of every size keep their contents
// while others come and go, freed blocks are used again, and releasing
// returns everything, with the allocation seam's counts kept throughout.
#include "support/tree_fixture.h"

#include <random>
#include <string>
#include <vector>

#include "frame/memory.h"
#include "items/item_memory.h"

namespace {

class ItemMemoryTest : public TreeTest {
protected:
    void SetUp() override { create(); }

    struct Held {
        char  *block;
        size_t bytes;
        char   fill;
    };

    // A record's alignment; in the guard-page build, where a block ends at
    // its guard page, as much of it as the size is a multiple of.
    static size_t alignmentFor(size_t bytes)
    {
        size_t alignment = ITEM_BLOCK_GRAIN;
        while (GUARD_PAGES_BUILD && bytes % alignment)
            alignment /= 2;
        return alignment;
    }

    void expectIntact(const std::vector<Held> &held)
    {
        for (const Held &h : held)
            for (size_t i = 0; i < h.bytes; ++i)
                ASSERT_EQ(h.block[i], h.fill) << "a block of " << h.bytes << " bytes was overwritten";
    }
};

TEST_F(ItemMemoryTest, BlocksKeepTheirContentsWhileOthersComeAndGo)
{
    TreeControl *tc = record();
    long live = memoryLiveBlocks();
    std::mt19937 rng(7);
    std::vector<Held> held;
    for (int step = 0; step < 20000; ++step) {
        if (!held.empty() && rng() % 3 == 0) {
            size_t k = rng() % held.size();
            itemBlockFree(tc, held[k].block, held[k].bytes);
            held[k] = held.back();
            held.pop_back();
            continue;
        }
        // Mostly small blocks of every class, now and then a large one.
        size_t bytes = rng() % 10 ? 1 + rng() % (ITEM_BLOCK_GRAIN * ITEM_BLOCK_CLASSES) : 200 + rng() % 3000;
        char fill = (char)('a' + step % 26);
        char *block = (char *)itemBlockAlloc(tc, bytes);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ((size_t)block % alignmentFor(bytes), 0u) << "aligned for a record";
        memset(block, fill, bytes);
        held.push_back({block, bytes, fill});
        if (step % 1000 == 0)
            expectIntact(held);
    }
    expectIntact(held);
    EXPECT_EQ(memoryLiveBlocks(), live + (long)held.size());
    itemMemoryRelease(tc);
    EXPECT_EQ(memoryLiveBlocks(), live) << "releasing returns every block";
    EXPECT_EQ(tc->itemMemory.chunks, nullptr);
    EXPECT_EQ(tc->itemMemory.large, nullptr);
}

TEST_F(ItemMemoryTest, AFreedBlockIsUsedAgainForItsSize)
{
    if (GUARD_PAGES_BUILD)
        GTEST_SKIP() << "the guard-page build gives every block pages of its own";
    TreeControl *tc = record();
    void *first = itemBlockAlloc(tc, 12);
    void *other = itemBlockAlloc(tc, 30);
    itemBlockFree(tc, first, 12);
    EXPECT_EQ(itemBlockAlloc(tc, 10), first) << "the same size class";
    itemBlockFree(tc, other, 30);
    itemMemoryRelease(tc);
}

TEST_F(ItemMemoryTest, TheSeamCanRefuseABlock)
{
    TreeControl *tc = record();
    long live = memoryLiveBlocks();
    memoryFailAllocation(1);
    EXPECT_EQ(itemTextCopy(tc, "refused"), nullptr);
    memoryFailAllocation(0);
    EXPECT_EQ(memoryLiveBlocks(), live);
    char *copy = itemTextCopy(tc, "kept");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "kept");
    itemTextFree(tc, copy);
    EXPECT_EQ(memoryLiveBlocks(), live);
}

// Items use it: emptying the control, by deleting the last item or by
// resetting, leaves no item memory behind.
TEST_F(ItemMemoryTest, AnEmptyControlHoldsNone)
{
    if (GUARD_PAGES_BUILD)
        GTEST_SKIP() << "the guard-page build gives every block pages of its own";
    TreeControl *tc = record();
    add("first");
    add(std::string(500, 'x'));
    EXPECT_NE(tc->itemMemory.chunks, nullptr);
    EXPECT_NE(tc->itemMemory.large, nullptr) << "a long text";
    send(BRXM_DELETEITEM, 1);
    send(BRXM_DELETEITEM, 0);
    EXPECT_EQ(tc->itemMemory.chunks, nullptr);
    add("again");
    send(BRXM_RESETCONTENT);
    EXPECT_EQ(tc->itemMemory.chunks, nullptr);
    EXPECT_EQ(tc->itemMemory.liveBlocks, 0);
}

}  // namespace
