// Library entry: the global window classes, the system-wide hook of Win32s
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

namespace {

// The attributes both kinds of class share: the procedure, one window
// word and the arrow cursor.
template <typename WindowClass, typename Char>
WindowClass treeClass(const Char *name, UINT style, WNDPROC procedure, HINSTANCE instance)
{
    WindowClass wc = {};
    wc.style = style;
    wc.lpfnWndProc = procedure;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.lpszClassName = name;
    return wc;
}

}  // namespace

bool registerTreeClass(const char *name, UINT style, HINSTANCE instance, HINSTANCE lookupInstance)
{
    WNDCLASSA wc = treeClass<WNDCLASSA>(name, style, treeWindowProc, instance);
    if (RegisterClassA(&wc))
        return true;
    WNDCLASSA existing;
    return GetClassInfoA(lookupInstance, name, &existing) != 0;
}

bool registerTreeClassW(const wchar_t *name, UINT style, HINSTANCE instance, HINSTANCE lookupInstance)
{
    WNDCLASSW wc = treeClass<WNDCLASSW>(name, style, treeWindowProcW, instance);
    if (RegisterClassW(&wc))
        return true;
    WNDCLASSW existing;
    return GetClassInfoW(lookupInstance, name, &existing) != 0;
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
    } else if (!registerTreeClassW(BRXTREE_CLASSNAMEW, CS_GLOBALCLASS | CS_DBLCLKS, libraryInstance, nullptr)) {
        // The ANSI class serves as before; only wide windows cannot be
        // made (as on systems without wide window classes).
        REPORT_FAILURE("BrixamTreeControl32W could not be registered");
    }
    if (attached && isWin32s() && !installFilterHook(WH_SYSMSGFILTER, libraryInstance, 0)) {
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
// unloaded module. The global classes stay registered.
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
