/*
 * Plays one seed from start to end and turns the first thing that goes wrong into a report.
 * runFuzzSeed builds a Run, calls its step until one returns a text or the steps are used up, then
 * calls finish and adds the run's figures to the caller's. Problems travel as strings throughout,
 * an empty one meaning that all is well. The run takes its counts of blocks, GDI objects and theme
 * handles before it makes a control, and compares them again whenever no control is left. Within a
 * step the order matters: failures are armed, the message runs, failures are disarmed, its result
 * is checked, and only then is the queue served.
 */
#include "fuzz_driver.h"

#include <stdio.h>

#include "brxtree.h"
#include "frame/guard_pages.h"
#include "frame/memory.h"
#include "fuzz_log.h"
#include "fuzz_random.h"
#include "fuzz_resources.h"
#include "hostile_parent.h"
#include "invariant_checker.h"
#include "fuzz_callbacks.h"
#include "fuzz_names.h"
#include "fuzz_tooltips.h"
#include "message_generator.h"
#include "paint/gdi_objects.h"
#include "paint/themes.h"

namespace {

const int TREE_ID = 100;
// Counts log lines, not steps: a step that makes the control again adds a line for the new control
// too.
const int STEPS_LOGGED = 30;

// Every heap of the process, the run-time library's among them.
std::string validateHeaps()
{
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    for (DWORD i = 0; i < count && i < 64; ++i)
        if (!HeapValidate(heaps[i], 0, nullptr))
            return "heap " + hexNumber((uintptr_t)heaps[i]) + " does not validate";
    return "";
}

bool isRealInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) || message == WM_MOUSELEAVE ||
           message == WM_MOUSEHOVER || message == WM_NCMOUSELEAVE || message == WM_NCMOUSEHOVER;
}

// Dispatches what the step left in the queue (paints above all), but no
// timer message and no input from the real pointer: ticks come only when a
// step asks for one, and input only from the steps, so that a seed replays
// the same run.
void dispatchPending()
{
    // The two ranges together leave out just WM_TIMER, which stays queued for timerTick. The bound
    // of 200 ends the loop when handling a message keeps producing another, such as a window that
    // invalidates itself in each paint. Real input is taken off the queue and dropped, and counts
    // towards the 200.
    MSG msg;
    for (int n = 0; n < 200; ++n) {
        if (!PeekMessageA(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) &&
            !PeekMessageA(&msg, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE))
            return;
        if (!isRealInput(msg.message))
            DispatchMessageA(&msg);
    }
}

