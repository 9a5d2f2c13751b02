// One step of a fuzz run: a message to the control or an input event,
// with the storage its arguments point into and the checks of what it
// returned and wrote.
#ifndef BRXTREE_FUZZ_STEP_H
#define BRXTREE_FUZZ_STEP_H

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct FuzzStep {
    // For the log: the message and its arguments.
    std::string description;
    // The message sent to the control, 0 for a step of another kind.
    UINT message = 0;
    // Does the step; the result of the message, or 0.
    std::function<LRESULT()> run;
    // What the result and the written buffers must satisfy, read through
    // messages once the step returned with the control still there. Checks
    // of what the step itself wrote are skipped when the parent changed the
    // control during the step (parentActed). Empty when all is well.
    std::function<std::string(LRESULT result, bool parentActed)> verify;
    // What must hold when the parent destroyed the control during the step.
    std::function<std::string()> verifyGone;
    // A message that may run out of memory: when it returns this failure
    // result, the control is as it was before (unless the parent acted).
    bool mayFailForMemory = false;
    LRESULT failureResult = 0;
    // Checks answers that an allocation failure would change: none is
    // injected.
    bool noAllocationFailures = false;
    // Paints: GDI creations may be made to fail.
    bool paints = false;
    // The texts, buffers and records the arguments point into, kept as long
    // as the step.
    std::vector<std::shared_ptr<void>> keep;
};

// Sets the control's style bits (BRXTREESTYLE_...) and remembers a control
// whose selection model changed: the selected bits of one model stay as
// they were under the other, so that single selection no longer means one
// selected item, the current one.
void setTreeStyleBits(HWND tree, LONG bits, LONG keptStyle = 0);
bool selectionModelChanged(HWND tree);
void forgetStyleChanges(HWND tree);

// A block of bytes followed by guard bytes that the control must leave
// alone, for every buffer the control fills.
class GuardedBlock {
public:
    static const size_t GUARD = 32;
    static const unsigned char FILL = 0xA5;

    explicit GuardedBlock(size_t usable) : size(usable), bytes(usable + GUARD, (char)FILL) {}

    char *data() { return bytes.data(); }
    const char *data() const { return bytes.data(); }
    size_t usable() const { return size; }

    bool guardIntact() const
    {
        for (size_t i = size; i < bytes.size(); ++i)
            if ((unsigned char)bytes[i] != FILL)
                return false;
        return true;
    }

private:
    size_t size;
    std::vector<char> bytes;
};

#endif
