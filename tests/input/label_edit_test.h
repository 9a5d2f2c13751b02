// Fixture of the label-editing tests: the editor window, what the parent
// heard from the tree alone (its edit window's own WM_COMMAND codes left
// out), and the WM_NOTIFY records of the edit.
#ifndef BRXTREE_TEST_LABEL_EDIT_TEST_H
#define BRXTREE_TEST_LABEL_EDIT_TEST_H

#include <string>
#include <vector>

#include "input_test.h"

class LabelEditTest : public InputTest {
protected:
    HWND editor() const { return (HWND)send(BRXM_GETEDITCONTROL); }
    HWND editLabel(int item, int column = 0) const { return (HWND)send(BRXM_EDITLABEL, item, column); }

    // The codes the tree sent, WM_COMMAND and WM_NOTIFY in their order.
    std::vector<int> treeCodes() const;
    // The records of one WM_NOTIFY code.
    std::vector<ItemNotification> notices(UINT code) const;

    // Replaces the editor's text as typing over its selection does.
    void type(const std::string &text) const;
    void keyInEditor(WPARAM key) const;

    std::string windowText(HWND window) const;
    // The text of an item's cell in a column (through the text column).
    std::string cellText(int item, int column);
};

const int END_LABEL_EDIT = (int)BRXN_ENDLABELEDIT;
const int BEGIN_LABEL_EDIT = (int)BRXN_BEGINLABELEDIT;

#endif
