// The visual styles of BRXTREE_EX_VISUALSTYLES: with the system's theme
// under Wine the tree view's glyphs and the header's items, and the
// classic look pixel for pixel where there is no theme; with a theme of
// the tests' own the list-view item of selected and hot rows, the title
// row's height and the DPI the handles are opened for.
#include "paint_fixture.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "paint/dpi.h"
#include "paint/sort_arrow.h"
#include "paint/themes.h"
#include "support/fake_theme.h"
#include "support/update_region.h"

namespace {

// Shared ground for tests on the system's theme and, through FakeThemeTest, on the tests' own. The
// tests switch the style bit on a live control and compare its prints and its count of open theme
// handles.
class ThemesTest : public PaintTest {
protected:
    void TearDown() override
    {
        // Takes back the high contrast override even when a test stopped at a failed assertion, so
        // the next test does not inherit it.
        setHighContrastForTests(-1);
        PaintTest::TearDown();
    }
    void setVisualStyles(bool on)
    {
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_VISUALSTYLES, on ? BRXTREE_EX_VISUALSTYLES : 0);
    }
    // Titles, tree lines, buttons and root buttons, a selected row, the
    // focus and the pointer over a row.
    void buildLook()
    {
        selectColumns({90, 60, -1});
        setTitle(0, "Name");
        setTitle(1, "Size");
        send(BRXM_SETSHOWHEADER, 1);
        send(BRXM_SETHEADERBUTTONS, 1);
        send(BRXM_SETPRESSEDCOLUMN, 1);
        send(BRXM_SETSHOWROOTBUTTONS, 1);
        // Items 0 and 4 are roots, 1, 3 and 5 their children, and 2 a grandchild, so the print has
        // buttons and lines at several depths.
        for (int level : {0, 1, 2, 1, 0, 1})
            add("Item", level);
        send(BRXM_EXPAND, 3, BRXEXPAND_PARAM(0, 0));
        send(BRXM_SETCURSEL, 2);
        focusTree();
        // The pointer rests on row 1 while the selection is on item 2, so a hot look and a
        // selected look would show on different rows.
        hover(rowMid(1));
    }
    // Sends the message straight to the control; the real cursor stays where it is.
    void hover(int y, int x = 40) { send(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    int themeCount(HWND hwnd) const;
};

// The handles the control holds with the bit on: tree view and header,
// and the list view where its theme has the list item.
int ThemesTest::themeCount(HWND hwnd) const
{
    int count = 0;
    for (LPCWSTR name : {L"TREEVIEW", L"HEADER", L"LISTVIEW"}) {
        // Opening with the window makes the lookup follow whatever SetWindowTheme last set on it,
        // so the count fits the variant in force.
        HTHEME theme = OpenThemeData(hwnd, name);
        if (!theme)
            continue;
        // The first letter of the class picks the part that must exist for the handle to count: a
        // list-view theme without the list item adds 0.
        int part = name[0] == L'T' ? (int)TVP_GLYPH : name[0] == L'H' ? (int)HP_HEADERITEM : (int)LVP_LISTITEM;
        count += IsThemePartDefined(theme, part, 0) ? 1 : 0;
        CloseThemeData(theme);
    }
    return count;
}

TEST_F(ThemesTest, WithoutAThemeTheBitDrawsTheClassicLookPixelForPixel)
{
    struct Case {
        const char *name;
        std::function<void(HWND)> takeThemeAway;
    };
    const Case cases[] = {
        {"no theme of that class", [](HWND hwnd) { SetWindowTheme(hwnd, nullptr, L"NoSuchClass"); }},
        {"high contrast", [](HWND) { setHighContrastForTests(1); }},
    };
    long handles = themeLiveHandles();
    for (const Case &c : cases) {
        create();
        buildLook();
        // The reference print is made with the bit off and before the theme goes away, so it holds
        // the plain classic look.
        PrintedImage classic(tree);
        c.takeThemeAway(tree);
        setVisualStyles(true);
        EXPECT_EQ(themeLiveHandles(), handles) << c.name;
        // Empties the update region, so that what it holds afterwards comes from the two hovers,
        // one over the titles and one over a row.
        validateAll(tree);
        hover(headerHeight(tc()) / 2);
        hover(rowMid(3));
        EXPECT_EQ(describeUpdateRegion(tree), "empty") << c.name << ": nothing is hot without a theme";
        // Puts the pointer back where buildLook left it for the reference print, so both prints
        // are made in the same state.
        hover(rowMid(1));
        PrintedImage styled(tree);
        EXPECT_EQ(pixelsDiffering(pixels(classic), pixels(styled), wholeImage(classic)), 0) << c.name;
        setHighContrastForTests(-1);
    }
}

TEST_F(ThemesTest, TheBitDrawsTheTreeViewsGlyphsAndTheHeadersItems)
{
    // Handles are counted relative to this value, which is taken before the control exists and
    // must come back once it is destroyed.
    long handles = themeLiveHandles();
    create(TREE_STYLE, 400, 200);
    selectColumns({70, 60, 50, -1});
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SETPRESSEDCOLUMN, 1);
    // Without lines and with empty texts, the area around a root button is plain tree background,
    // which is what rootGlyphDifferences draws its expected glyph over.
    send(BRXM_SETSHOWLINES, 0);
    send(BRXM_SETSHOWROOTBUTTONS, 1);
    for (int level : {0, 1, 0, 1})
        add("", level);
    // Closes the second root. Its child is the last item, so rows 0 to 2 still match the item
    // indexes: row 0 is open and row 2 closed.
    send(BRXM_EXPAND, 2, BRXEXPAND_PARAM(0, 0));
    setVisualStyles(true);
    EXPECT_EQ(themeLiveHandles() - handles, themeCount(tree));
    // Five pixels into column 2 makes that title hot, while column 1 is the pressed one and column
    // 0 stays normal.
    hover(headerHeight(tc()) / 2, columnLeft(tc(), 2, -1) + 5);
    PrintedImage image(tree);

    // Each root button is the theme's glyph at its own size, centred on
    // the square of the strip's image.
    HTHEME treeTheme = OpenThemeData(tree, L"TREEVIEW");
    ASSERT_NE(treeTheme, nullptr);
    SIZE glyph = {};
    ASSERT_EQ(GetThemePartSize(treeTheme, nullptr, TVP_GLYPH, GLPS_CLOSED, nullptr, TS_DRAW, &glyph), S_OK);
    // The glyph has to fit in the square, or parts of it could lie outside the area that is
    // compared.
    ASSERT_LE(glyph.cx, tc()->buttonBitmapInfo.bmHeight);
    EXPECT_EQ(rootGlyphDifferences(image, treeTheme, 0, GLPS_OPENED), 0);
    EXPECT_EQ(rootGlyphDifferences(image, treeTheme, 2, GLPS_CLOSED), 0);
    CloseThemeData(treeTheme);

    // The titles: normal, pressed, hot, and normal right of the last one.
    HTHEME headerTheme = OpenThemeData(tree, L"HEADER");
    ASSERT_NE(headerTheme, nullptr);
    int height = headerHeight(tc());
    struct Cell {
        int column, state;
    };
    COLORREF middles[3];
    for (Cell c : {Cell{0, HIS_NORMAL}, Cell{1, HIS_PRESSED}, Cell{2, HIS_HOT}}) {
        int left = columnLeft(tc(), c.column, -1), width = columnRight(tc(), c.column, -1) - left;
        Canvas expected(width, height);
        RECT cell = {0, 0, width, height};
        DrawThemeBackground(headerTheme, expected.dc(), HP_HEADERITEM, c.state, &cell, nullptr);
        EXPECT_EQ(pixelsDiffering(pixels(image), left, 0, expected), 0) << "column " << c.column;
        middles[c.column] = image.at(left + width / 2, height / 2);
    }
    // A theme that drew the states alike would pass the comparisons above even if the control
    // mixed them up, so the middles must differ.
    EXPECT_NE(middles[0], middles[1]);
    EXPECT_NE(middles[0], middles[2]);
    CloseThemeData(headerTheme);
    // Destroyed here rather than at tear-down so that the handle count can be checked; the member
    // is cleared because the window is gone.
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(themeLiveHandles(), handles) << "closed with the control";
}

// The system's header theme has a sort arrow of its own: the marked title
// shows it, up and down differing, where the title without the mark shows
// the plain item.
TEST_F(ThemesTest, TheSortMarkDrawsTheSystemThemesArrow)
{
    create(TREE_STYLE, 320, 120);
    selectColumns({90, 120, -1});
    send(BRXM_SETSHOWHEADER, 1);
    add("Item");
    setVisualStyles(true);
    ASSERT_NE(tc()->themes.header, nullptr);
    HTHEME header = OpenThemeData(tree, L"HEADER");
    ASSERT_NE(header, nullptr);
    bool defined = IsThemePartDefined(header, HP_HEADERSORTARROW, 0) != FALSE;
    SIZE size = {0, 0};
    GetThemePartSize(header, nullptr, HP_HEADERSORTARROW, HSAS_SORTEDUP, nullptr, TS_TRUE, &size);
    CloseThemeData(header);
    // A part can be defined and still have no size, and an empty box would hold no pixels to
    // differ, so both are asked before the test goes on.
    if (!defined || size.cx <= 0 || size.cy <= 0)
        GTEST_SKIP() << "this system's header theme has no sort arrow";
    int height = headerHeight(tc());
    int right = columnRight(tc(), 1, -1);
    // The box ends at the gap before the column's right edge and is centred in the title row: a
    // row of 24 and an arrow 6 high give 9 to 15.
    RECT box = {right - SORT_ARROW_RIGHT_GAP - size.cx, (height - size.cy) / 2, right - SORT_ARROW_RIGHT_GAP,
                (height - size.cy) / 2 + size.cy};
    PrintedImage plain(tree);
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    PrintedImage up(tree);
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_DESCENDING);
    PrintedImage down(tree);
    EXPECT_GT(pixelsDiffering(pixels(plain), pixels(up), box), 0);
    EXPECT_GT(pixelsDiffering(pixels(up), pixels(down), box), 0);
    // Ends one pixel short of the box, so the pixel column just before the arrow is not compared.
    RECT outside = {0, 0, box.left - 1, height};
    EXPECT_EQ(pixelsDiffering(pixels(plain), pixels(up), outside), 0) << "the rest of the title row stays";
}

