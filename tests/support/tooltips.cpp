/*
 * Walks the thread's top-level windows with EnumThreadWindows, passing a Search through the
 * callback's LPARAM to collect the count and the last match.
 */
#include "support/tooltips.h"

#include <commctrl.h>

namespace {

struct Search {
    HWND control;
    HWND found;
    int count;
};

BOOL CALLBACK visit(HWND window, LPARAM context)
{
    Search *search = (Search *)context;
    if (!isTooltipWindow(window))
        return TRUE;
    TTTOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    bool hasTool = SendMessageA(window, TTM_ENUMTOOLSA, 0, (LPARAM)&tool) != 0;
    // A null control short-circuits the tool test, so tooltips without a tool count as well.
    if (!search->control || (hasTool && tool.hwnd == search->control)) {
        search->found = window;
        ++search->count;
    }
    // Going on after a match keeps the count complete.
    return TRUE;
}

}  // namespace

bool isTooltipWindow(HWND window)
{
    char name[32] = "";
    return window && GetClassNameA(window, name, sizeof(name)) && lstrcmpiA(name, TOOLTIPS_CLASSA) == 0;
}

int tooltipWindows(HWND control, HWND *tooltip)
{
    Search search = {control, nullptr, 0};
    EnumThreadWindows(GetCurrentThreadId(), visit, (LPARAM)&search);
    if (tooltip)
        *tooltip = search.found;
    return search.count;
}
