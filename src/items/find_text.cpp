#include "items/find_text.h"

#include "items/item_array.h"
#include "items/text_encoding.h"

namespace {

// The units of text up to limit, without counting past its terminator.
template <typename Unit>
int unitsUpTo(const Unit *text, int limit)
{
    int n = 0;
    while (n < limit && text[n])
        ++n;
    return n;
}

// Whether the item's text in column 0 begins with prefix (length units).
// An item without a text has the empty text.
template <typename Unit>
bool beginsWith(const TreeControl *tc, int index, const Unit *prefix, int length);

template <>
bool beginsWith<char>(const TreeControl *tc, int index, const char *prefix, int length)
{
    const char *text = tc->items[index]->texts[0];
    if (!text)
        text = "";
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text, unitsUpTo(text, length), prefix, length)
           == CSTR_EQUAL;
}

template <>
bool beginsWith<wchar_t>(const TreeControl *tc, int index, const wchar_t *prefix, int length)
{
    const wchar_t *text = tc->items[index]->texts[0] ? wideText(tc->items[index]->texts[0]) : L"";
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text, unitsUpTo(text, length), prefix, length)
           == CSTR_EQUAL;
}

// The first shown item from first to last (indexes) that begins with the
// prefix, or -1.
template <typename Unit>
int searchShown(const TreeControl *tc, int first, int last, const Unit *prefix, int length)
{
    for (int i = nextShownItem(tc, first); i >= 0 && i <= last; i = nextShownItem(tc, i + 1))
        if (beginsWith(tc, i, prefix, length))
            return i;
    return -1;
}

template <typename Unit>
int findIn(const TreeControl *tc, int after, const Unit *prefix)
{
    int length = (int)textLength(sizeof(Unit) != 1, (const char *)prefix);
    int found = searchShown(tc, after + 1, tc->itemCount - 1, prefix, length);
    if (found < 0 && after >= 0)
        found = searchShown(tc, 0, after, prefix, length);
    return found;
}

}  // namespace

int findText(const TreeControl *tc, int after, const char *text)
{
    if (!text || tc->itemCount < 1)
        return -1;
    if (after < 0 || after >= tc->itemCount)
        after = -1;
    return tc->wide ? findIn(tc, after, wideText(text)) : findIn(tc, after, text);
}
