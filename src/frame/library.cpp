// Library entry: the global window class, the system-wide hook of Win32s
// and the library-wide values.
#include "frame/library.h"
#include "frame/hook_registry.h"
#include "frame/window_proc.h"
#include "brxtree.h"

HINSTANCE libraryInstance;
LONG      libraryAttached;
HHOOK     filterHook;
MSG      *filteringMessage;

bool isWin32s()
{
    DWORD version = GetVersion();
    return (version & 0x80000000u) != 0 && LOBYTE(LOWORD(version)) < 4;
}

bool registerTreeClass(const char *name, UINT style, HINSTANCE instance, HINSTANCE lookupInstance)
{
    WNDCLASSA wc = {};
    wc.style = style;
    wc.lpfnWndProc = treeWindowProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.lpszClassName = name;
    if (RegisterClassA(&wc))
        return true;
    WNDCLASSA existing;
    return GetClassInfoA(lookupInstance, name, &existing) != 0;
}

BOOL libraryProcessAttach(HINSTANCE module)
{
    libraryAttached = 1;
    libraryInstance = module;
    bool attached = true;
    // A class registered already and visible to every module counts.
    if (!registerTreeClass(BRXTREE_CLASSNAME, CS_GLOBALCLASS | CS_DBLCLKS, libraryInstance, nullptr)) {
        REPORT_FAILURE("BrixamTreeControl32 could not be registered");
        attached = false;
    } else if (isWin32s() && !installFilterHook(WH_SYSMSGFILTER, libraryInstance, 0)) {
        // Win32s has no thread hooks of its own for the library: one
        // system-wide hook serves every application.
        REPORT_FAILURE("WH_SYSMSGFILTER hook cannot be installed");
        attached = false;
    }
    if (!attached) {
        libraryProcessDetach();
        return FALSE;
    }
    return TRUE;
}

// The hooks run code of this library: they go with the library, on every
// system and for every thread, so that no hook is left calling into an
// unloaded module. The global class stays registered.
void libraryProcessDetach()
{
    removeAllFilterHooks();
}

// A thread's hook ends with the thread; its record goes too, so that a
// later thread given the same identifier installs a hook of its own.
void libraryThreadDetach()
{
    removeFilterHook(GetCurrentThreadId());
}
