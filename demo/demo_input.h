// A user at the mouse and keyboard, for the headless run: the positions
// of the things a user clicks, worked out from what the control reports
// (cell rectangles, levels, its font), and the window messages that a
// click, a drag or a key press delivers.
#ifndef BRXTREE_DEMO_INPUT_H
#define BRXTREE_DEMO_INPUT_H

#include <windows.h>

#include <string>

#include "brxtree.hpp"

// The metrics of the control's item font, and the width of a text in it.
TEXTMETRICA fontMetrics(brxtree::Tree tree);
int textWidth(brxtree::Tree tree, const std::string &text);

// A point in the text of the item's column-0 cell; (-1, -1) when the item
// is not in a visible row.
POINT textPoint(brxtree::Tree tree, int item);

// The middle of the item's expand/collapse button, in a tree without item
// and state bitmaps whose label bitmaps, labelWidth pixels wide, set the
// indentation: a level-0 item's button is the root button at the row's
// left, any other item's is centred in its parent's indentation cell.
POINT buttonPoint(brxtree::Tree tree, int item, int labelWidth);

// The middle of the item's check box, in a tree whose label bitmaps are
// labelWidth pixels wide (0: none shown); (-1, -1) when the item is not in
// a visible row.
POINT checkBoxPoint(brxtree::Tree tree, int item, int labelWidth);

// The middle of a column's title, and the separator at its right edge.
POINT titlePoint(brxtree::Tree tree, int column);
POINT separatorPoint(brxtree::Tree tree, int column);

// Client coordinates of window.
void click(HWND window, POINT at);
void doubleClick(HWND window, POINT at);
void drag(HWND window, POINT from, POINT to);

// The user's pointer comes to rest at a point of the window (client
// coordinates): the screen pointer moves there and the window hears of it.
void restPointer(HWND window, POINT at);

// The tooltip of the control that shows a cut text, once it is up
// (messages are served meanwhile); null when none comes within the time.
HWND waitForTooltip(HWND control, DWORD milliseconds);

// The text a tooltip shows for its tool, the control.
std::string tooltipText(HWND tooltip, HWND control);

// A key press of the user, sent to the control as the message loop would.
void pressKey(HWND window, WPARAM key);

// Characters typed by the user, one WM_CHAR each as the message loop
// delivers them after translating the keys.
void typeText(HWND window, const char *text);

// Notches of the mouse wheel turned with the pointer at a client point of
// window (negative: towards the user), as the system delivers them.
void turnWheel(HWND window, POINT at, int notches);

// A click that comes the double-click time after the previous one, posted
// so that it carries its time as real input does; the messages are
// dispatched until the tree's label editor opens, at most twice the
// double-click time. False when it did not open.
bool slowClickOpensEditor(brxtree::Tree tree, POINT at);

// Moves the caret to item with Home and Down keys; false when it did not
// get there.
bool moveCaretWithKeys(brxtree::Tree tree, int item);

#endif
