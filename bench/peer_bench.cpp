// Side by side with the system's own controls: the same work done by the
// tree control, by the system tree view and, where a flat list is enough,
// by the system list box, in one process and one run. For every workload it
// prints each window's figure at every list size, the growth from one size
// to the next and the control's ratio to each peer. A measurement that runs
// past the cap is abandoned and reported as skipped, and so is one that the
// smaller sizes predict to run past it.
//
// The windows sit in a parent that is never shown, so that they do all
// their work (invalidating, updating their scroll bars, scrolling) while
// the system draws nothing on the screen: under Wine a shown window's
// themed scroll bar takes milliseconds to draw, the same for all three,
// and would hide the windows' own costs. --shown measures in a shown parent.
//
//   peer_bench [--sizes=10000,100000,1000000] [--workloads=NAME,...]
//              [--windows=control,treeview,listbox] [--cap=SECONDS]
//              [--shown] [--markdown]
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/peer_subjects.h"
#include "bench/peer_table.h"
#include "support/canvas.h"

namespace {

// Runs the same workloads on three kinds of window and gathers the figures in one PeerTable.
// main() parses the options, registers the window classes, hands three Subject objects to a Runner
// and prints the table when it is done. For each size and window the Runner goes through four
// sessions, each of which asks due() what to measure, creates and loads a window, times it and
// destroys it. Sizes must run from small to large, because due() reads the cells of the smaller
// sizes to decide whether a larger one is worth starting. Workload and Window values serve as
// indexes into the option tables and the result table alike.
enum Workload {
    LOAD_OFF,
    LOAD_ON,
    EXPAND_ALL,
    SORT,
    DOWN_TOP,
    DOWN_MIDDLE,
    PAGE_TOP,
    PAGE_MIDDLE,
    ITEM_RECT,
    PAINT,
    DELETE_FRONT,
    RESET,
    HEAP_BYTES,
    HEAP_BLOCKS,
    WORKLOAD_COUNT
};

// Indexed by Workload, so the rows must stay in the order of the enum. The two memory rows share
// one option name, which makes a single --workloads=memory turn both on. The flag set for expand
// and sort is the treesOnly that due() tests to pass over the list box.
const WorkloadInfo WORKLOADS[WORKLOAD_COUNT] = {
    {"load-off", "load, redraw off", "us per item", 1e6, false},
    {"load-on", "load, redraw on", "us per item", 1e6, false},
    {"expand", "expand all", "ms per pass", 1e3, true},
    {"sort", "sort N siblings", "ms", 1e3, true},
    {"down-top", "Down key at the top", "us per key", 1e6, false},
    {"down-middle", "Down key in the middle", "us per key", 1e6, false},
    {"page-top", "Page Down at the top", "us per key", 1e6, false},
    {"page-middle", "Page Down in the middle", "us per key", 1e6, false},
    {"rect", "item rectangle in the middle", "us per message", 1e6, false},
    {"paint", "paint at the middle", "us per paint", 1e6, false},
    {"delete", "delete from the front", "us per item", 1e6, false},
    {"reset", "reset", "ms", 1e3, false},
    {"memory", "heap bytes per item", "bytes", 1, false},
    {"memory", "heap blocks per item", "blocks", 1, false},
};

// Printed in full below the table, whichever workloads were chosen; the entries do not line up
// with the Workload values.
const char *const WORKLOAD_DESCRIPTIONS[] = {
    "load: N items appended one message each (tree control: BRXM_ADDITEM, then BRXM_SETLEVEL below the top "
    "level; tree view: TVM_INSERTITEM under the parent, TVI_LAST, expanded; list box: LB_ADDSTRING), with "
    "WM_SETREDRAW off or on",
    "expand all: every top-level item collapsed (untimed), then expanded with all levels below (tree control: "
    "BRXM_EXPAND with the all-levels flag; tree view: TVM_EXPAND, the items below stay expanded)",
    "sort: one parent over N children in random order (BRXM_SORTCHILDREN, TVM_SORTCHILDREN), redraw on",
    "keys: WM_KEYDOWN to the focused window, 2,000 Down keys or 100 Page Downs (fewer in short lists) from row 0 "
    "or from the middle row, caret and selection placed there first",
    "item rectangle: BRXM_GETITEMRECT, TVM_GETITEMRECT, LB_GETITEMRECT of a row near the middle, scrolled "
    "to the top",
    "paint: WM_PRINT (PRF_CLIENT, PRF_ERASEBKGND) into a 32-bit DIB with the middle row at the top",
    "delete: the first item of N top-level items deleted N/10 times (at most 10,000), redraw off",
    "reset: BRXM_RESETCONTENT, TVM_DELETEITEM with TVI_ROOT, LB_RESETCONTENT, redraw off",
    "memory: busy bytes (overhead included) and blocks of the process heaps, before and after the load with "
    "redraw off",
};

// The order must match WINDOW_OPTIONS here and the subjects array in main(), because the same
// number indexes both and the table.
enum Window { CONTROL, TREE_VIEW, LIST_BOX, WINDOW_COUNT };
const char *const WINDOW_OPTIONS[WINDOW_COUNT] = {"control", "treeview", "listbox"};

// TREE repeats the ten-item pattern below, FLAT has top-level items only, and SIBLINGS puts every
// item after the first under that first one.
enum class Shape { TREE, FLAT, SIBLINGS };

// A top-level item over three children with two children each, repeating.
const int TREE_LEVELS[10] = {0, 1, 2, 2, 1, 2, 2, 1, 2, 2};

// In a TREE, item 13 takes entry 3 of the pattern and so level 2. Every item whose number is a
// multiple of 10 is a top-level item, which measureExpandAll() relies on.
int levelOf(Shape shape, int item)
{
    switch (shape) {
    case Shape::TREE: return TREE_LEVELS[item % 10];
    case Shape::FLAT: return 0;
    case Shape::SIBLINGS: return item == 0 ? 0 : 1;
    }
    return 0;
}

const int ROUNDS = 5;   // short passes: the best of these
const int DOWN_KEYS = 2000;
const int PAGE_KEYS = 100;
const int RECT_MESSAGES = 10000;
const int PAINTS = 100;
const int MAX_DELETIONS = 10000;
const double CHEAP_RELOAD = 1.0;   // seconds; a reset is repeated only after loads this short

struct Options {
    // In ascending order, as parseSizes() also leaves them; due() takes the entry before as the
    // smaller size.
    std::vector<int> sizes = {10000, 100000, 1000000};
    bool workloads[WORKLOAD_COUNT];
    bool windows[WINDOW_COUNT];
    double cap = 60;
    bool shown = false;
    bool markdown = false;

