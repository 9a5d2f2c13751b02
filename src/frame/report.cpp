#include "frame/library.h"

#include <stdio.h>

// Failures show only in results; the reports go to the debugger's output,
// where a developer may look at them.
void reportFailure(const char *file, int line, const char *message)
{
    char text[200];
    snprintf(text, sizeof(text), "%s(%d): %s\n", file, line, message);
    OutputDebugStringA(text);
}
