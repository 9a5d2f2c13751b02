// Fixture of the input tests: mouse messages at client positions worked
// out from the control's geometry, key state, and selection read-outs.
#ifndef BRXTREE_TEST_INPUT_TEST_H
#define BRXTREE_TEST_INPUT_TEST_H

#include <functional>
#include <initializer_list>
#include <vector>

#include "support/tree_fixture.h"

const DWORD MULTI_STYLE = TREE_STYLE | BRXTREESTYLE_MULTIPLESEL;

// Sets the keyboard state of the thread for GetKeyState and restores the
// previous state when it goes.
class HeldKeys {
public:
    explicit HeldKeys(const std::vector<int> &keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys &) = delete;
    HeldKeys &operator=(const HeldKeys &) = delete;

private:
    BYTE saved[256];
};

class InputTest : public TreeTest {
protected:
    // Client y of the middle of a row of the list area (row 0 the top row).
    int rowY(int row) const;
    // Client x of a point inside the column-0 text of an item.
    int textX(int item) const;

    void mouse(UINT message, int x, int y, WPARAM keys = 0) const;
    // Press and release of the left button on an item's text.
    void click(int item, WPARAM keys = 0) const;
    void pressText(int item, WPARAM keys = 0, UINT message = WM_LBUTTONDOWN) const;
    void key(WPARAM virtualKey) const;

    // Items 0 to count - 1: item 0 collapsed over its three children 1 to 3,
    // the rest top-level, so that shown positions and indexes differ.
    void addCollapsedFolderList(int count);

    // Gives the control the focus and forgets the notifications so far.
    void focus();

    // Indexes of the items for which a yes/no query message answers 1.
    std::vector<int> itemsWith(UINT query) const;
    std::vector<int> selection() const { return itemsWith(BRXM_GETSEL); }
    std::vector<int> shownItems() const { return itemsWith(BRXM_ISITEMSHOWN); }
    void select(std::initializer_list<int> items) const;

    bool holdsCapture() const { return GetCapture() == tree; }

    // Dispatches messages until the condition holds or the time is up.
    bool pumpUntil(const std::function<bool()> &condition, DWORD milliseconds = 2000) const;
};

#endif
