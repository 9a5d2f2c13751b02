/*
 * Brings the control's four colours and its background brush up to date, and tells the caller
 * whether painting may go on. The candidate colours come from the parent's answer, from the system
 * defaults or from the values already stored, and are written to the control only when one
 * differs. The brush is remade on each call that gets past the parent's answer, borrowed from the
 * parent or created here. backBrushBorrowed records which of the two it is, and the release of the
 * brush relies on it.
 */
#include "paint/colors.h"

#include "frame/library.h"
#include "paint/gdi_objects.h"

namespace {

struct Colors {
    COLORREF line;
    COLORREF treeBack;
    COLORREF text;
    COLORREF textBack;
};

void defaultColors(const TreeControl *tc, COLORREF *text, COLORREF *back)
{
    *text = GetSysColor(tc->threeDLook ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
    *back = GetSysColor(tc->threeDLook ? COLOR_BTNFACE : COLOR_WINDOW);
}

}  // namespace

int refreshColors(TreeControl *tc, HDC dc)
{
    HDC ownDc = nullptr;
    if (!dc)
        dc = ownDc = GetDC(tc->hwnd);

    // The stored colours stand when no branch below replaces them: the window has a child or no
    // parent, and a brush is already there.
    Colors candidate = {tc->lineColor, tc->treeBackColor, tc->textColor, tc->textBackColor};
    HBRUSH parentBrush = nullptr;
    HWND parent = GetParent(tc->hwnd);
    if (!GetWindow(tc->hwnd, GW_CHILD) && parent) {
        COLORREF text, back;
        defaultColors(tc, &text, &back);
        HBRUSH answer = (HBRUSH)sendMessageAs(tc, parent, WM_CTLCOLORLISTBOX, (WPARAM)dc, (LPARAM)tc->hwnd);
        // A parent that destroyed the control meanwhile leaves nothing to
        // colour or paint (and no brush to make).
        if (tc->destroyed) {
            if (ownDc)
                ReleaseDC(tc->hwnd, ownDc);
            return 0;
        }
        if (answer) {
            // The parent answers through the DC as well as with the brush, so its colours must be
            // read back before the DC is released.
            COLORREF dcText = GetTextColor(dc);
            COLORREF dcBack = GetBkColor(dc);
            // With the 3-D look a default answer (window text on window
            // background) keeps the button-face colours.
            bool defaultAnswer = tc->threeDLook && dcText == GetSysColor(COLOR_WINDOWTEXT) &&
                                 dcBack == GetSysColor(COLOR_WINDOW);
            if (!defaultAnswer) {
                text = dcText;
                back = dcBack;
                parentBrush = answer;
            }
        }
        candidate = Colors{text, back, text, back};
    } else if (!tc->backBrush) {
        COLORREF text, back;
        defaultColors(tc, &text, &back);
        candidate = Colors{text, back, text, back};
    }

    int result = 1;
    if (candidate.line != tc->lineColor || candidate.treeBack != tc->treeBackColor ||
        candidate.text != tc->textColor || candidate.textBack != tc->textBackColor) {
        tc->lineColor = candidate.line;
        tc->treeBackColor = candidate.treeBack;
        tc->textColor = candidate.text;
        tc->textBackColor = candidate.textBack;
        // Only a caller's DC means a paint is under way. With a DC of its own the function stores
        // the new colours, invalidates nothing and returns 1.
        if (!ownDc) {
            InvalidateRect(tc->hwnd, nullptr, TRUE);
            result = 0;
        }
        REPORT_FAILURE("Redraw all due to color change");
    }

    // Must run before the flag is set again: the old flag decides whether the old brush is
    // deleted.
    releaseBackBrush(tc);
    if (parentBrush) {
        tc->backBrush = parentBrush;
        tc->backBrushBorrowed = 1;
    } else {
        tc->backBrush = gdiCreateSolidBrush(tc->textBackColor);
        tc->backBrushBorrowed = 0;
    }

    if (ownDc)
        ReleaseDC(tc->hwnd, ownDc);
    return result;
}

bool parentColorsInUse(const TreeControl *tc)
{
    COLORREF text, back;
    defaultColors(tc, &text, &back);
    // A parent that answers with exactly the default colours counts as having chosen none.
    return tc->textColor != text || tc->textBackColor != back;
}

void releaseBackBrush(TreeControl *tc)
{
    // The parent's brush stays the parent's.
    if (!tc->backBrushBorrowed)
        gdiDeleteObject(tc->backBrush);
    tc->backBrush = nullptr;
    tc->backBrushBorrowed = 0;
}
