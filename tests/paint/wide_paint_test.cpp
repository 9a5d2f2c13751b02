// Painting a control of the wide class: its texts and titles are drawn
// with the wide text functions, measured and cut at their cells as ANSI
// texts are, and a wide control with the same plain texts paints the same
// pixels as an ANSI one.
#include "paint_fixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

const wchar_t GREEK[] = L"\u0391\u03C1\u03C7\u03B5\u03AF\u03B1 \u03BA\u03B1\u03B9 \u03C6\u03AC\u03BA\u03B5\u03BB\u03BF\u03B9";
const wchar_t CYRILLIC[] = L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B \u0438 \u043F\u0430\u043F\u043A\u0438";
const wchar_t CJK[] = L"\u6587\u4EF6\u5939\u548C\u6587\u6863";

int CALLBACK collectTrueTypeFace(const LOGFONTW *font, const TEXTMETRICW *, DWORD type, LPARAM faces)
{
    if (type & TRUETYPE_FONTTYPE)
        ((std::vector<std::wstring> *)faces)->push_back(font->lfFaceName);
    return 1;
}

// A TrueType font of the machine that has a glyph for every character of
// the sample, the height of the system font; null when none has.
HFONT fontCovering(const wchar_t *sample, std::wstring *face)
{
    HDC dc = GetDC(nullptr);
    LOGFONTW all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    std::vector<std::wstring> faces;
    EnumFontFamiliesExW(dc, &all, collectTrueTypeFace, (LPARAM)&faces, 0);
    TEXTMETRICW system = {};
    HGDIOBJ previous = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextMetricsW(dc, &system);
    HFONT found = nullptr;
    for (const std::wstring &name : faces) {
        if (name.empty() || name[0] == L'@')
            continue;
        HFONT font = CreateFontW(system.tmHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                 name.c_str());
        SelectObject(dc, font);
        std::vector<WORD> glyphs(wcslen(sample));
        bool covers = GetGlyphIndicesW(dc, sample, (int)glyphs.size(), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS)
                      == glyphs.size();
        for (size_t i = 0; covers && i < glyphs.size(); ++i)
            covers = glyphs[i] != 0xFFFF && (sample[i] == L' ' || glyphs[i] != 0);
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        if (covers) {
            found = font;
            *face = name;
            break;
        }
        DeleteObject(font);
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return found;
}

SIZE textExtent(HFONT font, const std::wstring &text)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size;
}

struct Script {
    const char *name;
    const wchar_t *sample;
};

void PrintTo(const Script &script, std::ostream *out)
{
    *out << script.name;
}

const Script SCRIPTS[] = {{"Greek", GREEK}, {"Cyrillic", CYRILLIC}, {"CJK", CJK}};

class WidePaintTest : public PaintTest, public ::testing::WithParamInterface<Script> {
protected:
    void TearDown() override
    {
        PaintTest::TearDown();
        if (font)
            DeleteObject(font);
    }

    // A wide control in a font that has the script; false (the test is
    // skipped) when the machine has no such font.
    bool createWithScriptFont(int clientWidth = 400)
    {
        std::wstring face;
        font = fontCovering(GetParam().sample, &face);
        if (!font)
            return false;
        createWide(TREE_STYLE, clientWidth, 200);
        sendW(WM_SETFONT, (WPARAM)font, 0);
        return true;
    }

    void setColumnsW(const std::vector<TreeColumnW> &columns)
    {
        ASSERT_EQ(BrxTree_SetColumnsW(tree, (int)columns.size(), columns.data()), TRUE);
    }

    void setTextW(int index, int column, const std::wstring &value)
    {
        sendW(BRXM_SETTEXTCOLUMN, column);
        ASSERT_EQ(BrxTree_SetTextW(tree, index, value.c_str()), TRUE);
        sendW(BRXM_SETTEXTCOLUMN, 0);
    }

    HFONT font = nullptr;
};

#define SKIP_WITHOUT_FONT()                                                                       \
    if (!createWithScriptFont())                                                                  \
    GTEST_SKIP() << "this machine has no TrueType font with " << GetParam().name << " glyphs " \
                 << "(scripts/setup.sh installs one)"

