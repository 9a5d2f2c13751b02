// Screenshots without a display: windows paint themselves with WM_PRINT
// into a 32-bit DIB, which is written as a PNG file.
#ifndef BRXTREE_DEMO_SCREENSHOTS_H
#define BRXTREE_DEMO_SCREENSHOTS_H

#include <windows.h>

#include <string>
#include <vector>

// The pane of a configuration: its caption, its tree and its status line,
// and a tooltip that is up over them.
bool savePane(int scene, const std::string &path);

// The whole main window's client area.
bool saveOverview(const std::string &path);

// A top-level window such as a dialog box, with a caption bar and frame
// drawn in the system's colours, and its child windows.
bool saveDialog(HWND dialog, const std::string &path);

// The client area of window as WM_PRINT paints it, 32-bit pixels row by
// row from the top, for comparing two looks; empty when it cannot be
// painted.
std::vector<DWORD> clientPixels(HWND window);

#endif
