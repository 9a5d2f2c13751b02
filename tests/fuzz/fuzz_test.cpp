// The message fuzzer as a test: a short deterministic run of a few seeds
// in every test run, and long runs of many seeds through scripts/fuzz.sh,
// which sets
//   BRXTREE_FUZZ_SEED      the first seed (default 1)
//   BRXTREE_FUZZ_SEEDS     how many seeds (default 3)
//   BRXTREE_FUZZ_MESSAGES  steps per seed (default 2000)
//   BRXTREE_FUZZ_TRACE     1: print every step
//   BRXTREE_FUZZ_HEAP_EVERY steps between heap validations (default 100)
#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

#include <stdio.h>
#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

#include "brxtree.h"
#include "fuzz_driver.h"
#include "fuzz_names.h"
#include "fuzz_resources.h"
#include "message_generator.h"

namespace {

long long setting(const char *name, long long fallback)
{
    const char *value = getenv(name);
    return value && *value ? strtoll(value, nullptr, 10) : fallback;
}

TEST(Fuzz, RandomMessagesUnderAHostileParentKeepEveryInvariant)
{
    unsigned long long first = (unsigned long long)setting("BRXTREE_FUZZ_SEED", 1);
    long long seeds = setting("BRXTREE_FUZZ_SEEDS", 3);
    long steps = (long)setting("BRXTREE_FUZZ_MESSAGES", 2000);
    FuzzOptions options;
    options.trace = setting("BRXTREE_FUZZ_TRACE", 0) != 0;
    options.heapCheckEvery = (long)setting("BRXTREE_FUZZ_HEAP_EVERY", 100);
    // Some steps are clients of the control's accessibility object.
    HRESULT com = CoInitialize(nullptr);
    FuzzFigures figures;
    int failures = 0;
    DWORD start = GetTickCount();
    for (long long k = 0; k < seeds; ++k) {
        std::string report;
        if (!runFuzzSeed(first + (unsigned long long)k, steps, options, &figures, &report)) {
            ++failures;
            ADD_FAILURE() << report;
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    printf("fuzz %s: %s; %d failing seeds; %.1f s\n", fuzzBuildName(), figures.describe().c_str(), failures,
           (GetTickCount() - start) / 1000.0);
    fflush(stdout);
}

// Every message and extended-style bit that brxtree.h defines, read from
// the header at build time: a message added to the header without a step
// of the fuzzer fails here.
struct HeaderName {
    const char *name;
    unsigned long value;
};

const HeaderName HEADER_MESSAGES[] = {
#define HEADER_MESSAGE(name) {#name, (unsigned long)(name)},
#define HEADER_EXTENDED_STYLE(name)
#include "fuzz_header_names.inc"
#undef HEADER_MESSAGE
#undef HEADER_EXTENDED_STYLE
};

const HeaderName HEADER_EXTENDED_STYLES[] = {
    {"(none)", 0},
#define HEADER_MESSAGE(name)
#define HEADER_EXTENDED_STYLE(name) {#name, (unsigned long)(name)},
#include "fuzz_header_names.inc"
#undef HEADER_MESSAGE
#undef HEADER_EXTENDED_STYLE
};

TEST(Fuzz, EveryMessageAndExtendedStyleBitOfTheHeaderIsGenerated)
{
    auto listed = [](UINT message) {
        for (const HeaderName &m : HEADER_MESSAGES)
            if (m.value == message)
                return true;
        return false;
    };
    ASSERT_TRUE(listed(BRXM_ADDITEM) && listed(BRXM_GETEXTENDEDSTYLE)) << "the header's messages were read";
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < 5; ++i)
        SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM) "item");
    FuzzRandom rng(20270103);
    FuzzResources resources;
    MessageGenerator generator(rng, resources);
    std::set<UINT> generated;
    for (int i = 0; i < 20000; ++i)
        generated.insert(generator.treeMessage(tree).message);
    DestroyWindow(parent);

    for (const HeaderName &m : HEADER_MESSAGES) {
        EXPECT_EQ(messageName(m.value), m.name) << "the fuzzer's log names " << m.name;
        EXPECT_TRUE(m.value >= FUZZ_FIRST_MESSAGE && m.value <= FUZZ_LAST_MESSAGE)
            << m.name << " lies outside the messages the fuzzer draws from";
        EXPECT_EQ(generated.count(m.value), 1u) << m.name << " was never generated";
    }
    for (const HeaderName &bit : HEADER_EXTENDED_STYLES)
        EXPECT_EQ(bit.value & ~(unsigned long)FUZZ_EXTENDED_STYLE_BITS, 0ul)
            << bit.name << " is not among the extended-style bits the fuzzer sets";
}

}  // namespace
