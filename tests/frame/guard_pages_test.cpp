// The guard-page allocator: where it places a block, what becomes of a
// freed one, and, in a child process, that a byte past a block or a byte
// of a freed block faults at once and is reported with the block. In the
// guard-page build the child goes through the control's memory seam and
// its items; in the other builds it calls the allocator itself.
#include "support/tree_fixture.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "frame/guard_pages.h"
#include "frame/memory.h"
#include "items/item_memory.h"

namespace {

// Carries the name of the misuse from the parent to the child process. In an ordinary run it is
// not set, and the child's test skips itself.
const char CHILD_VARIABLE[] = "BRXTREE_GUARD_CHILD";

size_t pageBytes()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

MEMORY_BASIC_INFORMATION query(const void *address)
{
    // Starts zeroed, so that a failed query matches none of the states the tests compare with.
    MEMORY_BASIC_INFORMATION info = {};
    VirtualQuery(address, &info, sizeof(info));
    return info;
}

bool committedAs(const void *address, DWORD protection)
{
    MEMORY_BASIC_INFORMATION info = query(address);
    // The state is tested first because Protect has a meaning only for committed pages.
    return info.State == MEM_COMMIT && info.Protect == protection;
}

// The largest power of two that divides bytes, up to a page: how aligned a
// block that ends at a page boundary begins.
size_t alignmentOfSize(size_t bytes)
{
    // 24 gives 8, and an odd size such as 25 gives 1. Every power of two divides 0, so for an
    // empty block only the page limit ends the loop.
    size_t alignment = 1;
    while (alignment < pageBytes() && bytes % (alignment * 2) == 0)
        alignment *= 2;
    return alignment;
}

TEST(GuardPages, ABlockEndsBeforeAPageOfNoAccess)
{
    const size_t page = pageBytes();
    // Covers an empty block, odd sizes, both sides of a page's end, and blocks that span several
    // pages.
    const size_t sizes[] = {0, 1, 3, 24, 25, page - 40, page - 1, page, page + 1, 70001};
    for (size_t alignment : {(size_t)1, sizeof(void *)}) {
        for (size_t bytes : sizes) {
            SCOPED_TRACE(std::to_string(bytes) + " bytes, alignment " + std::to_string(alignment));
            char *block = (char *)guardAlloc(bytes, alignment);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(guardBlockSize(block), bytes);
            EXPECT_EQ((uintptr_t)block % alignment, 0u);
            char *end = block + bytes;
            // Rounds the block's end up to a page boundary. With 4096-byte pages an end at 0x12FF8
            // gives 0x13000, and an end already at 0x13000 stays there.
            char *guard = (char *)(((uintptr_t)end + page - 1) & ~(uintptr_t)(page - 1));
            if (alignment == 1) {
                EXPECT_EQ(end, guard) << "the last byte touches the guard page";
                EXPECT_EQ((uintptr_t)block % alignmentOfSize(bytes), 0u) << "aligned as far as the size allows";
            } else {
                // The start must be a multiple of the alignment, which can leave a few bytes
                // between end and guard: 25 bytes aligned to 8 begin 32 bytes before the guard
                // page and leave 7.
                EXPECT_LT((size_t)(guard - end), alignment);
            }
            EXPECT_TRUE(committedAs(guard, PAGE_NOACCESS));
            if (bytes) {
                EXPECT_TRUE(committedAs(block, PAGE_READWRITE));
                EXPECT_TRUE(committedAs(end - 1, PAGE_READWRITE));
            }
            // The matching bytes are counted, so a wrong fill gives one failure instead of one for
            // each byte.
            size_t filled = 0;
            for (size_t i = 0; i < bytes; ++i)
                filled += (unsigned char)block[i] == GUARD_FILL;
            EXPECT_EQ(filled, bytes) << "not zeroed: a read of what was never written shows";
            memset(block, 0x5A, bytes);
            guardFree(block);
            // The address is only queried, not read. For an empty block it lies just before the
            // block, and that page must be decommitted as well.
            EXPECT_EQ(query(end - 1).State, (DWORD)MEM_RESERVE) << "freed pages are decommitted";
        }
    }
}

TEST(GuardPages, AFreedBlockIsNotUsedAgainWhileInQuarantine)
{
    char *first = (char *)guardAlloc(40, 1);
    guardFree(first);
    // Holds the round in which the first block's address came back, 0 while it has not. Each round
    // frees its block at once, which pushes the first one further through the quarantine; twice
    // the quarantine's length bounds the search.
    int reusedAfter = 0;
    for (int n = 1; n <= 2 * GUARD_QUARANTINE_BLOCKS && !reusedAfter; ++n) {
        char *block = (char *)guardAlloc(40, 1);
        if (block == first)
            reusedAfter = n;
        guardFree(block);
    }
    EXPECT_GE(reusedAfter, GUARD_QUARANTINE_BLOCKS) << "not within the quarantine";
    EXPECT_NE(reusedAfter, 0) << "its address space is used again afterwards";
}

TEST(GuardPages, BeyondTheLiveLimitBlocksComeFromTheHeap)
{
    GuardFigures before = guardFigures();
    std::vector<void *> blocks;
    // The allocator's own count ends the loop, so blocks that were live before the test are taken
    // into account.
    while (guardFigures().live < GUARD_LIVE_LIMIT)
        blocks.push_back(guardAlloc(8, 1));
    ASSERT_EQ(guardFigures().unguarded, before.unguarded);
    // One block past the limit is still served, only without a guard page. It must keep its
    // alignment and size, and guardFree must take it like any other.
    char *extra = (char *)guardAlloc(24, 8);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(guardFigures().unguarded, before.unguarded + 1);
    EXPECT_EQ((uintptr_t)extra % 8, 0u);
    EXPECT_EQ(guardBlockSize(extra), 24u);
    memset(extra, 0, 24);
    guardFree(extra);
    for (void *block : blocks)
        guardFree(block);
    EXPECT_EQ(guardFigures().live, before.live);
}

// What the child does wrong. Each case prints the block it misuses first.
struct Misuse {
    const char *name;
    bool throughItems;        // with a control's item texts: guard-page build only
    unsigned long exitCode;
    const char *report;       // printf format of the expected report: address, offset, size, block
};

const Misuse MISUSES[] = {
    {"write past", false, EXCEPTION_ACCESS_VIOLATION, "write of 0x%llx, 0 bytes past the end of a block of %llu bytes at 0x%llx"},
    {"read past", false, EXCEPTION_ACCESS_VIOLATION, "read of 0x%llx, 0 bytes past the end of a block of %llu bytes at 0x%llx"},
    {"write freed", false, EXCEPTION_ACCESS_VIOLATION, "write of 0x%llx, 0 bytes into a freed block of %llu bytes at 0x%llx"},
    {"write before", false, GUARD_FAILURE_CODE, "a write before the start of a block (block at 0x%llx)"},
    {"free twice", false, GUARD_FAILURE_CODE, "a block freed twice, or a pointer into freed pages (block at 0x%llx)"},
    {"text past", true, EXCEPTION_ACCESS_VIOLATION, "write of 0x%llx, 0 bytes past the end of a block of %llu bytes at 0x%llx"},
    {"replaced text", true, EXCEPTION_ACCESS_VIOLATION, "read of 0x%llx, 0 bytes into a freed block of %llu bytes at 0x%llx"},
    {"item size", true, GUARD_FAILURE_CODE, "an item block freed with another size than it was allocated with (block at 0x%llx)"},
};

// A child that could not be started leaves the output empty, and the caller then fails for want of
// the announcement.
struct ChildRun {
    unsigned long exitCode = 0;
    std::string output;
};

// Runs this same program again with only the child's test selected, and collects its standard
// output and error through one pipe.
ChildRun runChild(const char *misuse)
{
    ChildRun run;
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof(program));
    std::string command = std::string("\"") + program + "\" --gtest_filter=GuardPagesChild.*";
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return run;
    // Both ends were created inheritable, but the child needs only the write end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    // The child is given no environment of its own and so copies the parent's as it is at this
    // moment. The variable is removed right after, or the child's test would misuse a block in the
    // parent too.
    SetEnvironmentVariableA(CHILD_VARIABLE, misuse);
    BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA(CHILD_VARIABLE, nullptr);
    // The parent's copy must be closed before reading: while any write handle is open, ReadFile
    // waits for more instead of reporting the end.
    CloseHandle(writeEnd);
    if (started) {
        char buffer[4096];
        DWORD got;
        // The pipe is drained before the wait, because a child writing into a full pipe would
        // block and never exit.
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got)
            run.output.append(buffer, got);
        WaitForSingleObject(process.hProcess, 60000);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.exitCode = code;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    return run;
}

