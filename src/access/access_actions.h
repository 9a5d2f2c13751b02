// What assistive technology can do with the items: select them and give
// them the caret through the control's own operations, with the
// notifications that keyboard selection sends, and run their default
// action, a double click.
#ifndef BRXTREE_ACCESS_ACTIONS_H
#define BRXTREE_ACCESS_ACTIONS_H

#include <windows.h>

#include "frame/tree_control.h"

// accSelect on the control itself (index -1) or an item. E_INVALIDARG
// for flags that do not combine or that the selection mode cannot
// honour, E_FAIL while the control is disabled.
HRESULT selectForClient(TreeControl *tc, LONG flags, int index);

// The item becomes the caret and the parent hears a left double click on
// its text.
HRESULT doItemDefaultAction(TreeControl *tc, int index);

#endif