// One tick of the control's timer, when it runs one: only while it holds
// the capture.
bool timerTick(HWND tree)
{
    // Without the capture there is nothing to wait for, so the caller goes on to a generated step
    // without losing 50 ms.
    if (GetCapture() != tree)
        return false;
    DWORD start = GetTickCount();
    MSG msg;
    // The unsigned difference stays right when the tick count wraps to 0. The filter on the window
    // leaves timer messages of other windows in the queue.
    while (GetTickCount() - start < 50) {
        if (PeekMessageA(&msg, tree, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            DispatchMessageA(&msg);
            return true;
        }
        Sleep(1);
    }
    return false;
}

// The state of one seed. runFuzzSeed must call finish before a Run goes, since the destructor
// detaches the callbacks but does not destroy the control.
class Run {
public:
    Run(uint64_t seed, bool tracing, long heapEvery)
        : log(STEPS_LOGGED), rng(seed), generator(rng, resources), parent(rng, resources, generator), trace(tracing),
          heapCheckEvery(heapEvery > 0 ? heapEvery : 1)
    {
        // The callbacks get pointers into this object and share its random stream with the
        // generator. A paint that draws a number therefore shifts what later steps do, and an
        // added or removed draw gives old seeds another run.
        setFuzzCompareRandom(&rng);
        setFuzzPaintSources(&rng, &resources);
        gdiBase = gdiLiveObjects();
        themeBase = themeLiveHandles();
        accessCallsBase = fuzzAccessClientCalls();
        automationCallsBase = fuzzAutomationClientCalls();
        // Comes before the memory count is taken: blocks released after it would make the count
        // fall below the base, which leftBehind reports just as it does a surplus.
        endFuzzAutomationEvents();
        blocksBase = memoryLiveBlocks();
        guardBase = guardFigures();
    }

    ~Run()
    {
        // Runs while rng and resources still exist, so that the callbacks are not left with
        // pointers to destroyed members.
        setFuzzCompareRandom(nullptr);
        setFuzzPaintSources(nullptr, nullptr);
        endFuzzAutomationEvents();
    }

    // Empty when the step went well.
    std::string step(long number);
    std::string finish();

    FuzzFigures figures;
    FuzzLog log;

private:
    std::string makeControl();
    std::string destroyControl();
    std::string leftBehind();
    void record(const std::string &line);

    // The order of these members counts: C++ constructs them as declared, and the generator is
    // given rng and resources, the parent all three.
    FuzzRandom rng;
    FuzzResources resources;
    MessageGenerator generator;
    HostileParent parent;
    bool trace;
    long heapCheckEvery;
    // Null when there is no control. The handle can also outlive its window, as the parent may
    // destroy it, so IsWindow is asked before it is used.
    HWND tree = nullptr;
    long gdiBase = 0;
    long themeBase = 0;
    long accessCallsBase = 0;
    long automationCallsBase = 0;
    long blocksBase = 0;
    GuardFigures guardBase = {};
};

void Run::record(const std::string &line)
{
    log.add(line);
    if (trace)
        printf("%s\n", line.c_str());
}

// What the controls left when none is left: memory blocks, GDI objects
// and theme handles of their own, and damage to the application's
// objects.
std::string Run::leftBehind()
{
    ++figures.leakChecks;
    // Holds only while no control exists. The counts must equal the base exactly, and the first
    // difference is the one reported; 3 blocks more than the base read as "3 memory blocks left".
    // Tooltips have no base: none may remain.
    if (memoryLiveBlocks() != blocksBase)
        return std::to_string(memoryLiveBlocks() - blocksBase) + " memory blocks left after the controls went";
    if (gdiLiveObjects() != gdiBase)
        return std::to_string(gdiLiveObjects() - gdiBase) + " GDI objects left after the controls went";
    if (int tooltips = tooltipWindows())
        return std::to_string(tooltips) + " tooltip windows left after the controls went";
    if (themeLiveHandles() != themeBase)
        return std::to_string(themeLiveHandles() - themeBase) + " theme handles left after the controls went";
    return resources.damaged();
}

std::string Run::makeControl()
{
    // The low five style bits take a random value from 0 to 0x1F.
    DWORD style = WS_CHILD | WS_VISIBLE | (DWORD)rng.below(0x20);
    if (rng.percent(50))
        style |= WS_VSCROLL;
    if (rng.percent(30))
        style |= WS_HSCROLL;
    if (rng.percent(30))
        style |= WS_BORDER;
    int width = rng.between(40, 600), height = rng.between(20, 500);
    // Now and then the creation itself runs out of memory.
    long failAt = rng.percent(5) ? rng.between(1, 4) : 0;
    memoryFailAllocation(failAt);
    // A control of the wide classes now and then: UTF-16 texts.
    bool wide = rng.percent(25);
    // Drawn into variables rather than in the call, because C++ leaves the order in which
    // arguments are evaluated open and the same seed could then give other positions.
    int x = rng.between(0, 50), y = rng.between(0, 50);
    tree = wide ? CreateWindowExW(0, BRXTREE_CLASSNAMEW, L"", style, x, y, width, height, parent.hwnd(),
                                  (HMENU)(INT_PTR)TREE_ID, GetModuleHandleA(nullptr), nullptr)
                : CreateWindowExA(0, BRXTREE_CLASSNAME, "", style, x, y, width, height, parent.hwnd(),
                                  (HMENU)(INT_PTR)TREE_ID, GetModuleHandleA(nullptr), nullptr);
    // Must be asked before the next line disarms the failure. With failAt 4 and a creation that
    // allocates three times, the failure is still pending and the creation does not count as
    // failed.
    bool failed = failAt && !memoryFailurePending();
    memoryFailAllocation(0);
    ++figures.controlsMade;
    record(std::string(wide ? "wide " : "") + "control made: style " + hexNumber(style) + ", " + std::to_string(width) +
           "x" + std::to_string(height) +
           (failed ? ", an allocation failed" : ""));
    if (failed)
        ++figures.allocationFailures;
    // A missing window is accepted only when an injected failure struck, and even then nothing may
    // be left behind. The retry draws a new style, size and failure chance.
    if (!tree) {
        std::string problem = leftBehind();
        if (!problem.empty())
            return "a failed creation left something: " + problem;
        if (!failed)
            return "the control could not be made";
        return makeControl();
    }
    parent.watch(tree);
    // Check boxes and label editing on now and then from the start.
    if (rng.percent(40))
        SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, 0, rng.below(FUZZ_EXTENDED_STYLE_BITS + 1));
    std::string problem = checkInvariants(tree);
    return problem.empty() ? "" : "a new control: " + problem;
}

