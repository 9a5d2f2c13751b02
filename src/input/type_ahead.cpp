#include "input/type_ahead.h"

#include "input/keyboard.h"
#include "items/extended_style.h"
#include "items/find_text.h"

DWORD (WINAPI *typeAheadClock)(void) = GetTickCount;

namespace {

// One typed character: its UTF-16 units, and the code the parent is
// offered in WM_CHARTOITEM (the byte, a double-byte character with its
// lead byte high, or the UTF-16 unit; the lead surrogate of a pair).
struct Typed {
    wchar_t units[2];
    int count;
    WORD code;
};

bool isLeadSurrogate(unsigned unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(unsigned unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The ANSI code page of the thread's locale, in which an ANSI window
// receives its characters; the process's when the locale has none.
UINT threadCodePage()
{
    char number[8] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE, number, sizeof(number)) <= 0)
        return CP_ACP;
    UINT page = 0;
    for (const char *digit = number; *digit >= '0' && *digit <= '9'; ++digit)
        page = page * 10 + (UINT)(*digit - '0');
    return page ? page : CP_ACP;
}

// A character of the ANSI class: a byte, the lead byte of a double-byte
// character (kept until its trail byte comes), or both at once in the
// high and low bytes, as WM_IME_CHAR carries them.
bool ansiCharacter(TreeControl *tc, WPARAM wParam, Typed *typed)
{
    UINT page = threadCodePage();
    BYTE bytes[2];
    int count = 0;
    BYTE high = HIBYTE(LOWORD(wParam)), low = LOBYTE(LOWORD(wParam));
    unsigned &pending = tc->typeAhead.pending;
    if (high) {
        bytes[count++] = high;
        bytes[count++] = low;
        pending = 0;
    } else if (pending) {
        bytes[count++] = (BYTE)pending;
        bytes[count++] = low;
        pending = 0;
    } else if (IsDBCSLeadByteEx(page, low)) {
        pending = low;
        return false;
    } else {
        bytes[count++] = low;
    }
    typed->count = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, (const char *)bytes, count, typed->units, 2);
    typed->code = count == 2 ? MAKEWORD(bytes[1], bytes[0]) : bytes[0];
    return typed->count > 0;
}

// A character of the wide class: a UTF-16 unit, or a surrogate pair that
// comes in two messages.
bool wideCharacter(TreeControl *tc, WPARAM wParam, Typed *typed)
{
    unsigned unit = LOWORD(wParam);
    unsigned &pending = tc->typeAhead.pending;
    if (isLeadSurrogate(unit)) {
        pending = unit;
        return false;
    }
    unsigned lead = pending;
    pending = 0;
    if (isTrailSurrogate(unit)) {
        if (!isLeadSurrogate(lead))
            return false;   // half a pair
        typed->units[0] = (wchar_t)lead;
        typed->units[1] = (wchar_t)unit;
        typed->count = 2;
        typed->code = (WORD)lead;
        return true;
    }
    typed->units[0] = (wchar_t)unit;
    typed->count = 1;
    typed->code = (WORD)unit;
    return true;
}

// Control characters (C0, DEL and C1), and Enter, '+' and '-', which are
// keys of their own, are not searched for.
bool searchable(const Typed &typed)
{
    unsigned first = typed.units[0];
    if (first < 0x20 || (first >= 0x7F && first <= 0x9F) || first == 0xFFFE || first == 0xFFFF)
        return false;
    return first != '+' && first != '-';
}

// The prefix is nothing but repeats of the character.
bool repeatsOf(const TypeAheadState &state, const Typed &typed)
{
    if (state.length < typed.count)
        return false;
    for (int i = 0; i < state.length; ++i)
        if (state.prefix[i] != typed.units[i % typed.count])
            return false;
    return true;
}

void append(TypeAheadState *state, const Typed &typed)
{
    if (state->length + typed.count > TYPE_AHEAD_LIMIT)
        return;
    for (int i = 0; i < typed.count; ++i)
        state->prefix[state->length++] = typed.units[i];
    state->prefix[state->length] = L'\0';
}

