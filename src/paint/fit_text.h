// Fitting a text into the width of its box: the one place that decides
// whether a cell's or a title's text is cut, and that shortens a cut text
// to the whole characters that fit before an ellipsis ("\u2026" in UTF-16,
// "..." in ANSI). A character is never split: a surrogate pair, a base
// character with the combining marks after it, characters joined by a
// zero-width joiner, and a double-byte character of the ANSI code page
// stay whole. Widths are those of the font selected into the device
// context, measured as DrawText measures a line.
#ifndef BRXTREE_FIT_TEXT_H
#define BRXTREE_FIT_TEXT_H

#include <windows.h>

// True when a line of the text (the whole text, or with multiline each
// part between its own line breaks) is wider than width pixels. An empty
// text is never cut.
bool textIsCut(HDC dc, bool wide, const char *text, int width, bool multiline);

// The text to draw in a box of width pixels: the text itself when it is
// not cut, else a copy in which every line that is too wide keeps what
// fits and ends with the ellipsis. When the copy cannot be allocated the
// text itself is drawn (cut at the box's edge, as without the ellipsis).
class FittedText {
public:
    FittedText(HDC dc, bool wide, const char *text, int width, bool multiline);
    ~FittedText();
    FittedText(const FittedText &) = delete;
    FittedText &operator=(const FittedText &) = delete;

    // Zero-terminated, in the encoding given.
    const char *text() const { return shown; }
    // The copy with the ellipsis is shown.
    bool shortened() const { return shown != original; }

private:
    const char *original;
    const char *shown;
    char *owned = nullptr;
    // Room for the copy of a short line without a heap allocation.
    alignas(wchar_t) char local[256];
};

#endif
