// Library-wide values and the library entry steps.
#ifndef BRXTREE_LIBRARY_H
#define BRXTREE_LIBRARY_H

#include <windows.h>

extern HINSTANCE libraryInstance;   // the module whose resources the controls load
extern LONG      libraryAttached;   // 1 from the first step of process attach on
extern HHOOK     filterHook;        // the most recently installed hook still in place
extern MSG      *filteringMessage;  // message the hook procedure works on, or null

// Process attach with the module that holds the resources; 1 when the
// library may load, 0 when it must not.
BOOL libraryProcessAttach(HINSTANCE module);
void libraryProcessDetach();
void libraryThreadDetach();

// Win32s: the version value has its high bit set and a major version
// below 4. Only this decides the hook paths; the high bit alone decides
// the 16-bit index forms.
bool isWin32s();

// Registers a class of tree control windows for the given instance. When
// the class exists already, it counts as registered if GetClassInfoA with
// lookupInstance finds it.
bool registerTreeClass(const char *name, UINT style, HINSTANCE instance, HINSTANCE lookupInstance);
// The same for a wide class, whose windows keep UTF-16 texts.
bool registerTreeClassW(const wchar_t *name, UINT style, HINSTANCE instance, HINSTANCE lookupInstance);

// Receives the source file name, a line number and a message at each
// failure; nothing in the system reads it.
void reportFailure(const char *file, int line, const char *message);

#define REPORT_FAILURE(message) reportFailure("Brxtree", __LINE__, (message))

#endif
