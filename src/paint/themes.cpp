/*
 * Opens, measures and closes the theme handles of a control. A refresh closes the old handles,
 * picks a function table, opens one handle per class and measures the parts, then recomputes the
 * row height if those sizes changed the layout. The table is stored with the handles, so they are
 * closed through the functions that opened them. The system table is looked up once per process
 * and shared by the controls, while a table set for tests takes precedence over it.
 */
#include "paint/themes.h"

#include <vssym32.h>

#include "items/extended_style.h"
#include "paint/check_box.h"
#include "paint/geometry.h"

namespace {

ThemeApi systemApi;
LONG systemApiState;   // 0: not looked up, 1: complete, 2: missing
const ThemeApi *testApi;
int highContrastForTests = -1;
long liveHandles;

template <typename Function>
bool lookUp(HMODULE module, const char *name, Function *entry)
{
    *entry = (Function)(void (*)())GetProcAddress(module, name);
    return *entry != nullptr;
}

// Loaded on the first control that asks, and kept for the process.
// Threads that race here store the same addresses.
const ThemeApi *loadSystemApi()
{
    // Exchanging 0 for 0 changes nothing and serves as an atomic read of the state.
    LONG state = InterlockedCompareExchange(&systemApiState, 0, 0);
    if (state != 0)
        return state == 1 ? &systemApi : nullptr;
    HMODULE module = LoadLibraryA("uxtheme.dll");
    ThemeApi api = {};
    bool complete = module && lookUp(module, "OpenThemeData", &api.openThemeData) &&
                    lookUp(module, "CloseThemeData", &api.closeThemeData) &&
                    lookUp(module, "DrawThemeBackground", &api.drawThemeBackground) &&
                    lookUp(module, "GetThemePartSize", &api.getThemePartSize) &&
                    lookUp(module, "IsThemePartDefined", &api.isThemePartDefined) &&
                    lookUp(module, "GetThemeColor", &api.getThemeColor);
    if (complete) {
        // This entry is optional: its result is ignored, and a null pointer makes openTheme fall
        // back to the call without a DPI.
        lookUp(module, "OpenThemeDataForDpi", &api.openThemeDataForDpi);
        systemApi = api;
    }
    // The state is published only after the table is filled, so a thread that reads 1 finds the
    // entries in place. A failed lookup is remembered as 2 and not tried again.
    InterlockedExchange(&systemApiState, complete ? 1 : 2);
    return complete ? &systemApi : nullptr;
}

// A handle for one class at the control's DPI, kept only when the theme
// defines the part the control draws of it.
HTHEME openTheme(const ThemeApi *api, const TreeControl *tc, LPCWSTR className, int part)
{
    HTHEME theme = api->openThemeDataForDpi ? api->openThemeDataForDpi(tc->hwnd, className, (UINT)tc->dpi)
                                            : api->openThemeData(tc->hwnd, className);
    if (!theme)
        return nullptr;
    ++liveHandles;
    // A handle whose theme lacks the part is closed at once and reported as null, so the callers'
    // null tests also cover a missing part.
    if (!api->isThemePartDefined(theme, part, 0)) {
        api->closeThemeData(theme);
        --liveHandles;
        return nullptr;
    }
    return theme;
}

void closeTheme(const ThemeApi *api, HTHEME *theme)
{
    // A control without themes has a null api as well as null handles, so this return must come
    // before the api is used.
    if (!*theme)
        return;
    api->closeThemeData(*theme);
    --liveHandles;
    *theme = nullptr;
}

SIZE partSize(const ThemeApi *api, HTHEME theme, int part, int state, THEMESIZE kind)
{
    SIZE size = {0, 0};
    // A failed call yields 0 x 0, the same value that stands for a missing sort arrow.
    if (FAILED(api->getThemePartSize(theme, nullptr, part, state, nullptr, kind, &size)))
        size.cx = size.cy = 0;
    return size;
}

void measure(const ThemeApi *api, ThemeState *themes)
{
    if (themes->tree) {
        themes->glyph = partSize(api, themes->tree, TVP_GLYPH, GLPS_CLOSED, TS_DRAW);
        themes->hotGlyph = api->isThemePartDefined(themes->tree, TVP_HOTGLYPH, 0) ? 1 : 0;
    }
    if (themes->header) {
        themes->headerHeight = partSize(api, themes->header, HP_HEADERITEM, HIS_NORMAL, TS_TRUE).cy;
        themes->sortArrow = {0, 0};
        // The arrow is measured in its ascending state only, and that size serves both directions.
        if (api->isThemePartDefined(themes->header, HP_HEADERSORTARROW, 0))
            themes->sortArrow = partSize(api, themes->header, HP_HEADERSORTARROW, HSAS_SORTEDUP, TS_TRUE);
    }
}

// The lengths that the theme's sizes enter.
struct Measures {
    int header;
    int imageWidth;
    int buttonHeight;
};

Measures measuresOf(const TreeControl *tc)
{
    return {headerHeight(tc), imageWidth(tc), buttonHeight(tc)};
}

}  // namespace