std::string Run::destroyControl()
{
    if (tree && IsWindow(tree))
        DestroyWindow(tree);
    // Needs the old handle, so it comes before tree is cleared. Windows may give the same value to
    // a later window, which must not inherit the remembered style change.
    forgetStyleChanges(tree);
    tree = nullptr;
    parent.watch(nullptr);
    // Serves what the destruction left in the queue before anything is counted.
    dispatchPending();
    std::string problem = leftBehind();
    return problem.empty() ? "" : problem;
}

std::string Run::step(long number)
{
    // Covers the first step and those after a control went. A handle whose window is gone still
    // passes through destroyControl for the leak check, and the new control then takes this step
    // as well.
    if (!tree || !IsWindow(tree)) {
        std::string problem = tree ? destroyControl() : "";
        if (problem.empty())
            problem = makeControl();
        if (!problem.empty())
            return problem;
    }
    parent.beginStep();
    if (rng.below(1000) < 3) {
        record("#" + std::to_string(number) + " control destroyed and made again");
        std::string problem = destroyControl();
        return problem.empty() ? makeControl() : problem;
    }
    // In 4 of 100 steps a tick is tried; when none comes, the else branch takes a generated step
    // instead.
    if (rng.percent(4) && timerTick(tree)) {
        dispatchPending();
        record("#" + std::to_string(number) + " timer tick" + (parent.acted() ? " [parent acted]" : ""));
        if (!IsWindow(tree))
            return destroyControl();
    } else {
        FuzzStep s = generator.next(tree, parent.hwnd());
        // Allocation failures: often for the messages that allocate, whose
        // failure must then change nothing, now and then anywhere.
        bool inject = !s.noAllocationFailures && rng.percent(s.mayFailForMemory ? 15 : 1);
        // Read before the failure is armed, so that reading the state cannot use it up. An empty
        // text also marks a step whose state is not compared afterwards.
        std::string before = inject && s.mayFailForMemory ? readableState(tree) : "";
        if (inject)
            memoryFailAllocation(rng.between(1, 4));
        bool gdiFailure = s.paints && rng.percent(20);
        if (gdiFailure) {
            // Now and then every creation of some kinds fails for the
            // whole paint, as when the system's objects run out.
            if (rng.percent(25))
                gdiFailEveryCreation(1 + rng.below(GDI_EVERY_KIND));
            else
                gdiFailCreation((GdiKind)rng.below(GDI_KIND_COUNT), rng.between(1, 6));
            ++figures.gdiFailuresArmed;
        }
        // The counter only runs on, so a change during the step shows as a difference from this
        // value.
        long paintChanges = fuzzPaintChanges();
        LRESULT result = s.run();
        bool failed = inject && !memoryFailurePending();
        memoryFailAllocation(0);
        // Clears each kind without asking which was armed. A failure that did not strike would
        // otherwise hit the checks below or a paint from the queue.
        for (int kind = 0; kind < GDI_KIND_COUNT; ++kind)
            gdiFailCreation((GdiKind)kind, 0);
        gdiFailEveryCreation(0);
        if (failed)
            ++figures.allocationFailures;
        // The parent, or the paint callback, changed the control meanwhile.
        bool changedByOthers = parent.acted() || fuzzPaintChanges() != paintChanges;

        std::string codes;
        for (int code : parent.codes())
            codes += " " + std::to_string(code);
        // The mark "[parent acted]" also appears when it was the paint callback that changed the
        // items.
        record("#" + std::to_string(number) + " " + s.description + " -> " + std::to_string((long long)result) +
               (codes.empty() ? "" : " [codes" + codes + "]") + (changedByOthers ? " [parent acted]" : "") +
               (failed ? " [allocation failed]" : ""));

        // The result and what the message wrote are checked before the
        // queue is served, where a paint may change the items through the
        // paint callback.
        if (!IsWindow(tree)) {
            // With the window gone its state cannot be read, so verify is passed over and
            // verifyGone, if the step has one, decides. The leak check follows when that finds
            // nothing.
            std::string problem = s.verifyGone ? s.verifyGone() : "";
            return problem.empty() ? destroyControl() : problem;
        }
        if (s.verify) {
            std::string problem = s.verify(result, changedByOthers);
            if (!problem.empty())
                return problem;
        }
        // The failure result has two causes. If an armed failure struck, the step counts as a
        // failure; if it was armed for the 4th allocation but the message refused its arguments
        // after one, it counts as a refusal. Either way the state must read as before, unless
        // others changed it.
        if (!before.empty() && result == s.failureResult && !changedByOthers) {
            ++(failed ? figures.unchangedAfterFailure : figures.unchangedAfterRefusal);
            std::string after = readableState(tree);
            if (after != before)
                return "a message that failed changed the control:\nbefore:\n" + before + "after:\n" + after;
        }
        dispatchPending();
        if (!IsWindow(tree))
            return destroyControl();
    }
    std::string problem = checkInvariants(tree);
    bool shownTooltip = false;
    if (problem.empty())
        problem = checkTooltip(tree, &shownTooltip);
    if (shownTooltip)
        ++figures.tooltipsShown;
    // Steps count from 1, so with 100 the heaps are checked after steps 100, 200 and so on. A step
    // that ended early because the control went does not get here.
    if (problem.empty() && number % heapCheckEvery == 0) {
        ++figures.heapValidations;
        problem = validateHeaps();
        if (problem.empty())
            problem = resources.damaged();
    }
    return problem;
}

