/*
 * Places one control on the recording parent and turns test steps into messages sent to it. Both
 * create forms meet in createOf, which replaces an earlier control and then empties the parent's
 * records, so that a test sees only what it causes itself. The item helpers need a created control
 * and build on send or sendW, which differ in the SendMessage form they use. TearDown destroys the
 * control while the parent still exists, because the test framework calls it before the fixture's
 * members are destroyed.
 */
#include "support/tree_fixture.h"

void TreeTest::TearDown()
{
    // A test may have destroyed the control itself, leaving a stale handle here.
    if (tree && IsWindow(tree))
        DestroyWindow(tree);
    tree = nullptr;
    pumpMessages();
}

HWND TreeTest::create(DWORD style, int clientWidth, int clientHeight)
{
    return createOf(false, style, clientWidth, clientHeight);
}

HWND TreeTest::createWide(DWORD style, int clientWidth, int clientHeight)
{
    return createOf(true, style, clientWidth, clientHeight);
}

HWND TreeTest::createOf(bool wide, DWORD style, int clientWidth, int clientHeight)
{
    if (tree && IsWindow(tree))
        DestroyWindow(tree);
    RECT bounds = {0, 0, clientWidth, clientHeight};
    // Grows the rectangle by the frame the style asks for: with a one-pixel border, 200 becomes -1
    // to 201, a width of 202. Scroll bar styles are not taken into account.
    AdjustWindowRectEx(&bounds, style, FALSE, 0);
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    // For a child window the menu argument carries the control id, which a notification returns in
    // the low word of wParam.
    HMENU id = (HMENU)(INT_PTR)TREE_ID;
    if (wide)
        tree = CreateWindowExW(0, BRXTREE_CLASSNAMEW, L"", style, 0, 0, width, height, parent.hwnd(), id,
                               GetModuleHandleW(nullptr), nullptr);
    else
        tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", style, 0, 0, width, height, parent.hwnd(), id,
                               GetModuleHandleA(nullptr), nullptr);
    // An ASSERT macro would not compile here, since it needs a function returning void.
    EXPECT_NE(tree, nullptr);
    pumpMessages();
    parent.clear();
    return tree;
}

LRESULT TreeTest::send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageA(tree, message, wParam, lParam);
}

int TreeTest::add(const std::string &itemText, int level)
{
    int index = (int)send(BRXM_ADDITEM, 0, (LPARAM)itemText.c_str());
    // For level 0 no message is sent, and the item keeps the level the control gave it.
    if (level != 0) {
        EXPECT_EQ(send(BRXM_SETLEVEL, index, level), 1);
    }
    return index;
}

void TreeTest::build(std::initializer_list<int> levels)
{
    int n = 0;
    // For example, {0, 1, 1} appends "0", "1" and "2" at levels 0, 1 and 1.
    for (int level : levels)
        add(std::to_string(n++), level);
}

std::string TreeTest::text(int index) const
{
    LRESULT length = send(BRXM_GETTEXTLEN, index);
    if (length < 0)
        return "<bad index>";
    // The extra character is room for the terminator, which the resize cuts off again: a text of 3
    // needs 4.
    std::string result((size_t)length + 1, '\0');
    send(BRXM_GETTEXT, index, (LPARAM)&result[0]);
    result.resize((size_t)length);
    return result;
}

LRESULT TreeTest::sendW(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(tree, message, wParam, lParam);
}

int TreeTest::addW(const std::wstring &itemText, int level)
{
    int index = (int)sendW(BRXM_ADDITEM, 0, (LPARAM)itemText.c_str());
    if (level != 0) {
        EXPECT_EQ(sendW(BRXM_SETLEVEL, index, level), 1);
    }
    return index;
}

std::wstring TreeTest::textW(int index) const
{
    LRESULT length = sendW(BRXM_GETTEXTLEN, index);
    if (length < 0)
        return L"<bad index>";
    std::wstring result((size_t)length + 1, L'\0');
    // Beyond what text() does, this checks that the copy reports the same length as the query
    // before it.
    EXPECT_EQ(sendW(BRXM_GETTEXT, index, (LPARAM)&result[0]), length);
    result.resize((size_t)length);
    return result;
}

TreeControl *TreeTest::record() const
{
    // The control keeps the pointer to its record in the window's extra bytes at offset 0, so it
    // can be fetched only while the window exists.
    return (TreeControl *)GetWindowLongPtrA(tree, 0);
}

std::string describeCodes(const std::vector<int> &codes)
{
    std::string out = "{";
    for (size_t i = 0; i < codes.size(); ++i)
        out += (i ? ", " : "") + std::to_string(codes[i]);
    return out + "}";
}
