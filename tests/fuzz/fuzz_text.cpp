/*
 * Builds item texts from random bytes in the encoding of one control, reads texts back from it,
 * and cuts, compares and prints them. Whether the window is a Unicode one is asked when a text is
 * built and stored with it, so later calls work on the bytes alone. The terminator lies inside the
 * byte vector and length() is worked out from the vector's size, so code that fills the vector
 * must end it with one zero unit.
 */
#include "fuzz_text.h"

#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include "brxtree.h"

bool isWideControl(HWND tree)
{
    return IsWindowUnicode(tree) != 0;
}

size_t textUnit(HWND tree)
{
    return isWideControl(tree) ? sizeof(wchar_t) : 1;
}

size_t unitLength(const char *text, bool wide)
{
    return wide ? wcslen((const wchar_t *)(const void *)text) : strlen(text);
}

namespace {

wchar_t wideUnit(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // The remainder folds 64 bytes onto 48 letters: 0x85 gives 0x0396, and 0xB0 starts again at
    // 0x0391.
    if (byte < 0xC0)
        return (wchar_t)(0x0391 + (byte - 0x80) % 0x30);   // Greek
    if (byte < 0xF0)
        return (wchar_t)(0x0410 + (byte - 0xC0));          // Cyrillic
    // Bytes 0xF3 0xFB side by side give 0xD803 0xDC03, a valid pair; the other order gives two
    // halves.
    if (byte < 0xF8)
        return (wchar_t)(0xD800 + (byte & 7));             // a high surrogate
    return (wchar_t)(0xDC00 + (byte & 7));                 // a low surrogate
}

}  // namespace

ControlText::ControlText(HWND tree, const std::string &text) : wide(isWideControl(tree))
{
    if (!wide) {
        bytes.assign(text.begin(), text.end());
        bytes.push_back('\0');
        return;
    }
    bytes.assign((text.size() + 1) * sizeof(wchar_t), '\0');
    wchar_t *units = (wchar_t *)(void *)bytes.data();
    for (size_t i = 0; i < text.size(); ++i)
        units[i] = wideUnit((unsigned char)text[i]);
}

ControlText ControlText::written(const char *buffer, bool wide)
{
    ControlText text;
    text.wide = wide;
    // The buffer must be terminated, since its length is found by scanning for the zero unit.
    size_t bytes = (unitLength(buffer, wide) + 1) * (wide ? sizeof(wchar_t) : 1);
    text.bytes.assign(buffer, buffer + bytes);
    return text;
}

ControlText ControlText::prefix(size_t units) const
{
    size_t kept = units < length() ? units : length();
    ControlText cut;
    cut.wide = wide;
    cut.bytes.assign(bytes.begin(), bytes.begin() + (ptrdiff_t)(kept * unit()));
    cut.bytes.insert(cut.bytes.end(), unit(), '\0');
    return cut;
}

bool ControlText::beginsWith(const ControlText &other) const
{
    // A text shorter than other is compared whole, not read past its end.
    int units = (int)(other.length() < length() ? other.length() : length());
    if (wide)
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, (const wchar_t *)(const void *)bytes.data(),
                              units, (const wchar_t *)(const void *)other.bytes.data(), (int)other.length())
               == CSTR_EQUAL;
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, bytes.data(), units, other.bytes.data(),
                          (int)other.length())
           == CSTR_EQUAL;
}

std::string ControlText::readable() const
{
    std::string out;
    for (size_t i = 0; i < length(); ++i) {
        unsigned value = wide ? ((const wchar_t *)(const void *)bytes.data())[i] : (unsigned char)bytes[i];
        if (value >= 32 && value < 127) {
            out += (char)value;
        } else {
            char escape[8];
            snprintf(escape, sizeof(escape), "\\u%04x", value);
            out += escape;
        }
    }
    return out;
}

bool readItemText(HWND tree, int index, ControlText *text)
{
    LRESULT length = SendMessageA(tree, BRXM_GETTEXTLEN, (WPARAM)index, 0);
    if (length < 0)
        return false;
    bool wide = isWideControl(tree);
    // Zeroed, with one unit beyond the reported length, so the scan in written finds an end.
    std::vector<char> buffer(((size_t)length + 1) * (wide ? sizeof(wchar_t) : 1), '\0');
    SendMessageA(tree, BRXM_GETTEXT, (WPARAM)index, (LPARAM)buffer.data());
    *text = ControlText::written(buffer.data(), wide);
    return true;
}
