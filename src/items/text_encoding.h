// Everything about a text that depends on its encoding. A control of the
// ANSI classes keeps zero-terminated ANSI strings in its item and title
// slots; a control of the wide classes keeps zero-terminated UTF-16
// strings in the same char * slots. Lengths count the encoding's units
// (bytes or UTF-16 units) and never include the terminator. The ANSI
// branch of each function is the call the control has always made.
#ifndef BRXTREE_TEXT_ENCODING_H
#define BRXTREE_TEXT_ENCODING_H

#include <windows.h>
#include <stddef.h>
#include <string.h>
#include <wchar.h>

#include "brxtree.h"

inline const wchar_t *wideText(const char *text)
{
    return (const wchar_t *)(const void *)text;
}

inline size_t textLength(bool wide, const char *text)
{
    return wide ? wcslen(wideText(text)) : strlen(text);
}

// Bytes of the text with its terminator.
inline size_t textBytes(bool wide, const char *text)
{
    return wide ? (wcslen(wideText(text)) + 1) * sizeof(wchar_t) : strlen(text) + 1;
}

inline bool textIsEmpty(bool wide, const char *text)
{
    return !text || (wide ? wideText(text)[0] == L'\0' : text[0] == '\0');
}

// Writes an empty text into a buffer of at least one unit.
inline void clearTextBuffer(bool wide, char *buffer)
{
    if (wide)
        *(wchar_t *)(void *)buffer = L'\0';
    else
        buffer[0] = '\0';
}

// A copy of the text from the heap seam (frame/memory.h), null on failure.
char *heapCopyTextAs(bool wide, const char *text);

// Copies the whole text with its terminator; returns its length.
int copyWholeText(bool wide, char *buffer, const char *text);

// Copies at most size - 1 units and a terminator into a buffer of size
// units (size >= 1) and returns the units copied. A UTF-16 copy that would
// end with the first half of a surrogate pair stops before the pair.
int copyTextPrefix(bool wide, char *buffer, const char *text, int size);

// The default comparison of sorting: lstrcmpA or lstrcmpW.
LONG compareTextsByDefault(bool wide, const char *first, const char *second);

// The sort key of a text in the thread's locale (LCMapStringA or
// LCMapStringW with LCMAP_SORTKEY): its size in bytes, 0 on failure;
// size 0 asks only for the size.
int mapTextSortKey(bool wide, const char *text, unsigned char *key, int size);

// The application's comparison callback, called with texts of the
// control's encoding; compare is a TreeCompareProcW for a wide control.
LONG compareTextsWith(bool wide, TreeCompareProc compare, HWND hwnd, const char *first, const char *second);

// DrawTextA or DrawTextW of a whole text.
int drawTextIn(bool wide, HDC dc, const char *text, RECT *rect, UINT format);

#endif
