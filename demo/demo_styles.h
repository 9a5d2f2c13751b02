// The visual-styles window: one tree with BRXTREE_EX_VISUALSTYLES, laid
// out for the DPI of its window as a per-monitor aware application does
// (column widths and the window scaled, the stock GUI font that the
// system makes for the DPI), with tree lines, buttons, columns and a
// selected row. A click on a button or a double click opens or closes a
// folder; a press on a title keeps it pressed.
#ifndef BRXTREE_DEMO_STYLES_H
#define BRXTREE_DEMO_STYLES_H

#include <windows.h>

#include <string>

#include "brxtree.hpp"

bool createStylesWindow(HINSTANCE instance);
void destroyStylesWindow();

HWND stylesWindow();
brxtree::Tree stylesTree();

// The DPI of the window (GetDpiForWindow where the system has it).
int stylesDpi();

// Plays with the window's tree and writes screenshots into dir, their
// names beginning with prefix: the tree with visual styles on and off,
// and with the pointer over a title and a row. Returns the number of
// steps without their effect and of files not written.
int runStylesSession(const std::string &dir, const std::string &prefix);

#endif
