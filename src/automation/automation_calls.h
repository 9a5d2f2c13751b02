// Calls of the provider run on the control's thread, with its record held
// as a message holds it (a control destroyed by its parent during a
// notification stays readable until the call returns).
//
// UI Automation calls a provider that a window handed out on the window's
// thread, unless the provider asks for COM's threading rules (which this
// one does not: under Wine 8 they hang). Wine's core calls it on the
// client's thread instead, in process, and on its own threads for clients
// in other processes. Such a call is sent to the control's window as a
// registered message and runs there; the caller waits for it as for any
// sent message. The message carries the address of a call waiting in the
// provider's list, and the window runs only calls it finds there.
#ifndef BRXTREE_AUTOMATION_CALLS_H
#define BRXTREE_AUTOMATION_CALLS_H

#include <windows.h>

#include "frame/tree_control.h"

struct WaitingCall;

// What calls from any thread need of one control.
struct CallRoute {
    HWND hwnd;
    DWORD thread;
    // The control while it exists; written on its thread only.
    TreeControl *volatile control;
    CRITICAL_SECTION lock;
    WaitingCall *waiting;
};

void openCallRoute(CallRoute *route, TreeControl *tc);
void closeCallRoute(CallRoute *route);

typedef HRESULT (*ControlCall)(void *context, TreeControl *tc);

// Runs call on the control's thread: UIA_E_ELEMENTNOTAVAILABLE once the
// control is gone.
HRESULT callOnControlThread(CallRoute *route, ControlCall call, void *context);

template <typename Body>
HRESULT onControlThread(CallRoute *route, Body &body)
{
    struct Thunk {
        static HRESULT run(void *context, TreeControl *tc) { return (*static_cast<Body *>(context))(tc); }
    };
    return callOnControlThread(route, &Thunk::run, &body);
}

// The window procedure's side: the registered message, and running the
// call it names.
bool isAutomationCallMessage(UINT message);
LRESULT runSentAutomationCall(TreeControl *tc, LPARAM call);

#endif
