/*
 * Carves runs of pages out of reserved address space, commits them for one block at a time, and
 * passes a freed run through the quarantine to a free list or back to the system. The public
 * functions that touch the shared state take one lock, then call allocate, release and the header
 * lookups, which expect it to be held. Whether an address lies in the reserved ranges tells which
 * of the two headers a block has. The exception filter reads the same state without the lock.
 */
#include "frame/guard_pages.h"

#include <windows.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The list of an owner's blocks runs through their headers.
struct Links {
    // The list head itself is written through this pointer when the first block is unlinked, so
    // the head must stay at its address while blocks are listed.
    void **owner;   // the list head, or null
    Links *previous;
    Links *next;
    // Leads from a list entry to its block without knowing which kind of header the entry sits in.
    char  *block;
};

// At the start of a run's first page.
struct RunHeader {
    // Mixing in the address ties the header to one block: a pointer into the middle of a block
    // does not match it.
    uintptr_t check;   // RUN_MAGIC ^ the block's address
    char     *block;
    size_t    bytes;
    size_t    pages;   // committed pages before the guard page
    Links     links;
};

// Right before a block that came from the heap.
struct HeapHeader {
    uintptr_t check;   // HEAP_MAGIC ^ the block's address
    void     *raw;
    size_t    bytes;
    Links     links;
};

const uintptr_t RUN_MAGIC = (uintptr_t)0x5EC0BA5Eu;
const uintptr_t HEAP_MAGIC = (uintptr_t)0x4EA9B10Cu;
// The least alignment of a heap block; a larger request raises it.
const size_t HEAP_ALIGNMENT = 16;

// Runs of up to this many pages (the guard page included) are carved from
// arenas and used again; larger ones have a reservation of their own.
const size_t ARENA_BYTES = (size_t)32 << 20;
// VirtualAlloc places each reservation on a 64 KB boundary, so a reservation for every two-page
// run would use up far more address space than the run itself.
const int MAX_ARENAS = 256;
const size_t MAX_ARENA_SPAN = 256;
// The quarantine also ends when it holds this much address space.
const size_t MAX_QUARANTINED_PAGES = 32768;

// A stack of free runs of one span: the run given back last is taken first.
struct RunList {
    char **runs;
    size_t count;
    size_t capacity;
};

struct Region {
    char  *base;
    size_t bytes;
};

struct Freed {
    char  *base;
    char  *block;
    size_t bytes;
    size_t pages;
};

// Static and without a constructor, so it is all zero before any code runs: no arena, empty lists,
// and a page size of 0 that marks setUp as still to come.
struct State {
    size_t  page;
    char   *arenas[MAX_ARENAS];
    int     arenaCount;
    char   *arenaNext;   // in the newest arena
    char   *arenaEnd;
    // The span counts the guard page, so the smallest one in use is 2.
    RunList freeRuns[MAX_ARENA_SPAN + 1];   // by span
    Region *ownRegions;
    size_t  ownCount;
    size_t  ownCapacity;
    // A ring: quarantineFirst is the oldest entry and quarantineCount entries follow it, wrapping
    // at the end.
    Freed   quarantine[GUARD_QUARANTINE_BLOCKS];
    int     quarantineFirst;
    int     quarantineCount;
    size_t  quarantinedPages;
    long long frees;
    GuardFigures figures;
};

State state;
volatile LONG lockWord;

// A spin lock that gives up its time slice while it waits. It is not recursive: a function that
// holds it must not call guardAlloc, guardFree or another function that takes it.
class Lock {
public:
    Lock()
    {
        while (InterlockedExchange(&lockWord, 1))
            Sleep(0);
    }
    ~Lock() { InterlockedExchange(&lockWord, 0); }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
};

unsigned long long number(const void *address)
{
    return (unsigned long long)(uintptr_t)address;
}

// Writes straight to the handle, without the run-time library's streams, since the process may be
// about to end.
void writeError(const char *text)
{
    DWORD written;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, (DWORD)strlen(text), &written, nullptr);
}

}  // namespace