    // Everything is measured unless an option names a choice; parseNames() then clears these
    // defaults before it sets the names given.
    Options()
    {
        std::fill(workloads, workloads + WORKLOAD_COUNT, true);
        std::fill(windows, windows + WINDOW_COUNT, true);
    }
};

// A time limit that runs from construction. It interrupts nothing: loops have to poll it between
// steps, so a single long message runs to its end.
class Deadline {
public:
    explicit Deadline(double seconds) : end(benchSeconds() + seconds) {}
    bool passed() const { return benchSeconds() > end; }
    double remaining() const { return end - benchSeconds(); }

private:
    double end;
};

// Rounds of `steps` steps, each after `prepare` (untimed; false gives up):
// the best seconds per step of the rounds that ended before the deadline
// (negative when none did), and the first problem that `check` (untimed)
// found after one of them. A round starts only while the time left holds
// one more like the last.
struct Timing {
    // Stays negative until a round completes, which store() reads as a measurement that ran out of
    // time.
    double perStep = -1;
    std::string problem;
};

template <class Prepare, class Step, class Check>
Timing timeRounds(const Deadline &deadline, int rounds, int steps, Prepare prepare, Step step, Check check)
{
    Timing timing;
    double lastRound = 0;
    // lastRound is 0 at first, so the first round needs only some time left. With a cap of 60 s
    // and rounds of 25 s, two rounds run, and the third is not started because 10 s remain.
    for (int round = 0; round < rounds && deadline.remaining() > lastRound; ++round) {
        double roundStart = benchSeconds();
        if (!prepare())
            break;
        double start = benchSeconds();
        int done = 0;
        while (done < steps) {
            step(done++);
            // Reads the clock once in 64 steps to keep its cost out of short steps. A pass of
            // fewer than 64 steps is therefore not cut short, and one that ends exactly on a check
            // still counts, because done has reached steps.
            if ((done & 63) == 0 && deadline.passed())
                break;
        }
        // A round cut short gives no figure and ends the series; the best of the earlier rounds
        // stands.
        if (done < steps)
            break;
        double perStep = (benchSeconds() - start) / steps;
        if (timing.perStep < 0 || perStep < timing.perStep)
            timing.perStep = perStep;
        // Runs after the time is taken, and no more once a problem is known, so the first one
        // found is the one reported.
        if (timing.problem.empty())
            timing.problem = check();
        // Counts prepare and check as well as the steps, because the next round would spend that
        // time too.
        lastRound = benchSeconds() - roundStart;
    }
    return timing;
}

// Works through the sizes and windows for run(). The members size and window are the current table
// position, which the helpers use without being passed it, so these make sense only inside run()'s
// loops. The options and the table are held by reference and must outlive the Runner.
class Runner {
public:
    Runner(const Options &chosen, PeerTable &figures, HWND parentWindow)
        : options(chosen), table(figures), parent(parentWindow), started(benchSeconds())
    {
    }

