// The wide-character texts that the accessibility object hands out:
// names, descriptions and values built from the control's texts.
#ifndef BRXTREE_ACCESS_TEXT_H
#define BRXTREE_ACCESS_TEXT_H

#include <windows.h>
#include <ole2.h>

#include "frame/tree_control.h"

// A growing wide string on the control's heap. A failed allocation marks
// it failed; later appends then do nothing.
struct WideText {
    WCHAR *chars;
    int    length;
    int    capacity;
    bool   failed;
};

void appendWide(WideText *text, const WCHAR *chars, int length);
void freeWideText(WideText *text);

// The one place that reads an item's text (or a column title) for
// assistive technology: the UTF-16 texts of a wide control as they are,
// the ANSI texts of the others converted with the process code page.
void appendItemText(WideText *text, const TreeControl *tc, int index, int column);
void appendColumnTitle(WideText *text, const TreeControl *tc, int column);

// The text as a BSTR in *out, and the text freed: S_OK, S_FALSE with null
// for an empty text, E_OUTOFMEMORY.
HRESULT takeText(WideText *text, BSTR *out);

#endif