[[noreturn]] void guardFailure(const char *what, const void *block)
{
    char line[256];
    snprintf(line, sizeof(line), "guard pages: %s (block at 0x%llx)\n", what, number(block));
    writeError(line);
    RaiseException(GUARD_FAILURE_CODE, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    abort();
}

namespace {

// The mask needs a page size that is a power of two, and so setUp must have run.
char *pageFloor(const void *address)
{
    return (char *)((uintptr_t)address & ~(uintptr_t)(state.page - 1));
}

// VirtualQuery does not touch the page, so decommitted and no-access pages can be examined here
// without a fault.
bool committedWith(const void *address, DWORD protection)
{
    MEMORY_BASIC_INFORMATION info;
    return VirtualQuery(address, &info, sizeof(info)) == sizeof(info) && info.State == MEM_COMMIT &&
           info.Protect == protection;
}

// The pointer returned is good only until ownRegions next grows or loses an entry.
const Region *ownRegionOf(const void *address)
{
    for (size_t i = 0; i < state.ownCount; ++i) {
        const Region &r = state.ownRegions[i];
        if ((const char *)address >= r.base && (const char *)address < r.base + r.bytes)
            return &r;
    }
    return nullptr;
}

bool inArena(const void *address)
{
    for (int i = 0; i < state.arenaCount; ++i)
        if ((const char *)address >= state.arenas[i] && (const char *)address < state.arenas[i] + ARENA_BYTES)
            return true;
    return false;
}

// Address space of runs: the only memory whose blocks have a RunHeader.
bool inRuns(const void *address)
{
    return inArena(address) || ownRegionOf(address);
}

bool push(RunList *list, char *run)
{
    if (list->count == list->capacity) {
        size_t capacity = list->capacity ? list->capacity * 2 : 64;
        char **grown = (char **)realloc(list->runs, capacity * sizeof(char *));
        if (!grown)
            return false;   // the run's address space stays unused
        list->runs = grown;
        list->capacity = capacity;
    }
    list->runs[list->count++] = run;
    return true;
}

// A run of span pages whose last page is committed PAGE_NOACCESS and whose
// other pages are reserved, or null.
char *takeRun(size_t span)
{
    size_t bytes = span * state.page;
    char *run = nullptr;
    if (span > MAX_ARENA_SPAN) {
        // Room in the table is made before the reservation, so that a failure here leaves nothing
        // to undo.
        if (state.ownCount == state.ownCapacity) {
            size_t capacity = state.ownCapacity ? state.ownCapacity * 2 : 16;
            Region *grown = (Region *)realloc(state.ownRegions, capacity * sizeof(Region));
            if (!grown)
                return nullptr;
            state.ownRegions = grown;
            state.ownCapacity = capacity;
        }
        run = (char *)VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
        if (!run)
            return nullptr;
        state.ownRegions[state.ownCount++] = Region{run, bytes};
    } else if (state.freeRuns[span].count > 0) {
        // Its guard page is still committed, because release decommits only the pages before it.
        return state.freeRuns[span].runs[--state.freeRuns[span].count];
    } else {
        // Also true before the first arena, when both pointers are null. What remains of the
        // previous arena is too short for this run and is not used again.
        if ((size_t)(state.arenaEnd - state.arenaNext) < bytes) {
            if (state.arenaCount == MAX_ARENAS)
                return nullptr;
            char *arena = (char *)VirtualAlloc(nullptr, ARENA_BYTES, MEM_RESERVE, PAGE_NOACCESS);
            if (!arena)
                return nullptr;
            state.arenas[state.arenaCount++] = arena;
            state.arenaNext = arena;
            state.arenaEnd = arena + ARENA_BYTES;
        }
        run = state.arenaNext;
        state.arenaNext += bytes;
    }
    if (!VirtualAlloc(run + bytes - state.page, state.page, MEM_COMMIT, PAGE_NOACCESS))
        guardFailure("a guard page could not be committed", run);
    return run;
}

// A run whose pages are decommitted, for use again (or released).
void giveBackRun(char *run, size_t span)
{
    if (span <= MAX_ARENA_SPAN) {
        push(&state.freeRuns[span], run);
        return;
    }
    // The entry is dropped before the release, so that inRuns no longer claims addresses the
    // system may hand to someone else. The last entry fills the gap; the order does not matter.
    for (size_t i = 0; i < state.ownCount; ++i) {
        if (state.ownRegions[i].base == run) {
            state.ownRegions[i] = state.ownRegions[--state.ownCount];
            break;
        }
    }
    VirtualFree(run, 0, MEM_RELEASE);
}

void endQuarantineOfOldest()
{
    // The reference stays good after the ring moves on: the slot is overwritten only by a later
    // call of quarantine.
    Freed &oldest = state.quarantine[state.quarantineFirst];
    state.quarantineFirst = (state.quarantineFirst + 1) % GUARD_QUARANTINE_BLOCKS;
    --state.quarantineCount;
    state.quarantinedPages -= oldest.pages + 1;
    giveBackRun(oldest.base, oldest.pages + 1);
}

void quarantine(char *run, const RunHeader &header)
{
    // Makes room by count and by pages. A run larger than the page limit empties the ring and then
    // enters alone, which is why the count is tested as well.
    while (state.quarantineCount == GUARD_QUARANTINE_BLOCKS ||
           (state.quarantineCount > 0 && state.quarantinedPages + header.pages + 1 > MAX_QUARANTINED_PAGES))
        endQuarantineOfOldest();
    // With the oldest entry at 4090 and 10 entries, the new one goes to (4090 + 10) % 4096 = 4.
    int slot = (state.quarantineFirst + state.quarantineCount) % GUARD_QUARANTINE_BLOCKS;
    state.quarantine[slot] = Freed{run, header.block, header.bytes, header.pages};
    ++state.quarantineCount;
    state.quarantinedPages += header.pages + 1;
}

bool allZero(const char *from, const char *to)
{
    for (; from < to; ++from)
        if (*from)
            return false;
    return true;
}

// Where a fault's address lies, for the report of an unhandled fault.
void describeFault(const void *address, bool write)
{
    const char *access = write ? "write" : "read";
    char line[320];
    if (!inRuns(address)) {
        snprintf(line, sizeof(line), "guard pages: %s of 0x%llx, outside the blocks of the seam\n", access,
                 number(address));
        writeError(line);
        return;
    }
    char *page = pageFloor(address);
    if (committedWith(page, PAGE_NOACCESS)) {
        // A guard page: the run it ends begins some pages before.
        for (size_t k = 1;; ++k) {
            // Steps back one page at a time. A page is read only when committed for writing, and
            // its header counts only if its own page count equals the distance k; otherwise the
            // bytes are the inside of a block.
            char *base = page - k * state.page;
            if (!inRuns(base) || !committedWith(base, PAGE_READWRITE))
                break;
            const RunHeader *header = (const RunHeader *)base;
            if (header->check == (RUN_MAGIC ^ (uintptr_t)header->block) && header->pages == k) {
                snprintf(line, sizeof(line),
                         "guard pages: %s of 0x%llx, %llu bytes past the end of a block of %llu bytes at 0x%llx\n",
                         access, number(address),
                         (unsigned long long)((const char *)address - (header->block + header->bytes)),
                         (unsigned long long)header->bytes, number(header->block));
                writeError(line);
                return;
            }
        }
    }
    // Freed pages are decommitted and hold no header any more, so the quarantine's copy supplies
    // the block's address and size.
    for (int i = 0; i < state.quarantineCount; ++i) {
        const Freed &freed = state.quarantine[(state.quarantineFirst + i) % GUARD_QUARANTINE_BLOCKS];
        if ((const char *)address >= freed.base && (const char *)address < freed.base + freed.pages * state.page) {
            long long offset = (long long)((const char *)address - freed.block);
            snprintf(line, sizeof(line),
                     "guard pages: %s of 0x%llx, %lld bytes %s a freed block of %llu bytes at 0x%llx\n", access,
                     number(address), offset < 0 ? -offset : offset, offset < 0 ? "before" : "into",
                     (unsigned long long)freed.bytes, number(freed.block));
            writeError(line);
            return;
        }
    }
    snprintf(line, sizeof(line), "guard pages: %s of 0x%llx, in pages of the seam that hold no block\n", access,
             number(address));
    writeError(line);
}

// Ends the process with the exception's code, after a report, instead of
// starting a debugger that waits.
LONG WINAPI reportUnhandled(EXCEPTION_POINTERS *pointers)
{
    const EXCEPTION_RECORD *record = pointers->ExceptionRecord;
    char line[128];
    snprintf(line, sizeof(line), "guard pages: unhandled exception %08lx at 0x%llx\n",
             (unsigned long)record->ExceptionCode, number(record->ExceptionAddress));
    writeError(line);
    // For an access violation the system passes the kind of access first (1 for a write) and the
    // address second.
    if (record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record->NumberParameters >= 2)
        describeFault((const void *)record->ExceptionInformation[1], record->ExceptionInformation[0] == 1);
    return EXCEPTION_EXECUTE_HANDLER;
}

void setUp()
{
    // The page size doubles as the sign that this was done, so the filter is installed once.
    if (state.page)
        return;
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    state.page = info.dwPageSize;
    SetUnhandledExceptionFilter(reportUnhandled);
}

void *heapBlock(size_t bytes, size_t alignment)
{
    size_t align = alignment > HEAP_ALIGNMENT ? alignment : HEAP_ALIGNMENT;
    // Keeps the sum of header, alignment and size below from wrapping round.
    if (bytes > ((size_t)-1) / 2)
        return nullptr;
    void *raw = malloc(sizeof(HeapHeader) + align + bytes);
    if (!raw)
        return nullptr;
    // Rounding down after adding align - 1 leaves at least a header's room after raw. With a
    // 56-byte header, align 16 and raw at 0x1000, the sum 0x1047 gives the block 0x1040 and the
    // header 0x1008.
    char *block = (char *)(((uintptr_t)raw + sizeof(HeapHeader) + align - 1) & ~(uintptr_t)(align - 1));
    HeapHeader *header = (HeapHeader *)block - 1;
    *header = HeapHeader{HEAP_MAGIC ^ (uintptr_t)block, raw, bytes, Links{nullptr, nullptr, nullptr, block}};
    memset(block, GUARD_FILL, bytes);
    ++state.figures.unguarded;
    return block;
}

HeapHeader *heapHeaderOf(const void *block)
{
    HeapHeader *header = (HeapHeader *)block - 1;
    if (header->check != (HEAP_MAGIC ^ (uintptr_t)block))
        guardFailure("a block that the seam did not hand out, or whose header was overwritten", block);
    return header;
}

RunHeader *runHeaderOf(const void *block)
{
    // The header's size is taken off first because a block can begin on a page boundary: one of 0
    // bytes starts at its guard page, yet its header is in the page before.
    char *base = pageFloor((const char *)block - sizeof(RunHeader));
    // Tested before the header is read: after a free this page is decommitted, and reading it
    // would fault instead of giving the report.
    if (!committedWith(base, PAGE_READWRITE))
        guardFailure("a block freed twice, or a pointer into freed pages", block);
    RunHeader *header = (RunHeader *)base;
    if (header->check != (RUN_MAGIC ^ (uintptr_t)block) || header->block != block)
        guardFailure("a block that the seam did not hand out, or whose header was overwritten", block);
    return header;
}

Links *linksOf(void *block)
{
    return inRuns(block) ? &runHeaderOf(block)->links : &heapHeaderOf(block)->links;
}

// Puts the block at the head of the list, so guardFreeAll frees the newest first.
void link(Links *links, void **owner)
{
    links->owner = owner;
    links->previous = nullptr;
    links->next = (Links *)*owner;
    if (links->next)
        links->next->previous = links;
    *owner = links;
}

void unlink(Links *links)
{
    // A block from guardAlloc has no owner and is on no list.
    if (!links->owner)
        return;
    if (links->previous)
        links->previous->next = links->next;
    else
        *links->owner = links->next;
    if (links->next)
        links->next->previous = links->previous;
    links->owner = nullptr;
}

void *allocate(size_t bytes, size_t alignment)
{
    setUp();
    if (alignment < 1)
        alignment = 1;
    if (alignment > state.page)
        alignment = state.page;
    if (state.figures.live >= GUARD_LIVE_LIMIT)
        return heapBlock(bytes, alignment);
    // Keeps the page arithmetic below from overflowing.
    if (bytes > ((size_t)-1) / 4)
        return nullptr;
    // The fewest pages that hold the header and the aligned block: the
    // block then begins in the run's first page, where the header lies.
    size_t page = state.page;
    size_t pages = (sizeof(RunHeader) + bytes + page - 1) / page;
    // Rounding the start down to the alignment can push it into the header. With 4096-byte pages
    // and a 64-byte header, 4032 bytes fit one page at alignment 1, but alignment 128 rounds
    // offset 64 down to 0, so a second page is added.
    if (((pages * page - bytes) & ~(alignment - 1)) < sizeof(RunHeader))
        ++pages;
    size_t span = pages + 1;
    char *run = takeRun(span);
    if (!run)
        return nullptr;
    if (!VirtualAlloc(run, pages * page, MEM_COMMIT, PAGE_READWRITE)) {
        giveBackRun(run, span);
        return nullptr;
    }
    char *end = run + pages * page;
    // 13 bytes at alignment 8 in one 4096-byte page: 4083 rounds down to 4080, which leaves 3
    // bytes before the guard page.
    char *block = (char *)((uintptr_t)(end - bytes) & ~(uintptr_t)(alignment - 1));
    *(RunHeader *)run = RunHeader{RUN_MAGIC ^ (uintptr_t)block, block, bytes, pages,
                                  Links{nullptr, nullptr, nullptr, block}};
    // Only the block is filled. The bytes around it keep the zeros of freshly committed pages,
    // which release relies on.
    memset(block, GUARD_FILL, bytes);
    ++state.figures.guarded;
    if (++state.figures.live > state.figures.peakLive)
        state.figures.peakLive = state.figures.live;
    return block;
}

void release(void *block)
{
    if (!inRuns(block)) {
        HeapHeader *header = heapHeaderOf(block);
        unlink(&header->links);
        free(header->raw);
        return;
    }
    RunHeader *header = runHeaderOf(block);
    char *run = (char *)header;
    char *end = run + header->pages * state.page;
    if (!allZero(run + sizeof(RunHeader), header->block))
        guardFailure("a write before the start of a block", block);
    if (!allZero(header->block + header->bytes, end))
        guardFailure("a write past the end of a block, before its guard page", block);
    unlink(&header->links);
    // Copied out because the header lies in the pages decommitted next; unlinking comes before
    // that for the same reason.
    RunHeader kept = *header;
    VirtualFree(run, kept.pages * state.page, MEM_DECOMMIT);
    quarantine(run, kept);
    --state.figures.live;
    ++state.frees;
}

}  // namespace

void *guardAlloc(size_t bytes, size_t alignment)
{
    Lock lock;
    return allocate(bytes, alignment);
}

void *guardAllocOwned(size_t bytes, size_t alignment, void **owner)
{
    Lock lock;
    void *block = allocate(bytes, alignment);
    if (block)
        link(linksOf(block), owner);
    return block;
}

void guardFree(void *block)
{
    if (!block)
        return;
    Lock lock;
    release(block);
}

void guardFreeAll(void **owner)
{
    Lock lock;
    // Each release unlinks the block and so moves the head on, until it is null.
    while (*owner)
        release(((Links *)*owner)->block);
}

size_t guardBlockSize(const void *block)
{
    Lock lock;
    return inRuns(block) ? runHeaderOf(block)->bytes : heapHeaderOf(block)->bytes;
}

GuardFigures guardFigures()
{
    Lock lock;
    return state.figures;
}
