// Library entry: the global window class and the library-wide values.
#include "frame/library.h"
#include "frame/window_proc.h"
#include "brxtree.h"

HINSTANCE libraryInstance;
LONG      libraryAttached;
HHOOK     filterHook;
MSG      *filteringMessage;

namespace {

bool registerGlobalClass()
{
    WNDCLASSA wc = {};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = treeWindowProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = libraryInstance;
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.lpszClassName = BRXTREE_CLASSNAME;
    if (RegisterClassA(&wc))
        return true;
    // Registered already, visible to every module of the process.
    WNDCLASSA existing;
    return GetClassInfoA(nullptr, BRXTREE_CLASSNAME, &existing) != 0;
}

}  // namespace

BOOL libraryProcessAttach(HINSTANCE module)
{
    libraryAttached = 1;
    libraryInstance = module;
    if (!registerGlobalClass()) {
        REPORT_FAILURE("BrixamTreeControl32 could not be registered");
        libraryProcessDetach();
        return FALSE;
    }
    return TRUE;
}

void libraryProcessDetach()
{
}
