// brxtree::TreeW, the wrapper of the wide classes: std::wstring texts and
// titles, wide column records, sorting with callables of const wchar_t *,
// and notifications decoded as TreeW.
#include <algorithm>

#include "brxtree.hpp"
#include "support/tree_fixture.h"

namespace {

class WideWrapperTest : public TreeTest {
protected:
    // Wraps the fixture's current window, so call it after createWide().
    brxtree::TreeW wrapped() const { return brxtree::TreeW(tree); }
};

TEST_F(WideWrapperTest, CreatesAWideControlAndRoundTripsItsTexts)
{
    // This control is separate from the fixture's tree, so the test destroys it itself at the end.
    brxtree::TreeW t = brxtree::TreeW::Create(parent.hwnd(), 9, {0, 0, 200, 150});
    ASSERT_TRUE(t);
    EXPECT_TRUE(IsWindowUnicode(t));
    EXPECT_TRUE(brxtree::TreeW::IsTree(t));
    // Columns change only while the control is empty.
    EXPECT_TRUE(t.SetColumnsAndTitles({{80, 0, 0, L"\u0418\u043C\u044F"}, {-1, 0, 0, L"\U0001F4C5"}}));
    // Six UTF-16 units: three ideographs, a space and a surrogate pair. GetTextLen below must
    // therefore return 6, not 5.
    const std::wstring folder = L"\u6587\u4EF6\u5939 \U0001F4C1";
    EXPECT_EQ(t.AddItem(folder), 0);
    // Inserting at 0 moves the folder to index 1, where the next checks read it.
    EXPECT_EQ(t.InsertItem(0, L"\u0391\u03C1\u03C7\u03B5\u03AF\u03B1"), 0);
    EXPECT_EQ(t.GetText(1), folder);
    EXPECT_EQ(t.GetTextLen(1), (int)folder.size());
    // An e followed by a combining accent must come back as the same two units, not composed into
    // one.
    EXPECT_TRUE(t.SetText(0, std::wstring(L"e\u0301")));
    EXPECT_EQ(t.GetText(0), std::wstring(L"e\u0301"));
    // Only items 0 and 1 exist; a bad index gives no value, which differs from an empty text.
    EXPECT_EQ(t.GetText(5), std::nullopt);

    std::vector<TreeColumnW> columns = t.GetColumns();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(std::wstring(columns[0].title), L"\u0418\u043C\u044F");
    EXPECT_EQ(std::wstring(columns[1].title), L"\U0001F4C5");
    // Selects the column whose title the next two calls read.
    t.SetTextColumn(1);
    EXPECT_EQ(t.GetColumnTitle(), L"\U0001F4C5");
    EXPECT_EQ(t.GetColumnTitleLen(), 2) << "a surrogate pair is two units";
    DestroyWindow(t);
}

TEST_F(WideWrapperTest, FindTextComparesUtf16Texts)
{
    createWide();
    brxtree::TreeW t = wrapped();
    t.AddItem(L"жук");   // жук
    t.AddItem(L"Жир");   // Жир
    EXPECT_EQ(t.FindText(0, L"Ж"), 1);
    EXPECT_EQ(t.FindText(1, std::wstring(L"жУ")), 0);
    EXPECT_EQ(t.FindText(-1, L"з"), std::nullopt);
}

TEST_F(WideWrapperTest, SortsWithAWideCallableOrByLstrcmpW)
{
    createWide();
    brxtree::TreeW t = wrapped();
    std::vector<std::wstring> names = {L"\u0436\u0443\u043A", L"Alpha", L"\u4E2D", L"alpha", L"\u03B2"};
    for (const std::wstring &name : names)
        t.AddItem(name);

    std::vector<std::wstring> seen;
    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel, [&](const wchar_t *a, const wchar_t *b) {
        seen.push_back(a);
        // Negative puts a first: for "Alpha" against the single ideograph it is 1 - 5 = -4.
        // "Alpha" and "alpha" give 0 and keep the order in which they were added.
        return (int)wcslen(b) - (int)wcslen(a);
    }));
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(t.GetText(0), std::wstring(L"Alpha")) << "longest first, stable";
    EXPECT_EQ(t.GetText(1), std::wstring(L"alpha"));

    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel));
    // The expected order is computed with lstrcmpW too, because its result depends on the user's
    // locale and a fixed list could fail on another machine.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::wstring &a, const std::wstring &b) { return lstrcmpW(a.c_str(), b.c_str()) < 0; });
    for (int i = 0; i < (int)names.size(); ++i)
        EXPECT_EQ(t.GetText(i), names[(size_t)i]) << i;
}

TEST_F(WideWrapperTest, DecodesNotificationsAsWideTrees)
{
    createWide();
    std::optional<brxtree::NotificationW> n =
        brxtree::DecodeNotificationW(MAKEWPARAM(TREE_ID, BRXN_LDBLCLKTEXT), (LPARAM)tree);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->control.hwnd(), tree);
    EXPECT_EQ(n->id, TREE_ID);
    EXPECT_TRUE(n->IsDoubleClick());
    // The decoded control is a working wrapper of the same window, so texts can be added and read
    // through it.
    EXPECT_EQ(n->control.AddItem(L"\u4E00"), 0);
    EXPECT_EQ(n->control.GetText(0), std::wstring(L"\u4E00"));
    // The parent is not a tree control, so decoding gives an empty optional.
    EXPECT_FALSE(brxtree::DecodeNotificationW(MAKEWPARAM(1, 0), (LPARAM)parent.hwnd()).has_value());
}

TEST_F(WideWrapperTest, DecodesItemNotificationsWithWideTexts)
{
    createWide();
    brxtree::TreeW t = wrapped();
    t.AddItem(L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1");
    std::vector<std::wstring> seen;
    parent.onItemNotification = [&](const ItemNotification &, BRXNMITEM *record) -> LRESULT {
        std::optional<brxtree::ItemNotificationW> n = brxtree::DecodeItemNotificationW((LPARAM)record);
        EXPECT_TRUE(n.has_value());
        // The ANSI decoder would read the wide text in bytes.
        EXPECT_FALSE(brxtree::DecodeItemNotification((LPARAM)record).has_value());
        if (n)
            seen.push_back(n->Text().value_or(L"<none>"));
        return 0;
    };
    SetFocus(tree);
    ASSERT_NE(t.EditLabel(0), nullptr);
    EXPECT_TRUE(t.EndEditLabel(true));
    parent.onItemNotification = nullptr;
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1", L"<none>"}));
}

}  // namespace
