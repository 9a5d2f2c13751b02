// Fixture of the accessibility tests: a tree control on a recording
// parent, read through the system's client side as assistive technology
// reads it, and the events the control sends, as a client hook hears
// them.
#ifndef BRXTREE_TEST_ACCESS_FIXTURE_H
#define BRXTREE_TEST_ACCESS_FIXTURE_H

#include "support/access_client.h"
#include "support/tree_fixture.h"

#include <string>
#include <vector>

class AccessTest : public TreeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The control's client object, got once per control.
    IAccessible *object();

    std::string name(LONG id) { return nameOf(object(), id); }
    std::string description(LONG id) { return descriptionOf(object(), id); }
    std::string value(LONG id) { return valueOf(object(), id); }
    LONG state(LONG id) { return stateOf(object(), id); }

    // Three columns with titles "Size" and "" after the tree column.
    void useColumns();
    void setCell(int index, int column, const char *text);

    ComRef<IAccessible> accessible;
    HWND accessibleOf = nullptr;
};

// Every event of this process for the accessible object of one window, as an
// out-of-context hook receives them, in order: "NAME:child". The focus
// event that the system itself sends for the window (child 0) is left
// out.
class EventRecorder {
public:
    explicit EventRecorder(HWND watched);
    ~EventRecorder();
    EventRecorder(const EventRecorder &) = delete;
    EventRecorder &operator=(const EventRecorder &) = delete;

    // The events delivered so far (messages are pumped first); clears them.
    std::vector<std::string> take();

private:
    static void CALLBACK hook(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG objectId, LONG childId, DWORD, DWORD);

    HWINEVENTHOOK handle;
    HWND window;
    std::vector<std::string> events;
};

std::string eventName(DWORD event);

#endif
