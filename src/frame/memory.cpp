#include "frame/memory.h"

#include <stdlib.h>
#include <string.h>

namespace {

long failCountdown;
// Counted on any thread: objects that clients hold may be released on
// theirs.
long liveBlocks;

// True when the allocation being made is the one a test asked to fail.
bool allocationRefused()
{
    if (failCountdown <= 0)
        return false;
    return --failCountdown == 0;
}

}  // namespace

void memoryFailAllocation(long k)
{
    failCountdown = k > 0 ? k : 0;
}

bool memoryFailurePending()
{
    return failCountdown > 0;
}

long memoryLiveBlocks()
{
    return liveBlocks;
}

bool memoryRefuses()
{
    return allocationRefused();
}

void memoryCountLiveBlocks(long delta)
{
    InterlockedExchangeAdd(&liveBlocks, delta);
}

void *memoryRawAlloc(size_t bytes)
{
    return malloc(bytes ? bytes : 1);
}

void memoryRawFree(void *block)
{
    free(block);
}

void *heapAlloc(size_t bytes)
{
    if (allocationRefused())
        return nullptr;
    void *block = malloc(bytes ? bytes : 1);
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
    if (!block)
        return heapAlloc(bytes);
    if (allocationRefused())
        return nullptr;
    return realloc(block, bytes ? bytes : 1);
}

void heapFree(void *block)
{
    if (!block)
        return;
    InterlockedDecrement(&liveBlocks);
    free(block);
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
    if (allocationRefused())
        return nullptr;
    void *block = (void *)LocalAlloc(LPTR, bytes);
    if (block)
        InterlockedIncrement(&liveBlocks);
    return block;
}

void localFree(void *block)
{
    if (!block)
        return;
    InterlockedDecrement(&liveBlocks);
    LocalFree((HLOCAL)block);
}