TEST_F(ThemesTest, SetWindowThemeChoosesTheVariantAndThemeChangesReopenTheHandles)
{
    long handles = themeLiveHandles();
    create();
    for (int level : {0, 1, 1})
        add("Item", level);
    setVisualStyles(true);
    int stripWidth = tc()->buttonBitmapInfo.bmWidth / 4;
    // SetWindowTheme itself sends WM_THEMECHANGED to the window, so the control has reopened its
    // handles by the time this returns.
    ASSERT_EQ(SetWindowTheme(tree, L"Explorer", nullptr), S_OK);
    HTHEME explorer = OpenThemeData(tree, L"TREEVIEW");
    ASSERT_NE(explorer, nullptr);
    SIZE glyph = {};
    GetThemePartSize(explorer, nullptr, TVP_GLYPH, GLPS_CLOSED, nullptr, TS_DRAW, &glyph);
    EXPECT_EQ(tc()->themes.hotGlyph, IsThemePartDefined(explorer, TVP_HOTGLYPH, 0) ? 1 : 0);
    CloseThemeData(explorer);
    // The image is as wide as the wider of the two: a glyph of 16 beside a strip image of 12 gives
    // 16, a glyph of 9 leaves 12.
    EXPECT_EQ(imageWidth(tc()), glyph.cx > stripWidth ? glyph.cx : stripWidth);
    EXPECT_GE(rowHeight(), glyph.cy);

    ASSERT_EQ(SetWindowTheme(tree, nullptr, L"NoSuchClass"), S_OK);
    EXPECT_EQ(themeLiveHandles(), handles);
    EXPECT_EQ(imageWidth(tc()), stripWidth);
    // Two null arguments remove the override and bring back the system's default theme, and the
    // control opens its handles again.
    ASSERT_EQ(SetWindowTheme(tree, nullptr, nullptr), S_OK);
    EXPECT_EQ(themeLiveHandles() - handles, themeCount(tree));
    setVisualStyles(false);
    EXPECT_EQ(themeLiveHandles(), handles);
    // The bit off ignores theme changes.
    SendMessageA(tree, WM_THEMECHANGED, 0, 0);
    EXPECT_EQ(themeLiveHandles(), handles);
}

