// The tooltip windows that the controls make for cut texts, as the fuzzer
// finds them: by class among the thread's windows, and by their one tool.
#ifndef BRXTREE_FUZZ_TOOLTIPS_H
#define BRXTREE_FUZZ_TOOLTIPS_H

#include <windows.h>

#include <string>

// The tooltip windows of this thread; with a control, those whose tool is
// that control. *tooltip receives one of them.
int tooltipWindows(HWND control = nullptr, HWND *tooltip = nullptr);

// True for a window of the tooltip class.
bool isTooltipWindow(HWND window);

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
