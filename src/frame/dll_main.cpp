// Entry point of BRXTR32.DLL.
#include "frame/library.h"

// Passes process attach, process detach and thread detach to the library; only a failed process
// attach refuses the load.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return libraryProcessAttach(module);
    case DLL_PROCESS_DETACH:
        libraryProcessDetach();
        return TRUE;
    case DLL_THREAD_DETACH:
        libraryThreadDetach();
        return TRUE;
    default:
        return TRUE;
    }
}