// The theme of the tests' own.
class FakeThemeTest : public ThemesTest {
protected:
    FakeTheme theme;

    COLORREF listItem(int state) const { return FakeTheme::partColor(LVP_LISTITEM, state); }
    // The last pixel column lies well right of the short item texts, so it shows the row's
    // background.
    int rightEdge() const { return clientWidth(tc()) - 1; }
};

TEST_F(FakeThemeTest, SelectedRowsWearTheListItemOfTheirFocusState)
{
    struct Case {
        const char *name;
        bool focused;
        int textOnly;
        int state;
    };
    // The unfocused case relies on the new control not having the focus; the other two ask for it.
    for (Case c : {Case{"focused", true, 0, LISS_SELECTED}, Case{"unfocused", false, 0, LISS_SELECTEDNOTFOCUS},
                   Case{"text only", true, 1, LISS_SELECTED}}) {
        create();
        add("Parent");
        add("Selected", 1);
        add("Other", 1);
        send(BRXM_SETHIGHLIGHTTEXTONLY, c.textOnly);
        setVisualStyles(true);
        send(BRXM_SETCURSEL, 1);
        if (c.focused)
            focusTree();
        PrintedImage image(tree);
        // The right edge wears the list item even with text-only highlighting; that setting shows
        // at the left, where pixel 1 keeps the tree background.
        EXPECT_EQ(image.at(rightEdge(), rowMid(1)), listItem(c.state)) << c.name;
        EXPECT_EQ(image.at(1, rowMid(1)), c.textOnly ? tc()->treeBackColor : listItem(c.state)) << c.name;
        RECT text = rowBand(1, textStart(tc(), 1) + 1, rightEdge());
        EXPECT_TRUE(inkBlendsTo(pixels(image), text, listItem(c.state), FakeTheme::listTextColor(c.state))) << c.name;
        EXPECT_EQ(image.at(rightEdge(), rowMid(2)), tc()->textBackColor) << c.name;
    }
}