    // subjects[w] is the window of Window w.
    void run(Subject *const *subjects)
    {
        // Sizes form the outer loop, so all windows have finished a size before the next begins,
        // and due() finds the smaller size's cells filled in for the same window.
        for (size = 0; size < (int)options.sizes.size(); ++size)
            for (window = 0; window < WINDOW_COUNT; ++window) {
                if (!options.windows[window])
                    continue;
                Subject &subject = *subjects[window];
                loadedTreeSession(subject);
                loadWithRedrawSession(subject);
                deleteSession(subject);
                sortSession(subject);
            }
    }

private:
    int items() const { return options.sizes[size]; }

    std::string capText() const
    {
        char text[32];
        snprintf(text, sizeof(text), "%g s", options.cap);
        return text;
    }

    std::string overCap() const { return "over " + capText() + " at " + sizeLabel(items()); }

    // Goes to stderr, so that stdout holds nothing but the report when it is redirected to a file.
    void progress(int workload)
    {
        fprintf(stderr, "[%5.0f s] %s items, %s: %s\n", benchSeconds() - started, sizeLabel(items()).c_str(),
                WINDOW_OPTIONS[window], WORKLOADS[workload].title);
    }

    // Whether to measure the workload now. A measurement skipped at the
    // size before is skipped again; so is a single message (`predictable`)
    // that the sizes before say will take longer than the cap, going by the
    // larger of the size ratio and the growth seen last.
    bool due(int workload, Subject &subject, bool predictable = false)
    {
        // Workloads that were not chosen, or that need a tree in a window without one, leave their
        // cells untouched.
        if (!options.workloads[workload] || (WORKLOADS[workload].treesOnly && !subject.holdsTrees()))
            return false;
        if (size == 0)
            return true;
        const Cell &before = table.at(workload, window, size - 1);
        // The skip is copied into this size's cell, so it carries on from there to every larger
        // size.
        if (before.state == CELL_SKIPPED) {
            table.skipAsBefore(workload, window, size);
            return false;
        }
        // Sort and reset are single messages that no deadline can stop, so they have to be judged
        // before they start.
        if (predictable && before.state == CELL_MEASURED) {
            // Say the sort took 0.05 s at 10,000 items and 2 s at 100,000. For 1,000,000 the size
            // ratio is 10 but the growth seen last is 40, and 2 s times 40 is 80 s, which is over
            // a cap of 60 s, so it is skipped.
            double growth = (double)items() / options.sizes[size - 1];
            if (size > 1) {
                const Cell &earlier = table.at(workload, window, size - 2);
                if (earlier.state == CELL_MEASURED && earlier.seconds > 0)
                    growth = std::max(growth, before.seconds / earlier.seconds);
            }
            if (before.seconds * growth > options.cap) {
                table.skip(workload, window, size,
                           "expected over " + capText() + " at " + sizeLabel(items()) + " (" +
                               formatFigure(before.seconds) + " s at " + sizeLabel(options.sizes[size - 1]) + ")");
                return false;
            }
        }
        return true;
    }

    // Loads the items of the shape, the texts numbered by `numbers` (or by
    // position). Seconds, or -1 with the reason in *problem.
    double load(Subject &subject, Shape shape, int count, const std::vector<int> *numbers, const Deadline &deadline,
                std::string *problem)
    {
        // Holds a text such as "Item 000123": eleven characters and the terminating null. Six
        // digits are enough because parseSizes() allows at most 1,000,000 items, numbered from 0
        // to 999,999.
        char text[12];
        double start = benchSeconds();
        for (int i = 0; i < count; ++i) {
            // Formatting the text falls inside the timed loop, the same cost for each of the
            // windows.
            formatItemText(text, numbers ? (*numbers)[i] : i);
            if (!subject.append(levelOf(shape, i), text, i)) {
                *problem = "item " + std::to_string(i) + " was refused";
                return -1;
            }
            // Polled after items 255, 511 and so on, so the clock is read once in 256 items.
            if ((i & 255) == 255 && deadline.passed()) {
                *problem = overCap();
                return -1;
            }
        }
        double seconds = benchSeconds() - start;
        // Counted after the time is taken. A window that accepted every item but holds a different
        // number gives no figure, since later workloads depend on the row numbers.
        if (subject.count() != count) {
            *problem = "the window holds " + std::to_string(subject.count()) + " items";
            return -1;
        }
        return seconds;
    }

