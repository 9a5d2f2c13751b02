/*
 * Runs each text operation in ANSI or UTF-16 according to the wide flag, reading the same char
 * pointer through wideText when the flag is set. Copy sizes come from textBytes and include the
 * terminator; lengths returned to the caller leave it out. The flag must match the way the text
 * was stored, because nothing here checks it.
 */
#include "items/text_encoding.h"

#include "frame/callouts.h"
#include "frame/memory.h"

namespace {

bool isLeadSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

char *heapCopyTextAs(bool wide, const char *text)
{
    if (!wide)
        return heapCopyText(text);
    size_t bytes = textBytes(true, text);
    char *copy = (char *)heapAlloc(bytes);
    if (copy)
        memcpy(copy, text, bytes);
    return copy;
}

int copyWholeText(bool wide, char *buffer, const char *text)
{
    size_t bytes = textBytes(wide, text);
    memcpy(buffer, text, bytes);
    // Measured in units, not taken from bytes: a wide "abc" copies 8 bytes and returns 3.
    return (int)textLength(wide, buffer);
}

int copyTextPrefix(bool wide, char *buffer, const char *text, int size)
{
    size_t whole = textLength(wide, text);
    // The subtraction is unsigned, hence the need for size >= 1. With 5 units and size 4 the
    // length is 3, and it drops to 2 if the third unit is a lead surrogate.
    size_t length = whole < (size_t)size - 1 ? whole : (size_t)size - 1;
    if (!wide) {
        memcpy(buffer, text, length);
        buffer[length] = '\0';
        return (int)length;
    }
    const wchar_t *units = wideText(text);
    // The unit after the cut is the second half of the pair. A text that
    // fits is copied whole, a lead surrogate at its end included.
    if (length < whole && length > 0 && isLeadSurrogate(units[length - 1]))
        --length;
    wchar_t *out = (wchar_t *)(void *)buffer;
    memcpy(out, units, length * sizeof(wchar_t));
    out[length] = L'\0';
    return (int)length;
}

LONG compareTextsByDefault(bool wide, const char *first, const char *second)
{
    return wide ? lstrcmpW(wideText(first), wideText(second)) : lstrcmpA(first, second);
}

int mapTextSortKey(bool wide, const char *text, unsigned char *key, int size)
{
    // For a sort key the size counts bytes in the wide call too, so it is passed on unscaled.
    if (wide)
        return LCMapStringW(GetThreadLocale(), LCMAP_SORTKEY, wideText(text), -1, (LPWSTR)(void *)key, size);
    return LCMapStringA(GetThreadLocale(), LCMAP_SORTKEY, text, -1, (LPSTR)key, size);
}

LONG compareTextsWith(bool wide, TreeCompareProc compare, HWND hwnd, const char *first, const char *second)
{
    noteCallout();
    if (!wide)
        return compare(hwnd, first, second);
    // The control stored the wide callback under the ANSI type.
    TreeCompareProcW compareWide = reinterpret_cast<TreeCompareProcW>(reinterpret_cast<void (*)()>(compare));
    return compareWide(hwnd, wideText(first), wideText(second));
}

int drawTextIn(bool wide, HDC dc, const char *text, RECT *rect, UINT format)
{
    if (wide)
        return DrawTextW(dc, wideText(text), -1, rect, format);
    return DrawTextA(dc, text, -1, rect, format);
}
