// The exported registration functions: the system-wide hook, the private
// classes with the thread hook, and the removal of a hook. A registration
// whose hook is in place already succeeds without installing another.
#include "brxtree.h"
#include "frame/hook_registry.h"
#include "frame/library.h"

BOOL WINAPI BrxTree_RegisterApp(void)
{
    if (!ensureFilterHook(WH_SYSMSGFILTER, libraryInstance, 0)) {
        REPORT_FAILURE("WH_(SYS)MSGFILTER hook cannot be installed");
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI BrxTree_RegisterApp2(HINSTANCE instance)
{
    if (!registerTreeClass(BRXTREE_PRIVATE_CLASSNAME, CS_DBLCLKS, instance, instance)) {
        REPORT_FAILURE("BrixamTreeControl32 (private) could not be registered");
        return FALSE;
    }
    // As at process attach, the ANSI class decides the result.
    if (!registerTreeClassW(BRXTREE_PRIVATE_CLASSNAMEW, CS_DBLCLKS, instance, instance))
        REPORT_FAILURE("BrixamTreeControlW (private) could not be registered");
    // On Win32s the system-wide hook installed at process attach serves.
    if (libraryAttached == 1 && isWin32s())
        return TRUE;
    // Elsewhere the thread's own hook, or a system-wide one, serves.
    if (!ensureFilterHook(WH_MSGFILTER, instance, GetCurrentThreadId())) {
        REPORT_FAILURE("WH_MSGFILTER hook cannot be installed");
        return FALSE;
    }
    return TRUE;
}

// Removes the calling thread's hook, or else the system-wide one. The
// private classes stay registered until the application ends.
BOOL WINAPI BrxTree_UnregisterApp2(HINSTANCE)
{
    if (isWin32s() && libraryAttached)
        return TRUE;
    return removeServingFilterHook(GetCurrentThreadId());
}
