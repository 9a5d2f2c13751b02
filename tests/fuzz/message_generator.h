// Makes the steps of a fuzz run: every message of the control's table
// with random arguments (valid and invalid indexes, columns and flags,
// null and real buffers of random sizes, texts with control characters up
// to 2,000 bytes), mouse, keyboard and scroll input, timer and standard
// messages, style changes, fonts, bitmaps and columns, DPI and theme
// changes.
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

// The messages of the control's table that treeMessage draws from: every
// number from the first to the last, the gaps between included (and now
// and then other numbers of WM_USER + n). The fuzzer's test checks that
// every BRXM_ message of brxtree.h lies in the range and is generated: a
// message added to the header is added here, with its arguments in
// treeMessage and its name in fuzz_names.cpp.
const UINT FUZZ_FIRST_MESSAGE = BRXM_ADDITEM;
const UINT FUZZ_LAST_MESSAGE = BRXM_GETEDITCONTROL;

// The extended-style bits BRXM_SETEXTENDEDSTYLE mostly sets and clears
// (0 .. this mask); the test checks that every BRXTREE_EX_ bit of the
// header is among them.
const DWORD FUZZ_EXTENDED_STYLE_BITS = 0x7F;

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
    FuzzStep pointerRest(HWND tree);
    FuzzStep keyInput(HWND tree);
    FuzzStep editorInput(HWND tree, HWND parent);
    FuzzStep scrollInput(HWND tree);
    FuzzStep wheelInput(HWND tree);
    FuzzStep characterInput(HWND tree);
    FuzzStep environmentChange(HWND tree, HWND parent);
    FuzzStep displayChange(HWND tree);
    FuzzStep itemBurst(HWND tree);
    FuzzStep accessClient(HWND tree);
    FuzzStep automationClient(HWND tree);

    // A message that takes a text, which it copies and may fail to copy for
    // want of memory: the text in the control's encoding, a random one or
    // now and then null, and the step described.
    std::shared_ptr<ControlText> textMessage(HWND tree, FuzzStep &step, UINT message, WPARAM wParam, LRESULT failure,
                                             LPARAM *lParam);

    POINT pointNearRows(const ControlFacts &facts);

    FuzzRandom &rng;
    const FuzzResources &objects;
};

// A byte above 127 of the random texts.
char highByte(FuzzRandom &rng);

// Calls of the accessibility object and of the automation provider that
// the steps made so far.
long fuzzAccessClientCalls();
long fuzzAutomationClientCalls();

// Turns the automation event recorder off and forgets what it found; each
// run begins and ends with it.
void endFuzzAutomationEvents();

// A step that sends one message and checks nothing beyond the invariants.
FuzzStep plainMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam);

#endif
