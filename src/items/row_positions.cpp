/*
 * Converts between item indexes and positions among the shown items, and finds the nearest shown
 * item in either direction. Long lists use a cache with one bit per item, a count of shown items
 * per block, and running totals that are filled in on demand; short lists, or a failed allocation,
 * fall back to a walk over the items. The cache is built by the first query that needs it. After
 * that, each insertion, removal, move or change of a shown flag has to be reported through the
 * rows functions, after the item array itself has changed.
 */
#include "items/row_positions.h"

#include <string.h>

#include "frame/memory.h"
#include "frame/tree_control.h"

// Shorter lists are walked unless a cache already exists; one that was built is kept when the list
// shrinks.
int rowCacheMinimumItems = 4096;

namespace {

const int WORD_BITS = 32;
const int BLOCK_WORDS = 32;
// A block covers 32 words of 32 bits, or 1024 items.
const int BLOCK_ITEMS = WORD_BITS * BLOCK_WORDS;

bool itemShown(const TreeControl *tc, int index)
{
    return (tc->items[index]->flags & ITEM_SHOWN) != 0;
}

// Bits below position bit of a word.
uint32_t bitsBelow(int bit)
{
    // For bit 5 the result is 0x1F. The argument must stay below 32, as a shift by the full word
    // width is undefined.
    return bit == 0 ? 0u : (1u << bit) - 1u;
}

int countBits(uint32_t word)
{
    return __builtin_popcount(word);
}

int lowestBit(uint32_t word)
{
    // The word must not be zero here or in highestBit, since the builtins have no defined result
    // for it.
    return __builtin_ctz(word);
}

int highestBit(uint32_t word)
{
    return WORD_BITS - 1 - __builtin_clz(word);
}

// The position of the set bit that has rank set bits below it.
int nthBit(uint32_t word, int rank)
{
    // Each round clears the lowest set bit. For binary 10110 and rank 1, one round leaves 10100,
    // and the answer is bit 2.
    for (; rank > 0; --rank)
        word &= word - 1;
    return lowestBit(word);
}

int blocksFor(int items)
{
    // Rounds up, so 1024 items need one block and 1025 need two.
    return (items + BLOCK_ITEMS - 1) / BLOCK_ITEMS;
}

// The three arrays live in one block: the words, then the shown counts,
// then the counts before each block.
bool allocateArrays(RowCache *cache, int capacity)
{
    int blocks = blocksFor(capacity);
    size_t wordBytes = sizeof(uint32_t) * (size_t)blocks * BLOCK_WORDS;
    size_t countBytes = sizeof(int) * (size_t)blocks;
    char *memory = (char *)heapAllocZeroed(wordBytes + 2 * countBytes);
    if (!memory)
        return false;
    // The new cache is assembled aside and replaces the old one at the end. A failed allocation
    // thus leaves the old cache usable.
    RowCache grown = {};
    grown.words = (uint32_t *)memory;
    grown.blockShown = (int *)(memory + wordBytes);
    grown.blockBefore = (int *)(memory + wordBytes + countBytes);
    // The capacity is rounded up to whole blocks, which lets the copy below recover the exact old
    // block count from it.
    grown.capacity = blocks * BLOCK_ITEMS;
    grown.built = true;
    if (cache->built) {
        int oldBlocks = blocksFor(cache->capacity);
        memcpy(grown.words, cache->words, sizeof(uint32_t) * (size_t)oldBlocks * BLOCK_WORDS);
        memcpy(grown.blockShown, cache->blockShown, sizeof(int) * (size_t)oldBlocks);
        memcpy(grown.blockBefore, cache->blockBefore, sizeof(int) * (size_t)oldBlocks);
        grown.validBlocks = cache->validBlocks;
        // The words stand at the start of the shared block, so freeing them frees all three
        // arrays.
        heapFree(cache->words);
    }
    *cache = grown;
    return true;
}

int roomFor(int items)
{
    // Growing by half keeps reallocation rare. For 4096 items this gives 7168, exactly seven
    // blocks.
    return items + items / 2 + BLOCK_ITEMS;
}

// The cache, built from the items' shown bits when the list is long
// enough and memory allows; null when the walk must answer.
RowCache *readyCache(const TreeControl *tc)
{
    RowCache *cache = &tc->rows;
    if (cache->built)
        return cache;
    // The separate test for an empty list matters when the minimum is set to 0.
    if (tc->itemCount < rowCacheMinimumItems || tc->itemCount == 0)
        return nullptr;
    if (!allocateArrays(cache, roomFor(tc->itemCount)))
        return nullptr;
    // Just bits and block counts are filled in; no running total is valid yet, and countBefore
    // adds them when a query needs them.
    for (int i = 0; i < tc->itemCount; ++i) {
        if (itemShown(tc, i)) {
            cache->words[i / WORD_BITS] |= 1u << (i % WORD_BITS);
            ++cache->blockShown[i / BLOCK_ITEMS];
        }
    }
    return cache;
}

// The cache as a change finds it: null when there is none to keep.
RowCache *builtCache(TreeControl *tc)
{
    return tc->rows.built ? &tc->rows : nullptr;
}

void forgetCountsFrom(RowCache *cache, int block)
{
    // validBlocks is the number of leading entries of blockBefore that can be trusted. It is
    // lowered here and raised in countBefore.
    if (cache->validBlocks > block)
        cache->validBlocks = block;
}

// Shown items before each block up to and including block.
void countBefore(RowCache *cache, int block)
{
    // Continues from the last valid total. Block counts of 10 and 20 give totals of 0, 10 and 30
    // for the first three blocks.
    for (int b = cache->validBlocks; b <= block; ++b)
        cache->blockBefore[b] = b == 0 ? 0 : cache->blockBefore[b - 1] + cache->blockShown[b - 1];
    if (cache->validBlocks <= block)
        cache->validBlocks = block + 1;
}

bool bitAt(const RowCache *cache, int index)
{
    return (cache->words[index / WORD_BITS] >> (index % WORD_BITS)) & 1u;
}

int walkShownPosition(const TreeControl *tc, int index)
{
    int position = 0;
    for (int i = 0; i < index; ++i)
        if (itemShown(tc, i))
            ++position;
    return position;
}

int walkItemAtShownPosition(const TreeControl *tc, int position)
{
    int seen = 0;
    for (int i = 0; i < tc->itemCount; ++i) {
        if (!itemShown(tc, i))
            continue;
        if (seen == position)
            return i;
        ++seen;
    }
    return 0;
}

}  // namespace