// A list-view theme without the list item: the rows keep their classic
// looks, pixel for pixel, while the title row wears the header's items.
TEST_F(FakeThemeTest, WithoutTheListItemRowsStayClassicUnderAThemedTitleRow)
{
    // Set before the bit goes on, because the control decides when it opens its handles whether to
    // keep the list-view one.
    theme.listItemDefined = false;
    create();
    selectColumns({90, -1});
    setTitle(0, "Name");
    send(BRXM_SETSHOWHEADER, 1);
    for (int level : {0, 1, 1})
        add("Item", level);
    send(BRXM_SETCURSEL, 1);
    focusTree();
    PrintedImage classic(tree);
    setVisualStyles(true);
    EXPECT_EQ(tc()->themes.list, nullptr);
    ASSERT_NE(tc()->themes.header, nullptr);
    // The pointer is over an unselected row, which would show as a difference from the classic
    // print if rows still turned hot.
    hover(rowMid(2), rightEdge() - 5);
    PrintedImage styled(tree);
    RECT rows = {0, headerHeight(tc()), styled.width(), styled.height()};
    EXPECT_EQ(pixelsDiffering(pixels(classic), pixels(styled), rows), 0);
    // Halfway across the 90-pixel title and one pixel from the top, above the text, so the item's
    // own colour is read.
    EXPECT_EQ(styled.at(columnLeft(tc(), 0, -1) + 45, 1),
              FakeTheme::partColor(HP_HEADERITEM, HIS_NORMAL));
}

