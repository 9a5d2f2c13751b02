/*
 * Answers theme calls from the one live FakeTheme, which the static functions reach through
 * active. Handles are small numbers rather than pointers, and partSize, defined and color compare
 * them to tell the classes apart. Lifetimes must not overlap: a second object takes over active,
 * and the end of either one uninstalls the table.
 */
#include "support/fake_theme.h"

#include <vssym32.h>

#include "paint/themes.h"

namespace {

// Handles name their class: 1 tree view, 2 header, 3 list view, 4 button.
enum : INT_PTR { TREE_HANDLE = 1, HEADER_HANDLE = 2, LIST_HANDLE = 3, BUTTON_HANDLE = 4 };

// Matches the whole name, case included. Another name gives 0, which open returns as a null theme.
INT_PTR handleFor(LPCWSTR className)
{
    std::wstring name = className;
    if (name == L"TREEVIEW")
        return TREE_HANDLE;
    if (name == L"HEADER")
        return HEADER_HANDLE;
    if (name == L"BUTTON")
        return BUTTON_HANDLE;
    return name == L"LISTVIEW" ? (INT_PTR)LIST_HANDLE : 0;
}

}  // namespace

FakeTheme *FakeTheme::active;

FakeTheme::FakeTheme()
{
    // Static, so that the pointer handed over outlives the constructor; the order must be that of
    // ThemeApi's members.
    static const ThemeApi api = {open, openForDpi, close, draw, partSize, defined, color};
    active = this;
    setThemeApiForTests(&api);
}

FakeTheme::~FakeTheme()
{
    setThemeApiForTests(nullptr);
    active = nullptr;
}

COLORREF FakeTheme::partColor(int part, int state)
{
    // Part 1 in state 2 gives RGB(60, 90, 180). RGB keeps the low byte, so red wraps from part 11
    // and green from state 8.
    return RGB(40 + part * 20, 30 + state * 30, 180);
}

COLORREF FakeTheme::listTextColor(int state)
{
    // Blue is 10 here and 180 in partColor, so a text pixel cannot be mistaken for a drawn part.
    return RGB(200, 20 * state, 10);
}

HTHEME WINAPI FakeTheme::open(HWND, LPCWSTR className)
{
    active->opened.push_back(className);
    INT_PTR handle = handleFor(className);
    // A null handle leaves nothing to close, so it is not counted, though its name is recorded.
    active->openHandles += handle != 0;
    return (HTHEME)handle;
}

HTHEME WINAPI FakeTheme::openForDpi(HWND hwnd, LPCWSTR className, UINT dpi)
{
    active->openedDpis.push_back(dpi);
    return open(hwnd, className);
}

HRESULT WINAPI FakeTheme::close(HTHEME)
{
    // The count returns to 0 when each successful open has its close; after the object has ended
    // there is nothing to count in.
    if (active)
        --active->openHandles;
    return S_OK;
}

HRESULT WINAPI FakeTheme::draw(HTHEME, HDC dc, int part, int state, LPCRECT rect, LPCRECT)
{
    ++active->draws[part];
    RECT area = *rect;
    if (part == BP_CHECKBOX)
        InflateRect(&area, -active->checkBoxInset, -active->checkBoxInset);
    // With an inset of 2, a square of 13 pixels is filled only in its middle 9.
    HBRUSH brush = CreateSolidBrush(partColor(part, state));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    return S_OK;
}

HRESULT WINAPI FakeTheme::partSize(HTHEME theme, HDC, int part, int, LPCRECT, THEMESIZE, SIZE *size)
{
    if ((INT_PTR)theme == TREE_HANDLE && (part == TVP_GLYPH || part == TVP_HOTGLYPH))
        *size = active->glyphSize;
    else if ((INT_PTR)theme == HEADER_HANDLE && part == HP_HEADERITEM)
        *size = SIZE{6, active->headerItemHeight};
    else if ((INT_PTR)theme == HEADER_HANDLE && part == HP_HEADERSORTARROW)
        *size = active->sortArrowSize;
    else
        return E_FAIL;
    return S_OK;
}

// Tree and header parts not tested here count as defined, whatever their state.
BOOL WINAPI FakeTheme::defined(HTHEME theme, int part, int)
{
    if ((INT_PTR)theme == LIST_HANDLE)
        return part == LVP_LISTITEM && active->listItemDefined;
    if ((INT_PTR)theme == TREE_HANDLE && part == TVP_HOTGLYPH)
        return active->hotGlyphDefined;
    if ((INT_PTR)theme == BUTTON_HANDLE)
        return part == BP_CHECKBOX && active->checkBoxDefined;
    return TRUE;
}

HRESULT WINAPI FakeTheme::color(HTHEME theme, int part, int state, int property, COLORREF *result)
{
    if ((INT_PTR)theme != LIST_HANDLE || part != LVP_LISTITEM || property != TMT_TEXTCOLOR)
        return E_FAIL;
    *result = listTextColor(state);
    return S_OK;
}
