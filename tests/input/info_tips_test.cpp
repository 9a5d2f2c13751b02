// Tooltips for cut texts (BRXTREE_EX_INFOTIPS), seen as an application
// sees them: the user's pointer rests over a cell, the system's tooltip
// window appears with the whole text over the cell's text, and goes when
// the user or the application does something else.
#include <windows.h>
#include <commctrl.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "input_test.h"
#include "paint/geometry.h"
#include "paint/text_boxes.h"
#include "support/control_helpers.h"
#include "support/tooltips.h"

namespace {

const char LONG_TEXT[] = "A text much too wide for the narrow first column";
const wchar_t WIDE_TEXT[] = L"\u0414\u043B\u0438\u043D\u043D\u043E\u0435 \u0438\u043C\u044F \u6587\u4EF6 "
                            L"\u03BC\u03B1\u03BA\u03C1\u03CD \u00E9\u0301 \U0001F600 file name";

class InfoTipTest : public InputTest {
protected:
    void SetUp() override { make(false); }

    void make(bool wide)
    {
        parent.recordNotifyHeaders = true;
        if (wide)
            createWide(TREE_STYLE, 200, 200);
        else
            create(TREE_STYLE, 200, 200);
        metrics = textMetricsOf(tree, nullptr);
        // A first column with room for a dozen characters, and a last
        // column that fills the rest.
        TreeColumn columns[] = {{metrics.tmMaxCharWidth + metrics.tmAveCharWidth * 12, BRXFORMAT_LEFT, BRXFORMAT_LEFT,
                                 nullptr},
                                {-1, BRXFORMAT_RIGHT, BRXFORMAT_LEFT, nullptr}};
        ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
        send(BRXM_SETSHOWHEADER, 1);
        send(BRXM_SETEXTENDEDSTYLE, 0, BRXTREE_EX_INFOTIPS);
        if (wide) {
            cut = addW(WIDE_TEXT);
            fits = addW(L"Short");
        } else {
            cut = add(LONG_TEXT);
            fits = add("Short");
        }
    }

    HWND tooltip() const
    {
        HWND found = nullptr;
        tooltipWindows(tree, &found);
        return found;
    }
    bool tipShown() const
    {
        HWND tip = tooltip();
        return tip && IsWindowVisible(tip);
    }

    // The user's pointer comes to rest at client (x, y). Once the control
    // has made its tooltip, its delays are shortened.
    void restAt(int x, int y) const
    {
        POINT screen = {x, y};
        ClientToScreen(tree, &screen);
        SetCursorPos(screen.x, screen.y);
        mouse(WM_MOUSEMOVE, x, y);
        if (HWND tip = tooltip()) {
            SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
            SendMessageA(tip, TTM_SETDELAYTIME, TTDT_RESHOW, 1);
        }
    }
    RECT cellRect(int item, int column = 0) const
    {
        int c = column;
        const RECT *r = (const RECT *)send(BRXM_GETCELLRECT, item, (LPARAM)&c);
        EXPECT_NE(r, nullptr);
        return r ? *r : RECT();
    }
    void restOnItem(int item, int column = 0, int dx = 3) const
    {
        RECT cell = cellRect(item, column);
        restAt(cell.left + dx, (cell.top + cell.bottom) / 2);
    }
    bool waitForTip() const { return pumpUntil([this] { return tipShown(); }, 3000); }
    // Long enough for a tooltip with the shortened delay to come.
    bool noTipComes() const { return !pumpUntil([this] { return tipShown(); }, 100); }

    std::string tipText() const
    {
        char buffer[512] = "";
        TTTOOLINFOA tool = {};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = tree;
        tool.lpszText = buffer;
        SendMessageA(tooltip(), TTM_GETTEXTA, sizeof(buffer), (LPARAM)&tool);
        return buffer;
    }
    std::wstring tipTextW() const
    {
        wchar_t buffer[512] = L"";
        TTTOOLINFOW tool = {};
        tool.cbSize = TTTOOLINFOW_V1_SIZE;
        tool.hwnd = tree;
        tool.lpszText = buffer;
        SendMessageW(tooltip(), TTM_GETTEXTW, sizeof(buffer) / sizeof(buffer[0]), (LPARAM)&tool);
        return buffer;
    }

    // Where the tooltip shows its text, on the screen: its window less the
    // frame and margins the tooltip puts around the text.
    POINT tipTextOrigin() const
    {
        RECT r;
        GetWindowRect(tooltip(), &r);
        SendMessageA(tooltip(), TTM_ADJUSTRECT, FALSE, (LPARAM)&r);
        return {r.left, r.top};
    }

