// What a client reads from a control of the wide class: item names, cell
// descriptions with their titles, and the control's own name, all from the
// UTF-16 texts as they are.
#include "access/access_fixture.h"

namespace {

std::string utf8(const std::wstring &text)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string out((size_t)bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), &out[0], bytes, nullptr, nullptr);
    return out;
}

class WideNamesTest : public AccessTest {};

TEST_F(WideNamesTest, NamesAndDescriptionsComeFromTheWideTexts)
{
    createWide();
    TreeColumnW columns[2] = {{80, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(BrxTree_SetColumnsW(tree, 2, columns), TRUE);
    const std::wstring title = L"\u0420\u0430\u0437\u043C\u0435\u0440";
    sendW(BRXM_SETTEXTCOLUMN, 1);
    EXPECT_TRUE(BrxTree_SetColumnTitleW(tree, title.c_str()));
    sendW(BRXM_SETTEXTCOLUMN, 0);
    const std::wstring names[] = {L"\u6587\u6863", L"\u03A6\u03C9\u03C4\u03BF \U0001F4F7", L"Cafe\u0301"};
    for (const std::wstring &text : names)
        addW(text);
    sendW(BRXM_SETTEXTCOLUMN, 1);
    EXPECT_TRUE(BrxTree_SetTextW(tree, 1, L"3 \u041C\u0411"));
    sendW(BRXM_SETTEXTCOLUMN, 0);

    for (LONG id = 1; id <= 3; ++id)
        EXPECT_EQ(name(id), utf8(names[id - 1])) << "item " << id;
    EXPECT_EQ(description(2), utf8(title + L": 3 \u041C\u0411"));

    SetWindowTextW(tree, L"\u0414\u0435\u0440\u0435\u0432\u043E");
    EXPECT_EQ(name(CHILDID_SELF), utf8(L"\u0414\u0435\u0440\u0435\u0432\u043E"));
}

}  // namespace