    // The font is a stock object, so nobody has to delete it. When creation fails the callers
    // return at once, and the session's cells stay as they were.
    bool create(Subject &subject, bool redraw, int capacity)
    {
        if (subject.create(parent, (HFONT)GetStockObject(SYSTEM_FONT), redraw, capacity))
            return true;
        fprintf(stderr, "%s: the window could not be created\n", subject.name());
        return false;
    }

    // One loaded tree (the flat list in the list box) serves the load with
    // redraw off, the memory, expanding, the keys, the item rectangle, the
    // paint and the reset.
    void loadedTreeSession(Subject &subject)
    {
        // The reset comes last because it empties the list that the others need.
        const int session[] = {LOAD_OFF,    HEAP_BYTES, HEAP_BLOCKS, EXPAND_ALL, DOWN_TOP, DOWN_MIDDLE,
                               PAGE_TOP,    PAGE_MIDDLE, ITEM_RECT,  PAINT,      RESET};
        bool todo[WORKLOAD_COUNT] = {};
        bool any = false;
        // due() is called for every workload, even after one is known to be wanted, because it
        // also records the skips carried over from the smaller size.
        for (int w : session)
            any |= todo[w] = due(w, subject, w == RESET);
        if (!any || !create(subject, false, items()))
            return;
        Shape shape = subject.holdsTrees() ? Shape::TREE : Shape::FLAT;
        progress(LOAD_OFF);
        std::string problem;
        // Taken once the window exists, so what its creation allocated is left out and the
        // difference is the cost of the items.
        HeapUse before = benchHeapInUse();
        // The load runs even if only a later workload such as the paint was chosen, and its time
        // also tells measureReset() whether reloading is cheap.
        double seconds = load(subject, shape, items(), nullptr, Deadline(options.cap), &problem);
        HeapUse after = benchHeapInUse();
        if (seconds < 0) {
            // Without a loaded window nothing in the session can run, so each workload that was
            // due is marked as skipped, with the load given as the cause.
            for (int w : session)
                if (todo[w])
                    table.skip(w, window, size, w == LOAD_OFF ? problem : "the load before it was " + problem);
            subject.destroy();
            return;
        }
        if (todo[LOAD_OFF])
            table.measured(LOAD_OFF, window, size, seconds / items(), seconds);
        // Converted to double before subtracting, since the unsigned counts would wrap around if
        // the heaps had shrunk.
        if (todo[HEAP_BYTES])
            table.measured(HEAP_BYTES, window, size, ((double)after.bytes - (double)before.bytes) / items(), 0);
        if (todo[HEAP_BLOCKS])
            table.measured(HEAP_BLOCKS, window, size, ((double)after.blocks - (double)before.blocks) / items(), 0);

        // Runs while redraw is still off, and has to leave every item expanded, because the
        // workloads after it count on items() visible rows.
        if (todo[EXPAND_ALL])
            measureExpandAll(subject);
        subject.setRedraw(true);
        SetFocus(subject.hwnd);
        benchPumpMessages();
        int middle = items() / 2;
        // Keeps the caret inside the list. With 100 items the middle is row 50, and 49 Down keys
        // from there end on row 99, the last one.
        int downKeys = std::min(DOWN_KEYS, middle - 1);
        if (todo[DOWN_TOP])
            measureKeys(DOWN_TOP, subject, VK_DOWN, 0, downKeys);
        if (todo[DOWN_MIDDLE])
            measureKeys(DOWN_MIDDLE, subject, VK_DOWN, middle, downKeys);
        // Limits the pages to what fits between the middle and the end, but presses at least one.
        // With 100 items and 30 rows per page, 49 / 30 gives a single Page Down.
        int pageKeys = std::min(PAGE_KEYS, std::max(1, (middle - 1) / rowsPerPage(subject)));
        if (todo[PAGE_TOP])
            measureKeys(PAGE_TOP, subject, VK_NEXT, 0, pageKeys);
        if (todo[PAGE_MIDDLE])
            measureKeys(PAGE_MIDDLE, subject, VK_NEXT, middle, pageKeys);
        if (todo[ITEM_RECT])
            measureItemRect(subject, middle);
        if (todo[PAINT])
            measurePaint(subject, middle);
        // The reset, and any reloads between its rounds, are measured with redraw off.
        subject.setRedraw(false);
        if (todo[RESET])
            measureReset(subject, shape, seconds);
        subject.destroy();
    }