    // The tooltip's own notifications that reached the parent: none of
    // those that go to the control (TTN_SHOW, TTN_POP) is passed on. Its
    // drawing notifications go to the window that owns it, the control's
    // top-level window, as those of every tooltip of a child window do.
    int notifiesFromTooltip() const
    {
        int count = 0;
        for (const ReceivedMessage &m : parent.messages())
            count += m.message == WM_NOTIFY && m.header.code != (UINT)NM_CUSTOMDRAW ? 1 : 0;
        return count;
    }

    TEXTMETRICA metrics;
    int cut = -1, fits = -1;
};

TEST_F(InfoTipTest, ACutTextShowsItsWholeTextOverTheCellsText)
{
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    send(WM_SETFONT, (WPARAM)font, 0);
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(tipText(), LONG_TEXT);
    // In the item font (a copy of it, for some tooltips).
    LOGFONTA given = {}, shown = {};
    GetObjectA(font, sizeof(given), &given);
    GetObjectA((HFONT)SendMessageA(tooltip(), WM_GETFONT, 0, 0), sizeof(shown), &shown);
    EXPECT_STREQ(shown.lfFaceName, given.lfFaceName);
    EXPECT_EQ(shown.lfHeight, given.lfHeight);

    // The cell's text starts a margin of half the widest character in, and
    // is centred in the row.
    TEXTMETRICA itemMetrics = textMetricsOf(tree, font);
    RECT cell = cellRect(cut);
    POINT text = {cell.left + itemMetrics.tmMaxCharWidth / 2,
                  cell.top + (record()->rowHeight - itemMetrics.tmHeight) / 2};
    ClientToScreen(tree, &text);
    // The tooltip's window is placed by its top-left corner, which the
    // system puts inside or outside the one-pixel frame: a pixel apart.
    POINT origin = tipTextOrigin();
    EXPECT_NEAR(origin.x, text.x, GetSystemMetrics(SM_CXBORDER));
    EXPECT_NEAR(origin.y, text.y, GetSystemMetrics(SM_CYBORDER));

    EXPECT_EQ(tooltipWindows(tree), 1);
    EXPECT_EQ(notifiesFromTooltip(), 0) << "the tooltip's notifications stay with the control";
    DestroyWindow(tree);
    DeleteObject(font);
}

TEST_F(InfoTipTest, PlacesWithoutACutTextShowNoTooltip)
{
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    RECT cutCell = cellRect(cut);
    RECT below = cellRect(fits);
    struct Place {
        const char *what;
        POINT at;
    };
    const Place places[] = {
        {"a text that fits", {cellRect(fits).left + 3, (below.top + below.bottom) / 2}},
        {"the tree part left of the text", {cutCell.left - 2, (cutCell.top + cutCell.bottom) / 2}},
        {"a cell without a text", {cellRect(cut, 1).left + 3, (cutCell.top + cutCell.bottom) / 2}},
        {"below the last item", {cutCell.left + 3, below.bottom + record()->rowHeight}},
        {"a title that fits its cell", {cutCell.left + 3, headerHeight(record()) / 2}},
    };
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)"Name");
    for (const Place &place : places) {
        SCOPED_TRACE(place.what);
        restAt(place.at.x, place.at.y);
        EXPECT_TRUE(noTipComes());

    }
}

TEST_F(InfoTipTest, ACutTitleShowsTheWholeTitle)
{
    const char title[] = "A title far too long for its column";
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)title);
    restAt(5, headerHeight(record()) / 2);
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(tipText(), title);
    POINT text = {record()->indentWidth / 2, (headerHeight(record()) - 1 - metrics.tmHeight) / 2};
    ClientToScreen(tree, &text);
    POINT shown = tipTextOrigin();
    EXPECT_NEAR(shown.x, text.x, GetSystemMetrics(SM_CXBORDER));
    EXPECT_NEAR(shown.y, text.y, GetSystemMetrics(SM_CYBORDER));
}

TEST_F(InfoTipTest, AnotherCutCellShowsItsOwnText)
{
    int second = add("Another text that is far too wide for the column");
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    restOnItem(second);
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(tipText(), text(second));
    EXPECT_EQ(tooltipWindows(tree), 1) << "one tooltip serves every cell";
}

