// A Unicode window beside the main one: a tree control of the wide class
// (brxtree::TreeW) with file names in Russian, Greek, Chinese and Japanese
// and names with combining marks. No one font has every script, so the
// wide row-paint callback draws each row in a font of the machine that
// has its name's characters. A press on the name title sorts every folder
// by name (lstrcmpW), a click on an expand/collapse button opens or closes
// a folder, and a folder's check box sets the boxes of its files (its
// WM_NOTIFY records decoded as BRXNMITEMW).
#ifndef BRXTREE_DEMO_UNICODE_H
#define BRXTREE_DEMO_UNICODE_H

#include <windows.h>

#include <string>
#include <vector>

#include "brxtree.hpp"

// Creates and shows the window; false when it cannot be made.
bool createUnicodeWindow(HINSTANCE instance);
void destroyUnicodeWindow();

HWND unicodeWindow();
brxtree::TreeW unicodeTree();

// The faces of the fonts the rows are drawn with, and whether every name
// found a font with all its characters (a name without one is drawn in
// the GUI font).
std::vector<std::wstring> unicodeFontFaces();
bool unicodeFontsCoverEveryName();

// The name and new check state of the last item whose box the user
// toggled, read from the decoded WM_NOTIFY record (an empty name before
// the first toggle).
struct UnicodeToggle {
    std::wstring name;
    int state = BRXCHECK_UNCHECKED;
};
UnicodeToggle unicodeLastToggle();

// Every name the tree was filled with, in its first order.
std::vector<std::wstring> unicodeNames();

// UTF-8 for the console.
std::string utf8(const std::wstring &text);

#endif
