// The one seam through which the control allocates memory: the instance
// record from local memory, items, texts, titles and arrays from the
// run-time heap. Tests can make a chosen allocation fail and read the
// number of live blocks.
#ifndef BRXTREE_MEMORY_H
#define BRXTREE_MEMORY_H

#include <windows.h>
#include <stddef.h>

void *heapAlloc(size_t bytes);
void *heapAllocZeroed(size_t bytes);
void *heapResize(void *block, size_t bytes);   // null on failure, block kept
void  heapFree(void *block);
char *heapCopyText(const char *text);           // null on failure

void *localAllocZeroed(size_t bytes);
void  localFree(void *block);

// For allocators that hand out pieces of larger blocks (items/item_memory.h):
// whether the seam refuses the allocation being made (it counts as one),
// the live-block count of the pieces, and the larger blocks themselves,
// which are neither counted nor refused.
bool  memoryRefuses();
void  memoryCountLiveBlocks(long delta);
void *memoryRawAlloc(size_t bytes);
void  memoryRawFree(void *block);

// Test control: the k-th allocation from now on fails (1 = the next one);
// 0 switches failing off. Counts every allocation and resize of the seam.
void memoryFailAllocation(long k);

// True while the failure asked for has not happened yet.
bool memoryFailurePending();

// Blocks handed out and not yet freed, for leak checks.
long memoryLiveBlocks();

#endif
