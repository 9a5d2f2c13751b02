// What must hold after every step, read through the control's messages
// alone: the counts, every index in range, the caret, top and selection
// valid, the selected count equal to the selected items found one by one,
// the shown rows consistent with the expanded states, the tree relations
// consistent with the levels, and the columns.
#ifndef BRXTREE_FUZZ_INVARIANT_CHECKER_H
#define BRXTREE_FUZZ_INVARIANT_CHECKER_H

#include <windows.h>

#include <string>

// Empty when everything holds; else the first rule that is broken.
std::string checkInvariants(HWND tree);

// Everything an application can read of the control, as text, for the
// comparison before and after a message that failed for want of memory.
std::string readableState(HWND tree);

#endif
