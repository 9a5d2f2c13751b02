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

#include "fuzz_driver.h"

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

}  // namespace