    // A timing of rounds, or the skip when no round ended in time.
    void store(int workload, const Timing &timing, int steps, double scale = 1)
    {
        // No round was completed in time, so the cell says that instead of holding a figure.
        if (timing.perStep < 0) {
            table.skip(workload, window, size, overCap());
            return;
        }
        // The first value is the figure per unit, the second the seconds of a whole pass. scale
        // turns a time per step into a time per pass: 1,000 top-level items at 20 us each become
        // 20 ms for expand all.
        table.measured(workload, window, size, timing.perStep * scale, timing.perStep * steps);
        // A problem does not discard the figure; it is attached to it as a note.
        if (!timing.problem.empty())
            table.annotate(workload, window, size, timing.problem);
    }

    // An empty string means that nothing is wrong, the convention for every check passed to
    // timeRounds().
    std::string topRowProblem(Subject &subject, int wanted)
    {
        int top = subject.topRow();
        if (top == wanted)
            return "";
        return "row " + std::to_string(top) + " was at the top instead of row " + std::to_string(wanted);
    }

    void measureExpandAll(Subject &subject)
    {
        progress(EXPAND_ALL);
        Deadline deadline(options.cap);
        // Rounds up, because a last group of fewer than ten still begins with a top-level item:
        // 105 items have 11, the last being item 100.
        int tops = (items() + 9) / 10;
        bool refused = false;
        auto collapseAll = [&] {
            for (int i = 0; i < tops; ++i) {
                // One refusal is remembered for the whole measurement, while the loop goes on with
                // the other items.
                refused |= !subject.collapse(i * 10);
                if ((i & 255) == 255 && deadline.passed())
                    return false;
            }
            return true;
        };
        Timing timing = timeRounds(
            deadline, ROUNDS, tops, collapseAll, [&](int i) { refused |= !subject.expandAll(i * 10); },
            [&] { return std::string(refused ? "some items refused to collapse or expand" : ""); });
        // A round cut short leaves rows collapsed, which would change the
        // later workloads.
        for (int i = 0; i < tops; ++i)
            subject.expandAll(i * 10);
        // Passing tops as the scale too reports the whole pass, not the time per top-level item.
        store(EXPAND_ALL, timing, tops, tops);
    }

    // Measures the first row after scrolling to it and drops a partly visible last row. A failed
    // message or an empty rectangle counts as one row, which also keeps the caller from dividing
    // by zero.
    int rowsPerPage(Subject &subject)
    {
        RECT rect = {};
        subject.setTopRow(0);
        if (!subject.itemRect(0, &rect) || rect.bottom <= rect.top)
            return 1;
        return std::max(1, (int)(SUBJECT_HEIGHT / (rect.bottom - rect.top)));
    }

    void measureKeys(int workload, Subject &subject, UINT key, int start, int presses)
    {
        progress(workload);
        // Each round starts from the same row, so all rounds cover the same stretch of the list.
        // Messages left over from placing the caret are handled before the clock starts.
        Timing timing = timeRounds(
            Deadline(options.cap), ROUNDS, presses,
            [&] {
                subject.placeCaret(start);
                benchPumpMessages();
                return true;
            },
            [&](int) { subject.pressKey(key); },
            [&] {
                // Every Down key moves one row; every page at least one.
                int caret = subject.caretRow();
                // With 10,000 items, 2,000 Down keys from row 5000 have to end on row 7000;
                // anything else means that keys were lost or the list was not fully expanded.
                bool wrong = key == VK_DOWN ? caret != start + presses : caret < start + presses;
                return wrong ? "the caret ended on row " + std::to_string(caret) + " after " +
                                   std::to_string(presses) + " keys from row " + std::to_string(start)
                             : std::string();
            });
        // Clears out whatever the keys left in the queue, so that the next workload does not pay
        // for it.
        benchPumpMessages();
        store(workload, timing, presses);
    }

    void measureItemRect(Subject &subject, int middle)
    {
        progress(ITEM_RECT);
        bool failed = false;
        RECT rect;
        Timing timing = timeRounds(
            Deadline(options.cap), ROUNDS, RECT_MESSAGES,
            [&] {
                subject.setTopRow(middle);
                return true;
            },
            [&](int) { failed |= !subject.itemRect(middle + 3, &rect); },
            [&] { return failed ? std::string("the message failed") : topRowProblem(subject, middle); });
        store(ITEM_RECT, timing, RECT_MESSAGES);
    }

