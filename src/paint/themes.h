// The system's visual styles under BRXTREE_EX_VISUALSTYLES: uxtheme is
// loaded on first use (the DLL imports no library for it), the control's
// theme handles are opened for its window and DPI, measured, and closed
// again when the bit goes off, the theme changes or the control goes.
// Without a theme for the window, with high contrast on, or with the bit
// off, no handle is open and the control draws its classic look.
#ifndef BRXTREE_THEMES_H
#define BRXTREE_THEMES_H

#include "frame/tree_control.h"

// The uxtheme functions the control calls.
struct ThemeApi {
    HTHEME(WINAPI *openThemeData)(HWND, LPCWSTR);
    HTHEME(WINAPI *openThemeDataForDpi)(HWND, LPCWSTR, UINT);   // null where the system lacks it
    HRESULT(WINAPI *closeThemeData)(HTHEME);
    HRESULT(WINAPI *drawThemeBackground)(HTHEME, HDC, int, int, LPCRECT, LPCRECT);
    HRESULT(WINAPI *getThemePartSize)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE *);
    BOOL(WINAPI *isThemePartDefined)(HTHEME, int, int);
    HRESULT(WINAPI *getThemeColor)(HTHEME, int, int, int, COLORREF *);
};

// The system's functions, or null where uxtheme or one of them is missing.
const ThemeApi *themeApi();

// Opens (or, with the bit off, closes) the control's theme handles anew
// (BUTTON only while BRXTREE_EX_CHECKBOXES is on) and measures them; when a measured size changes the layout, the lengths
// are recomputed. Repaints the whole window.
void refreshThemes(TreeControl *tc);

// Closes every handle of the control (at destruction).
void closeThemes(TreeControl *tc);

// High contrast asks for the classic look.
bool highContrastOn();

// Theme handles open in the process, for the leak checks.
long themeLiveHandles();

// Test control: a replacement for the system's functions (null: the
// system's again), and high contrast taken as on (1), off (0) or as the
// system says (-1).
void setThemeApiForTests(const ThemeApi *api);
void setHighContrastForTests(int on);

#endif
