#include "automation/system_automation.h"

#include "access/system_interfaces.h"
#include "frame/system_entry.h"

namespace {

const char CORE[] = "uiautomationcore.dll";
const char VARIANTS[] = "oleaut32.dll";

typedef SAFEARRAY *(WINAPI *SafeArrayCreateVectorProc)(VARTYPE, LONG, ULONG);
typedef HRESULT(WINAPI *SafeArrayPutElementProc)(SAFEARRAY *, LONG *, void *);
typedef HRESULT(WINAPI *SafeArrayDestroyProc)(SAFEARRAY *);
typedef HRESULT(WINAPI *VariantClearProc)(VARIANT *);

FARPROC returnProviderEntry;
FARPROC hostProviderEntry;
FARPROC listeningEntry;
FARPROC raiseEventEntry;
FARPROC raisePropertyEntry;
FARPROC raiseStructureEntry;
FARPROC disconnectEntry;
FARPROC createArrayEntry;
FARPROC putElementEntry;
FARPROC destroyArrayEntry;
FARPROC clearVariantEntry;

FARPROC coreEntry(const char *name, FARPROC *cache)
{
    return systemEntry(CORE, name, cache);
}

}  // namespace

bool systemAutomationAvailable()
{
    return coreEntry("UiaReturnRawElementProvider", &returnProviderEntry) != nullptr;
}

LRESULT systemReturnProvider(HWND hwnd, WPARAM wParam, LPARAM lParam, IRawElementProviderSimple *provider)
{
    FARPROC entry = coreEntry("UiaReturnRawElementProvider", &returnProviderEntry);
    return entry ? ((UiaReturnRawElementProviderProc)entry)(hwnd, wParam, lParam, provider) : 0;
}

HRESULT systemHostProvider(HWND hwnd, IRawElementProviderSimple **host)
{
    FARPROC entry = coreEntry("UiaHostProviderFromHwnd", &hostProviderEntry);
    if (!entry) {
        *host = nullptr;
        return S_OK;
    }
    return ((UiaHostProviderFromHwndProc)entry)(hwnd, host);
}

bool systemClientsListening()
{
    FARPROC entry = coreEntry("UiaClientsAreListening", &listeningEntry);
    return entry && ((UiaClientsAreListeningProc)entry)() != FALSE;
}

void systemRaiseEvent(IRawElementProviderSimple *provider, EVENTID event)
{
    if (FARPROC entry = coreEntry("UiaRaiseAutomationEvent", &raiseEventEntry))
        ((UiaRaiseAutomationEventProc)entry)(provider, event);
}

void systemRaisePropertyChanged(IRawElementProviderSimple *provider, PROPERTYID property, const VARIANT &before,
                                const VARIANT &after)
{
    if (FARPROC entry = coreEntry("UiaRaiseAutomationPropertyChangedEvent", &raisePropertyEntry))
        ((UiaRaiseAutomationPropertyChangedEventProc)entry)(provider, property, before, after);
}

void systemRaiseStructureChanged(IRawElementProviderSimple *provider, StructureChangeType change, int *runtimeId,
                                 int length)
{
    if (FARPROC entry = coreEntry("UiaRaiseStructureChangedEvent", &raiseStructureEntry))
        ((UiaRaiseStructureChangedEventProc)entry)(provider, change, runtimeId, length);
}

void systemReleaseProviders(HWND hwnd, IRawElementProviderSimple *provider)
{
    if (!GetModuleHandleA(CORE))
        return;
    if (FARPROC entry = coreEntry("UiaReturnRawElementProvider", &returnProviderEntry))
        ((UiaReturnRawElementProviderProc)entry)(hwnd, 0, 0, nullptr);
    // Windows 8 and later.
    if (FARPROC entry = coreEntry("UiaDisconnectProvider", &disconnectEntry))
        ((UiaDisconnectProviderProc)entry)(provider);
}

SAFEARRAY *systemCreateArray(VARTYPE type, LONG length)
{
    FARPROC entry = systemEntry(VARIANTS, "SafeArrayCreateVector", &createArrayEntry);
    return entry ? ((SafeArrayCreateVectorProc)entry)(type, 0, (ULONG)length) : nullptr;
}

HRESULT systemPutArrayElement(SAFEARRAY *array, LONG index, void *value)
{
    FARPROC entry = systemEntry(VARIANTS, "SafeArrayPutElement", &putElementEntry);
    return entry ? ((SafeArrayPutElementProc)entry)(array, &index, value) : E_FAIL;
}

void systemDestroyArray(SAFEARRAY *array)
{
    FARPROC entry = systemEntry(VARIANTS, "SafeArrayDestroy", &destroyArrayEntry);
    if (array && entry)
        ((SafeArrayDestroyProc)entry)(array);
}

void systemClearVariant(VARIANT *value)
{
    FARPROC entry = systemEntry(VARIANTS, "VariantClear", &clearVariantEntry);
    if (entry)
        ((VariantClearProc)entry)(value);
}