    void measurePaint(Subject &subject, int middle)
    {
        progress(PAINT);
        RECT client;
        GetClientRect(subject.hwnd, &client);
        // As large as the client area, without borders and scroll bar, so the check below samples
        // only what the window is expected to paint.
        Canvas canvas(client.right, client.bottom);
        Timing timing = timeRounds(
            Deadline(options.cap), ROUNDS, PAINTS,
            [&] {
                subject.setTopRow(middle);
                // Fills the canvas with a marker colour; pixels that still have it at the end were
                // not reached by the painting.
                canvas.fill(UNPAINTED);
                subject.print(canvas.dc());   // also settles what a first paint sets up
                return true;
            },
            [&](int) {
                subject.print(canvas.dc());
                // GDI may batch drawing calls, so the flush makes each step wait until its own
                // drawing is done.
                GdiFlush();
            },
            [&] {
                int unpainted = 0, samples = 0;
                // Samples every fourth pixel in both directions. A client area of 400 x 600 would
                // give 15,000 samples, and more than 1,500 of them still in the marker colour
                // would be reported.
                for (int y = 0; y < canvas.height(); y += 4)
                    for (int x = 0; x < canvas.width(); x += 4, ++samples)
                        unpainted += canvas.at(x, y) == UNPAINTED;
                if (unpainted * 10 > samples)
                    return "left " + std::to_string(unpainted * 100 / samples) + " % of the client area unpainted";
                return topRowProblem(subject, middle);
            });
        store(PAINT, timing, PAINTS);
    }

    // The first reset empties the loaded list; more rounds, each after a
    // reload, follow only where loading is quick.
    void measureReset(Subject &subject, Shape shape, double loadSeconds)
    {
        progress(RESET);
        // Tells the first round, which uses the list already loaded, from later ones, which must
        // load it again.
        int round = 0;
        // With one step per round the deadline is not polled during the reset. It still limits the
        // number of rounds, because the untimed reloads count towards the length of a round.
        Timing timing = timeRounds(
            Deadline(options.cap), loadSeconds > CHEAP_RELOAD ? 1 : ROUNDS, 1,
            [&] {
                std::string problem;
                return round++ == 0 || load(subject, shape, items(), nullptr, Deadline(options.cap), &problem) >= 0;
            },
            [&](int) { subject.reset(); },
            [&] {
                int left = subject.count();
                return left ? std::to_string(left) + " items were left" : std::string();
            });
        store(RESET, timing, 1);
    }

    // Needs a window of its own, since redraw has to be on from the first item. The queue is
    // emptied before the clock starts, and painting still pending after the load is handled once
    // the time is taken.
    void loadWithRedrawSession(Subject &subject)
    {
        if (!due(LOAD_ON, subject) || !create(subject, true, items()))
            return;
        benchPumpMessages();
        progress(LOAD_ON);
        std::string problem;
        double seconds = load(subject, subject.holdsTrees() ? Shape::TREE : Shape::FLAT, items(), nullptr,
                              Deadline(options.cap), &problem);
        if (seconds < 0)
            table.skip(LOAD_ON, window, size, problem);
        else
            table.measured(LOAD_ON, window, size, seconds / items(), seconds);
        benchPumpMessages();
        subject.destroy();
    }

    // Uses a flat list so that each deletion removes exactly one item and no children go with it;
    // the final count can then be checked exactly.
    void deleteSession(Subject &subject)
    {
        if (!due(DELETE_FRONT, subject) || !create(subject, false, items()))
            return;
        progress(DELETE_FRONT);
        std::string problem;
        if (load(subject, Shape::FLAT, items(), nullptr, Deadline(options.cap), &problem) < 0) {
            table.skip(DELETE_FRONT, window, size, "the load before it was " + problem);
            subject.destroy();
            return;
        }
        // A tenth of the items, so 10,000 for a list of 100,000, and no more than that for
        // 1,000,000.
        int deletions = std::min(MAX_DELETIONS, std::max(1, items() / 10));
        bool refused = false;
        // A single round, because the deletions use up the list and it is not loaded again.
        Timing timing = timeRounds(
            Deadline(options.cap), 1, deletions, [] { return true; },
            [&](int) { refused |= !subject.deleteFirst(); },
            [&] {
                int left = subject.count();
                return refused || left != items() - deletions ? std::to_string(left) + " items were left"
                                                              : std::string();
            });
        store(DELETE_FRONT, timing, deletions);
        subject.destroy();
    }

