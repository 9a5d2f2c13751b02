/*
 * Forwards calls to functions of oleacc, oleaut32 and ole32 whose addresses are looked up at run
 * time. Three wrappers ask systemEntry, each with a cache slot of its own, and give a failure
 * value when no address comes back. The disconnect looks only in an ole32 that the process has
 * already loaded, and otherwise does nothing.
 */
#include "access/system_interfaces.h"

#include "frame/system_entry.h"

namespace {

typedef LRESULT(WINAPI *LresultFromObjectProc)(REFIID, WPARAM, IUnknown *);
typedef HRESULT(WINAPI *CreateStdAccessibleObjectProc)(HWND, LONG, REFIID, void **);
typedef BSTR(WINAPI *SysAllocStringLenProc)(const OLECHAR *, UINT);
typedef HRESULT(WINAPI *CoDisconnectObjectProc)(IUnknown *, DWORD);

FARPROC lresultFromObjectEntry;
FARPROC createStdAccessibleObjectEntry;
FARPROC sysAllocStringLenEntry;

}  // namespace

LRESULT systemLresultFromObject(REFIID riid, WPARAM wParam, IUnknown *object)
{
    FARPROC entry = systemEntry("oleacc.dll", "LresultFromObject", &lresultFromObjectEntry);
    return entry ? ((LresultFromObjectProc)entry)(riid, wParam, object) : 0;
}

HRESULT systemCreateStdAccessibleObject(HWND hwnd, LONG objectId, REFIID riid, void **object)
{
    FARPROC entry = systemEntry("oleacc.dll", "CreateStdAccessibleObject", &createStdAccessibleObjectEntry);
    // The system function would have set the output; as it is not called, the output is nulled
    // here.
    if (!entry) {
        *object = nullptr;
        return E_FAIL;
    }
    return ((CreateStdAccessibleObjectProc)entry)(hwnd, objectId, riid, object);
}

BSTR systemAllocString(const WCHAR *chars, UINT length)
{
    FARPROC entry = systemEntry("oleaut32.dll", "SysAllocStringLen", &sysAllocStringLenEntry);
    return entry ? ((SysAllocStringLenProc)entry)(chars, length) : nullptr;
}

void systemDisconnectObject(IUnknown *object)
{
    // Nothing can have been marshaled where COM was never loaded.
    HMODULE ole = GetModuleHandleA("ole32.dll");
    // GetModuleHandleA loads nothing, so the lookup cannot bring COM in.
    FARPROC entry = ole ? GetProcAddress(ole, "CoDisconnectObject") : nullptr;
    if (entry)
        ((CoDisconnectObjectProc)entry)(object, 0);
}
