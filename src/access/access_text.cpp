/*
 * Builds wide strings of counted length, without a terminating null, from UTF-16 or ANSI sources.
 * Every append passes through reserve, which grows the block or sets the failed mark that stops
 * later appends. The mark lets callers chain appends unchecked and learn of a failure once, from
 * takeText, which also empties the text.
 */
#include "access/access_text.h"

#include <string.h>

#include "access/system_interfaces.h"
#include "frame/memory.h"
#include "items/text_encoding.h"

namespace {

// Makes room for more characters beyond length. Capacity starts at 32 and doubles: needing 70
// gives 128.
bool reserve(WideText *text, int more)
{
    if (text->failed)
        return false;
    int needed = text->length + more;
    if (needed <= text->capacity)
        return true;
    int capacity = text->capacity ? text->capacity : 32;
    while (capacity < needed)
        capacity *= 2;
    WCHAR *chars = (WCHAR *)heapResize(text->chars, sizeof(WCHAR) * (size_t)capacity);
    // The old pointer and capacity stay in place here, so freeWideText can still release the
    // block.
    if (!chars) {
        text->failed = true;
        return false;
    }
    text->chars = chars;
    text->capacity = capacity;
    return true;
}

void appendAnsi(WideText *text, const char *chars)
{
    if (!chars || !chars[0])
        return;
    int length = (int)strlen(chars);
    // The first call only measures; the second converts into the reserved room. Passing the length
    // keeps the terminating null out of the result.
    int wide = MultiByteToWideChar(CP_ACP, 0, chars, length, nullptr, 0);
    if (wide <= 0 || !reserve(text, wide))
        return;
    MultiByteToWideChar(CP_ACP, 0, chars, length, text->chars + text->length, wide);
    text->length += wide;
}

// A text of the control: a wide control's UTF-16 as it is, an ANSI
// control's converted.
void appendControlText(WideText *text, const TreeControl *tc, const char *chars)
{
    if (!tc->wide) {
        appendAnsi(text, chars);
        return;
    }
    if (chars)
        appendWide(text, wideText(chars), (int)textLength(true, chars));
}

}  // namespace

void appendWide(WideText *text, const WCHAR *chars, int length)
{
    if (length <= 0 || !reserve(text, length))
        return;
    memcpy(text->chars + text->length, chars, sizeof(WCHAR) * (size_t)length);
    text->length += length;
}

void freeWideText(WideText *text)
{
    heapFree(text->chars);
    *text = WideText();
}

void appendItemText(WideText *text, const TreeControl *tc, int index, int column)
{
    appendControlText(text, tc, tc->items[index]->texts[column]);
}

void appendColumnTitle(WideText *text, const TreeControl *tc, int column)
{
    appendControlText(text, tc, tc->columns[column].title);
}

HRESULT takeText(WideText *text, BSTR *out)
{
    *out = nullptr;
    HRESULT result = S_FALSE;
    // Failure is tested before length, so a partly built text is never handed out.
    if (text->failed) {
        result = E_OUTOFMEMORY;
    } else if (text->length > 0) {
        *out = systemAllocString(text->chars, (UINT)text->length);
        result = *out ? S_OK : E_OUTOFMEMORY;
    }
    freeWideText(text);
    return result;
}
