// Makes the steps of a fuzz run: every message of the control's table
// with random arguments (valid and invalid indexes, columns and flags,
// null and real buffers of random sizes, texts with control characters up
// to 2,000 bytes), mouse, keyboard, scroll and timer input, standard
// messages, style changes, fonts, bitmaps and columns.
#ifndef BRXTREE_FUZZ_MESSAGE_GENERATOR_H
#define BRXTREE_FUZZ_MESSAGE_GENERATOR_H

#include <windows.h>

#include <memory>
#include <string>

#include "brxtree.h"

#include "fuzz_random.h"
#include "fuzz_resources.h"
#include "fuzz_step.h"
#include "fuzz_text.h"

// What the generator reads from the control before it makes a step, so
// that most arguments land near the items, columns and rows there are.
struct ControlFacts {
    int count = 0;
    int columns = 1;
    int textColumn = 0;
    int rowHeight = 1;
    int listTop = 0;       // client y where the rows begin
    RECT client = {};
    bool headerShown = false;

    static ControlFacts read(HWND tree);
};

// A message's name for the log.
std::string messageName(UINT message);

class MessageGenerator {
public:
    MessageGenerator(FuzzRandom &random, const FuzzResources &resources) : rng(random), objects(resources) {}

    // Any step a run takes on the control.
    FuzzStep next(HWND tree, HWND parent);

    // A random message of the control's own table, as the parent sends
    // them from inside notifications.
    FuzzStep treeMessage(HWND tree);

    // A random text: mostly short, now and then up to 2,000 bytes, with
    // control characters and bytes above 127 (never a zero byte).
    std::string text();

    // Item indexes, column numbers and flags: valid ones mostly, and every
    // kind of invalid one.
    int index(int count);
    int column(int columns);
    WPARAM flag();

private:
    FuzzStep standardMessage(HWND tree);
    FuzzStep mouseInput(HWND tree);
    FuzzStep keyInput(HWND tree);
    FuzzStep scrollInput(HWND tree);
    FuzzStep environmentChange(HWND tree, HWND parent);
    FuzzStep itemBurst(HWND tree);

    // A text argument in the control's encoding: a random text, now and
    // then null.
    LPARAM textOrNull(HWND tree, FuzzStep &step, std::shared_ptr<ControlText> *kept);

    POINT pointNearRows(const ControlFacts &facts);

    FuzzRandom &rng;
    const FuzzResources &objects;
};

// The comparison callback the fuzzer sorts with: random answers, read from
// the stream of the run that installed it.
void setFuzzCompareRandom(FuzzRandom *random);
LONG CALLBACK fuzzCompare(HWND, LPCSTR first, LPCSTR second);

// The row paint callback the fuzzer installs: it changes colours, the
// font, bitmaps, the pen and the texts of rows at random.
void setFuzzPaintSources(FuzzRandom *random, const FuzzResources *resources);
LONG CALLBACK fuzzPaint(HWND, TreeRowPaintInfo *info, LPARAM);

// How often the paint callback changed the items so far.
long fuzzPaintChanges();

#endif
