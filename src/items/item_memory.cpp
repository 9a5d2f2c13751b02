/*
 * Hands out the memory of item records and texts from per-control chunks, and takes it back block
 * by block or all at once. A small request is rounded to whole grains and served from its class's
 * free list, then from the unused end of the newest chunk, then from a new chunk; a larger one
 * gets its own heap block in a linked list. Since small blocks carry no header, the size passed on
 * freeing alone decides where a block goes.
 */
#include "items/item_memory.h"

#include <string.h>

#include "frame/guard_pages.h"
#include "frame/memory.h"
#include "frame/tree_control.h"
#include "items/text_encoding.h"

struct ItemChunk {
    ItemChunk *next;
    size_t     bytes;   // of the blocks that follow
};

struct ItemLargeBlock {
    ItemLargeBlock *previous;
    ItemLargeBlock *next;
};

namespace {

const size_t LARGEST_CLASS = ITEM_BLOCK_GRAIN * ITEM_BLOCK_CLASSES;
const size_t FIRST_CHUNK_BYTES = 256;
const size_t LARGEST_CHUNK_BYTES = 64 * 1024;

size_t roundedSize(size_t bytes)
{
    // Zero counts as one byte, so that classOf never yields -1. With a grain of 8, sizes 1 to 8
    // become 8 (class 0), 9 becomes 16 (class 1) and 128 is the last class, 15.
    if (bytes == 0)
        bytes = 1;
    return (bytes + ITEM_BLOCK_GRAIN - 1) / ITEM_BLOCK_GRAIN * ITEM_BLOCK_GRAIN;
}

int classOf(size_t rounded)
{
    return (int)(rounded / ITEM_BLOCK_GRAIN) - 1;
}

void pushFree(ItemMemory *memory, void *block, size_t rounded)
{
    // The link to the next free block overwrites the block's first bytes; a grain is one pointer
    // wide, so even the smallest block has room for it.
    void **link = (void **)block;
    *link = memory->freeBlocks[classOf(rounded)];
    memory->freeBlocks[classOf(rounded)] = block;
}

void *popFree(ItemMemory *memory, size_t rounded)
{
    void *block = memory->freeBlocks[classOf(rounded)];
    if (block)
        memory->freeBlocks[classOf(rounded)] = *(void **)block;
    return block;
}

// A new chunk, each twice the last up to a limit, so that a small list
// takes little and a long one few chunks. The rest of the previous chunk
// becomes a free block of its own size.
bool addChunk(ItemMemory *memory)
{
    size_t bytes = memory->nextChunkBytes ? memory->nextChunkBytes : FIRST_CHUNK_BYTES;
    ItemChunk *chunk = (ItemChunk *)memoryRawAlloc(sizeof(ItemChunk) + bytes);
    if (!chunk)
        return false;
    // The rest was too small for a request of at most LARGEST_CLASS, so its class is within the
    // table. It is pushed only after the allocation succeeded, so that a failure leaves the chunk
    // in use.
    size_t rest = (size_t)(memory->unusedEnd - memory->unused);
    if (rest >= ITEM_BLOCK_GRAIN)
        pushFree(memory, memory->unused, rest);
    chunk->next = memory->chunks;
    chunk->bytes = bytes;
    memory->chunks = chunk;
    memory->unused = (char *)(chunk + 1);
    memory->unusedEnd = memory->unused + bytes;
    if (bytes < LARGEST_CHUNK_BYTES)
        memory->nextChunkBytes = bytes * 2;
    return true;
}

void *smallBlock(ItemMemory *memory, size_t rounded)
{
    void *block = popFree(memory, rounded);
    if (block)
        return block;
    // One new chunk is enough: even the first, of 256 bytes, exceeds the largest class.
    if ((size_t)(memory->unusedEnd - memory->unused) < rounded && !addChunk(memory))
        return nullptr;
    block = memory->unused;
    memory->unused += rounded;
    return block;
}

void *largeBlock(ItemMemory *memory, size_t bytes)
{
    ItemLargeBlock *block = (ItemLargeBlock *)memoryRawAlloc(sizeof(ItemLargeBlock) + bytes);
    if (!block)
        return nullptr;
    block->previous = nullptr;
    block->next = memory->large;
    if (memory->large)
        memory->large->previous = block;
    memory->large = block;
    return block + 1;
}

void freeLargeBlock(ItemMemory *memory, void *data)
{
    // The links sit directly before the address that largeBlock gave out.
    ItemLargeBlock *block = (ItemLargeBlock *)data - 1;
    if (block->previous)
        block->previous->next = block->next;
    else
        memory->large = block->next;
    if (block->next)
        block->next->previous = block->previous;
    memoryRawFree(block);
}

}  // namespace

void *itemBlockAlloc(TreeControl *tc, size_t bytes)
{
    if (memoryRefuses(bytes))
        return nullptr;
    ItemMemory *memory = &tc->itemMemory;
    size_t rounded = roundedSize(bytes);
    void *block = GUARD_PAGES_BUILD         ? guardAllocOwned(bytes, 1, &memory->guarded)
                  : rounded <= LARGEST_CLASS ? smallBlock(memory, rounded)
                                             : largeBlock(memory, bytes);
    if (block) {
        ++memory->liveBlocks;
        memoryCountLiveBlocks(1);
    }
    return block;
}

void *itemBlockAllocZeroed(TreeControl *tc, size_t bytes)
{
    void *block = itemBlockAlloc(tc, bytes);
    if (block)
        memset(block, 0, bytes);
    return block;
}

void itemBlockFree(TreeControl *tc, void *block, size_t bytes)
{
    if (!block)
        return;
    ItemMemory *memory = &tc->itemMemory;
    size_t rounded = roundedSize(bytes);
    if (GUARD_PAGES_BUILD) {
        if (guardBlockSize(block) != bytes)
            guardFailure("an item block freed with another size than it was allocated with", block);
        guardFree(block);
    } else if (rounded <= LARGEST_CLASS)
        pushFree(memory, block, rounded);
    else
        freeLargeBlock(memory, block);
    --memory->liveBlocks;
    memoryCountLiveBlocks(-1);
}

char *itemTextCopy(TreeControl *tc, const char *text)
{
    size_t bytes = textBytes(tc->wide != 0, text);
    char *copy = (char *)itemBlockAlloc(tc, bytes);
    if (copy)
        memcpy(copy, text, bytes);
    return copy;
}

void itemTextFree(TreeControl *tc, char *text)
{
    // The length is measured now, so the text must still be as long as when it was copied, and
    // tc->wide unchanged; otherwise the block would join the wrong class.
    if (text)
        itemBlockFree(tc, text, textBytes(tc->wide != 0, text));
}

void itemMemoryRelease(TreeControl *tc)
{
    ItemMemory *memory = &tc->itemMemory;
    for (ItemChunk *chunk = memory->chunks; chunk;) {
        ItemChunk *next = chunk->next;
        memoryRawFree(chunk);
        chunk = next;
    }
    for (ItemLargeBlock *block = memory->large; block;) {
        ItemLargeBlock *next = block->next;
        memoryRawFree(block);
        block = next;
    }
    if (GUARD_PAGES_BUILD)
        guardFreeAll(&memory->guarded);
    memoryCountLiveBlocks(-memory->liveBlocks);
    // The count outlives the reset, so that a reservation made before the release can tell that
    // its blocks are gone and does not free them again.
    unsigned long releases = memory->releases + 1;
    *memory = ItemMemory{};
    memory->releases = releases;
}
