/*
 * Finds an export at run time; a failed lookup leaves the cache null, so the next call tries
 * again.
 */
#include "frame/system_entry.h"

FARPROC systemEntry(const char *library, const char *name, FARPROC *cache)
{
    FARPROC entry = (FARPROC)InterlockedCompareExchangePointer((void **)cache, nullptr, nullptr);
    if (entry)
        return entry;
    HMODULE module = LoadLibraryA(library);
    if (!module)
        return nullptr;
    entry = GetProcAddress(module, name);
    InterlockedExchangePointer((void **)cache, (void *)entry);
    return entry;
}
