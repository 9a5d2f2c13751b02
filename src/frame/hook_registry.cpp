#include "frame/hook_registry.h"

#include "frame/filter_hook.h"
#include "frame/library.h"
#include "frame/memory.h"

namespace {

struct InstalledHook {
    DWORD          threadId;   // 0: system-wide
    HHOOK          hook;
    InstalledHook *older;
};

// Newest first.
InstalledHook *newestHook;

// Threads may register and unregister at the same time. Registrations are
// rare and short, so a spin on one word serves, and it needs neither an
// initialisation at load nor a lock type that older Windows lacks.
volatile LONG registryLock;

class RegistryLock {
public:
    RegistryLock()
    {
        while (InterlockedCompareExchange(&registryLock, 1, 0) != 0)
            Sleep(0);
    }
    ~RegistryLock() { InterlockedExchange(&registryLock, 0); }
    RegistryLock(const RegistryLock &) = delete;
    RegistryLock &operator=(const RegistryLock &) = delete;
};

// The link that points at the thread's entry, or at the null end.
InstalledHook **linkTo(DWORD threadId)
{
    InstalledHook **link = &newestHook;
    while (*link && (*link)->threadId != threadId)
        link = &(*link)->older;
    return link;
}

// The link may be newestHook itself or an older field, so removing the head needs no special case.
// The entry is dropped even if unhooking fails; the result only reports that.
BOOL unlinkAndRemove(InstalledHook **link)
{
    InstalledHook *entry = *link;
    *link = entry->older;
    BOOL removed = UnhookWindowsHookEx(entry->hook);
    heapFree(entry);
    filterHook = newestHook ? newestHook->hook : nullptr;
    return removed;
}

bool installLocked(int hookType, HINSTANCE module, DWORD threadId)
{
    InstalledHook *entry = (InstalledHook *)heapAlloc(sizeof(InstalledHook));
    if (!entry)
        return false;
    // The new hook is installed before the thread's previous one is removed, so a failure leaves
    // the previous one working.
    HHOOK hook = SetWindowsHookExA(hookType, filterHookProc, module, threadId);
    if (!hook) {
        heapFree(entry);
        return false;
    }
    // The new entry is not linked yet, so this can find only the earlier one.
    InstalledHook **previous = linkTo(threadId);
    if (*previous)
        unlinkAndRemove(previous);
    entry->threadId = threadId;
    entry->hook = hook;
    entry->older = newestHook;
    newestHook = entry;
    filterHook = hook;
    return true;
}

}  // namespace

bool installFilterHook(int hookType, HINSTANCE module, DWORD threadId)
{
    RegistryLock lock;
    return installLocked(hookType, module, threadId);
}

bool ensureFilterHook(int hookType, HINSTANCE module, DWORD threadId)
{
    RegistryLock lock;
    // A system-wide hook also satisfies a request for one thread, but a thread's hook never
    // satisfies a system-wide request.
    if (*linkTo(threadId) || (threadId != 0 && *linkTo(0)))
        return true;
    return installLocked(hookType, module, threadId);
}

BOOL removeServingFilterHook(DWORD threadId)
{
    RegistryLock lock;
    InstalledHook **link = linkTo(threadId);
    if (!*link)
        link = linkTo(0);
    return *link ? unlinkAndRemove(link) : FALSE;
}

void removeFilterHook(DWORD threadId)
{
    RegistryLock lock;
    InstalledHook **link = linkTo(threadId);
    if (*link)
        unlinkAndRemove(link);
}

void removeAllFilterHooks()
{
    RegistryLock lock;
    // Each pass moves newestHook to the next older entry, which ends the loop.
    while (newestHook)
        unlinkAndRemove(&newestHook);
}
