// Functions of system libraries that the control does not import: those
// that older Windows lacks, and those of libraries that only some uses
// need (accessibility, the tooltip control). Each is looked up on its
// first call and kept, and its library stays loaded for the rest of the
// process.
#ifndef BRXTREE_SYSTEM_ENTRY_H
#define BRXTREE_SYSTEM_ENTRY_H

#include <windows.h>

// The address of the export name of library, or null where the library or
// the export is missing; cache holds the address once found. Threads that
// race here load the same module and store the same address.
FARPROC systemEntry(const char *library, const char *name, FARPROC *cache);

#endif
