// Guard-page allocation: the allocator behind the memory seam in the build
// made with the CMake option BRXTREE_GUARD_PAGES, so that a read or write
// past the end of a block, or into a block after it was freed, faults at
// the instruction that makes it.
//
// Each block lies at the end of committed pages of its own (a run), with
// a committed PAGE_NOACCESS page right after its last byte. The run's
// first bytes hold its header; the bytes between the header and the block
// (and the few an alignment leaves before the guard page) must stay zero
// and are checked when the block is freed, so that a write before a block
// is found then. A freed block's pages are decommitted and kept in a
// quarantine of the last GUARD_QUARANTINE_BLOCKS frees before its address
// range is used again, so that a stale pointer faults rather than reading
// a newer block.
//
// Alignment: a block ends exactly at its guard page, so its start has the
// alignment of the largest power of two that divides its size. Every
// block of one type (a record, an array of records, pointers or
// characters) is a whole number of its type's size, and so aligned for it
// with no padding: even a 1-byte overrun of an odd-sized text faults. A
// block whose parts need more alignment than its size gives (pointers
// followed by an odd number of ints) asks for it, and then ends up to
// alignment - 1 bytes before the guard page.
//
// Linux keeps at most 65,530 memory maps per process, and every live run
// costs two under Wine (its pages and its guard page apart from the
// neighbours'), so at most GUARD_LIVE_LIMIT blocks are guarded at once;
// beyond that, blocks come from the run-time heap and are counted.
//
// The functions work in every build; only the guard-page build sends the
// seam's allocations here. The first allocation installs an unhandled-
// exception filter that names the block a fault hit and ends the process
// with the exception's code (instead of waiting in a debugger).
#ifndef BRXTREE_GUARD_PAGES_H
#define BRXTREE_GUARD_PAGES_H

#include <stddef.h>

const long GUARD_LIVE_LIMIT = 24000;
const int  GUARD_QUARANTINE_BLOCKS = 4096;

// A block of the given size whose start is a multiple of alignment (a
// power of two; 1 places its end at the guard page). Its bytes are filled
// with GUARD_FILL, not zeroed. Null when memory runs out.
void *guardAlloc(size_t bytes, size_t alignment);

// The same, the block listed under an owner (a list head, null when
// empty) so that guardFreeAll can free the owner's blocks at once.
void *guardAllocOwned(size_t bytes, size_t alignment, void **owner);
void guardFreeAll(void **owner);

// Frees a block of guardAlloc; null is ignored. A pointer that is not one
// of its blocks, or a block whose zero bytes around it were written, ends
// the process with a report.
void guardFree(void *block);

// Ends the process with a report about the block, as a fault in it would,
// raising GUARD_FAILURE_CODE.
const unsigned long GUARD_FAILURE_CODE = 0xE0B70001;
[[noreturn]] void guardFailure(const char *what, const void *block);

// The size the block was allocated with.
size_t guardBlockSize(const void *block);

const unsigned char GUARD_FILL = 0xCB;

struct GuardFigures {
    long long guarded;     // allocations placed before a guard page
    long long unguarded;   // allocations beyond GUARD_LIVE_LIMIT, from the heap
    long      live;        // guarded blocks not yet freed
    long      peakLive;
};
GuardFigures guardFigures();

#endif
