// What type-ahead keeps between characters (input/type_ahead.h).
#ifndef BRXTREE_TYPE_AHEAD_STATE_H
#define BRXTREE_TYPE_AHEAD_STATE_H

#include <windows.h>

// UTF-16 units a prefix holds; characters typed beyond are dropped.
const int TYPE_AHEAD_LIMIT = 64;

struct TypeAheadState {
    // The prefix typed so far, in UTF-16 in both classes.
    wchar_t prefix[TYPE_AHEAD_LIMIT + 1];
    int     length;
    // When its last character came (the clock of type_ahead.h).
    DWORD   lastTime;
    // The first half of a character whose second half has not come yet: a
    // lead byte in the ANSI class, a lead surrogate in the wide class.
    unsigned pending;
};

#endif