TEST_F(FakeThemeTest, TheHotRowFollowsThePointerAndGoesWhenItLeaves)
{
    create();
    for (int level : {0, 1, 1, 1})
        add("Item", level);
    setVisualStyles(true);
    send(BRXM_SETCURSEL, 1);
    focusTree();
    UpdateWindow(tree);
    // Starts from an empty update region, so that the check after the hover sees just the rows
    // that the hover invalidated.
    validateAll(tree);
    // The system tracks the pointer only while it is over the window.
    POINT over = {rightEdge() - 5, rowMid(2)};
    ClientToScreen(tree, &over);
    // Moves the real cursor over the row too: with the cursor elsewhere, TrackMouseEvent would
    // post WM_MOUSELEAVE at once and the row would cool down again.
    SetCursorPos(over.x, over.y);
    hover(rowMid(2), rightEdge() - 5);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowBand(2)}));
    {
        PrintedImage image(tree);
        EXPECT_EQ(image.at(rightEdge(), rowMid(2)), listItem(LISS_HOT));
        EXPECT_EQ(image.at(rightEdge(), rowMid(1)), listItem(LISS_SELECTED));
    }
    // TME_QUERY starts no tracking; it fills the structure with the request in force, which shows
    // that the control asked to be told when the pointer leaves.
    TRACKMOUSEEVENT query = {sizeof(query), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.hwndTrack, tree);
    EXPECT_TRUE(query.dwFlags & TME_LEAVE);

    validateAll(tree);
    hover(rowMid(1));
    // Both the row that the pointer left and the one it entered need a repaint.
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowBand(1), rowBand(2)}));
    {
        PrintedImage image(tree);
        EXPECT_EQ(image.at(rightEdge(), rowMid(1)), listItem(LISS_HOTSELECTED));
        EXPECT_EQ(image.at(rightEdge(), rowMid(2)), tc()->textBackColor);
    }
    send(WM_MOUSELEAVE);
    PrintedImage image(tree);
    EXPECT_EQ(image.at(rightEdge(), rowMid(1)), listItem(LISS_SELECTED));
    EXPECT_EQ(tc()->hot.item, -1);
}

TEST_F(FakeThemeTest, ColoursFromTheParentKeepTheirUnselectedRowsAndDisabledRowsStayClassic)
{
    HBRUSH brush = CreateSolidBrush(RGB(250, 240, 200));
    // The parent's answer is prepared before the control is created.
    parent.ctlColorBrush = brush;
    parent.ctlColorBack = RGB(250, 240, 200);
    create();
    for (int level : {0, 1, 1, 1})
        add("Item", level);
    send(BRXM_ENABLEITEM, 3, 0);
    setVisualStyles(true);
    send(BRXM_SETCURSEL, 1);
    // The parent's colours are new to the control, so the paint that takes them has to be over
    // before a print is compared.
    settleColors();
    hover(rowMid(2));
    {
        PrintedImage image(tree);
        // The pointer is on this row, yet it keeps the parent's colour instead of the hot item's.
        EXPECT_EQ(image.at(rightEdge(), rowMid(2)), RGB(250, 240, 200));
        EXPECT_EQ(image.at(rightEdge(), rowMid(1)), listItem(LISS_SELECTEDNOTFOCUS));
    }
    // A disabled item is never highlighted, a disabled window shows no
    // selection.
    send(BRXM_SETCURSEL, 3);
    // Item 3 is disabled and now both current and under the pointer, so neither look may show.
    hover(rowMid(3));
    {
        PrintedImage image(tree);
        EXPECT_EQ(image.at(rightEdge(), rowMid(3)), RGB(250, 240, 200));
    }
    send(BRXM_SETCURSEL, 1);
    EnableWindow(tree, FALSE);
    {
        PrintedImage image(tree);
        EXPECT_EQ(image.at(rightEdge(), rowMid(1)), RGB(250, 240, 200));
    }
    // The control goes first, then the parent's reference, then the brush, so nothing that could
    // still paint with it is left when it is deleted.
    DestroyWindow(tree);
    tree = nullptr;
    parent.ctlColorBrush = nullptr;
    DeleteObject(brush);
}

