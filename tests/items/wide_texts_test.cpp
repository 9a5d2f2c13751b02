// Texts of a control of the wide class: UTF-16 in, UTF-16 out, lengths in
// UTF-16 units, titles cut without leaving half a surrogate pair; and the
// same failure results and out-of-memory behaviour as the ANSI class.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"

#include <functional>

#include "frame/memory.h"

namespace {

// Texts outside every ANSI code page, at the lengths the item memory
// treats differently (empty, small blocks, blocks above the largest class).
std::vector<std::wstring> sampleTexts()
{
    std::wstring longText;
    while (longText.size() < 700)
        longText += L"\u6587\u4EF6\U0001F4C1e\u0301 ";
    return {
        L"",
        L"\u4E2D\u6587\u6587\u4EF6\u5939",                  // CJK
        L"\U0001F600",                                      // one surrogate pair
        L"a\U0001D11Eb\U0001F4C1",                          // pairs inside and at the end
        L"e\u0301\u0327 o\u0308\u0304",                     // combining marks
        L"\u0391\u03C1\u03C7\u03B5\u03AF\u03B1 \u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
        longText,
    };
}

bool isLeadSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

class WideTextsTest : public TreeTest {
protected:
    void SetUp() override { createWide(); }

    std::wstring titleW(int size)
    {
        std::wstring buffer((size_t)(size > 0 ? size : 1), L'\0');
        int copied = (int)sendW(BRXM_GETCOLUMNTITLE, size, (LPARAM)&buffer[0]);
        buffer.resize(copied > 0 ? (size_t)copied : 0);
        return buffer;
    }
};

TEST_F(WideTextsTest, ItemTextsRoundTripThroughEveryTextMessage)
{
    for (const std::wstring &sample : sampleTexts()) {
        SCOPED_TRACE(sample.size());
        sendW(BRXM_RESETCONTENT);
        ASSERT_EQ(addW(sample), 0);
        ASSERT_EQ(sendW(BRXM_INSERTITEM, 0, (LPARAM)sample.c_str()), 0);
        ASSERT_EQ(addW(L"placeholder"), 2);
        ASSERT_EQ(sendW(BRXM_SETTEXT, 2, (LPARAM)sample.c_str()), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sendW(BRXM_GETTEXTLEN, i), (LRESULT)sample.size()) << "UTF-16 units";
            EXPECT_EQ(textW(i), sample);
        }

        // A buffer of exactly the length plus the terminator: nothing is
        // written after it.
        std::wstring buffer(sample.size() + 3, L'#');
        EXPECT_EQ(sendW(BRXM_GETTEXT, 1, (LPARAM)&buffer[0]), (LRESULT)sample.size());
        EXPECT_EQ(buffer.compare(0, sample.size(), sample), 0);
        EXPECT_EQ(buffer[sample.size()], L'\0');
        EXPECT_EQ(buffer.substr(sample.size() + 1), L"##");
    }
}

TEST_F(WideTextsTest, TextsLiveInTheRecordAsUtf16)
{
    const std::wstring sample = L"\u0414\u043E\u043A";
    addW(sample);
    const wchar_t *stored = (const wchar_t *)(const void *)record()->items[0]->texts[0];
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::wstring(stored), sample);
    EXPECT_NE((const void *)stored, (const void *)sample.c_str()) << "the control keeps a copy";
}

TEST_F(WideTextsTest, MissingTextsReadAsEmpty)
{
    ASSERT_EQ(sendW(BRXM_ADDITEM, 0, 0), 0);
    EXPECT_EQ(sendW(BRXM_GETTEXTLEN, 0), 0);
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(sendW(BRXM_GETTEXT, 0, (LPARAM)buffer), 0);
    EXPECT_EQ(buffer[0], L'\0');
    addW(L"\u4E2D");
    EXPECT_EQ(sendW(BRXM_SETTEXT, 1, 0), 1);
    EXPECT_EQ(textW(1), L"");
    EXPECT_EQ(titleW(8), L"");
    EXPECT_EQ(sendW(BRXM_GETCOLUMNTITLELEN), 0);
}