std::string Run::finish()
{
    // Also works after a failed step, when the control may be alive, destroyed or never made.
    std::string problem = destroyControl();
    ++figures.heapValidations;
    if (problem.empty())
        problem = validateHeaps();
    figures.notifications = parent.notifications;
    figures.parentReactions = parent.reactions;
    figures.destroyedByParent = parent.destructions;
    figures.accessibilityCalls = fuzzAccessClientCalls() - accessCallsBase;
    figures.automationCalls = fuzzAutomationClientCalls() - automationCallsBase;
    // The guard counters run across seeds, so the run's share is the difference from its base.
    GuardFigures guard = guardFigures();
    figures.guardedAllocations = guard.guarded - guardBase.guarded;
    figures.unguardedAllocations = guard.unguarded - guardBase.unguarded;
    return problem;
}

}  // namespace

void FuzzFigures::add(const FuzzFigures &other)
{
    // A new counter in FuzzFigures has to be added here too, or the totals over several seeds
    // leave it out.
    seeds += other.seeds;
    steps += other.steps;
    notifications += other.notifications;
    parentReactions += other.parentReactions;
    destroyedByParent += other.destroyedByParent;
    controlsMade += other.controlsMade;
    allocationFailures += other.allocationFailures;
    unchangedAfterFailure += other.unchangedAfterFailure;
    unchangedAfterRefusal += other.unchangedAfterRefusal;
    gdiFailuresArmed += other.gdiFailuresArmed;
    accessibilityCalls += other.accessibilityCalls;
    automationCalls += other.automationCalls;
    heapValidations += other.heapValidations;
    leakChecks += other.leakChecks;
    guardedAllocations += other.guardedAllocations;
    unguardedAllocations += other.unguardedAllocations;
    tooltipsShown += other.tooltipsShown;
}

