// The message-filter hooks the library has installed: at most one for each
// thread that registered and one system-wide hook (thread 0). A second
// registration finds its hook here instead of installing another, and the
// library removes every hook it installed before its code goes away.
// filterHook names the most recently installed hook still in place.
#ifndef BRXTREE_HOOK_REGISTRY_H
#define BRXTREE_HOOK_REGISTRY_H

#include <windows.h>

// Installs filterHookProc as a hook of the given type for the thread (0:
// system-wide) and records it in place of a hook recorded for the same
// thread, which is removed. On failure nothing changes.
bool installFilterHook(int hookType, HINSTANCE module, DWORD threadId);

// True when a hook of the library serves the thread: its own, or (for a
// thread other than 0) the system-wide one. Otherwise installs one as
// installFilterHook does and tells whether that succeeded.
bool ensureFilterHook(int hookType, HINSTANCE module, DWORD threadId);

// Removes the hook that serves the thread, its own before the system-wide
// one: the result of UnhookWindowsHookEx, FALSE when none serves it.
BOOL removeServingFilterHook(DWORD threadId);

// Removes the hook recorded for exactly this thread, if any.
void removeFilterHook(DWORD threadId);

// Removes every hook the library installed.
void removeAllFilterHooks();

#endif
