// Runs the fuzzer for one seed: makes a control under the hostile parent,
// takes the steps the generator makes, injects allocation and GDI
// failures, and after every step checks the invariants; validates the
// heaps regularly and checks, whenever no control is left, that every
// memory block and GDI object the controls made is gone.
#ifndef BRXTREE_FUZZ_DRIVER_H
#define BRXTREE_FUZZ_DRIVER_H

#include <stdint.h>

#include <string>

struct FuzzFigures {
    long seeds = 0;
    long steps = 0;
    long notifications = 0;
    long parentReactions = 0;
    long destroyedByParent = 0;
    long controlsMade = 0;
    long allocationFailures = 0;      // injected failures that happened
    long unchangedAfterFailure = 0;   // messages failed by one, found to change nothing
    long unchangedAfterRefusal = 0;   // messages that refused their arguments, the same
    long gdiFailuresArmed = 0;
    long accessibilityCalls = 0;      // calls of the control's accessibility object
    long automationCalls = 0;         // calls of the control's automation provider
    long heapValidations = 0;
    long leakChecks = 0;              // every block, GDI object and theme handle gone with the controls
    long long guardedAllocations = 0;    // the guard-page build: blocks placed before a guard page
    long long unguardedAllocations = 0;  // and blocks beyond its limit, from the heap
    long tooltipsShown = 0;           // steps after which a cut text's tooltip was up

    void add(const FuzzFigures &other);
    std::string describe() const;
};

struct FuzzOptions {
    bool trace = false;          // print every step as it is taken
    long heapCheckEvery = 100;   // steps between validations of the heaps
};

// The build the fuzzer runs in, for the rerun command.
const char *fuzzBuildName();

// One seed with the given number of steps. False on the first failure,
// with a report that names the seed, the step, the last steps and the
// command that reruns it.
bool runFuzzSeed(uint64_t seed, long steps, const FuzzOptions &options, FuzzFigures *figures, std::string *report);

#endif
