// Texts in the encoding of the control they are for: ANSI bytes for a
// control of the ANSI classes, UTF-16 for one of the wide classes.
#ifndef BRXTREE_FUZZ_TEXT_H
#define BRXTREE_FUZZ_TEXT_H

#include <windows.h>

#include <string>
#include <vector>

bool isWideControl(HWND tree);

// Bytes of one unit of the control's texts: 1 or 2.
size_t textUnit(HWND tree);

// Units before the terminator.
size_t unitLength(const char *text, bool wide);

class ControlText {
public:
    ControlText() = default;
    // For a wide control each byte becomes one UTF-16 unit: bytes below
    // 128 as they are, the others in the Greek and Cyrillic blocks, and
    // bytes from 0xF0 on as lone high and low surrogates, so that random
    // texts hold pairs and halves of pairs.
    ControlText(HWND tree, const std::string &text);

    LPARAM argument() const { return (LPARAM)bytes.data(); }
    size_t length() const { return (bytes.size() - unit()) / unit(); }
    bool operator==(const ControlText &other) const { return wide == other.wide && bytes == other.bytes; }
    bool operator!=(const ControlText &other) const { return !(*this == other); }

    // Readable: printable ASCII as it is, every other unit as \u followed
    // by its hexadecimal value.
    std::string readable() const;

    // A text the control wrote into a buffer.
    static ControlText written(const char *buffer, bool wide);

    // The first units of the text (all of it when it is shorter).
    ControlText prefix(size_t units) const;

    // The control's own comparison of text searches: this text's first
    // units, as many as other has, equal other without regard to case in
    // the user's locale.
    bool beginsWith(const ControlText &other) const;

private:
    size_t unit() const { return wide ? 2 : 1; }

    bool wide = false;
    std::vector<char> bytes = std::vector<char>(1, '\0');   // with the terminator
};

// The text of an item in the text column; false when the item does not
// exist.
bool readItemText(HWND tree, int index, ControlText *text);

#endif
