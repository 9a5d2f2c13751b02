// The application's answers to the codes its tree controls send. The
// control never expands, sorts or moves items by itself: it reports the
// user's clicks, keys and drags, and these functions act on them with the
// control's messages.
#ifndef BRXTREE_DEMO_REACTIONS_H
#define BRXTREE_DEMO_REACTIONS_H

#include <string>

#include "brxtree.hpp"

struct Reaction {
    std::string done;    // what the application did, for the console; empty: nothing
    std::string status;  // the pane's new status line; empty: unchanged
};

// The answer of the pane that shows configuration scene.
Reaction reactToNotification(int scene, const brxtree::Notification &notification);

// The status line a pane starts with.
std::string initialStatus(int scene, brxtree::Tree tree);

// A click on an expand/collapse button or the keypad '+'/'-' (code 33),
// and a double click on a text or Enter (code 45): expands or collapses
// the caret item. Returns what was done, or empty for an item without
// children.
std::string expandOrCollapseCaret(brxtree::Tree tree);

#endif
