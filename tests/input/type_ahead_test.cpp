// Type-ahead (BRXTREE_EX_TYPEAHEAD): typed characters form a prefix while
// they come quickly, a repeated character cycles, a pause starts anew; the
// parent is offered each character first (WM_CHARTOITEM); the wide class
// joins surrogate pairs and takes WM_IME_CHAR, the ANSI class reads its
// characters in the thread's code page.
#include "input_test.h"

#include "input/type_ahead.h"

namespace {

using Codes = std::vector<int>;
using Items = std::vector<int>;

// The type-ahead clock under the test's control.
DWORD fakeNow;
DWORD WINAPI fakeClock()
{
    return fakeNow;
}

class FakeClock {
public:
    FakeClock() : saved(typeAheadClock)
    {
        fakeNow = 1000000;
        typeAheadClock = fakeClock;
    }
    ~FakeClock() { typeAheadClock = saved; }
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

private:
    DWORD (WINAPI *saved)(void);
};

// The thread locale for the time of a test.
class ThreadLocale {
public:
    explicit ThreadLocale(LCID locale) : saved(GetThreadLocale()) { changed = SetThreadLocale(locale) != FALSE; }
    ~ThreadLocale() { SetThreadLocale(saved); }
    ThreadLocale(const ThreadLocale &) = delete;
    ThreadLocale &operator=(const ThreadLocale &) = delete;
    bool changed;

private:
    LCID saved;
};

UINT codePageOf(LCID locale)
{
    char number[8] = {};
    GetLocaleInfoA(locale, LOCALE_IDEFAULTANSICODEPAGE, number, sizeof(number));
    return (UINT)atoi(number);
}

// The helpers of every type-ahead test, on the ANSI or the wide class as
// wide() says.
class TypeAheadTest : public InputTest {
protected:
    virtual bool wide() const = 0;

    void createTree(DWORD style) { wide() ? createWide(style) : create(style); }
    void startTypeAhead()
    {
        send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TYPEAHEAD, BRXTREE_EX_TYPEAHEAD);
        focus();
    }

    // 0 apple, 1 Apricot, 2 banana, 3 avocado, 4 blueberry, 5 cherry
    // collapsed over 6 cress, 7 bamboo; caret and selection on 0.
    void fruit(DWORD style = TREE_STYLE, bool typeAhead = true)
    {
        createTree(style);
        for (const char *text : {"apple", "Apricot", "banana", "avocado", "blueberry", "cherry"})
            addText(text);
        addText("cress", 1);
        addText("bamboo");
        send(BRXM_EXPAND, 5, MAKELPARAM(0, 0));
        if (typeAhead)
            send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TYPEAHEAD, BRXTREE_EX_TYPEAHEAD);
        send(BRXM_SETCURSEL, 0);
        send(BRXM_SETCARETINDEX, 0);
        focus();
    }

    void addText(const std::string &text, int level = 0)
    {
        wide() ? (void)addW(std::wstring(text.begin(), text.end()), level) : (void)add(text, level);
    }

    // A character as the message loop delivers it to the window.
    void type(WPARAM character, UINT message = WM_CHAR) const
    {
        if (wide())
            SendMessageW(tree, message, character, 1);
        else
            SendMessageA(tree, message, character, 1);
    }

    int caret() const { return (int)send(BRXM_GETCARETINDEX); }

    // What a Down key from item 0 to item 1 tells the parent.
    Codes downCodes()
    {
        send(BRXM_SETCURSEL, 0);
        send(BRXM_SETCARETINDEX, 0);
        clearCodes();
        key(VK_DOWN);
        Codes codes = parent.codes();
        send(BRXM_SETCURSEL, 0);
        send(BRXM_SETCARETINDEX, 0);
        clearCodes();
        return codes;
    }
};

class TypeAhead : public TypeAheadTest, public ::testing::WithParamInterface<bool> {
protected:
    bool wide() const override { return GetParam(); }
};