// Every buffer size from 0 to past the length: the copy holds size - 1
// units at most, less one where that would end inside a surrogate pair,
// and nothing after its terminator is touched.
TEST_F(WideTextsTest, TitleCopyNeverEndsInsideASurrogatePair)
{
    for (const std::wstring &sample : sampleTexts()) {
        SCOPED_TRACE(sample.size());
        ASSERT_EQ(sendW(BRXM_SETCOLUMNTITLE, 0, (LPARAM)sample.c_str()), 1);
        EXPECT_EQ(sendW(BRXM_GETCOLUMNTITLELEN), (LRESULT)sample.size());
        for (int size = -1; size <= (int)sample.size() + 2; ++size) {
            std::wstring buffer(sample.size() + 4, L'#');
            int copied = (int)sendW(BRXM_GETCOLUMNTITLE, size, (LPARAM)&buffer[0]);
            if (size <= 0) {
                EXPECT_EQ(copied, 0);
                EXPECT_EQ(buffer, std::wstring(sample.size() + 4, L'#')) << "no room: nothing written";
                continue;
            }
            size_t expected = std::min(sample.size(), (size_t)size - 1);
            if (expected > 0 && isLeadSurrogate(sample[expected - 1]))
                --expected;
            ASSERT_EQ(copied, (int)expected) << "size " << size;
            EXPECT_EQ(buffer.compare(0, expected, sample, 0, expected), 0);
            EXPECT_EQ(buffer[expected], L'\0');
            EXPECT_EQ(buffer.find_first_not_of(L'#', expected + 1), std::wstring::npos);
        }
    }
}

// A title that ends with the first half of a pair and no second half is
// copied whole when the buffer has room for all of it.
TEST_F(WideTextsTest, TitleThatFitsIsCopiedWholeWithALeadSurrogateAtItsEnd)
{
    const std::wstring title = L"ab\xD83D";
    ASSERT_EQ(sendW(BRXM_SETCOLUMNTITLE, 0, (LPARAM)title.c_str()), 1);
    EXPECT_EQ(titleW((int)title.size() + 1), title);
    EXPECT_EQ(titleW((int)title.size()), L"ab");
}

TEST_F(WideTextsTest, ColumnsHandOutWideTitles)
{
    TreeColumnW columns[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(BrxTree_SetColumnsW(tree, 2, columns), TRUE);
    sendW(BRXM_SETTEXTCOLUMN, 1);
    ASSERT_TRUE(BrxTree_SetColumnTitleW(tree, L"\u0420\u0430\u0437\u043C\u0435\u0440"));
    TreeColumnW *held = nullptr;
    ASSERT_EQ(BrxTree_GetColumnsW(tree, &held), 2);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held[0].title, nullptr);
    ASSERT_NE(held[1].title, nullptr);
    EXPECT_EQ(std::wstring(held[1].title), L"\u0420\u0430\u0437\u043C\u0435\u0440");
    EXPECT_EQ(held[0].width, 60);
}

