// The steps of the display: DPI changes, the window's theme, high
// contrast, the visual-styles bit (with the check boxes' bit) and the
// pointer leaving the window.
#include "message_generator.h"

#include <uxtheme.h>

#include "paint/dpi.h"
#include "paint/themes.h"

FuzzStep MessageGenerator::displayChange(HWND tree)
{
    FuzzStep step;
    switch (rng.below(5)) {
    case 0: {
        // Under Wine a window's DPI does not change: the control's source
        // of its DPI answers the new one for the message.
        int dpi = rng.oneOf<int>({96, 120, 144, 192, 288});
        step.description = "WM_DPICHANGED_AFTERPARENT at " + std::to_string(dpi) + " DPI";
        step.paints = true;   // the strip is made for the DPI
        int top = (int)SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0);
        int caret = (int)SendMessageA(tree, BRXM_GETCARETINDEX, 0, 0);
        int selected = (int)SendMessageA(tree, BRXM_GETSELCOUNT, 0, 0);
        step.run = [=] {
            dpiOverrideForTests(dpi);
            LRESULT result = SendMessageA(tree, WM_DPICHANGED_AFTERPARENT, 0, 0);
            dpiOverrideForTests(0);
            return result;
        };
        step.verify = [=](LRESULT, bool parentActed) -> std::string {
            if (parentActed)
                return "";
            if (SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0) != top ||
                SendMessageA(tree, BRXM_GETCARETINDEX, 0, 0) != caret ||
                SendMessageA(tree, BRXM_GETSELCOUNT, 0, 0) != selected)
                return "the DPI change moved the top item, the caret or the selection";
            return "";
        };
        return step;
    }
    case 1: {
        int variant = (int)rng.below(3);
        static const wchar_t *const applications[] = {nullptr, nullptr, L"Explorer"};
        static const wchar_t *const classes[] = {L"NoSuchClass", nullptr, nullptr};
        static const char *const names[] = {"a class that does not exist", "the default", "Explorer"};
        step.description = std::string("window theme: ") + names[variant];
        step.run = [=] { return (LRESULT)SetWindowTheme(tree, applications[variant], classes[variant]); };
        return step;
    }
    case 2: {
        bool contrast = rng.percent(30);
        step.description = std::string("WM_THEMECHANGED") + (contrast ? " with high contrast" : "");
        step.run = [=] {
            setHighContrastForTests(contrast ? 1 : -1);
            LRESULT result = SendMessageA(tree, WM_THEMECHANGED, 0, 0);
            setHighContrastForTests(-1);
            return result;
        };
        return step;
    }
    case 3: {
        // Now and then the check boxes with it, whose theme handle comes
        // and goes with either bit.
        DWORD mask = rng.percent(30) ? BRXTREE_EX_VISUALSTYLES | BRXTREE_EX_CHECKBOXES : BRXTREE_EX_VISUALSTYLES;
        DWORD bits = (rng.percent(70) ? BRXTREE_EX_VISUALSTYLES : 0) | (rng.percent(50) ? BRXTREE_EX_CHECKBOXES : 0);
        return plainMessage(tree, BRXM_SETEXTENDEDSTYLE, mask, bits & mask);
    }
    default:
        return plainMessage(tree, WM_MOUSELEAVE, 0, 0);
    }
}