// The whole text is drawn (its ink is as wide as its extent in the font),
// inside its cell; a text wider than its cell is cut at the cell's margin
// and no ink reaches the next column.
TEST_P(WidePaintTest, TextIsDrawnInItsCellAndCutAtItsEdge)
{
    SKIP_WITHOUT_FONT();
    std::wstring sample = GetParam().sample;
    SIZE extent = textExtent(font, sample);
    LONG width0 = extent.cx / 2;
    setColumnsW({{width0, BRXFORMAT_LEFT, 0, nullptr}, {-1, BRXFORMAT_LEFT, 0, nullptr}});
    addW(sample);
    addW(L"");
    setTextW(1, 1, sample);

    PrintedImage image(tree);
    COLORREF back = tc()->textBackColor;
    int margin = tc()->indentWidth / 2;
    int left0 = columnLeft(tc(), 0, 0), right0 = columnRight(tc(), 0, 0);
    int right1 = columnRight(tc(), 1, 0);
    RECT cut = {left0, rowTop(0), right0, rowTop(1)};
    RECT afterCut = {right0, rowTop(0), clientWidth(tc()), rowTop(1)};
    InkBox inCell = findInk(pixels(image), cut, back);
    ASSERT_TRUE(inCell.found) << "the text puts ink in its cell";
    EXPECT_GE(inCell.left, left0 + margin);
    EXPECT_LE(inCell.right, right0 - margin);
    EXPECT_GE(inCell.right, right0 - margin - 3) << "cut at the margin, not shortened";
    EXPECT_FALSE(findInk(pixels(image), afterCut, back).found) << "nothing spills into the next column";
    EXPECT_GE(inCell.top, rowTop(0));
    EXPECT_LE(inCell.bottom, rowTop(1));

    RECT whole = {right0, rowTop(1), right1, rowTop(2)};
    InkBox full = findInk(pixels(image), whole, back);
    ASSERT_TRUE(full.found);
    EXPECT_GE(full.left, right0 + margin);
    EXPECT_NEAR(full.right - full.left, extent.cx, extent.cx / 10 + 2) << "every character drawn";
}

// A multi-line cell breaks at the line feed: two bands of ink, one above
// the other, both inside the row.
TEST_P(WidePaintTest, MultiLineCellShowsEachLine)
{
    SKIP_WITHOUT_FONT();
    setColumnsW({{-1, BRXFORMAT_MULTILINE, 0, nullptr}});
    sendW(BRXM_SETITEMLINES, 2);
    std::wstring sample = GetParam().sample;
    addW(sample.substr(0, 3) + L"\n" + sample.substr(0, 3));

    PrintedImage image(tree);
    COLORREF back = tc()->textBackColor;
    RECT row = rowBand(0);
    std::vector<bool> inkRows;
    for (int y = row.top; y < row.bottom; ++y) {
        RECT line = {row.left, y, row.right, y + 1};
        inkRows.push_back(findInk(pixels(image), line, back).found);
    }
    int bands = 0;
    for (size_t y = 0; y < inkRows.size(); ++y)
        if (inkRows[y] && (y == 0 || !inkRows[y - 1]))
            ++bands;
    EXPECT_EQ(bands, 2);
}

// A title in the script on a title button: inside its frame, and one pixel
// right and down while pressed.
TEST_P(WidePaintTest, TitleButtonShowsTheTitle)
{
    SKIP_WITHOUT_FONT();
    sendW(BRXM_SETHEADERFONT, (WPARAM)font, 0);
    setColumnsW({{120, 0, 0, nullptr}, {-1, 0, 0, nullptr}});
    sendW(BRXM_SETSHOWHEADER, 1);
    sendW(BRXM_SETHEADERBUTTONS, 1);
    sendW(BRXM_SETTEXTCOLUMN, 1);
    ASSERT_EQ(BrxTree_SetColumnTitleW(tree, GetParam().sample), TRUE);
    sendW(BRXM_SETTEXTCOLUMN, 0);
    addW(L"x");

    int left1 = columnLeft(tc(), 1, -1);
    // Inside the two-pixel frame of the button and its separator.
    RECT inner = {left1 + 2, 2, columnRight(tc(), 1, -1) - 3, headerHeight(tc()) - 3};
    PrintedImage image(tree);
    InkBox ink = findInk(pixels(image), inner, sys(COLOR_BTNFACE));
    ASSERT_TRUE(ink.found);
    EXPECT_GE(ink.left, left1 + tc()->indentWidth / 2);
    SIZE extent = textExtent(font, GetParam().sample);
    EXPECT_NEAR(ink.right - ink.left, extent.cx, extent.cx / 10 + 2);

    sendW(BRXM_SETPRESSEDCOLUMN, 1);
    PrintedImage pressed(tree);
    InkBox moved = findInk(pixels(pressed), inner, sys(COLOR_BTNFACE));
    ASSERT_TRUE(moved.found);
    EXPECT_EQ(moved.left, ink.left + 1);
    EXPECT_EQ(moved.top, ink.top + 1);
}