// The same messages with the same bad arguments answer alike in both
// classes, and leave the buffers alike.
TEST_F(WideTextsTest, FailureResultsMatchTheAnsiClass)
{
    struct Case {
        const char *what;
        UINT message;
        WPARAM wParam;
        bool textArgument;     // lParam: a text to give
        bool bufferArgument;   // lParam: a buffer to fill
        LRESULT expected;
    };
    const Case cases[] = {
        {"GETTEXT past the items", BRXM_GETTEXT, 5, false, true, -1},
        {"GETTEXT of -1", BRXM_GETTEXT, (WPARAM)-1, false, true, -1},
        {"GETTEXTLEN past the items", BRXM_GETTEXTLEN, 2, false, false, -1},
        {"SETTEXT past the items", BRXM_SETTEXT, 2, true, false, 0},
        {"GETCOLUMNTITLE of size 0", BRXM_GETCOLUMNTITLE, 0, false, true, 0},
        {"GETCOLUMNTITLE of a negative size", BRXM_GETCOLUMNTITLE, (WPARAM)-4, false, true, 0},
        {"SETCOLUMNS of a negative count", BRXM_SETCOLUMNS, (WPARAM)-1, false, false, 0},
        {"SETCOLUMNS of another count with items", BRXM_SETCOLUMNS, 2, false, false, 0},
        {"SORTCHILDREN of a bad parent", BRXM_SORTCHILDREN, 7, false, false, 0},
    };
    TreeColumn columns[2] = {{50, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LRESULT results[2];
        std::string snapshots[2];
        for (int wide = 0; wide < 2; ++wide) {
            wide ? createWide() : create();
            if (wide) {
                addW(L"\u4E00");
                addW(L"\u4E8C");
                sendW(BRXM_SETCOLUMNTITLE, 0, (LPARAM)L"\u0393");
            } else {
                add("one");
                add("two");
                send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "G");
            }
            std::string before = treeSnapshot(record());
            char buffer[16];
            memset(buffer, '#', sizeof(buffer));
            LPARAM lParam = 0;
            if (c.textArgument)
                lParam = wide ? (LPARAM)L"\u4E09" : (LPARAM) "three";
            else if (c.bufferArgument)
                lParam = (LPARAM)buffer;
            else if (c.message == BRXM_SETCOLUMNS)
                lParam = (LPARAM)columns;
            results[wide] = wide ? sendW(c.message, c.wParam, lParam) : send(c.message, c.wParam, lParam);
            EXPECT_EQ(treeSnapshot(record()), before) << "nothing changed";
            if (c.bufferArgument) {
                bool emptied = wide ? buffer[0] == 0 && buffer[1] == 0 : buffer[0] == 0;
                snapshots[wide] = emptied ? "emptied" : buffer[0] == '#' ? "untouched" : "written";
            }
        }
        EXPECT_EQ(results[0], c.expected);
        EXPECT_EQ(results[1], results[0]);
        EXPECT_EQ(snapshots[1], snapshots[0]);
    }
}

// Every allocation of a text operation fails in turn: a wide control needs
// as many as an ANSI one, and is left exactly as it was after each failure.
TEST_F(WideTextsTest, OutOfMemoryLeavesTheControlAsItWas)
{
    struct Operation {
        const char *what;
        UINT message;
        WPARAM wParam;
        const char *ansiText;
        const wchar_t *wideText;
        LRESULT failure;
    };
    const Operation operations[] = {
        {"ADDITEM", BRXM_ADDITEM, 0, "text", L"\u6587\u4EF6", -1},
        {"INSERTITEM", BRXM_INSERTITEM, 0, "inserted", L"\U0001F4C1 inserted", -1},
        {"SETTEXT", BRXM_SETTEXT, 0, "replaced", L"\u0417\u0430\u043C\u0435\u043D\u0430", 0},
        {"SETCOLUMNTITLE", BRXM_SETCOLUMNTITLE, 0, "title", L"\u03A4\u03AF\u03C4\u03BB\u03BF\u03C2", 0},
        {"SORTCHILDREN", BRXM_SORTCHILDREN, (WPARAM)-1, nullptr, nullptr, 0},
    };
    for (const Operation &op : operations) {
        SCOPED_TRACE(op.what);
        int failures[2] = {-1, -1};
        for (int wide = 0; wide < 2; ++wide) {
            wide ? createWide() : create();
            for (int i = 0; i < 3; ++i)
                wide ? addW(std::wstring(1, (wchar_t)(L'\u4E09' - i))) : add(std::string(1, (char)('c' - i)));
            LPARAM lParam = wide ? (LPARAM)op.wideText : (LPARAM)op.ansiText;
            for (int k = 1; k <= 10 && failures[wide] < 0; ++k) {
                std::string before = treeSnapshot(record());
                memoryFailAllocation(k);
                LRESULT result = wide ? sendW(op.message, op.wParam, lParam) : send(op.message, op.wParam, lParam);
                memoryFailAllocation(0);
                if (result != op.failure)
                    failures[wide] = k - 1;
                else
                    EXPECT_EQ(treeSnapshot(record()), before) << "allocation " << k << (wide ? " (wide)" : "");
            }
        }
        EXPECT_GE(failures[0], 1);
        EXPECT_EQ(failures[1], failures[0]);
    }
}

}  // namespace