TEST_F(FakeThemeTest, TheTitleRowTakesTheItemsHeightWhereItIsLarger)
{
    create();
    send(BRXM_SETSHOWHEADER, 1);
    add("Item");
    int fontHeight = tc()->headerMetrics.tmHeight * 3 / 2;
    // One height above the font's and one below it. A font height of 16 gives 24, so the items are
    // 33 and 19 and the row becomes 33 and then stays 24.
    for (int itemHeight : {fontHeight + 9, fontHeight - 5}) {
        theme.headerItemHeight = itemHeight;
        setVisualStyles(true);
        int expected = itemHeight > fontHeight ? itemHeight : fontHeight;
        EXPECT_EQ(headerHeight(tc()), expected);
        RECT area = listArea(tc());
        // A taller title row leaves a smaller list area, so the count of full rows has to follow;
        // the division drops a partly visible row.
        EXPECT_EQ(tc()->rowsFull, (area.bottom - area.top) / rowHeight());
        RECT item;
        send(BRXM_GETITEMRECT, 0, (LPARAM)&item);
        EXPECT_EQ(item.top, expected);
        PrintedImage image(tree);
        // The last pixel line of the title row has the item's colour, so the item fills the whole
        // height.
        EXPECT_EQ(image.at(5, expected - 1), FakeTheme::partColor(HP_HEADERITEM, HIS_NORMAL));
        setVisualStyles(false);
        EXPECT_EQ(headerHeight(tc()), fontHeight);
    }
}

