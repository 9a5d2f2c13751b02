// The tooltip windows that tree controls make for their cut texts, found
// as a client finds them: by class among the thread's windows, and by the
// one tool each serves, its control.
#ifndef BRXTREE_TEST_TOOLTIPS_H
#define BRXTREE_TEST_TOOLTIPS_H

#include <windows.h>

// True for a window of the system's tooltip class.
bool isTooltipWindow(HWND window);

// The tooltip windows of this thread whose tool is the control; with a
// null control, every tooltip window of the thread. *tooltip (when given)
// receives one of them.
int tooltipWindows(HWND control = nullptr, HWND *tooltip = nullptr);

#endif
