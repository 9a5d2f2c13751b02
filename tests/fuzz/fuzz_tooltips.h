// What the fuzzer does with the tooltips that the controls make for cut
// texts (found with support/tooltips.h).
#ifndef BRXTREE_FUZZ_TOOLTIPS_H
#define BRXTREE_FUZZ_TOOLTIPS_H

#include <windows.h>

#include <string>

#include "support/tooltips.h"

// The control's tooltip, when it has one, shows after a millisecond.
void shortenTooltipDelays(HWND control);

// Dispatches the control's tooltip-delay tick (timer 2) when it comes
// within the given time, with the pointer at the cursor point (screen
// coordinates), and no other message.
void serveTooltipTimer(HWND control, POINT cursor, DWORD milliseconds);

// Empty when the control has at most one tooltip, and a shown one only
// while its bit is on and the control is visible and enabled; *shown
// tells whether one is up.
std::string checkTooltip(HWND control, bool *shown);

#endif