TEST_P(TypeAhead, PrefixesRepeatsAndPauses)
{
    FakeClock clock;
    fruit();
    const Codes moved = downCodes();
    ASSERT_FALSE(moved.empty());
    const DWORD pause = 2 * GetDoubleClickTime();
    struct {
        char typed;
        DWORD after;   // milliseconds since the character before
        int caret;
    } steps[] = {
        {'b', 0, 2},          // a new prefix, searched after the caret
        {'a', 10, 2},         // "ba" from the caret item itself: it stays
        {'m', 10, 7},         // "bam"
        {'b', pause + 1, 2},  // after the pause "b" anew, wrapping around
        {'b', 10, 4},         // repeated: the next item beginning with it
        {'b', 10, 7},
        {'b', 10, 2},
        {'c', pause + 1, 5},  // the hidden "cress" is passed over
        {'r', 10, 5},         // "cr" has no shown item: nothing changes
        {'A', pause + 1, 0},  // without regard to case
        {'p', 10, 0},
        {'r', 10, 1},         // "apr"
        {'a', pause + 1, 3},  // "a" after "Apricot"
        {'p', pause, 0},      // just within the pause: "ap" from "avocado"
        {'x', pause + 1, 0},  // nothing begins with it
    };
    int step = 0;
    for (const auto &s : steps) {
        int before = caret();
        fakeNow += s.after;
        clearCodes();
        type((BYTE)s.typed);
        EXPECT_EQ(caret(), s.caret) << "step " << step << " '" << s.typed << "'";
        EXPECT_EQ(send(BRXM_GETCURSEL), s.caret) << "step " << step;
        EXPECT_EQ(codes(), s.caret != before ? moved : Codes{}) << "step " << step << " " << describeCodes(codes());
        ++step;
    }
}

// The found item becomes the caret and the only selection, as a Down key
// without Shift or Ctrl would make it: Shift gives a capital letter here.
TEST_P(TypeAhead, InMultipleSelectionTheFoundItemIsSelectedAlone)
{
    fruit(MULTI_STYLE);
    select({0, 1});
    HeldKeys shift({VK_SHIFT});
    clearCodes();
    type('B');
    EXPECT_EQ(caret(), 2);
    EXPECT_EQ(selection(), (Items{2}));
    EXPECT_EQ(codes(), (Codes{BRXN_CARETCHANGE, BRXN_SELCHANGE})) << describeCodes(codes());
}

