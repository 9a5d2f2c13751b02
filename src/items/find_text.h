// BRXM_FINDTEXT: the first shown item whose text in column 0 begins with a
// given text, compared as the user's locale compares without case. The
// search that type-ahead makes.
#ifndef BRXTREE_FIND_TEXT_H
#define BRXTREE_FIND_TEXT_H

#include "frame/tree_control.h"

// Searches the shown items in shown order from the first one after index
// after (any index outside the items: from the top), wrapping around to
// the top and ending with the item after itself. text is in the control's
// encoding; a null text finds nothing. Returns the item, or -1.
int findText(const TreeControl *tc, int after, const char *text);

#endif
