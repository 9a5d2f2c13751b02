// The file tree's check boxes and renaming, as an application answers
// them: a folder's box passes its state to everything inside it and each
// folder shows whether all, some or none of its items are checked; a new
// name is taken unless it is empty or holds a path separator.
#ifndef BRXTREE_DEMO_CHECKS_NAMES_H
#define BRXTREE_DEMO_CHECKS_NAMES_H

#include "brxtree.hpp"
#include "demo_reactions.h"

struct ItemAnswer {
    LRESULT result = 0;   // the answer to the WM_NOTIFY
    Reaction reaction;
};

ItemAnswer reactToItemNotification(const brxtree::ItemNotification &notification);

// Every folder takes the state its items give it: checked or unchecked
// when they all are, mixed otherwise.
void updateFolderChecks(brxtree::Tree tree);

#endif
