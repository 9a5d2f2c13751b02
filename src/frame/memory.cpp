/*
 * Heap and local requests first pass a refusal test, then go to one of two sets of block functions
 * chosen at compile time: guarded pages, or the C run-time heap and LocalAlloc. Success raises the
 * live count and the matching free lowers it; the raw functions skip both test and count. A block
 * must go back through the free of its own kind, since the ordinary build takes local and heap
 * blocks from different allocators.
 */
#include "frame/memory.h"

#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#if BRXTREE_GUARD_PAGES
#include "frame/guard_pages.h"
#endif

namespace {

// A 32-bit process cannot give one block more than half its address space.
const size_t DEFAULT_LARGEST_BLOCK = sizeof(void *) == 4 ? (size_t)1 << 31 : SIZE_MAX;

long failCountdown;
// Counted on any thread: objects that clients hold may be released on
// theirs.
long liveBlocks;
size_t largestBlock = DEFAULT_LARGEST_BLOCK;

// True when the allocation being made is the one a test asked to fail, or
// larger than the seam hands out.
bool allocationRefused(size_t bytes)
{
    // Tested before the countdown, so a request refused for its size does not use up a step of it.
    if (bytes > largestBlock)
        return true;
    if (failCountdown <= 0)
        return false;
    // From 2, the first call leaves 1 and passes, the second reaches 0 and is refused; at 0 later
    // calls pass again.
    return --failCountdown == 0;
}

#if BRXTREE_GUARD_PAGES

void *blockAlloc(size_t bytes, size_t alignment)
{
    return guardAlloc(bytes, alignment);
}

void *blockResize(void *block, size_t bytes)
{
    // The block moves on every resize, even a shrinking one; the old one is freed only after the
    // copy, so it survives a failure.
    void *grown = guardAlloc(bytes, 1);
    if (grown) {
        size_t kept = guardBlockSize(block);
        memcpy(grown, block, kept < bytes ? kept : bytes);
        guardFree(block);
    }
    return grown;
}

void blockFree(void *block)
{
    guardFree(block);
}

void *localBlockAlloc(size_t bytes)
{
    void *block = guardAlloc(bytes, 1);
    if (block)
        memset(block, 0, bytes);
    return block;
}

void localBlockFree(void *block)
{
    guardFree(block);
}

size_t blockBytes(void *block)
{
    return guardBlockSize(block);
}

#else

void *blockAlloc(size_t bytes, size_t)
{
    return malloc(bytes ? bytes : 1);
}

void *blockResize(void *block, size_t bytes)
{
    // A size of 0 becomes 1, because realloc to 0 may free the block and return null, which reads
    // as a failure.
    return realloc(block, bytes ? bytes : 1);
}

void blockFree(void *block)
{
    free(block);
}

void *localBlockAlloc(size_t bytes)
{
    return (void *)LocalAlloc(LPTR, bytes);
}

void localBlockFree(void *block)
{
    LocalFree((HLOCAL)block);
}

size_t blockBytes(void *block)
{
    return _msize(block);
}

#endif

}  // namespace

void memoryFailAllocation(long k)
{
    failCountdown = k > 0 ? k : 0;
}

bool memoryFailurePending()
{
    return failCountdown > 0;
}

void memorySetLargestBlock(size_t bytes)
{
    largestBlock = bytes ? bytes : DEFAULT_LARGEST_BLOCK;
}

size_t memoryLargestBlock()
{
    return largestBlock;
}

long memoryLiveBlocks()
{
    return liveBlocks;
}

size_t memoryBlockBytes(void *block)
{
    return blockBytes(block);
}

bool memoryArrayBytes(size_t count, size_t elementBytes, size_t extraBytes, size_t *bytes)
{
    if (extraBytes > largestBlock)
        return false;
    // Dividing keeps the test itself from wrapping. With a largest block of 100, 10 extra bytes
    // and elements of 8, 90 / 8 gives 11: a count of 11 passes with 98 bytes, 12 is refused.
    if (elementBytes && count > (largestBlock - extraBytes) / elementBytes)
        return false;
    *bytes = count * elementBytes + extraBytes;
    return true;
}

bool memoryRefuses(size_t bytes)
{
    return allocationRefused(bytes);
}

void memoryCountLiveBlocks(long delta)
{
    InterlockedExchangeAdd(&liveBlocks, delta);
}

void *memoryRawAlloc(size_t bytes)
{
    return blockAlloc(bytes, 1);
}

void memoryRawFree(void *block)
{
    blockFree(block);
}

void *heapAlloc(size_t bytes)
{
    return heapAllocAligned(bytes, 1);
}

void *heapAllocAligned(size_t bytes, size_t alignment)
{
    if (allocationRefused(bytes))
        return nullptr;
    void *block = blockAlloc(bytes, alignment);
    if (block)
        InterlockedIncrement(&liveBlocks);
    return block;
}

void *heapAllocZeroed(size_t bytes)
{
    void *block = heapAlloc(bytes);
    if (block)
        memset(block, 0, bytes);
    return block;
}

void *heapResize(void *block, size_t bytes)
{
    // Only this path adds a live block; a real resize replaces one block by another and leaves the
    // count alone.
    if (!block)
        return heapAlloc(bytes);
    if (allocationRefused(bytes))
        return nullptr;
    return blockResize(block, bytes);
}

void heapFree(void *block)
{
    if (!block)
        return;
    InterlockedDecrement(&liveBlocks);
    blockFree(block);
}

char *heapCopyText(const char *text)
{
    size_t length = strlen(text);
    char *copy = (char *)heapAlloc(length + 1);
    if (copy)
        memcpy(copy, text, length + 1);
    return copy;
}

void *localAllocZeroed(size_t bytes)
{
    if (allocationRefused(bytes))
        return nullptr;
    void *block = localBlockAlloc(bytes);
    if (block)
        InterlockedIncrement(&liveBlocks);
    return block;
}

void localFree(void *block)
{
    if (!block)
        return;
    InterlockedDecrement(&liveBlocks);
    localBlockFree(block);
}
