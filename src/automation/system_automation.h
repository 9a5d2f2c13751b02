// The functions of the system's automation core and of its variant
// library that the provider calls. The core is loaded on the first
// request for the control's provider, not imported: the control loads
// where it is missing (the provider then stays unused and the
// accessibility server serves alone), and an application that is never
// asked pays nothing.
#ifndef BRXTREE_SYSTEM_AUTOMATION_H
#define BRXTREE_SYSTEM_AUTOMATION_H

#include "automation/uia_api.h"

// The core is there (and loaded from now on).
bool systemAutomationAvailable();

// UiaReturnRawElementProvider; 0 when the core is missing.
LRESULT systemReturnProvider(HWND hwnd, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *provider);

// UiaHostProviderFromHwnd; null in *host when the core is missing.
HRESULT systemHostProvider(HWND hwnd, IRawElementProviderSimple **host);

// UiaClientsAreListening; false when the core is missing.
bool systemClientsListening();

// The three ways of raising an event; nothing when the core is missing.
void systemRaiseEvent(IRawElementProviderSimple *provider, EVENTID event);
void systemRaisePropertyChanged(IRawElementProviderSimple *provider, PROPERTYID property, const VARIANT &before,
                                const VARIANT &after);
void systemRaiseStructureChanged(IRawElementProviderSimple *provider, StructureChangeType change, int *runtimeId,
                                 int length);

// A window's providers go: the core drops what it holds for the window
// (UiaReturnRawElementProvider with no provider) and cuts its clients off
// the provider (UiaDisconnectProvider, where the core has it). Only where
// the core was loaded: nothing can have been handed out otherwise.
void systemReleaseProviders(HWND hwnd, IRawElementProviderSimple *provider);

// A one-dimensional array of the given variant type and length; null when
// out of memory or the variant library is missing.
SAFEARRAY *systemCreateArray(VARTYPE type, LONG length);

// Stores an element (an int, or an interface that the array references).
HRESULT systemPutArrayElement(SAFEARRAY *array, LONG index, void *value);
void systemDestroyArray(SAFEARRAY *array);

// VariantClear.
void systemClearVariant(VARIANT *value);

#endif