TEST(GuardPages, AChildThatMisusesABlockFaultsAtOnceAndNamesIt)
{
    for (const Misuse &misuse : MISUSES) {
        if (misuse.throughItems && !GUARD_PAGES_BUILD)
            continue;
        SCOPED_TRACE(misuse.name);
        ChildRun run = runChild(misuse.name);
        EXPECT_EQ(run.exitCode, misuse.exitCode) << run.output;
        unsigned long long block = 0, bytes = 0;
        size_t at = run.output.find("misused block ");
        ASSERT_NE(at, std::string::npos) << run.output;
        ASSERT_EQ(sscanf(run.output.c_str() + at, "misused block 0x%llx of %llu", &block, &bytes), 2);
        // The expected report is built from the block the child announced. For 24 bytes at 0x1000,
        // a fault past the end names 0x1018, a fault in a freed block 0x1000 itself; reports with
        // the failure code take only the block's address.
        char expected[256];
        if (misuse.exitCode == GUARD_FAILURE_CODE)
            snprintf(expected, sizeof(expected), misuse.report, block);
        else if (strstr(misuse.report, "past the end"))
            snprintf(expected, sizeof(expected), misuse.report, block + bytes, bytes, block);
        else
            snprintf(expected, sizeof(expected), misuse.report, block, bytes, block);
        EXPECT_NE(run.output.find(expected), std::string::npos) << "expected: " << expected << "\n" << run.output;
        EXPECT_EQ(run.output.find("survived"), std::string::npos) << run.output;
    }
}

