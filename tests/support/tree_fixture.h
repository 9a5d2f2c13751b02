// Base fixture of the control tests: a recording parent with one tree
// control on it, and short forms of the messages tests send most.
#ifndef BRXTREE_TEST_TREE_FIXTURE_H
#define BRXTREE_TEST_TREE_FIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "brxtree.h"
#include "frame/tree_control.h"
#include "support/recording_parent.h"

const int TREE_ID = 100;
const DWORD TREE_STYLE = WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY;

class TreeTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Creates the control (replacing an earlier one) with the given style
    // and client-area size.
    HWND create(DWORD style = TREE_STYLE, int clientWidth = 200, int clientHeight = 200);
    // The same with a control of the wide class (UTF-16 texts).
    HWND createWide(DWORD style = TREE_STYLE, int clientWidth = 200, int clientHeight = 200);

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Appends an item with the given text and level; returns its index.
    int add(const std::string &text, int level = 0);

    // Appends one item per level, with texts "0", "1", ...
    void build(std::initializer_list<int> levels);

    std::string text(int index) const;

    // The wide forms, for a control made with createWide.
    LRESULT sendW(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    int addW(const std::wstring &text, int level = 0);
    std::wstring textW(int index) const;

    // The control's internal record, for checks that messages cannot make.
    TreeControl *record() const;

    std::vector<int> codes() const { return parent.codes(); }
    void clearCodes() { parent.clear(); }

    RecordingParent parent;
    HWND tree = nullptr;

private:
    HWND createOf(bool wide, DWORD style, int clientWidth, int clientHeight);
};

// Codes as a readable list for failure messages.
std::string describeCodes(const std::vector<int> &codes);

#endif
