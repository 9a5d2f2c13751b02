/*
 * Runs a function on the control's thread and returns its result to the caller: directly when the
 * caller is on that thread, else through a sent message. callOnControlThread lists the call and
 * sends its address; runSentAutomationCall unlinks it under the lock and then runs it, so a listed
 * call runs at most once and an address not in the list is not read through.
 */
#include "automation/automation_calls.h"

#include "automation/automation_root.h"
#include "automation/uia_api.h"
#include "frame/window_proc.h"

// Lives on the waiting caller's stack, so it must be off the list before callOnControlThread
// returns.
struct WaitingCall {
    ControlCall call;
    void *context;
    HRESULT result;
    bool ran;
    WaitingCall *next;
};

namespace {

UINT callMessage;

UINT registeredCallMessage()
{
    // Exchanging 0 for 0 is an atomic read. Threads that race here register the same name and get
    // the same number.
    UINT message = (UINT)InterlockedCompareExchange((LONG *)&callMessage, 0, 0);
    if (!message) {
        message = RegisterWindowMessageA("BrixamTreeAutomationCall");
        InterlockedExchange((LONG *)&callMessage, (LONG)message);
    }
    return message;
}

HRESULT runHere(CallRoute *route, ControlCall call, void *context)
{
    TreeControl *tc = route->control;
    if (!tc || tc->destroyed)
        return UIA_ELEMENT_NOT_AVAILABLE;
    holdRecord(tc);
    HRESULT result = call(context, tc);
    releaseHeldRecord(tc);
    return result;
}

// Takes the call out of the list; false when it is not there (any more).
bool unlink(CallRoute *route, const WaitingCall *call)
{
    EnterCriticalSection(&route->lock);
    bool found = false;
    for (WaitingCall **at = &route->waiting; *at; at = &(*at)->next) {
        if (*at == call) {
            *at = call->next;
            found = true;
            break;
        }
    }
    LeaveCriticalSection(&route->lock);
    return found;
}

}  // namespace

void openCallRoute(CallRoute *route, TreeControl *tc)
{
    route->hwnd = tc->hwnd;
    route->thread = GetWindowThreadProcessId(tc->hwnd, nullptr);
    route->control = tc;
    route->waiting = nullptr;
    InitializeCriticalSection(&route->lock);
    registeredCallMessage();
}

void closeCallRoute(CallRoute *route)
{
    DeleteCriticalSection(&route->lock);
}

HRESULT callOnControlThread(CallRoute *route, ControlCall call, void *context)
{
    if (GetCurrentThreadId() == route->thread)
        return runHere(route, call, context);
    // Only an early way out; runHere checks again on the control's thread.
    if (!route->control)
        return UIA_ELEMENT_NOT_AVAILABLE;
    WaitingCall waiting = {call, context, S_OK, false, nullptr};
    EnterCriticalSection(&route->lock);
    waiting.next = route->waiting;
    route->waiting = &waiting;
    LeaveCriticalSection(&route->lock);
    SendMessageW(route->hwnd, registeredCallMessage(), 0, (LPARAM)&waiting);
    // Not run: the window was gone, or no longer the control's.
    unlink(route, &waiting);
    return waiting.ran ? waiting.result : UIA_ELEMENT_NOT_AVAILABLE;
}

bool isAutomationCallMessage(UINT message)
{
    // Before registration callMessage is 0, which would otherwise match WM_NULL.
    return callMessage != 0 && message == callMessage;
}

LRESULT runSentAutomationCall(TreeControl *tc, LPARAM call)
{
    CallRoute *route = automationCallRoute(tc);
    WaitingCall *waiting = (WaitingCall *)call;
    if (!route || !unlink(route, waiting))
        return 0;
    waiting->result = runHere(route, waiting->call, waiting->context);
    waiting->ran = true;
    return 1;
}