// The horizontal extent follows the width of the last column's wide texts.
TEST_P(WidePaintTest, HorizontalExtentMeasuresTheWideTexts)
{
    SKIP_WITHOUT_FONT();
    std::wstring sample = GetParam().sample;
    std::wstring longer = sample + L" " + sample;
    addW(sample);
    addW(longer, 1);
    sendW(BRXM_CALCHORIZONTALEXTENT);
    int expected = textStart(tc(), 1) + textExtent(font, longer).cx + tc()->indentWidth;
    EXPECT_EQ(sendW(BRXM_GETHORIZONTALEXTENT), expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WidePaintTest, ::testing::ValuesIn(SCRIPTS),
                         [](const ::testing::TestParamInfo<Script> &param) { return std::string(param.param.name); });

std::vector<std::wstring> callbackTexts;
const wchar_t *replacement = nullptr;

LONG CALLBACK wideRowPaint(HWND, TreeRowPaintInfoW *info, LPARAM)
{
    callbackTexts.push_back(info->texts[0] ? info->texts[0] : L"<null>");
    if (replacement)
        info->texts[0] = (LPWSTR)replacement;
    return 0;
}

class WidePaintCallbackTest : public PaintTest {};

// The callback gets the wide texts and may hand back a wide text of its
// own, which is the one drawn.
TEST_F(WidePaintCallbackTest, CallbackSeesAndReplacesWideTexts)
{
    createWide(TREE_STYLE, 300, 100);
    addW(L"\u4E2D\u6587");
    TreePaintCallbackW record = {wideRowPaint, 0};
    ASSERT_EQ(BrxTree_SetPaintCallbackW(tree, &record), TRUE);
    callbackTexts.clear();
    replacement = nullptr;
    PrintedImage original(tree);
    ASSERT_EQ(callbackTexts, std::vector<std::wstring>{L"\u4E2D\u6587"});

    static const wchar_t WIDER[] = L"a much longer replacement text";
    replacement = WIDER;
    PrintedImage replaced(tree);
    replacement = nullptr;
    COLORREF back = tc()->textBackColor;
    InkBox before = findInk(pixels(original), rowBand(0), back);
    InkBox after = findInk(pixels(replaced), rowBand(0), back);
    ASSERT_TRUE(after.found);
    SIZE extent = textExtent(tc()->font, WIDER);
    EXPECT_NEAR(after.right - after.left, extent.cx, extent.cx / 10 + 2) << "the replacement is drawn whole";
    EXPECT_TRUE(!before.found || before.right < after.right);
}

// The same plain texts, columns, title and selection: every pixel alike.
TEST_F(WidePaintCallbackTest, PlainTextsPaintAlikeInBothClasses)
{
    std::vector<COLORREF> images[2];
    for (int wide = 0; wide < 2; ++wide) {
        wide ? createWide(TREE_STYLE, 300, 120) : create(TREE_STYLE, 300, 120);
        TreeColumn columns[2] = {{70, BRXFORMAT_RIGHT, BRXFORMAT_CENTER, nullptr}, {-1, 0, 0, nullptr}};
        send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
        send(BRXM_SETSHOWHEADER, 1);
        send(BRXM_SETHEADERBUTTONS, 1);
        const char *texts[] = {"Folder & more", "file.txt", "second file"};
        for (int i = 0; i < 3; ++i) {
            std::string text = texts[i];
            wide ? addW(std::wstring(text.begin(), text.end()), i ? 1 : 0) : add(text, i ? 1 : 0);
        }
        send(BRXM_SETTEXTCOLUMN, 1);
        if (wide) {
            sendW(BRXM_SETCOLUMNTITLE, 0, (LPARAM)L"Size");
            sendW(BRXM_SETTEXT, 1, (LPARAM)L"12 KB");
        } else {
            send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "Size");
            send(BRXM_SETTEXT, 1, (LPARAM) "12 KB");
        }
        send(BRXM_SETTEXTCOLUMN, 0);
        send(BRXM_SETCURSEL, 1);
        send(BRXM_CALCHORIZONTALEXTENT);
        PrintedImage image(tree);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                images[wide].push_back(image.at(x, y));
    }
    ASSERT_EQ(images[0].size(), images[1].size());
    size_t differing = 0;
    for (size_t i = 0; i < images[0].size(); ++i)
        differing += images[0][i] != images[1][i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
