// A theme of the tests' own in place of the system's uxtheme functions,
// for the control's themed paths that the system's theme under Wine does
// not show: every part is defined (of BUTTON only the check box), a part
// is drawn as one colour that names its part and state, and the sizes and
// text colours are chosen by the test. Installed for its lifetime.
#ifndef BRXTREE_TEST_FAKE_THEME_H
#define BRXTREE_TEST_FAKE_THEME_H

#include <windows.h>
#include <uxtheme.h>

#include <map>
#include <string>
#include <vector>

class FakeTheme {
public:
    FakeTheme();
    ~FakeTheme();
    FakeTheme(const FakeTheme &) = delete;
    FakeTheme &operator=(const FakeTheme &) = delete;

    // The colour a part is drawn in.
    static COLORREF partColor(int part, int state);
    // The text colour of a state of the list-view item; the header has none.
    static COLORREF listTextColor(int state);

    SIZE glyphSize = {9, 9};
    int headerItemHeight = 10;
    SIZE sortArrowSize = {11, 6};
    bool listItemDefined = true;
    bool hotGlyphDefined = true;
    bool checkBoxDefined = true;   // BUTTON's BP_CHECKBOX
    int checkBoxInset = 0;         // the check box leaves this much of its square untouched

    // What the control asked for.
    std::vector<std::wstring> opened;   // class names
    std::vector<UINT> openedDpis;
    int openHandles = 0;
    std::map<int, int> draws;   // parts drawn, by part

private:
    static FakeTheme *active;
    static HTHEME WINAPI open(HWND, LPCWSTR className);
    static HTHEME WINAPI openForDpi(HWND, LPCWSTR className, UINT dpi);
    static HRESULT WINAPI close(HTHEME);
    static HRESULT WINAPI draw(HTHEME, HDC, int part, int state, LPCRECT rect, LPCRECT clip);
    static HRESULT WINAPI partSize(HTHEME, HDC, int part, int state, LPCRECT, THEMESIZE, SIZE *size);
    static BOOL WINAPI defined(HTHEME, int part, int state);
    static HRESULT WINAPI color(HTHEME, int part, int state, int property, COLORREF *result);
};

#endif