TEST_P(TypeAhead, KeysAndControlCharactersAreNotSearched)
{
    fruit(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
    parent.charAnswer = -1;
    for (int character : {0x0D, 0x0A, (int)'+', (int)'-', 0x08, 0x09, 0x1B, 0x01, 0x7F})
        type(character);
    EXPECT_TRUE(parent.charRequests.empty());
    EXPECT_EQ(caret(), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

TEST_P(TypeAhead, WithoutTheBitCharactersDoNothing)
{
    fruit(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT, false);
    type('b');
    EXPECT_TRUE(parent.charRequests.empty());
    EXPECT_EQ(caret(), 0);
    EXPECT_EQ(send(WM_GETDLGCODE), DLGC_WANTARROWS);
}

TEST_P(TypeAhead, TheParentHearsOfEachCharacterFirst)
{
    FakeClock clock;
    fruit(TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
    const Codes moved = downCodes();
    struct {
        const char *name;
        LRESULT answer;
        int caret;
        bool moves;
    } cases[] = {
        {"handled", -2, 0, false},
        {"no item", 8, 0, false},
        {"an item", 3, 3, true},
        {"a hidden item", 6, 0, false},
        {"go on", -1, 2, true},   // the search for 'b'
    };
    for (const auto &c : cases) {
        send(BRXM_SETCURSEL, 0);
        send(BRXM_SETCARETINDEX, 0);
        fakeNow += 5000;
        parent.charAnswer = c.answer;
        parent.charRequests.clear();
        clearCodes();
        type('b');
        ASSERT_EQ(parent.charRequests.size(), 1u) << c.name;
        EXPECT_EQ(parent.charRequests[0], MAKEWPARAM('b', 0)) << c.name;
        EXPECT_EQ(caret(), c.caret) << c.name;
        EXPECT_EQ(codes(), c.moves ? moved : Codes{}) << c.name << " " << describeCodes(codes());
    }
}

TEST_P(TypeAhead, DialogBoxesLeaveTheCharactersToTheControl)
{
    fruit();
    MSG msg = {tree, WM_CHAR, 'b', 1, 0, {0, 0}};
    EXPECT_EQ(send(WM_GETDLGCODE, 'b', (LPARAM)&msg), DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_EQ(send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    EXPECT_EQ(send(WM_GETDLGCODE, VK_RETURN, (LPARAM)&msg), DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS);
}

// With check boxes, the Space key belongs to a prefix being typed: it
// toggles nothing and its character is offered and searched; otherwise it
// toggles the caret item's box and its character is neither offered nor
// searched, so the next character begins a prefix of its own.
TEST_P(TypeAhead, SpaceTogglesTheBoxUnlessAPrefixIsBeingTyped)
{
    FakeClock clock;
    DWORD style = TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT;
    wide() ? createWide(style) : create(style);
    for (const char *text : {"plum", "red", "red wine", "rose"})
        addText(text);
    send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TYPEAHEAD | BRXTREE_EX_CHECKBOXES,
         BRXTREE_EX_TYPEAHEAD | BRXTREE_EX_CHECKBOXES);
    send(BRXM_SETCURSEL, 0);
    send(BRXM_SETCARETINDEX, 0);
    focus();
    parent.charAnswer = -1;
    const DWORD pause = 2 * GetDoubleClickTime();
    using Toggles = std::vector<std::string>;
    struct {
        char typed;
        DWORD after;
        int caret;
        Toggles toggles;
    } steps[] = {
        {' ', 0, 0, {"CHANGING 0 0>1", "CHANGED 0 0>1"}},   // no prefix: the box
        {'r', 10, 1, {}},                                    // "r", not " r"
        {'e', 10, 1, {}},
        {'d', 10, 1, {}},
        {' ', 10, 2, {}},   // "red ": the search
        {'w', 10, 2, {}},   // "red w"
        {' ', pause + 1, 2, {"CHANGING 2 0>1", "CHANGED 2 0>1"}},   // after the pause: the box
        {'p', 10, 0, {}},   // "p" anew
    };
    int step = 0;
    for (const auto &s : steps) {
        fakeNow += s.after;
        clearCodes();
        parent.charRequests.clear();
        // As the message loop delivers a key that makes a character.
        send(WM_KEYDOWN, s.typed == ' ' ? VK_SPACE : VkKeyScanA(s.typed) & 0xFF, 1);
        type((BYTE)s.typed);
        send(WM_KEYUP, s.typed == ' ' ? VK_SPACE : VkKeyScanA(s.typed) & 0xFF, 1);
        Toggles toggles;
        for (const ItemNotification &n : parent.itemNotifications())
            toggles.push_back(std::string(n.code == BRXN_CHECKCHANGING ? "CHANGING " : "CHANGED ") +
                              std::to_string(n.item) + " " + std::to_string(n.oldState) + ">" +
                              std::to_string(n.newState));
        EXPECT_EQ(toggles, s.toggles) << "step " << step << " '" << s.typed << "'";
        EXPECT_EQ(caret(), s.caret) << "step " << step << " '" << s.typed << "'";
        EXPECT_EQ(parent.charRequests.size(), s.toggles.empty() ? 1u : 0u) << "step " << step << ": offered";
        ++step;
    }
}

// The pause measured by the system's clock.
TEST_P(TypeAhead, APauseOfTwiceTheDoubleClickTimeStartsAnewPrefix)
{
    fruit();
    type('b');
    type('a');
    ASSERT_EQ(caret(), 2);
    Sleep(2 * GetDoubleClickTime() + 100);
    type('a');
    EXPECT_EQ(caret(), 3) << "\"a\" after \"banana\", not \"baa\"";
}

INSTANTIATE_TEST_SUITE_P(BothClasses, TypeAhead, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param) { return param.param ? "Wide" : "Ansi"; });

class WideTypeAhead : public TypeAheadTest {
protected:
    bool wide() const override { return true; }
    void make(std::initializer_list<const wchar_t *> texts)
    {
        createTree(TREE_STYLE);
        for (const wchar_t *text : texts)
            addW(text);
        startTypeAhead();
    }
};

TEST_F(WideTypeAhead, SurrogatePairsAndImeCharactersAreOneCharacter)
{
    FakeClock clock;
    // 𝒜 (U+1D49C) and 𝒞 (U+1D49E) share their lead surrogate.
    make({L"first", L"\U0001D49Clpha", L"\U0001D49Ceta", L"\u0451\u043b\u043a\u0430", L"\U0001D49Eamma"});
    type(0xD835);
    EXPECT_EQ(caret(), 0) << "half a character waits for the other half";
    type(0xDC9E);
    EXPECT_EQ(caret(), 4);
    fakeNow += 5000;
    type(0xD835);
    type(0xDC9C);
    EXPECT_EQ(caret(), 1);
    type(0xD835, WM_IME_CHAR);
    type(0xDC9C, WM_IME_CHAR);
    EXPECT_EQ(caret(), 2) << "the repeated character goes on to the next";
    fakeNow += 5000;
    type(0xDC9E);
    EXPECT_EQ(caret(), 2) << "a trail surrogate alone is no character";
    type(0x0401, WM_IME_CHAR);   // Ё
    EXPECT_EQ(caret(), 3);
}

class AnsiTypeAhead : public TypeAheadTest {
protected:
    bool wide() const override { return false; }
    void make(std::initializer_list<std::string> texts, DWORD style = TREE_STYLE)
    {
        createTree(style);
        for (const std::string &text : texts)
            add(text);
        startTypeAhead();
    }
};

// The characters of an ANSI window come in the code page of the thread's
// locale; the texts are in the process's code page.
TEST_F(AnsiTypeAhead, CharactersAreReadInTheThreadsCodePage)
{
    const LCID lithuanian = MAKELCID(MAKELANGID(LANG_LITHUANIAN, SUBLANG_DEFAULT), SORT_DEFAULT);
    ASSERT_EQ(codePageOf(lithuanian), 1257u);
    // Ø is 0xA8 in code page 1257.
    char inProcess[4] = {};
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_ACP, 0, L"\u00d8", 1, inProcess, 3, nullptr, &lost);
    if (lost || GetACP() == 1257)
        GTEST_SKIP() << "the process's code page must hold \u00d8 at another byte";
    make({"first", "sting", std::string(inProcess) + "st"});
    ThreadLocale locale(lithuanian);
    ASSERT_TRUE(locale.changed);
    type(0xA8);
    EXPECT_EQ(caret(), 2);
}

TEST_F(AnsiTypeAhead, DoubleByteCharactersAreOneCharacter)
{
    const LCID japanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), SORT_DEFAULT);
    ASSERT_EQ(codePageOf(japanese), 932u);
    make({"first", "second"}, TREE_STYLE | BRXTREESTYLE_WANTKEYBOARDINPUT);
    parent.charAnswer = -2;
    ThreadLocale locale(japanese);
    ASSERT_TRUE(locale.changed);
    // あ is 0x82 0xA0 in code page 932: in two WM_CHAR messages, or in one
    // WM_IME_CHAR with its lead byte high.
    type(0x82);
    EXPECT_TRUE(parent.charRequests.empty()) << "the lead byte waits for the trail byte";
    type(0xA0);
    type(0x82A0, WM_IME_CHAR);
    type('s', WM_IME_CHAR);
    EXPECT_EQ(parent.charRequests, (std::vector<WPARAM>{MAKEWPARAM(0x82A0, 0), MAKEWPARAM(0x82A0, 0),
                                                        MAKEWPARAM('s', 0)}));
    parent.charAnswer = -1;
    type('s', WM_IME_CHAR);
    EXPECT_EQ(caret(), 1);
}

}  // namespace