int shownPosition(const TreeControl *tc, int index)
{
    // An index outside the items gives 0, the same answer as for the first shown item, so callers
    // cannot tell the two apart.
    if (index < 0 || index >= tc->itemCount)
        return 0;
    RowCache *cache = readyCache(tc);
    if (!cache)
        return walkShownPosition(tc, index);
    int block = index / BLOCK_ITEMS;
    countBefore(cache, block);
    int position = cache->blockBefore[block];
    int word = index / WORD_BITS;
    // Adds the full words between the block's start and the item's word. For index 1100 these are
    // words 32 and 33, followed by the 12 lowest bits of word 34. The item itself is not counted.
    for (int k = block * BLOCK_WORDS; k < word; ++k)
        position += countBits(cache->words[k]);
    return position + countBits(cache->words[word] & bitsBelow(index % WORD_BITS));
}

int itemAtShownPosition(const TreeControl *tc, int position)
{
    if (position < 0 || position >= tc->shownCount)
        return 0;
    RowCache *cache = readyCache(tc);
    if (!cache)
        return walkItemAtShownPosition(tc, position);
    int blocks = blocksFor(tc->itemCount);
    countBefore(cache, blocks - 1);
    // The first block whose shown items reach past position.
    int low = 0, high = blocks - 1;
    // The strict comparison passes over blocks without shown items. With counts 3, 0, 5 and
    // position 3, the middle block reaches just 3, so the search moves on to the third block with
    // rank 0.
    while (low < high) {
        int mid = (low + high) / 2;
        if (cache->blockBefore[mid] + cache->blockShown[mid] > position)
            high = mid;
        else
            low = mid + 1;
    }
    int rank = position - cache->blockBefore[low];
    int end = low * BLOCK_WORDS + BLOCK_WORDS;
    for (int k = low * BLOCK_WORDS; k < end; ++k) {
        int count = countBits(cache->words[k]);
        if (rank < count)
            return k * WORD_BITS + nthBit(cache->words[k], rank);
        // The rank becomes relative to the next word once this word's shown items are passed.
        rank -= count;
    }
    return 0;
}

