// The parts of the system's accessibility and automation libraries that
// the server uses. The libraries are loaded on the first request for the
// control's object, not imported: the control loads where they are
// missing, and an application that never asks pays nothing.
#ifndef BRXTREE_SYSTEM_INTERFACES_H
#define BRXTREE_SYSTEM_INTERFACES_H

#include <windows.h>
#include <ole2.h>

// The address of an export of a library, loaded on the first call and
// kept loaded for the rest of the process; null when either is missing.
// cache holds the address found. Threads that race here load the same
// module and store the same address.
FARPROC libraryEntry(const char *library, const char *name, FARPROC *cache);

// LresultFromObject; 0 when the accessibility library is missing.
LRESULT systemLresultFromObject(REFIID riid, WPARAM wParam, IUnknown *object);

// CreateStdAccessibleObject; E_FAIL when the library is missing.
HRESULT systemCreateStdAccessibleObject(HWND hwnd, LONG objectId, REFIID riid, void **object);

// SysAllocStringLen; null when out of memory or the library is missing.
BSTR systemAllocString(const WCHAR *chars, UINT length);

// CoDisconnectObject, where COM is loaded: releases what marshaling still
// holds of the object once the control is gone.
void systemDisconnectObject(IUnknown *object);

#endif
