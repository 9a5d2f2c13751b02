// Check boxes as a client reads them: the checked and mixed states of the
// items while the boxes are shown, and an event for each change.
#include "access/access_fixture.h"

namespace {

class CheckStateAccessTest : public AccessTest {};

using Events = std::vector<std::string>;

const LONG ITEM = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;

TEST_F(CheckStateAccessTest, CheckedAndMixedWhileTheBoxesAreShown)
{
    create();
    build({0, 0, 0});
    send(BRXM_SETCHECK, 1, BRXCHECK_CHECKED);
    send(BRXM_SETCHECK, 2, BRXCHECK_MIXED);
    // Without the boxes the user sees no state, and neither does a client.
    for (LONG id = 1; id <= 3; ++id)
        EXPECT_EQ(state(id), ITEM) << "item " << id;

    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    EXPECT_EQ(state(1), ITEM);
    EXPECT_EQ(state(2), ITEM | STATE_SYSTEM_CHECKED);
    EXPECT_EQ(state(3), ITEM | STATE_SYSTEM_MIXED);

    EventRecorder recorder(tree);
    send(BRXM_SETCHECK, 0, BRXCHECK_MIXED);
    send(BRXM_SETCHECK, 0, BRXCHECK_MIXED);
    send(BRXM_SETCHECK, 2, BRXCHECK_UNCHECKED);
    EXPECT_EQ(recorder.take(), (Events{"STATECHANGE:1", "STATECHANGE:3"}));
    EXPECT_EQ(state(1), ITEM | STATE_SYSTEM_MIXED);
    EXPECT_EQ(state(3), ITEM);

    // A toggle by the user is announced too.
    SetFocus(tree);
    recorder.take();
    send(WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(recorder.take(), (Events{"STATECHANGE:1"}));
    EXPECT_EQ(state(1), ITEM | STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSED);
}

}  // namespace