int nextShownItem(const TreeControl *tc, int index)
{
    if (index < 0)
        index = 0;
    if (index >= tc->itemCount)
        return -1;
    RowCache *cache = readyCache(tc);
    if (!cache) {
        for (int i = index; i < tc->itemCount; ++i)
            if (itemShown(tc, i))
                return i;
        return -1;
    }
    int lastWord = (tc->itemCount - 1) / WORD_BITS;
    int k = index / WORD_BITS;
    // Clearing the bits below index makes the search start at the item itself, which is returned
    // if it is shown.
    uint32_t word = cache->words[k] & ~bitsBelow(index % WORD_BITS);
    while (!word) {
        ++k;
        // Whole blocks without a shown item are passed by their count.
        while (k <= lastWord && k % BLOCK_WORDS == 0 && cache->blockShown[k / BLOCK_WORDS] == 0)
            k += BLOCK_WORDS;
        // Skipping blocks can carry k past the last word, so this test has to come before the word
        // is read.
        if (k > lastWord)
            return -1;
        word = cache->words[k];
    }
    return k * WORD_BITS + lowestBit(word);
}

int previousShownItem(const TreeControl *tc, int index)
{
    if (index >= tc->itemCount)
        index = tc->itemCount - 1;
    if (index < 0)
        return -1;
    RowCache *cache = readyCache(tc);
    if (!cache) {
        for (int i = index; i >= 0; --i)
            if (itemShown(tc, i))
                return i;
        return -1;
    }
    int k = index / WORD_BITS;
    int bit = index % WORD_BITS;
    // The last bit of a word is handled separately, because bitsBelow(32) would shift by the full
    // width.
    uint32_t word = bit == WORD_BITS - 1 ? cache->words[k] : cache->words[k] & bitsBelow(bit + 1);
    while (!word) {
        --k;
        // A block is skipped just when k enters it at its last word; within a block the words are
        // tested one by one.
        while (k >= 0 && k % BLOCK_WORDS == BLOCK_WORDS - 1 && cache->blockShown[k / BLOCK_WORDS] == 0)
            k -= BLOCK_WORDS;
        if (k < 0)
            return -1;
        word = cache->words[k];
    }
    return k * WORD_BITS + highestBit(word);
}

