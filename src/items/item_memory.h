// The memory of a control's item records and item texts.
//
// A list holds two small blocks per item (the record and its text), and
// the run-time heap spends as much again on its own bookkeeping for blocks
// that small. Each control therefore carves them from chunks of its own,
// by size class, with no bookkeeping per block: a freed block goes on the
// free list of its class (its size is known to the caller) and is used
// again. Larger blocks come from the heap and are linked into a list, so
// that emptying the control releases everything without visiting each
// item. Every allocation counts with the allocation seam of
// frame/memory.h, and can be refused there, as one allocation.
//
// In the guard-page build no block is carved from a chunk: each is a
// guarded block of its own (frame/guard_pages.h), listed under the
// control so that a release frees them all.
#ifndef BRXTREE_ITEM_MEMORY_H
#define BRXTREE_ITEM_MEMORY_H

#include <stddef.h>

struct TreeControl;

const size_t ITEM_BLOCK_GRAIN = sizeof(void *);
const int ITEM_BLOCK_CLASSES = 16;   // sizes up to 16 grains come from chunks

struct ItemChunk;
struct ItemLargeBlock;

struct ItemMemory {
    ItemChunk      *chunks;      // newest first
    char           *unused;      // the newest chunk's part not handed out yet
    char           *unusedEnd;
    void           *freeBlocks[ITEM_BLOCK_CLASSES];
    ItemLargeBlock *large;       // blocks above the largest class
    void           *guarded;     // the guard-page build's blocks
    size_t          nextChunkBytes;
    long            liveBlocks;
    unsigned long   releases;    // how often every block went at once
};

// A block of the given size, or null when the seam refuses it or memory
// runs out.
void *itemBlockAlloc(TreeControl *tc, size_t bytes);
void *itemBlockAllocZeroed(TreeControl *tc, size_t bytes);

// Returns a block; bytes is the size it was allocated with.
void  itemBlockFree(TreeControl *tc, void *block, size_t bytes);

// A copy of a text in item memory, null on failure; freeing takes its
// length from the text. Both read the text in the control's encoding.
char *itemTextCopy(TreeControl *tc, const char *text);
void  itemTextFree(TreeControl *tc, char *text);

// Releases every block at once: the control holds no items any more. A
// block kept across a release (a reservation made before a notification)
// is gone with the rest; releases counts them.
void  itemMemoryRelease(TreeControl *tc);

#endif