std::string FuzzFigures::describe() const
{
    char out[768];
    // The arguments must follow the order of the text, which is not that of the struct:
    // tooltipsShown comes last here and the guard figures are appended below.
    snprintf(out, sizeof(out),
             "%ld seeds, %ld steps; %ld notifications, %ld parent reactions, %ld controls destroyed by the parent, "
             "%ld controls made; %ld allocation failures injected, %ld messages failed by them and %ld that "
             "refused their arguments found to change nothing, %ld GDI failures armed; %ld calls of the "
             "accessibility object, %ld calls of the automation provider; %ld heap validations, "
             "%ld checks that the controls left no memory block, GDI object, tooltip or theme handle; %ld steps with a tooltip up",
             seeds, steps, notifications, parentReactions, destroyedByParent, controlsMade, allocationFailures,
             unchangedAfterFailure, unchangedAfterRefusal, gdiFailuresArmed, accessibilityCalls, automationCalls,
             heapValidations, leakChecks, tooltipsShown);
    std::string text = out;
    if (GUARD_PAGES_BUILD) {
        snprintf(out, sizeof(out), "; %lld allocations before guard pages, %lld beyond the guard limit",
                 guardedAllocations, unguardedAllocations);
        text += out;
    }
    return text;
}

// The name goes into the rerun command as the value of --build, so scripts/fuzz.sh has to know
// each one returned here.
const char *fuzzBuildName()
{
#ifdef __clang__
    return sizeof(void *) == 8 ? "clang-x86_64" : "clang-i686";
#else
    if (GUARD_PAGES_BUILD)
        return sizeof(void *) == 8 ? "x86_64-guard" : "i686-guard";
    return sizeof(void *) == 8 ? "x86_64" : "i686";
#endif
}

bool runFuzzSeed(uint64_t seed, long steps, const FuzzOptions &options, FuzzFigures *figures, std::string *report)
{
    Run run(seed, options.trace, options.heapCheckEvery);
    std::string problem;
    long number = 1;
    for (; number <= steps && problem.empty(); ++number)
        problem = run.step(number);
    // The loop counts on once more after the last step taken. A failure in step 7 leaves number at
    // 8 and gives 7; 2000 good steps leave 2001 and give 2000, so a problem found by finish is
    // reported under the last step.
    long failedAt = number - 1;
    if (problem.empty())
        problem = run.finish();
    else
        run.finish();
    run.figures.seeds = 1;
    run.figures.steps = failedAt;
    figures->add(run.figures);
    if (problem.empty())
        return true;
    // The rerun asks for failedAt steps only: a step does not depend on how many were planned, so
    // the shorter run takes the same ones and ends at the failure.
    char head[256];
    snprintf(head, sizeof(head), "fuzz failure: seed %llu, step %ld of %ld, %s build\n", (unsigned long long)seed,
             failedAt, steps, fuzzBuildName());
    *report = std::string(head) + "  " + problem + "\n  last steps:\n" + run.log.recent() +
              "  rerun: scripts/fuzz.sh --build " + fuzzBuildName() + " --seed " + std::to_string(seed) +
              " --messages " + std::to_string(failedAt) + " --trace\n";
    return false;
}
