#include "input/tooltip_library.h"

#include <commctrl.h>

#include "frame/system_entry.h"

namespace {

typedef BOOL(WINAPI *InitCommonControlsExProc)(const INITCOMMONCONTROLSEX *);
typedef void(WINAPI *InitCommonControlsProc)(void);
typedef BOOL(WINAPI *TrackMouseEventProc)(TRACKMOUSEEVENT *);
typedef HMONITOR(WINAPI *MonitorFromPointProc)(POINT, DWORD);
typedef BOOL(WINAPI *GetMonitorInfoProc)(HMONITOR, MONITORINFO *);

FARPROC initCommonControlsExEntry;
FARPROC initCommonControlsEntry;
FARPROC trackMouseEventEntry;
FARPROC monitorFromPointEntry;
FARPROC getMonitorInfoEntry;

}  // namespace

bool loadTooltipClass()
{
    FARPROC entry = systemEntry("comctl32.dll", "InitCommonControlsEx", &initCommonControlsExEntry);
    if (entry) {
        INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_WIN95_CLASSES};
        return ((InitCommonControlsExProc)entry)(&classes) != FALSE;
    }
    // An early library, without InitCommonControlsEx.
    entry = systemEntry("comctl32.dll", "InitCommonControls", &initCommonControlsEntry);
    if (!entry)
        return false;
    ((InitCommonControlsProc)entry)();
    return true;
}

bool requestMouseLeave(HWND hwnd)
{
    FARPROC entry = systemEntry("user32.dll", "TrackMouseEvent", &trackMouseEventEntry);
    if (!entry)
        return false;
    TRACKMOUSEEVENT request = {sizeof(request), TME_LEAVE, hwnd, 0};
    return ((TrackMouseEventProc)entry)(&request) != FALSE;
}

RECT workAreaAt(POINT point)
{
    FARPROC fromPoint = systemEntry("user32.dll", "MonitorFromPoint", &monitorFromPointEntry);
    FARPROC info = systemEntry("user32.dll", "GetMonitorInfoA", &getMonitorInfoEntry);
    if (fromPoint && info) {
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        HMONITOR handle = ((MonitorFromPointProc)fromPoint)(point, MONITOR_DEFAULTTONEAREST);
        if (handle && ((GetMonitorInfoProc)info)(handle, &monitor))
            return monitor.rcWork;
    }
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}