    // One parent over all the items, whose texts are a shuffled numbering.
    void sortSession(Subject &subject)
    {
        if (!due(SORT, subject, true))
            return;
        // One entry more than items(), because entry 0 belongs to the parent. The children get the
        // numbers from 0 to items() - 1.
        std::vector<int> numbers(items() + 1);
        for (int i = 1; i <= items(); ++i)
            numbers[i] = i - 1;
        // The fixed seed gives every window the same order at a given size, so they all sort the
        // same input.
        std::mt19937 random(12345);
        // Starts at the second entry, which leaves the parent's number in place.
        std::shuffle(numbers.begin() + 1, numbers.end(), random);
        if (!create(subject, false, items() + 1))
            return;
        progress(SORT);
        std::string problem;
        if (load(subject, Shape::SIBLINGS, items() + 1, &numbers, Deadline(options.cap), &problem) < 0) {
            table.skip(SORT, window, size, "the load before it was " + problem);
            subject.destroy();
            return;
        }
        subject.setRedraw(true);
        benchPumpMessages();
        // Timed directly and once: the sort is one message that cannot be cut short, and a second
        // one would find the children already in order.
        double start = benchSeconds();
        bool sorted = subject.sortChildrenOfFirst();
        double seconds = benchSeconds() - start;
        table.measured(SORT, window, size, seconds, seconds);
        char first[32];
        subject.firstChildText(first, sizeof(first));
        // The number 0 is among the children, so a correct sort puts "Item 000000" first. Any
        // other text, or a refused sort, adds a note to the figure.
        if (!sorted || strcmp(first, "Item 000000") != 0)
            table.annotate(SORT, window, size, std::string("the first child afterwards was \"") + first + "\"");
        benchPumpMessages();
        subject.destroy();
    }

    // Only referred to, so the caller's options and table have to exist as long as the Runner.
    const Options &options;
    PeerTable &table;
    HWND parent;
    double started;
    int size = 0;     // index into options.sizes
    int window = 0;   // the Window being measured
};

// Reads a comma-separated list and replaces the sizes. An empty piece, as in "10000,", becomes 0
// in atoi and is refused by the range check. After a refusal the vector may hold part of the list,
// so the caller must not go on with it.
bool parseSizes(const std::string &list, std::vector<int> *sizes)
{
    sizes->clear();
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        int n = atoi(list.substr(start, end - start).c_str());
        if (n < 100 || n > 1000000)
            return false;
        sizes->push_back(n);
        // After the last piece this is one past the length, which ends the loop; an empty list
        // still goes through once and is refused.
        start = end + 1;
    }
    // Ascending and without duplicates, as due() requires: "100000,10000,10000" becomes 10000 and
    // 100000.
    std::sort(sizes->begin(), sizes->end());
    sizes->erase(std::unique(sizes->begin(), sizes->end()), sizes->end());
    return !sizes->empty();
}

// Sets chosen[i] for every name of the list equal to names[i].
bool parseNames(const std::string &list, const std::vector<const char *> &names, bool *chosen)
{
    std::fill(chosen, chosen + names.size(), false);
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string name = list.substr(start, end - start);
        bool known = false;
        // Does not stop at the first match, since "memory" has to set two workloads and "all" sets
        // every one.
        for (size_t i = 0; i < names.size(); ++i)
            if (name == names[i] || name == "all")
                chosen[i] = known = true;
        // Any unknown or empty name refuses the whole list.
        if (!known)
            return false;
        start = end + 1;
    }
    return true;
}

// Keeps one entry per Workload, the repeated "memory" included, so that parseNames() can use
// positions as Workload values.
std::vector<const char *> workloadOptions()
{
    std::vector<const char *> names;
    for (const WorkloadInfo &info : WORKLOADS)
        names.push_back(info.option);
    return names;
}

void printUsage()
{
    printf("usage: peer_bench [--sizes=N,...] [--workloads=NAME,...] [--windows=NAME,...] [--cap=SECONDS] "
           "[--shown] [--markdown]\n"
           "  --sizes      item counts from 100 to 1000000 (default 10000,100000,1000000)\n"
           "  --workloads  all, or some of:");
    std::vector<const char *> names = workloadOptions();
    // unique() drops only neighbouring duplicates, which is enough because the two memory rows
    // stand next to each other.
    names.erase(std::unique(names.begin(), names.end(), [](const char *a, const char *b) { return !strcmp(a, b); }),
                names.end());
    for (const char *name : names)
        printf(" %s", name);
    printf("\n  --windows    all, or some of: control treeview listbox\n"
           "  --cap        seconds after which a measurement is abandoned (default 60)\n"
           "  --shown      windows in a shown parent, the system's drawing on the screen included\n"
           "  --markdown   print the table in Markdown\n");
}

