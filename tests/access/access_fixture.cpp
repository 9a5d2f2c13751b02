/*
 * Brackets each accessibility test with COM, fetches the tree's client object on demand, and turns
 * the WinEvents of this process into short strings that tests compare. The system delivers these
 * events through messages, so nothing is recorded until some code pumps them. The static hook
 * callback finds its recorder by hook handle in a shared list, and take() pumps, then hands over
 * the batch.
 */
#include "access/access_fixture.h"

#include <algorithm>

void AccessTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
}

void AccessTest::TearDown()
{
    // The interface is released while COM is still initialized, which is why CoUninitialize comes
    // last.
    accessible.reset();
    TreeTest::TearDown();
    CoUninitialize();
}

IAccessible *AccessTest::object()
{
    // A test may create several controls, so the cached object is fetched again when tree is no
    // longer the window it came from.
    if (!accessible || accessibleOf != tree) {
        accessible = clientObjectOf(tree);
        accessibleOf = tree;
    }
    EXPECT_TRUE(accessible);
    return accessible.get();
}

void AccessTest::useColumns()
{
    TreeColumn columns[3] = {{80, 0, 0, nullptr}, {60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns), 1);
    send(BRXM_SETTEXTCOLUMN, 1);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)"Size");
    // Back to column 0, so that texts set later without choosing a column go to the tree column.
    send(BRXM_SETTEXTCOLUMN, 0);
}

void AccessTest::setCell(int index, int column, const char *text)
{
    send(BRXM_SETTEXTCOLUMN, (WPARAM)column);
    EXPECT_EQ(send(BRXM_SETTEXT, (WPARAM)index, (LPARAM)text), 1);
    send(BRXM_SETTEXTCOLUMN, 0);
}

namespace {

// The recorders alive, each found by its hook.
std::vector<EventRecorder *> recorders;

}  // namespace

std::string eventName(DWORD event)
{
    switch (event) {
    case EVENT_OBJECT_FOCUS:             return "FOCUS";
    case EVENT_OBJECT_SELECTION:         return "SELECTION";
    case EVENT_OBJECT_SELECTIONADD:      return "SELECTIONADD";
    case EVENT_OBJECT_SELECTIONREMOVE:   return "SELECTIONREMOVE";
    case EVENT_OBJECT_SELECTIONWITHIN:   return "SELECTIONWITHIN";
    case EVENT_OBJECT_STATECHANGE:       return "STATECHANGE";
    case EVENT_OBJECT_NAMECHANGE:        return "NAMECHANGE";
    case EVENT_OBJECT_DESCRIPTIONCHANGE: return "DESCRIPTIONCHANGE";
    case EVENT_OBJECT_REORDER:           return "REORDER";
    default:                             return "0x" + std::to_string(event);
    }
}

EventRecorder::EventRecorder(HWND watched) : window(watched)
{
    recorders.push_back(this);
    handle = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hook, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    EXPECT_NE(handle, nullptr);
    // Deliveries during construction are dropped, so the first take() starts empty.
    pumpMessages();
    events.clear();
}

EventRecorder::~EventRecorder()
{
    if (handle)
        UnhookWinEvent(handle);
    // Pumped while this recorder is still listed; only then is it removed.
    pumpMessages();
    recorders.erase(std::find(recorders.begin(), recorders.end(), this));
}

std::vector<std::string> EventRecorder::take()
{
    pumpMessages();
    std::vector<std::string> out;
    out.swap(events);
    return out;
}

void CALLBACK EventRecorder::hook(HWINEVENTHOOK from, DWORD event, HWND hwnd, LONG objectId, LONG childId, DWORD,
                                  DWORD)
{
    EventRecorder *recorder = nullptr;
    for (EventRecorder *r : recorders)
        if (r->handle == from)
            recorder = r;
    // Events of other windows, and of parts such as the scroll bars, are dropped here.
    if (!recorder || hwnd != recorder->window || objectId != OBJID_CLIENT)
        return;
    if (event == EVENT_OBJECT_FOCUS && childId == CHILDID_SELF)
        return;
    recorder->events.push_back(eventName(event) + ":" + std::to_string(childId));
}
