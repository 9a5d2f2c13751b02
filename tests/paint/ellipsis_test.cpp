// Cut texts with an ellipsis (BRXTREE_EX_ELLIPSIS): the unit that fits a
// text into a width, called directly on a DIB, and the control's cells
// and titles painted with the bit on.
#include "paint_fixture.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/memory.h"
#include "support/control_helpers.h"
#include "paint/fit_text.h"

namespace {

// A canvas with the system font selected.
class FontCanvas : public Canvas {
public:
    FontCanvas() : Canvas(16, 16, WHITE) { previous = SelectObject(dc(), GetStockObject(SYSTEM_FONT)); }
    ~FontCanvas() { SelectObject(dc(), previous); }
    int extent(const std::string &text) const
    {
        SIZE size = {};
        GetTextExtentPoint32A(dc(), text.c_str(), (int)text.size(), &size);
        return size.cx;
    }
    int extent(const std::wstring &text) const
    {
        SIZE size = {};
        GetTextExtentPoint32W(dc(), text.c_str(), (int)text.size(), &size);
        return size.cx;
    }

private:
    HGDIOBJ previous;
};

std::string fitted(const FontCanvas &canvas, const std::string &text, int width, bool multiline = false)
{
    FittedText fit(canvas.dc(), false, text.c_str(), width, multiline);
    return fit.text();
}

std::wstring fitted(const FontCanvas &canvas, const std::wstring &text, int width, bool multiline = false)
{
    FittedText fit(canvas.dc(), true, (const char *)text.c_str(), width, multiline);
    return (const wchar_t *)(const void *)fit.text();
}

const char SAMPLE[] = "Quarterly report 2024.doc";
const wchar_t WIDE_SAMPLE[] = L"\u041E\u0442\u0447\u0451\u0442 \u0437\u0430 \u043A\u0432\u0430\u0440\u0442\u0430\u043B";

TEST(FittedTextTest, ATextThatFitsIsTheTextItself)
{
    FontCanvas canvas;
    for (bool wide : {false, true}) {
        const char *text = wide ? (const char *)WIDE_SAMPLE : SAMPLE;
        int width = wide ? canvas.extent(std::wstring(WIDE_SAMPLE)) : canvas.extent(std::string(SAMPLE));
        FittedText exact(canvas.dc(), wide, text, width, false);
        EXPECT_EQ(exact.text(), text) << wide;
        EXPECT_FALSE(exact.shortened()) << wide;
        EXPECT_FALSE(textIsCut(canvas.dc(), wide, text, width, false)) << wide;
        FittedText narrower(canvas.dc(), wide, text, width - 1, false);
        EXPECT_TRUE(narrower.shortened()) << wide;
        EXPECT_TRUE(textIsCut(canvas.dc(), wide, text, width - 1, false)) << wide;
    }
    EXPECT_FALSE(textIsCut(canvas.dc(), false, "", 0, false));
    EXPECT_FALSE(textIsCut(canvas.dc(), false, nullptr, 0, false));
}

// For every width too small for the text: the text's start and the
// ellipsis, never wider than the width (unless not even the ellipsis
// fits), and with one character more it would be.
template <typename String>
void checkEveryWidth(const FontCanvas &canvas, const String &text, const String &ellipsis)
{
    int full = canvas.extent(text);
    for (int width = 0; width < full; ++width) {
        String shown = fitted(canvas, text, width);
        ASSERT_GE(shown.size(), ellipsis.size()) << width;
        ASSERT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << width;
        String kept = shown.substr(0, shown.size() - ellipsis.size());
        ASSERT_EQ(text.compare(0, kept.size(), kept), 0) << width << ": the kept part starts the text";
        ASSERT_LT(kept.size(), text.size()) << width;
        if (!kept.empty()) {
            EXPECT_LE(canvas.extent(shown), width) << width;
        }
        EXPECT_GT(canvas.extent(text.substr(0, kept.size() + 1) + ellipsis), width) << width;
    }
}

TEST(FittedTextTest, ACutTextKeepsTheMostCharactersThatFitBeforeTheEllipsis)
{
    FontCanvas canvas;
    checkEveryWidth(canvas, std::string(SAMPLE), std::string("..."));
    checkEveryWidth(canvas, std::wstring(WIDE_SAMPLE), std::wstring(L"\u2026"));
}

// The characters of the sample, each a piece that must stay whole: a base
// with combining marks, a surrogate pair, a pair with a variation
// selector, characters joined by a zero-width joiner, a Devanagari
// consonant with its vowel sign.
const std::vector<std::wstring> CHARACTERS = {
    L"e\u0301", L"a", L"\U0001F600", L"o\u0308\u0304", L"\U0001F44D\uFE0F", L"b",
    L"\U0001F468\u200D\U0001F469", L"\u0915\u093F", L"c", L"\u00E9", L"n\u0303", L"d",
};

TEST(FittedTextTest, ACharacterIsNeverSplit)
{
    FontCanvas canvas;
    std::wstring text;
    std::vector<size_t> boundaries = {0};
    for (const std::wstring &c : CHARACTERS) {
        text += c;
        boundaries.push_back(text.size());
    }
    const std::wstring ellipsis = L"\u2026";
    int full = canvas.extent(text);
    for (int width = 0; width < full; ++width) {
        std::wstring shown = fitted(canvas, text, width);
        size_t kept = shown.size() - ellipsis.size();
        auto at = std::find(boundaries.begin(), boundaries.end(), kept);
        ASSERT_NE(at, boundaries.end()) << "width " << width << " cuts inside a character at unit " << kept;
        // The next whole character would not fit.
        size_t next = *(at + 1);
        EXPECT_GT(canvas.extent(text.substr(0, next) + ellipsis), width) << width;
    }
}

TEST(FittedTextTest, EachLineOfAMultiLineTextIsFittedApart)
{
    FontCanvas canvas;
    const std::string text = "Fits\r\nA much longer line that does not fit\nOK\rThe last line, too long as well";
    int width = canvas.extent(std::string("A much longer"));
    std::string shown = fitted(canvas, text, width, true);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= shown.size(); ++i) {
        if (i == shown.size() || shown[i] == '\r' || shown[i] == '\n') {
            lines.push_back(shown.substr(start, i - start));
            if (i + 1 < shown.size() && shown[i] == '\r' && shown[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    ASSERT_EQ(lines.size(), 4u) << shown;
    EXPECT_EQ(lines[0], "Fits");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "...");
    EXPECT_EQ(lines[2], "OK");
    EXPECT_EQ(lines[3].substr(lines[3].size() - 3), "...");
    EXPECT_NE(shown.find("Fits\r\nA much"), std::string::npos) << "the line breaks stay as they were";
    EXPECT_NE(shown.find("...\nOK\rThe"), std::string::npos) << shown;

    // A single-line cell draws the whole text on one line: one ellipsis.
    std::string single = fitted(canvas, text, width, false);
    EXPECT_EQ(single.substr(single.size() - 3), "...");
    EXPECT_EQ(single.find("..."), single.size() - 3) << single;
}

TEST(FittedTextTest, WithoutMemoryForTheCopyTheTextStaysAsItIs)
{
    FontCanvas canvas;
    std::string text(600, 'x');
    // The copy keeps about 400 characters: more than the local buffer
    // holds, so it needs the heap.
    const int width = canvas.extent(std::string(400, 'x'));
    long before = memoryLiveBlocks();
    memoryFailAllocation(1);
    {
        FittedText fit(canvas.dc(), false, text.c_str(), width, false);
        EXPECT_FALSE(fit.shortened());
        EXPECT_EQ(fit.text(), text.c_str());
    }
    memoryFailAllocation(0);
    {
        FittedText fit(canvas.dc(), false, text.c_str(), width, false);
        EXPECT_TRUE(fit.shortened());
    }
    EXPECT_EQ(memoryLiveBlocks(), before) << "the copy is freed";
}

// A cut one-line text of a million characters: the copy holds what is kept
// and the ellipsis, so it is made where a block of the text's size is
// refused. A multi-line text's copy may need the whole bound.
TEST(FittedTextTest, TheCopyOfACutLineIsAsLongAsWhatItKeeps)
{
    FontCanvas canvas;
    const std::string ansi(1000000, 'W');
    const std::wstring wide(1000000, L'W');
    const int width = 4 * canvas.extent(std::string("W"));
    struct LargestBlock {
        LargestBlock() { memorySetLargestBlock(64 * 1024); }
        ~LargestBlock() { memorySetLargestBlock(0); }
    } refused;
    for (bool isWide : {false, true}) {
        const char *text = isWide ? (const char *)wide.c_str() : ansi.c_str();
        long before = memoryLiveBlocks();
        {
            FittedText fit(canvas.dc(), isWide, text, width, false);
            ASSERT_TRUE(fit.shortened()) << isWide;
            if (isWide) {
                std::wstring shown = (const wchar_t *)(const void *)fit.text();
                EXPECT_EQ(shown.substr(shown.size() - 1), L"\u2026");
                EXPECT_LE(canvas.extent(shown), width);
            } else {
                std::string shown = fit.text();
                EXPECT_EQ(shown.substr(shown.size() - 3), "...");
                EXPECT_LE(canvas.extent(shown), width);
            }
        }
        EXPECT_EQ(memoryLiveBlocks(), before) << isWide;
        FittedText lines(canvas.dc(), isWide, text, width, true);
        EXPECT_FALSE(lines.shortened()) << isWide << ": the bound of a multi-line copy is refused";
    }
}

// The control with three columns (left, centred, right-aligned) and a
// title row; the same picture painted with and without the bit.
class EllipsisPaintTest : public PaintTest {
protected:
    void make(bool wide)
    {
        if (wide)
            createWide(TREE_STYLE, 300, 120);
        else
            create(TREE_STYLE, 300, 120);
        TEXTMETRICA m = textMetricsOf(tree, nullptr);
        columnWidth = m.tmMaxCharWidth + 10 * m.tmAveCharWidth;
        std::vector<TreeColumn> columns = {{columnWidth, BRXFORMAT_LEFT, BRXFORMAT_LEFT, nullptr},
                                           {columnWidth, BRXFORMAT_CENTER, BRXFORMAT_CENTER, nullptr},
                                           {columnWidth, BRXFORMAT_RIGHT, BRXFORMAT_RIGHT, nullptr},
                                           {-1, BRXFORMAT_MULTILINE, BRXFORMAT_LEFT, nullptr}};
        ASSERT_EQ(send(BRXM_SETCOLUMNS, columns.size(), (LPARAM)columns.data()), 1);
        send(BRXM_SETSHOWHEADER, 1);
    }
    void setCell(int index, int column, const std::string &value)
    {
        send(BRXM_SETTEXTCOLUMN, column);
        if (tc()->wide) {
            std::wstring w(value.begin(), value.end());
            ASSERT_EQ(SendMessageW(tree, BRXM_SETTEXT, index, (LPARAM)w.c_str()), 1);
        } else {
            ASSERT_EQ(send(BRXM_SETTEXT, index, (LPARAM)value.c_str()), 1);
        }
        send(BRXM_SETTEXTCOLUMN, 0);
    }
    void setColumnTitle(int column, const std::string &value)
    {
        send(BRXM_SETTEXTCOLUMN, column);
        if (tc()->wide) {
            std::wstring w(value.begin(), value.end());
            ASSERT_EQ(SendMessageW(tree, BRXM_SETCOLUMNTITLE, 0, (LPARAM)w.c_str()), 1);
        } else {
            ASSERT_EQ(send(BRXM_SETCOLUMNTITLE, 0, (LPARAM)value.c_str()), 1);
        }
        send(BRXM_SETTEXTCOLUMN, 0);
    }
    void addRow(const std::string &first)
    {
        int index = tc()->wide ? addW(std::wstring(first.begin(), first.end())) : add(first);
        (void)index;
    }
    // The width of the text box of a cell that is not the last: the cell
    // less half the widest character on either side.
    int boxWidth() const { return columnWidth - tc()->indentWidth; }

    // The texts in the control's encoding, which the string's type gives.
    void setUnits(UINT message, int index, int column, const std::string &value)
    {
        send(BRXM_SETTEXTCOLUMN, column);
        ASSERT_EQ(send(message, index, (LPARAM)value.c_str()), 1);
        send(BRXM_SETTEXTCOLUMN, 0);
    }
    void setUnits(UINT message, int index, int column, const std::wstring &value)
    {
        send(BRXM_SETTEXTCOLUMN, column);
        ASSERT_EQ(SendMessageW(tree, message, index, (LPARAM)value.c_str()), 1);
        send(BRXM_SETTEXTCOLUMN, 0);
    }

    // The column's cell (the right-aligned one gets the number) and title
    // are cut; the control paints them as it paints their fitted texts,
    // worked out on a DIB in the same font, without the bit.
    template <typename String>
    void checkCutColumn(int column, const String &number, const String &words)
    {
        make(sizeof(number[0]) > 1);
        const String &cell = column == 2 ? number : words;
        addRow("item");
        setUnits(BRXM_SETTEXT, 0, column, cell);
        setUnits(BRXM_SETCOLUMNTITLE, 0, column, words);
        send(BRXM_SETEXTENDEDSTYLE, 0, BRXTREE_EX_ELLIPSIS);
        settleColors();
        PrintedImage cut(tree);

        // Title boxes: a centred title has the whole cell, the others lose
        // the margin on one side; column 0's title spans the tree part too.
        int margin = tc()->indentWidth / 2;
        int titleWidth = (column == 1 ? columnWidth : columnWidth - margin) + (column == 0 ? tc()->treeWidth : 0);
        FontCanvas canvas;
        String cellShown = fitted(canvas, cell, boxWidth());
        String titleShown = fitted(canvas, words, titleWidth);
        ASSERT_LT(cellShown.size(), cell.size());
        ASSERT_LT(titleShown.size(), words.size());
        if (column == 2) {
            EXPECT_EQ(cellShown.compare(0, 4, number.substr(0, 4)), 0) << "the leading digits stay";
        }
        setUnits(BRXM_SETTEXT, 0, column, cellShown);
        setUnits(BRXM_SETCOLUMNTITLE, 0, column, titleShown);
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_ELLIPSIS, 0);
        settleColors();
        PrintedImage plain(tree);
        EXPECT_EQ(pixelsDiffering(pixels(cut), pixels(plain), wholeImage(cut)), 0);
    }

    LONG columnWidth = 0;
};

TEST_F(EllipsisPaintTest, TextsThatFitArePaintedPixelForPixelAsWithoutTheBit)
{
    for (bool wide : {false, true}) {
        for (bool threeD : {false, true}) {
            make(wide);
            send(BRXM_SET3DLOOK, threeD);
            addRow("Folder");
            addRow("File");
            send(BRXM_SETLEVEL, 1, 1);
            for (int c = 0; c < 4; ++c) {
                setColumnTitle(c, "Title");
                setCell(0, c, "Text");
                setCell(1, c, c == 3 ? "two\nlines" : "W & M");
            }
            send(BRXM_SETCURSEL, 1);
            settleColors();
            PrintedImage before(tree);
            send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_ELLIPSIS, BRXTREE_EX_ELLIPSIS);
            settleColors();
            PrintedImage after(tree);
            EXPECT_EQ(pixelsDiffering(pixels(before), pixels(after), wholeImage(before)), 0)
                << (wide ? "wide" : "ANSI") << (threeD ? ", 3-D" : "");
        }
    }
}

// A cut cell or title is painted exactly as its fitted text would be
// without the bit; a right-aligned number keeps its leading digits.
TEST_F(EllipsisPaintTest, ACutTextIsPaintedAsItsStartAndTheEllipsis)
{
    for (bool wide : {false, true}) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::string(wide ? "wide" : "ANSI") + ", column " + std::to_string(column));
            if (wide)
                checkCutColumn(column, std::wstring(L"12345678901234567890"), std::wstring(L"Words of a text too long"));
            else
                checkCutColumn(column, std::string("12345678901234567890"), std::string("Words of a text too long"));
        }
    }
}

}  // namespace