bool parseOptions(int argc, char **argv, Options *options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string name = arg, value;
        size_t equals = arg.find('=');
        // Accepts both --cap=30 and --cap 30. The two switches without a value are kept from
        // swallowing the argument after them.
        if (equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (arg != "--markdown" && arg != "--shown" && i + 1 < argc) {
            value = argv[++i];
        }
        // Turns false for an unknown name or a bad value. The cap must be above 0, so text without
        // a number, which atof reads as 0, is refused as well.
        bool ok = true;
        if (name == "--markdown")
            options->markdown = true;
        else if (name == "--shown")
            options->shown = true;
        else if (name == "--sizes")
            ok = parseSizes(value, &options->sizes);
        else if (name == "--workloads")
            ok = parseNames(value, workloadOptions(), options->workloads);
        else if (name == "--windows")
            ok = parseNames(value, std::vector<const char *>(WINDOW_OPTIONS, WINDOW_OPTIONS + WINDOW_COUNT),
                            options->windows);
        else if (name == "--cap")
            ok = (options->cap = atof(value.c_str())) > 0;
        else
            ok = false;
        if (!ok) {
            fprintf(stderr, "peer_bench: bad option %s\n", arg.c_str());
            return false;
        }
    }
    return true;
}

std::string comctlVersion()
{
    // Looks the function up in the comctl32 already loaded in the process, so the version shown is
    // that of the tree view measured.
    auto getVersion = (DLLGETVERSIONPROC)(void *)GetProcAddress(GetModuleHandleA("comctl32.dll"), "DllGetVersion");
    DLLVERSIONINFO info = {};
    // DllGetVersion goes by this size to know which structure it was given, so it must be set
    // before the call.
    info.cbSize = sizeof(info);
    if (!getVersion || getVersion(&info) != S_OK)
        return "unknown";
    return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion);
}

void printHeading(const Options &options)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The pointer size tells a 32-bit process from a 64-bit one.
    printf("The tree control beside the system tree view (comctl32 %s) and the system list box, one %d-bit "
           "process, %04d-%02d-%02d\n",
           comctlVersion().c_str(), (int)(sizeof(void *) * 8), now.wYear, now.wMonth, now.wDay);
    printf("Trees of three levels (a top-level item over three children with two children each, repeating), "
           "loaded expanded; the list box holds the same rows as a flat list. Texts \"Item 000123\", "
           "SYSTEM_FONT, %d x %d windows with BRXTREESTYLE_NOTIFY, TVS_HASLINES | TVS_LINESATROOT and "
           "LBS_NOTIFY.\n",
           SUBJECT_WIDTH, SUBJECT_HEIGHT);
    printf("%s. Best of %d rounds for short passes; a measurement is abandoned after %g s. "
           "Growth from the size before in parentheses; ratios are control / peer.\n\n",
           options.shown ? "Windows in a shown parent" : "Windows in a parent that is never shown (nothing drawn on "
                                                         "the screen)",
           ROUNDS, options.cap);
}

}  // namespace

int main(int argc, char **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);   // plain line ends, for pasting the Markdown
    Options options;
    if (!parseOptions(argc, argv, &options)) {
        printUsage();
        return 2;
    }
    // Asks for the tree view class only; the list box is a class that the system itself registers.
    INITCOMMONCONTROLSEX common = {sizeof(common), ICC_TREEVIEW_CLASSES};
    if (!benchAttachLibrary() || !InitCommonControlsEx(&common))
        return 1;
    double started = benchSeconds();
    HWND parent = benchCreateParent("peer bench", SUBJECT_WIDTH + 100, SUBJECT_HEIGHT + 100, options.shown);
    benchPumpMessages();

    ControlSubject control;
    TreeViewSubject treeView;
    ListBoxSubject listBox;
    // In the order of Window, because Runner picks the subject by that number.
    Subject *const subjects[WINDOW_COUNT] = {&control, &treeView, &listBox};
    std::vector<std::string> names;
    std::vector<bool> trees;
    for (Subject *subject : subjects) {
        names.push_back(subject->name());
        trees.push_back(subject->holdsTrees());
    }
    PeerTable table(WORKLOADS, WORKLOAD_COUNT, names, trees, options.sizes);
    // The windows under test are children of parent, so it is destroyed only after the run has
    // ended.
    Runner(options, table, parent).run(subjects);
    DestroyWindow(parent);

    // The table has room for everything; these lists limit the printout to the chosen rows and
    // columns.
    std::vector<int> workloads, windows;
    for (int w = 0; w < WORKLOAD_COUNT; ++w)
        if (options.workloads[w])
            workloads.push_back(w);
    for (int s = 0; s < WINDOW_COUNT; ++s)
        if (options.windows[s])
            windows.push_back(s);
    printHeading(options);
    table.print(options.markdown, workloads, windows);
    printf("\n");
    for (const char *description : WORKLOAD_DESCRIPTIONS)
        printf("- %s\n", description);
    double seconds = benchSeconds() - started;
    // The remainder is padded to two digits, so 125 seconds print as 2 min 05 s.
    printf("\nWhole run: %d min %02d s\n", (int)seconds / 60, (int)seconds % 60);
    return 0;
}