// What takes the tooltip away, each tried on a tooltip that is up; each
// step leaves the control as it found it.
TEST_F(InfoTipTest, TheTooltipGoes)
{
    for (int i = 0; i < 30; ++i)
        add("filler");
    RECT window;
    GetWindowRect(parent.hwnd(), &window);
    TreeColumn narrow[2];
    TreeColumn *current = nullptr;
    send(BRXM_GETCOLUMNS, 0, (LPARAM)&current);
    memcpy(narrow, current, sizeof(narrow));
    struct Case {
        const char *what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"the pointer moves to a text that fits", [&] { restOnItem(fits); }},
        {"the pointer leaves the window",
         [&] {
             SetCursorPos(window.right + 20, window.bottom + 20);
             pumpUntil([&] { return !tipShown(); }, 1000);
         }},
        {"a key", [&] { key(VK_DOWN); }},
        {"a system key", [&] { send(WM_SYSKEYDOWN, VK_MENU, 0x20000001); }},
        {"a click", [&] { mouse(WM_LBUTTONDOWN, cellRect(cut).left + 3, rowY(cut)); mouse(WM_LBUTTONUP, 0, 0); }},
        {"a right click", [&] { mouse(WM_RBUTTONDOWN, cellRect(cut).left + 3, rowY(cut)); mouse(WM_RBUTTONUP, 0, 0); }},
        {"the wheel", [&] { send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); }},
        {"the scroll bar", [&] { send(WM_VSCROLL, SB_LINEDOWN); send(WM_VSCROLL, SB_TOP); }},
        {"the top index moves", [&] { send(BRXM_SETTOPINDEX, 1); send(BRXM_SETTOPINDEX, 0); }},
        {"the item's text changes",
         [&] { send(BRXM_SETTEXT, cut, (LPARAM)"Another long text that does not fit either"); }},
        {"an item is inserted above it", [&] { send(BRXM_INSERTITEM, 0, (LPARAM)"new"); send(BRXM_DELETEITEM, 0); }},
        {"the item is deleted",
         [&] {
             send(BRXM_DELETEITEM, cut);
             send(BRXM_INSERTITEM, cut, (LPARAM)LONG_TEXT);
         }},
        {"the column widens and the text fits",
         [&] {
             TreeColumn wide[2] = {narrow[0], narrow[1]};
             wide[0].width = 1000;
             send(BRXM_SETCOLUMNS, 2, (LPARAM)wide);
             send(BRXM_SETCOLUMNS, 2, (LPARAM)narrow);
         }},
        {"the extended style bit is cleared",
         [&] {
             send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_INFOTIPS, 0);
             send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_INFOTIPS, BRXTREE_EX_INFOTIPS);
         }},
        {"the control is hidden",
         [&] {
             ShowWindow(tree, SW_HIDE);
             ShowWindow(tree, SW_SHOW);
         }},
        {"the control is disabled",
         [&] {
             EnableWindow(tree, FALSE);
             EnableWindow(tree, TRUE);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restOnItem(fits);
        restOnItem(cut);
        ASSERT_TRUE(waitForTip());
        c.act();
        EXPECT_FALSE(tipShown());
        pumpMessages();
        EXPECT_FALSE(tipShown());
    }
    EXPECT_EQ(tooltipWindows(tree), 1);
}

// What keeps the tooltip and what takes it away although the pointer stays
// in its cell: its text byte for byte, and the room the text has.
TEST_F(InfoTipTest, TheTooltipStaysWhileItsTextStaysAsItWas)
{
    // A title that fits its column beside no sort mark and is cut beside
    // one: the mark narrows the title's text box.
    int wide = titleLayout(record(), 0).text.width;
    send(BRXM_SETSORTMARK, 0, BRXSORTMARK_ASCENDING);
    int narrow = titleLayout(record(), 0).text.width;
    send(BRXM_SETSORTMARK, -1, BRXSORTMARK_NONE);
    ASSERT_LT(narrow, wide);
    std::string title = "T";
    HDC dc = GetDC(tree);
    HGDIOBJ previous = SelectObject(dc, record()->headerFont);
    SIZE extent = {};
    while (GetTextExtentPoint32A(dc, title.c_str(), (int)title.size(), &extent) && extent.cx <= narrow)
        title += 'i';
    SelectObject(dc, previous);
    ReleaseDC(tree, dc);
    ASSERT_LE(extent.cx, wide) << "one character wider than the narrowed box fits the whole box";
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)title.c_str());

    std::string sameLength(LONG_TEXT);
    sameLength[0] = 'B';
    struct Case {
        const char *what;
        bool onTitle;
        std::function<void()> act;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"the pointer moves within the cell", false, [&] { restOnItem(cut, 0, 9); }, true},
        {"the same text is set again", false, [&] { send(BRXM_SETTEXT, cut, (LPARAM)LONG_TEXT); }, true},
        {"a text of the same length replaces it", false,
         [&] { send(BRXM_SETTEXT, cut, (LPARAM)sameLength.c_str()); }, false},
        {"the title's text box narrows further", true, [&] { send(BRXM_SETSORTMARK, 0, BRXSORTMARK_DESCENDING); },
         true},
        {"the title's text box widens and the title fits", true,
         [&] { send(BRXM_SETSORTMARK, -1, BRXSORTMARK_NONE); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        send(BRXM_SETTEXT, cut, (LPARAM)LONG_TEXT);
        send(BRXM_SETSORTMARK, 0, BRXSORTMARK_ASCENDING);
        restOnItem(fits);
        if (c.onTitle)
            restAt(5, headerHeight(record()) / 2);
        else
            restOnItem(cut);
        ASSERT_TRUE(waitForTip());
        std::string before = tipText();
        c.act();
        EXPECT_EQ(tipShown(), c.stays);
        pumpMessages();
        EXPECT_EQ(tipShown(), c.stays);
        if (c.stays) {
            EXPECT_EQ(tipText(), before);
        }
    }
}

