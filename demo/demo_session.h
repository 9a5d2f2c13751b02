// The steps of a scripted session with the demo's windows: a check of an
// effect the user expects, the report of a screenshot written, and the
// pending painting let happen before a picture is taken. Whatever did not
// happen as expected, and every file not written, counts as a problem.
#ifndef BRXTREE_DEMO_SESSION_H
#define BRXTREE_DEMO_SESSION_H

#include <windows.h>

#include <string>

// Handles every message waiting for this thread.
void pump();

// Lets pending painting of window happen (the first paint after a colour
// change repaints everything) before anything is printed.
void settle(HWND window);

// Prints what was expected when it did not happen.
void expect(bool condition, const std::string &what);

// Prints whether a screenshot was written.
void report(bool ok, const std::string &file);

// The problems counted so far; a session returns its own as the
// difference from the count when it began.
int problemCount();

#endif
