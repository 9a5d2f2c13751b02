// The one seam through which the control allocates memory: the instance
// record from local memory, items, texts, titles and arrays from the
// run-time heap. Tests can make a chosen allocation fail and read the
// number of live blocks.
//
// No block passes the largest block of the seam: 2^31 bytes in a 32-bit
// process (more than its address space can give one block), the largest
// size_t elsewhere. A size computed from a count goes through
// memoryArrayBytes, so that it is refused instead of wrapping.
//
// The guard-page build (BRXTREE_GUARD_PAGES) places every block at the end
// of pages of its own with a page of no access after it (frame/guard_pages.h);
// a block then begins only as aligned as its size is a multiple of a power
// of two, which suits every block of one type. A block whose parts need
// more comes from heapAllocAligned.
#ifndef BRXTREE_MEMORY_H
#define BRXTREE_MEMORY_H

#include <windows.h>
#include <stddef.h>

#ifndef BRXTREE_GUARD_PAGES
#define BRXTREE_GUARD_PAGES 0
#endif

// The build places every block before a guard page.
const bool GUARD_PAGES_BUILD = BRXTREE_GUARD_PAGES != 0;

void *heapAlloc(size_t bytes);
void *heapAllocZeroed(size_t bytes);
void *heapResize(void *block, size_t bytes);   // null on failure, block kept
void  heapFree(void *block);
char *heapCopyText(const char *text);           // null on failure

// A block whose start must be a multiple of alignment (a power of two up to
// sizeof(void *)), for a block made of parts of different alignments.
void *heapAllocAligned(size_t bytes, size_t alignment);

// count * elementBytes + extraBytes in *bytes; false when that would pass
// the largest block (or wrap), *bytes then untouched.
bool memoryArrayBytes(size_t count, size_t elementBytes, size_t extraBytes, size_t *bytes);

void *localAllocZeroed(size_t bytes);
void  localFree(void *block);

// For allocators that hand out pieces of larger blocks (items/item_memory.h):
// whether the seam refuses the allocation of that many bytes being made
// (it counts as one), the live-block count of the pieces, and the larger
// blocks themselves, which are neither counted nor refused (in the
// guard-page build, guarded blocks like the others).
bool  memoryRefuses(size_t bytes);
void  memoryCountLiveBlocks(long delta);
void *memoryRawAlloc(size_t bytes);
void  memoryRawFree(void *block);

// Test control: the k-th allocation from now on fails (1 = the next one);
// 0 switches failing off. Counts every allocation and resize of the seam.
void memoryFailAllocation(long k);

// True while the failure asked for has not happened yet.
bool memoryFailurePending();

// Test control: the largest block the seam hands out, so that a test can
// reach the end of a 32-bit address space without filling it; 0 restores
// the default.
void   memorySetLargestBlock(size_t bytes);
size_t memoryLargestBlock();

// Blocks handed out and not yet freed, for leak checks.
long memoryLiveBlocks();

// The usable size of a block of heapAlloc or heapResize, for tests.
size_t memoryBlockBytes(void *block);

#endif
