// BRXM_FINDTEXT: the first shown item after a start, wrapping around,
// whose text in column 0 begins with the text without regard to case, in
// both classes; nothing changes.
#include "support/tree_fixture.h"

#include "items/row_positions.h"

namespace {

// Lists of every length walk through the row cache while it lives.
struct CacheOnEveryList {
    CacheOnEveryList() : saved(rowCacheMinimumItems) { rowCacheMinimumItems = 1; }
    ~CacheOnEveryList() { rowCacheMinimumItems = saved; }
    int saved;
};

// The fixture's control in the class of the test's parameter, with texts
// given in UTF-16 and converted to the process's code page for the ANSI
// class.
class FindText : public TreeTest, public ::testing::WithParamInterface<bool> {
protected:
    bool wide() const { return GetParam(); }

    void make(DWORD style = TREE_STYLE) { wide() ? createWide(style) : create(style); }

    // The text in the ANSI code page; false when a character has no form there.
    static bool toAnsi(const std::wstring &text, std::string *out)
    {
        BOOL lost = FALSE;
        int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, &lost);
        if (size <= 0 || lost)
            return false;
        out->assign((size_t)size, '\0');
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &(*out)[0], size, nullptr, nullptr);
        out->resize((size_t)size - 1);
        return true;
    }

    int addText(const std::wstring &text, int level = 0)
    {
        if (wide())
            return addW(text, level);
        std::string ansi;
        EXPECT_TRUE(toAnsi(text, &ansi));
        return add(ansi, level);
    }

    LRESULT find(WPARAM after, const std::wstring &text) const
    {
        if (wide())
            return sendW(BRXM_FINDTEXT, after, (LPARAM)text.c_str());
        std::string ansi;
        if (!toAnsi(text, &ansi))
            return -3;
        return send(BRXM_FINDTEXT, after, (LPARAM)ansi.c_str());
    }

    // 0 Apple over 1 apricot; 2 Banana collapsed over hidden 3 berry;
    // 4 Avocado; 5 without a text; 6 cherry.
    void fruit()
    {
        make();
        addText(L"Apple");
        addText(L"apricot", 1);
        addText(L"Banana");
        addText(L"berry", 1);
        addText(L"Avocado");
        send(BRXM_ADDITEM, 0, 0);
        addText(L"cherry");
        send(BRXM_EXPAND, 2, MAKELPARAM(0, 0));
        ASSERT_EQ(send(BRXM_ISITEMSHOWN, 3), 0);
    }

    void expectFinds()
    {
        struct {
            int after;
            const wchar_t *text;
            int found;
        } cases[] = {
            {-1, L"a", 0},          {0, L"a", 1},         {1, L"a", 4},
            {4, L"a", 0},           // wraps around
            {-1, L"AP", 0},         {0, L"aP", 1},        {1, L"ap", 0},
            {0, L"APPLE", 0},       // the start item itself comes last
            {-1, L"b", 2},          {2, L"b", 2},         // the hidden item is passed
            {-1, L"berry", -1},     {-1, L"x", -1},       {-1, L"applesauce", -1},
            {-1, L"", 0},           {5, L"", 6},          // the empty text begins every text
            {6, L"c", 6},           {99, L"c", 6},        {-7, L"avo", 4},
        };
        for (const auto &c : cases)
            EXPECT_EQ(find((WPARAM)(INT_PTR)c.after, c.text), c.found) << "after " << c.after << " '"
                                                                        << std::string(c.text, c.text + wcslen(c.text))
                                                                        << "'";
    }
};

TEST_P(FindText, FindsInShownOrderWrappingAround)
{
    fruit();
    expectFinds();
}

TEST_P(FindText, LongListsFindTheSameThroughTheRowCache)
{
    CacheOnEveryList cache;
    fruit();
    expectFinds();
}

TEST_P(FindText, ChangesNothing)
{
    fruit();
    send(BRXM_SETCURSEL, 4);
    send(BRXM_SETCARETINDEX, 4);
    clearCodes();
    UpdateWindow(tree);
    EXPECT_EQ(find(0, L"cherry"), 6);
    EXPECT_EQ(send(BRXM_GETCURSEL), 4);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 4);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 0);
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
    EXPECT_FALSE(GetUpdateRect(tree, nullptr, FALSE));
}

TEST_P(FindText, NothingToSearch)
{
    make();
    EXPECT_EQ(find((WPARAM)-1, L""), -1) << "an empty control";
    addText(L"one");
    EXPECT_EQ(wide() ? sendW(BRXM_FINDTEXT, (WPARAM)-1, 0) : send(BRXM_FINDTEXT, (WPARAM)-1, 0), -1)
        << "a null text";
}

// Column 0 is searched whichever column BRXM_SETTEXT and BRXM_GETTEXT
// address.
TEST_P(FindText, SearchesColumnZero)
{
    make();
    TreeColumn columns[2] = {{60, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
    addText(L"name");
    send(BRXM_SETTEXTCOLUMN, 1);
    if (wide())
        sendW(BRXM_SETTEXT, 0, (LPARAM)L"other");
    else
        send(BRXM_SETTEXT, 0, (LPARAM) "other");
    EXPECT_EQ(find((WPARAM)-1, L"na"), 0);
    EXPECT_EQ(find((WPARAM)-1, L"ot"), -1);
}

// Letters beyond ASCII compare without case as the user's locale compares
// them; the wide class also finds characters beyond the 16 bits.
TEST_P(FindText, CaseOfEveryScript)
{
    make();
    struct {
        const wchar_t *item;
        const wchar_t *typed;
    } cases[] = {
        {L"\u00c9clair", L"\u00e9c"},           // É, é
        {L"\u00fcber", L"\u00dcB"},             // ü, Ü
        {L"\u0401\u043b\u043a\u0430", L"\u0451\u041b"},   // Ёлка, ёЛ
        {L"\u03a9\u03bc\u03ad\u03b3\u03b1", L"\u03c9\u039c"},   // Ωμέγα, ωΜ
        {L"\U0001D49Clpha", L"\U0001D49CL"},    // 𝒜lpha
    };
    int tried = 0;
    for (const auto &c : cases) {
        std::string ansi;
        if (!wide() && (!toAnsi(c.item, &ansi) || !toAnsi(c.typed, &ansi)))
            continue;   // not in the process's code page
        send(BRXM_RESETCONTENT);
        addText(L"first");
        addText(c.item);
        EXPECT_EQ(find((WPARAM)-1, c.typed), 1) << tried;
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(BothClasses, FindText, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &param) { return param.param ? "Wide" : "Ansi"; });

}  // namespace
