#include "paint/fit_text.h"

#include <string.h>
#include <wchar.h>

#include "frame/memory.h"

namespace {

const wchar_t ZERO_WIDTH_JOINER = 0x200D;
// No character below the combining diacritical marks joins the one before.
const wchar_t FIRST_COMBINING = 0x0300;

// What differs between the two encodings: the ellipsis, the measuring
// calls and where a character may be cut.
template <typename Char>
struct Encoded;

template <>
struct Encoded<char> {
    static const char *ellipsis() { return "..."; }
    static int length(const char *text) { return (int)strlen(text); }
    static int extent(HDC dc, const char *text, int units)
    {
        SIZE size = {0, 0};
        return GetTextExtentPoint32A(dc, text, units, &size) ? (int)size.cx : 0;
    }
    // The units whose extent stays within limit; the whole extent in *whole.
    static int fit(HDC dc, const char *text, int units, int limit, int *whole)
    {
        int count = 0;
        SIZE size = {0, 0};
        if (!GetTextExtentExPointA(dc, text, units, limit, &count, nullptr, &size))
            return *whole = 0;
        *whole = (int)size.cx;
        return count;
    }
    // The last character boundary at or before position: a double-byte
    // character of the code page is one character.
    static int boundaryAtOrBefore(const char *text, int units, int position)
    {
        int at = 0;
        while (at < position) {
            int step = characterUnits(text, units, at);
            if (at + step > position)
                break;
            at += step;
        }
        return at;
    }
    static int nextBoundary(const char *text, int units, int position)
    {
        return position + characterUnits(text, units, position);
    }
    static int characterUnits(const char *text, int units, int at)
    {
        return at + 1 < units && IsDBCSLeadByte((BYTE)text[at]) ? 2 : 1;
    }
};

template <>
struct Encoded<wchar_t> {
    static const wchar_t *ellipsis() { return L"\u2026"; }
    static int length(const wchar_t *text) { return (int)wcslen(text); }
    static int extent(HDC dc, const wchar_t *text, int units)
    {
        SIZE size = {0, 0};
        return GetTextExtentPoint32W(dc, text, units, &size) ? (int)size.cx : 0;
    }
    static int fit(HDC dc, const wchar_t *text, int units, int limit, int *whole)
    {
        int count = 0;
        SIZE size = {0, 0};
        if (!GetTextExtentExPointW(dc, text, units, limit, &count, nullptr, &size))
            return *whole = 0;
        *whole = (int)size.cx;
        return count;
    }
    static int boundaryAtOrBefore(const wchar_t *text, int units, int position)
    {
        while (position > 0 && position < units && joinsPrevious(text, position))
            --position;
        return position;
    }
    static int nextBoundary(const wchar_t *text, int units, int position)
    {
        ++position;
        while (position < units && joinsPrevious(text, position))
            ++position;
        return position;
    }
    // The unit at position (> 0) belongs to the character before it: the
    // second half of a surrogate pair, a combining mark, a zero-width
    // joiner or the character it joins. The system's character types tell
    // combining marks: non-spacing ones, and vowel signs that are no
    // letters of their own.
    static bool joinsPrevious(const wchar_t *text, int position)
    {
        wchar_t unit = text[position];
        wchar_t before = text[position - 1];
        if (IS_LOW_SURROGATE(unit) && IS_HIGH_SURROGATE(before))
            return true;
        if (unit == ZERO_WIDTH_JOINER || before == ZERO_WIDTH_JOINER)
            return true;
        if (unit < FIRST_COMBINING)
            return false;
        WORD type = 0;
        if (!GetStringTypeW(CT_CTYPE3, &unit, 1, &type))
            return false;
        return (type & C3_NONSPACING) || ((type & C3_VOWELMARK) && !(type & C3_ALPHA));
    }
};

template <typename Char>
bool isLineBreak(Char unit)
{
    return unit == '\r' || unit == '\n';
}

// The units of the line that starts at text, up to its break or the end.
template <typename Char>
int lineUnits(const Char *text, bool multiline)
{
    if (!multiline)
        return Encoded<Char>::length(text);
    int units = 0;
    while (text[units] && !isLineBreak(text[units]))
        ++units;
    return units;
}

// The units of the line break at text: CR LF, CR or LF; 0 at the end.
template <typename Char>
int breakUnits(const Char *text)
{
    if (text[0] == '\r' && text[1] == '\n')
        return 2;
    return text[0] ? 1 : 0;
}

template <typename Char>
bool lineIsCut(HDC dc, const Char *line, int units, int width)
{
    if (units == 0)
        return false;
    int whole = 0;
    Encoded<Char>::fit(dc, line, units, width > 0 ? width : 0, &whole);
    return whole > width;
}

// The whole characters of a line that fit in room pixels: the count the
// system measures, moved to a character boundary and checked, so that
// rounding in the measure or a split character never lets the kept part
// pass the room, nor stop a character short of it.
template <typename Char>
int keptUnits(HDC dc, const Char *line, int units, int room)
{
    using E = Encoded<Char>;
    if (room <= 0)
        return 0;
    int whole = 0;
    int fit = E::fit(dc, line, units, room, &whole);
    int kept = E::boundaryAtOrBefore(line, units, fit < 0 ? 0 : fit > units ? units : fit);
    while (kept > 0 && E::extent(dc, line, kept) > room)
        kept = E::boundaryAtOrBefore(line, units, kept - 1);
    while (kept < units) {
        int next = E::nextBoundary(line, units, kept);
        if (next > units || E::extent(dc, line, next) > room)
            break;
        kept = next;
    }
    return kept;
}

// The most units a copy of a multi-line text can need: the whole text and
// an ellipsis after each line.
template <typename Char>
size_t multilineCopyUnits(const Char *text)
{
    size_t lines = 1;
    for (const Char *at = text; *at; at += breakUnits(at))
        if (isLineBreak(*at))
            ++lines;
    size_t ellipsis = (size_t)Encoded<Char>::length(Encoded<Char>::ellipsis());
    return (size_t)Encoded<Char>::length(text) + lines * ellipsis;
}

// Room for units and the terminator: in the local buffer, or from the
// heap (null when that fails).
template <typename Char>
Char *copyBuffer(size_t units, Char *local, size_t localUnits, char **owned)
{
    if (units + 1 <= localUnits)
        return local;
    *owned = (char *)heapAlloc((units + 1) * sizeof(Char));
    return (Char *)*owned;
}

// The text with every line that is too wide shortened; the text itself
// when none is. The copy is started at the first line that is cut.
template <typename Char>
const Char *fitLines(HDC dc, const Char *text, int width, bool multiline, Char *local, size_t localUnits,
                     char **owned)
{
    using E = Encoded<Char>;
    Char *out = nullptr;
    size_t written = 0;
    int ellipsisWidth = -1;
    int ellipsisUnits = E::length(E::ellipsis());
    for (const Char *line = text;;) {
        int units = lineUnits(line, multiline);
        int kept = units;
        if (lineIsCut(dc, line, units, width)) {
            if (ellipsisWidth < 0)
                ellipsisWidth = E::extent(dc, E::ellipsis(), ellipsisUnits);
            kept = keptUnits(dc, line, units, width - ellipsisWidth);
            if (!out) {
                // A one-line text is this line: the copy needs only what it
                // keeps, however long the text.
                size_t copyUnits = multiline ? multilineCopyUnits(text) : (size_t)kept + (size_t)ellipsisUnits;
                out = copyBuffer(copyUnits, local, localUnits, owned);
                if (!out)
                    return text;
                written = (size_t)(line - text);
                memcpy(out, text, written * sizeof(Char));
            }
        }
        int lineBreak = breakUnits(line + units);
        if (out) {
            memcpy(out + written, line, (size_t)kept * sizeof(Char));
            written += (size_t)kept;
            if (kept < units) {
                memcpy(out + written, E::ellipsis(), (size_t)ellipsisUnits * sizeof(Char));
                written += (size_t)ellipsisUnits;
            }
            memcpy(out + written, line + units, (size_t)lineBreak * sizeof(Char));
            written += (size_t)lineBreak;
        }
        if (!lineBreak)
            break;
        line += units + lineBreak;
    }
    if (!out)
        return text;
    out[written] = 0;
    return out;
}

template <typename Char>
bool anyLineCut(HDC dc, const Char *text, int width, bool multiline)
{
    for (const Char *line = text;;) {
        int units = lineUnits(line, multiline);
        if (lineIsCut(dc, line, units, width))
            return true;
        int lineBreak = breakUnits(line + units);
        if (!lineBreak)
            return false;
        line += units + lineBreak;
    }
}

}  // namespace

bool textIsCut(HDC dc, bool wide, const char *text, int width, bool multiline)
{
    if (!text)
        return false;
    if (wide)
        return anyLineCut(dc, (const wchar_t *)(const void *)text, width, multiline);
    return anyLineCut(dc, text, width, multiline);
}

FittedText::FittedText(HDC dc, bool wide, const char *text, int width, bool multiline) : original(text), shown(text)
{
    if (!text)
        return;
    if (wide)
        shown = (const char *)(const void *)fitLines(dc, (const wchar_t *)(const void *)text, width, multiline,
                                                     (wchar_t *)(void *)local, sizeof(local) / sizeof(wchar_t),
                                                     &owned);
    else
        shown = fitLines(dc, text, width, multiline, local, sizeof(local), &owned);
}

FittedText::~FittedText()
{
    heapFree(owned);
}