TEST_F(InfoTipTest, AfterAKeyOrAClickTheTooltipComesBackOnlyInAnotherCell)
{
    int second = add("Another text that is far too wide for the column");
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    key(VK_END);
    EXPECT_FALSE(tipShown());
    restOnItem(cut, 0, 6);   // the pointer moves inside the same cell
    EXPECT_TRUE(noTipComes());
    restOnItem(second);
    EXPECT_TRUE(waitForTip());
    EXPECT_EQ(tipText(), text(second));
}

TEST_F(InfoTipTest, AMoveThatThePointerDidNotMakeShowsNothing)
{
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    restOnItem(fits);
    RECT window;
    GetWindowRect(parent.hwnd(), &window);
    SetCursorPos(window.right + 20, window.bottom + 20);
    RECT cell = cellRect(cut);
    mouse(WM_MOUSEMOVE, cell.left + 3, rowY(cut));
    EXPECT_TRUE(noTipComes());
}

TEST_F(InfoTipTest, NearTheScreensEdgeTheTooltipStaysOnTheScreen)
{
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT window;
    GetWindowRect(parent.hwnd(), &window);
    SetWindowPos(parent.hwnd(), nullptr, area.right - 150, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    RECT tip;
    GetWindowRect(tooltip(), &tip);
    EXPECT_LE(tip.right, area.right);
    EXPECT_GE(tip.left, area.left);
    SetWindowPos(parent.hwnd(), nullptr, window.left, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// An ANSI control hands the tooltip its bytes in the code page, a wide
// control its UTF-16 units: characters outside the code page survive.
TEST_F(InfoTipTest, TheTooltipShowsTheTextInTheControlsEncoding)
{
    const char accented[] = "Caf\xE9 cr\xE8me br\xFBl\xE9" "e, a text too wide for its column";
    send(BRXM_SETTEXT, cut, (LPARAM)accented);
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(tipText(), accented);

    make(true);
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(tipTextW(), WIDE_TEXT) << "every UTF-16 unit of the text, surrogate pair included";
}

TEST_F(InfoTipTest, TheTooltipGoesWithTheControlAndIsMadeOnlyWhenNeeded)
{
    int before = tooltipWindows();
    restOnItem(fits);
    EXPECT_TRUE(noTipComes());
    EXPECT_EQ(tooltipWindows(), before) << "no tooltip before a cut text needs one";

    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    HWND tip = tooltip();
    DestroyWindow(tree);
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_EQ(tooltipWindows(), before);

    // Without the bit a cut text makes none.
    make(false);
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_INFOTIPS, 0);
    restOnItem(cut);
    EXPECT_TRUE(noTipComes());
    EXPECT_EQ(tooltipWindows(), before);
}

TEST_F(InfoTipTest, WhileTheTooltipIsThereTheParentStillGetsWhatChildrenSend)
{
    restOnItem(cut);
    ASSERT_TRUE(waitForTip());
    HWND tip = tooltip();
    parent.clear();

    // A record whose first bytes happen to be the tooltip's handle is not
    // the tooltip's notification, and the 16-bit WM_CTLCOLOR carries a
    // handle and a type, no record at all.
    DRAWITEMSTRUCT drawn = {};
    memcpy(&drawn, &tip, sizeof(tip));
    const UINT WM_CTLCOLOR_16 = 0x0019;
    LPARAM handleAndType = MAKELPARAM(0x0123, CTLCOLOR_EDIT);
    send(WM_DRAWITEM, 7, (LPARAM)&drawn);
    send(WM_CTLCOLOR_16, 0, handleAndType);
    ASSERT_EQ(parent.messages().size(), 2u);
    EXPECT_EQ(parent.messages()[0].message, (UINT)WM_DRAWITEM);
    EXPECT_EQ(parent.messages()[0].lParam, (LPARAM)&drawn);
    EXPECT_EQ(parent.messages()[1].message, WM_CTLCOLOR_16);
    EXPECT_EQ(parent.messages()[1].lParam, handleAndType);
}

}  // namespace