// The child's side: the seam's blocks in the guard-page build, the
// allocator's own in the others.
void *seamAlloc(size_t bytes)
{
    return GUARD_PAGES_BUILD ? heapAlloc(bytes) : guardAlloc(bytes, 1);
}

void seamFree(void *block)
{
    if (GUARD_PAGES_BUILD)
        heapFree(block);
    else
        guardFree(block);
}

void announce(const void *block, size_t bytes)
{
    printf("misused block 0x%llx of %llu\n", (unsigned long long)(uintptr_t)block, (unsigned long long)bytes);
    // Output to a pipe is buffered, and the fault that follows would end the process before the
    // line was written.
    fflush(stdout);
}

// A suite of its own, so that the filter in runChild selects this test and not the ones that start
// children.
class GuardPagesChild : public TreeTest {};

TEST_F(GuardPagesChild, MisusesABlock)
{
    const char *misuse = getenv(CHILD_VARIABLE);
    if (!misuse)
        GTEST_SKIP() << "run in a child process by GuardPages.AChildThatMisusesABlockFaultsAtOnceAndNamesIt";
    std::string which = misuse;
    // Volatile keeps the compiler from dropping accesses whose results are not otherwise used.
    volatile char *block = nullptr;
    if (which == "write past" || which == "read past" || which == "write freed" || which == "write before" ||
        which == "free twice") {
        block = (volatile char *)seamAlloc(24);
        announce((const void *)block, 24);
        if (which == "write past")
            block[24] = 1;
        if (which == "read past")
            printf("read %d\n", block[24]);
        if (which == "write freed") {
            seamFree((void *)block);
            block[0] = 1;
        }
        if (which == "write before") {
            // This byte lies in the same writable page as the block, so the write does not fault.
            // It is found only when the block is freed, which is why the free follows and the
            // failure code is expected.
            block[-1] = 1;
            seamFree((void *)block);
        }
        if (which == "free twice") {
            seamFree((void *)block);
            seamFree((void *)block);
        }
    } else {
        create();
        add("abc");
        TreeControl *tc = record();
        volatile char *text = tc->items[0]->texts[0];
        if (which == "text past") {
            // The text takes 4 bytes with its terminating zero, so index 4 is the first byte past
            // the block.
            announce((const void *)text, 4);
            text[4] = 'd';
        }
        if (which == "replaced text") {
            // Setting a new text frees the old one's block, while the pointer taken above still
            // names it. Announcing it prints only the address; the read after that is the misuse.
            send(BRXM_SETTEXT, 0, (LPARAM) "other");
            announce((const void *)text, 4);
            printf("read %d\n", text[0]);
        }
        if (which == "item size") {
            void *item = itemBlockAlloc(tc, 40);
            announce(item, 40);
            itemBlockFree(tc, item, 48);
        }
    }
    // Reached only when the misuse went unnoticed; the parent searches the output for this word.
    printf("survived\n");
    ADD_FAILURE() << "the misuse " << which << " did not end the process";
}

}  // namespace
