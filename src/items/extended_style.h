// The extended style: behaviours added beside the classic ones, each off
// until the application turns its bit on with BRXM_SETEXTENDEDSTYLE.
#ifndef BRXTREE_EXTENDED_STYLE_H
#define BRXTREE_EXTENDED_STYLE_H

#include "frame/tree_control.h"

// BRXM_SETEXTENDEDSTYLE: the bits of mask (0: every bit) take the values of
// bits; the previous extended style is returned. Bits that no behaviour
// knows yet are kept as given.
DWORD setExtendedStyle(TreeControl *tc, DWORD mask, DWORD bits);

inline bool hasExtendedStyle(const TreeControl *tc, DWORD bit)
{
    return (tc->extendedStyle & bit) != 0;
}

#endif