const ThemeApi *themeApi()
{
    return testApi ? testApi : loadSystemApi();
}

void closeThemes(TreeControl *tc)
{
    ThemeState &themes = tc->themes;
    closeTheme(themes.api, &themes.tree);
    closeTheme(themes.api, &themes.header);
    closeTheme(themes.api, &themes.list);
    closeTheme(themes.api, &themes.button);
    // Themed looks of the boxes belong to the handle that drew them.
    releaseCheckBoxImages(tc);
    // This clears the api pointer and the measured sizes too, so it has to follow the closing
    // calls that need the api. Calling the function again is then harmless.
    tc->themes = ThemeState{};
    // Index and column 0 are real positions, so none is -1 here, while the two flags go back to 0.
    tc->hot.item = -1;
    tc->hot.onButton = 0;
    tc->hot.column = -1;
    tc->hot.onCheckBox = 0;
}

void refreshThemes(TreeControl *tc)
{
    // Taken before the handles are closed, because closing clears the theme sizes that enter these
    // lengths.
    Measures before = measuresOf(tc);
    closeThemes(tc);
    // With the style off or high contrast on, the api stays null and the refresh ends in the
    // classic look with the old handles closed.
    const ThemeApi *api = hasExtendedStyle(tc, BRXTREE_EX_VISUALSTYLES) && !highContrastOn() ? themeApi() : nullptr;
    if (api) {
        tc->themes.api = api;
        tc->themes.tree = openTheme(api, tc, L"TREEVIEW", TVP_GLYPH);
        tc->themes.header = openTheme(api, tc, L"HEADER", HP_HEADERITEM);
        tc->themes.list = openTheme(api, tc, L"LISTVIEW", LVP_LISTITEM);
        if (hasExtendedStyle(tc, BRXTREE_EX_CHECKBOXES))
            tc->themes.button = openTheme(api, tc, L"BUTTON", BP_CHECKBOX);
        measure(api, &tc->themes);
    }
    Measures after = measuresOf(tc);
    // The row height is recomputed only when one of the three lengths differs, for example when a
    // theme's glyph widens the image cell; otherwise a repaint is enough.
    if (after.header != before.header || after.imageWidth != before.imageWidth ||
        after.buttonHeight != before.buttonHeight)
        recalcRowHeight(tc);
    if (canRedraw(tc))
        InvalidateRect(tc->hwnd, nullptr, FALSE);
}

bool highContrastOn()
{
    // Zero or more overrides the system setting, and the initial -1 lets the system decide.
    if (highContrastForTests >= 0)
        return highContrastForTests != 0;
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof(contrast);
    // If the system call fails, high contrast counts as off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

long themeLiveHandles()
{
    return liveHandles;
}

void setThemeApiForTests(const ThemeApi *api)
{
    // Handles already open keep the table they were opened with; the new one takes effect at a
    // control's next refresh, and null brings back the system's.
    testApi = api;
}

void setHighContrastForTests(int on)
{
    highContrastForTests = on;
}
