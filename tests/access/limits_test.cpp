// What a client reads at the ends of the control's ranges: the name of an
// item whose text has a million characters, in either encoding, and the
// value of an item at the deepest level.
#include "access/access_fixture.h"

#include <string>

namespace {

class AccessLimitsTest : public AccessTest {};

TEST_F(AccessLimitsTest, TheNameOfAMillionCharacterText)
{
    const size_t length = 1000000;
    std::string text(length, 'n');
    text[length - 1] = 'z';
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "ANSI");
        if (wide) {
            createWide();
            addW(std::wstring(text.begin(), text.end()));
            addW(L"short");
        } else {
            create();
            add(text);
            add("short");
        }
        HRESULT result = E_FAIL;
        std::string name = nameOf(object(), 1, &result);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(name.size(), length);
        EXPECT_TRUE(name == text) << "the whole text";
        EXPECT_EQ(this->name(2), "short");
        EXPECT_EQ(send(BRXM_DELETEITEM, 0), 1);
        EXPECT_EQ(this->name(1), "short");
    }
}

TEST_F(AccessLimitsTest, TheValueOfTheDeepestLevel)
{
    create();
    for (int level = 0; level <= 64; ++level)
        add("", level);
    add("clamped", 65);
    EXPECT_EQ(value(65), "64");
    EXPECT_EQ(value(66), "64");
    EXPECT_EQ(name(66), "clamped");
}

}  // namespace