// The sort mark's arrow is the theme's part, of its size, at the right end
// of the title and centred in the row's height, the text ending before it;
// a theme without the part keeps the classic triangle.
TEST_F(FakeThemeTest, TheSortArrowIsTheHeadersPartWhereTheThemeHasIt)
{
    create(TREE_STYLE, 320, 120);
    selectColumns({90, 120, -1});
    // Wider than its column, so the text would run under the arrow if it were not cut short.
    setTitle(1, "A title long enough to reach the arrow");
    send(BRXM_SETSHOWHEADER, 1);
    add("Item");
    setVisualStyles(true);
    int height = headerHeight(tc());
    SIZE size = theme.sortArrowSize;
    int right = columnRight(tc(), 1, -1);
    RECT box = {right - SORT_ARROW_RIGHT_GAP - size.cx, (height - size.cy) / 2, right - SORT_ARROW_RIGHT_GAP,
                (height - size.cy) / 2 + size.cy};
    for (int direction : {BRXSORTMARK_ASCENDING, BRXSORTMARK_DESCENDING}) {
        SCOPED_TRACE(direction == BRXSORTMARK_ASCENDING ? "ascending" : "descending");
        send(BRXM_SETSORTMARK, 1, direction);
        PrintedImage image(tree);
        COLORREF arrow =
            FakeTheme::partColor(HP_HEADERSORTARROW, direction == BRXSORTMARK_ASCENDING ? HSAS_SORTEDUP : HSAS_SORTEDDOWN);
        EXPECT_EQ(countColor(pixels(image), box, arrow), size.cx * size.cy);
        RECT around = {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
        // The area is one pixel larger on each side; the same count as inside the box means that
        // no arrow pixel lies in that border.
        EXPECT_EQ(countColor(pixels(image), around, arrow), size.cx * size.cy) << "nothing of it outside its box";
        COLORREF item = FakeTheme::partColor(HP_HEADERITEM, HIS_NORMAL);
        RECT text = {columnLeft(tc(), 1, -1), 0, box.left, height};
        InkBox ink = findInk(pixels(image), text, item);
        ASSERT_TRUE(ink.found);
        EXPECT_LE(ink.right, box.left - SORT_ARROW_TEXT_GAP) << "the title ends before the arrow";
    }

    // An arrow of zero size counts as missing, and the message makes the control ask the theme
    // again.
    theme.sortArrowSize = {0, 0};
    send(WM_THEMECHANGED);
    send(BRXM_SETSORTMARK, 1, BRXSORTMARK_ASCENDING);
    PrintedImage classic(tree);
    int classicWidth = 2 * SORT_ARROW_HEIGHT - 1;
    // Centred in the full row height, where the classic title row leaves out its last pixel line.
    RECT triangle = {right - SORT_ARROW_RIGHT_GAP - classicWidth, (height - SORT_ARROW_HEIGHT) / 2,
                     right - SORT_ARROW_RIGHT_GAP, (height - SORT_ARROW_HEIGHT) / 2 + SORT_ARROW_HEIGHT};
    // Rows of 1, 3, 5 and so on up to 2h - 1 pixels add up to h squared, so a height of 5 gives
    // 25.
    EXPECT_EQ(countColor(pixels(classic), triangle, sys(COLOR_BTNSHADOW)), SORT_ARROW_HEIGHT * SORT_ARROW_HEIGHT)
        << "a theme without the part: the classic triangle (rows 9, 7, 5, 3 and 1 wide)";
}

TEST_F(FakeThemeTest, TheHotGlyphShowsUnderThePointerAndAStripOfTheApplicationsStays)
{
    create();
    // Items 1 and 3 each have a child and so a button in the same column; closing item 3 leaves
    // row numbers equal to indexes up to it.
    for (int level : {0, 1, 2, 1, 2})
        add("", level);
    send(BRXM_EXPAND, 3, BRXEXPAND_PARAM(0, 0));
    theme.glyphSize = {7, 7};
    setVisualStyles(true);
    // The centre of the button that items 1 and 3 share, which lies inside the 7-pixel glyph.
    int x = buttonLeft(0) + imageWidth(tc()) / 2;
    hover(rowMid(1), x);
    PrintedImage image(tree);
    EXPECT_EQ(image.at(x, rowMid(1)), FakeTheme::partColor(TVP_HOTGLYPH, HGLPS_OPENED));
    EXPECT_EQ(image.at(x, rowMid(3)), FakeTheme::partColor(TVP_GLYPH, GLPS_CLOSED));

    // A theme without the hot glyph draws the plain one under the pointer.
    theme.hotGlyphDefined = false;
    send(WM_THEMECHANGED);
    EXPECT_EQ(tc()->themes.hotGlyph, 0);
    hover(rowMid(1), x);
    // Confirms that the pointer is still taken to be on the button, so a plain glyph below comes
    // from the theme and not from a missed hover.
    ASSERT_EQ(tc()->hot.item, 1);
    ASSERT_EQ(tc()->hot.onButton, 1);
    {
        PrintedImage plain(tree);
        EXPECT_EQ(plain.at(x, rowMid(1)), FakeTheme::partColor(TVP_GLYPH, GLPS_OPENED));
        EXPECT_EQ(plain.at(x, rowMid(3)), FakeTheme::partColor(TVP_GLYPH, GLPS_CLOSED));
    }
    // The hot glyph is available again, so its absence below is due to the application's strip.
    theme.hotGlyphDefined = true;
    send(WM_THEMECHANGED);

    // Four images of 12 by 11. The key colour fills the first column of the whole strip, so it
    // falls in the first image alone.
    HBITMAP strip = makeTestBitmap(RED, 48, 11);
    send(BRXM_SETBUTTONBITMAP, 0, (LPARAM)strip);
    PrintedImage own(tree);
    EXPECT_EQ(own.at(x, rowMid(3)), RED);   // the collapsed image; the others have no key column
    EXPECT_NE(own.at(x, rowMid(1)), FakeTheme::partColor(TVP_HOTGLYPH, HGLPS_OPENED));
    // The strip belongs to the test and is deleted after the window that draws it.
    DestroyWindow(tree);
    tree = nullptr;
    DeleteObject(strip);
}

TEST_F(FakeThemeTest, HandlesAreOpenedForTheControlsDpiAndAgainWhenItChanges)
{
    create();
    setVisualStyles(true);
    // One open each for the tree view, the header and the list view.
    ASSERT_EQ(theme.openedDpis.size(), 3u);
    EXPECT_EQ(theme.openedDpis[0], (UINT)tc()->dpi);
    EXPECT_EQ(theme.openHandles, 3);
    // The override is in force just while the message is handled. The control keeps the DPI it
    // took then, and the comparison below reads it from the record.
    dpiOverrideForTests(2 * tc()->dpi);
    send(WM_DPICHANGED_AFTERPARENT);
    dpiOverrideForTests(0);
    // Three more opens but still three open handles: the old ones were closed when the new ones
    // were taken.
    ASSERT_EQ(theme.openedDpis.size(), 6u);
    EXPECT_EQ(theme.openedDpis[5], (UINT)tc()->dpi);
    EXPECT_EQ(theme.openHandles, 3);
    DestroyWindow(tree);
    tree = nullptr;
    EXPECT_EQ(theme.openHandles, 0);
}

}  // namespace