// BRXM_FINDTEXT's search for length units of text, in the control's
// encoding: an ANSI control compares its texts in the process's code
// page, where a character that has no byte form is in no text.
int find(const TreeControl *tc, int after, const wchar_t *text, int length)
{
    wchar_t units[TYPE_AHEAD_LIMIT + 1];
    memcpy(units, text, length * sizeof(wchar_t));
    units[length] = L'\0';
    if (tc->wide)
        return findText(tc, after, (const char *)units);
    char bytes[TYPE_AHEAD_LIMIT * 4 + 1];
    BOOL lost = FALSE;
    // The UTF-8 code page takes no question about lost characters.
    BOOL *ask = GetACP() == CP_UTF8 ? nullptr : &lost;
    int count = WideCharToMultiByte(CP_ACP, 0, units, length, bytes, sizeof(bytes) - 1, nullptr, ask);
    if (count <= 0 || lost)
        return -1;
    bytes[count] = '\0';
    return findText(tc, after, bytes);
}

// A character typed now lengthens the prefix: one is being typed, and the
// pause since its last character is short.
bool prefixGoesOn(const TypeAheadState &state, DWORD now)
{
    return state.length > 0 && now - state.lastTime <= GetDoubleClickTime() * 2;
}

// The search for a typed character: a repeated character goes on to the
// next item that begins with it; a character typed soon after the previous
// one lengthens the prefix, searched from the caret item itself; after a
// pause the character begins a new prefix, searched after the caret.
int search(TreeControl *tc, const Typed &typed, DWORD now)
{
    TypeAheadState &state = tc->typeAhead;
    bool goesOn = prefixGoesOn(state, now);
    state.lastTime = now;
    if (!goesOn)
        state.length = 0;
    bool repeated = goesOn && repeatsOf(state, typed);
    append(&state, typed);
    int caret = tc->caretIndex;
    if (repeated)
        return find(tc, caret, typed.units, typed.count);
    return find(tc, goesOn ? caret - 1 : caret, state.prefix, state.length);
}

// The character of the Space key under check boxes, which toggled the
// caret item's box: searched only while a prefix is being typed, when the
// key toggled nothing (typeAheadTakesSpace).
bool toggledSpace(const TreeControl *tc, UINT message, const Typed &typed)
{
    return message == WM_CHAR && typed.count == 1 && typed.units[0] == L' ' &&
           hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES) && !prefixGoesOn(tc->typeAhead, typeAheadClock());
}

void typeCharacter(TreeControl *tc, const Typed &typed)
{
    DWORD now = typeAheadClock();
    int answered = -1;
    bool goOn = offerToParent(tc, WM_CHARTOITEM, typed.code, &answered);
    if (tc->destroyed)
        return;
    if (!goOn || answered >= 0) {
        // The parent took the character: it starts no prefix.
        tc->typeAhead.length = 0;
        if (answered >= 0) {
            moveCaretToItem(tc, answered, KeyMove::PLAIN);
            UpdateWindow(tc->hwnd);
        }
        return;
    }
    int found = search(tc, typed, now);
    if (found < 0)
        return;
    moveCaretToItem(tc, found, KeyMove::PLAIN);
    UpdateWindow(tc->hwnd);
}

}  // namespace

LRESULT onCharacter(TreeControl *tc, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hasExtendedStyle(tc, BRXTREE_EX_TYPEAHEAD))
        return message == WM_CHAR ? 0 : defaultWindowProc(tc, message, wParam, lParam);
    Typed typed = {};
    bool complete = tc->wide ? wideCharacter(tc, wParam, &typed) : ansiCharacter(tc, wParam, &typed);
    if (complete && searchable(typed) && !toggledSpace(tc, message, typed))
        typeCharacter(tc, typed);
    return 0;
}

bool typeAheadTakesSpace(const TreeControl *tc)
{
    return hasExtendedStyle(tc, BRXTREE_EX_TYPEAHEAD) && prefixGoesOn(tc->typeAhead, typeAheadClock());
}