void rowsItemInserted(TreeControl *tc, int index)
{
    RowCache *cache = builtCache(tc);
    if (!cache)
        return;
    // The count must already include the new item, and the item must be in place, because its
    // shown flag is read below.
    int count = tc->itemCount;
    if (count > cache->capacity && !allocateArrays(cache, roomFor(count))) {
        // Without memory to grow, the cache is dropped. Queries stay correct by walking, and a
        // later one may build it again.
        rowsRelease(tc);
        return;
    }
    // The bits from index on move up by one, the new item's bit goes in.
    int first = index / WORD_BITS;
    int last = (count - 1) / WORD_BITS;
    uint32_t *words = cache->words;
    // Runs from the top down, so each word takes the carried bit from a neighbour that has not
    // been shifted yet.
    for (int k = last; k > first; --k)
        words[k] = (words[k] << 1) | (words[k - 1] >> (WORD_BITS - 1));
    int bit = index % WORD_BITS;
    uint32_t below = words[first] & bitsBelow(bit);
    uint32_t shown = itemShown(tc, index) ? 1u : 0u;
    // Inserting a hidden item at bit 1 of binary 1011 keeps the lowest bit, moves the rest up and
    // gives 10101.
    words[first] = below | ((words[first] & ~bitsBelow(bit)) << 1) | (shown << bit);

    // Each block from the first one hands its former last bit on.
    int firstBlock = index / BLOCK_ITEMS;
    int lastBlock = (count - 1) / BLOCK_ITEMS;
    cache->blockShown[firstBlock] += (int)shown;
    for (int b = firstBlock; b < lastBlock; ++b) {
        // After the shift, the bit that left block b is the first bit of block b + 1.
        int moved = (int)(words[(b + 1) * BLOCK_WORDS] & 1u);
        cache->blockShown[b] -= moved;
        cache->blockShown[b + 1] += moved;
    }
    // The total before firstBlock covers earlier items alone and stays valid; the later ones do
    // not.
    forgetCountsFrom(cache, firstBlock + 1);
}

void rowsItemRemoved(TreeControl *tc, int index)
{
    RowCache *cache = builtCache(tc);
    if (!cache)
        return;
    int oldCount = tc->itemCount + 1;
    // The item has already left the array, so its shown state is taken from the cache, before the
    // shift overwrites it.
    int removed = bitAt(cache, index) ? 1 : 0;
    int first = index / WORD_BITS;
    int last = (oldCount - 1) / WORD_BITS;
    uint32_t *words = cache->words;
    int bit = index % WORD_BITS;
    uint32_t next = first < last ? words[first + 1] : 0u;
    words[first] = (words[first] & bitsBelow(bit)) | ((words[first] >> 1) & ~bitsBelow(bit)) |
                   (next << (WORD_BITS - 1));
    // Runs upwards for the same reason that insertion runs downwards. The zero shifted in at the
    // end keeps the bits past the last item clear, which the searches rely on.
    for (int k = first + 1; k <= last; ++k) {
        uint32_t following = k < last ? words[k + 1] : 0u;
        words[k] = (words[k] >> 1) | (following << (WORD_BITS - 1));
    }

    // Each block from the first one takes the first bit of the next.
    int firstBlock = index / BLOCK_ITEMS;
    int lastBlock = (oldCount - 1) / BLOCK_ITEMS;
    cache->blockShown[firstBlock] -= removed;
    for (int b = firstBlock; b < lastBlock; ++b) {
        // The bit that came over from the next block is now the last one of block b.
        int moved = bitAt(cache, (b + 1) * BLOCK_ITEMS - 1) ? 1 : 0;
        cache->blockShown[b] += moved;
        cache->blockShown[b + 1] -= moved;
    }
    forgetCountsFrom(cache, firstBlock + 1);
}

void rowsShownChanged(TreeControl *tc, int index)
{
    RowCache *cache = builtCache(tc);
    if (!cache)
        return;
    bool shown = itemShown(tc, index);
    // Reporting an item whose bit already matches changes nothing, so the running totals survive
    // repeated calls.
    if (bitAt(cache, index) == shown)
        return;
    cache->words[index / WORD_BITS] ^= 1u << (index % WORD_BITS);
    cache->blockShown[index / BLOCK_ITEMS] += shown ? 1 : -1;
    forgetCountsFrom(cache, index / BLOCK_ITEMS + 1);
}

void rowsItemsMoved(TreeControl *tc, int first, int last)
{
    // A move within the range leaves the item count alone, so comparing each position with its new
    // item is enough. The range must cover every position whose item changed.
    for (int i = first; i <= last; ++i)
        rowsShownChanged(tc, i);
}

void rowsRelease(TreeControl *tc)
{
    heapFree(tc->rows.words);
    // Clearing the record also clears the built flag, so the next query on a long enough list
    // starts from the items again.
    tc->rows = RowCache{};
}
