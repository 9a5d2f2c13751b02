// The demo's main window: four panes, each a caption, a tree control of
// one configuration and a status line in which the application says what
// it did, and a button row below them.
#ifndef BRXTREE_DEMO_WINDOW_H
#define BRXTREE_DEMO_WINDOW_H

#include <windows.h>

#include <string>

#include "brxtree.hpp"
#include "demo_bitmaps.h"

const int CLIENT_WIDTH = 1040;
const int CLIENT_HEIGHT = 740;

// Creates the window with its trees and button; false on failure.
bool createMainWindow(HINSTANCE instance, const DemoBitmaps &bitmaps, HFONT font);
HWND mainWindow();

brxtree::Tree sceneTree(int scene);
HWND optionsButton();

// The pane of a configuration (caption, tree and status line), in the
// main window's client coordinates.
RECT paneRect(int scene);

// Draws the captions and status lines of every pane on dc, whose origin
// is the main window's client origin.
void paintPaneTexts(HDC dc);

void setStatus(int scene, const std::string &text);

// Prints every notification, not only those the application acts on.
void setVerbose(bool on);

#endif
