// The wrapper's access to every column without switching the text column
// by hand (GetCellText, SetCellText, SortChildrenByColumn, narrow and
// wide), and the list of the selected items that are shown.
#include <string>
#include <vector>

#include "brxtree.hpp"
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

namespace {

// An ASCII literal in the string type of either wrapper.
template <typename Char>
std::basic_string<Char> literal(const char *ascii)
{
    return std::basic_string<Char>(ascii, ascii + std::char_traits<char>::length(ascii));
}

template <typename Char>
class CellTextTest : public TreeTest {
protected:
    using Tree = brxtree::BasicTree<Char>;
    using String = std::basic_string<Char>;

    // Three columns; the application reads column 1 with GetText. Rows:
    // name, size, kind.
    Tree threeColumns()
    {
        if (std::is_same_v<Char, wchar_t>)
            createWide();
        else
            create();
        Tree t(tree);
        EXPECT_TRUE(t.SetColumnsAndTitles({{60, 0, 0, {}}, {40, 0, 0, {}}, {-1, 0, 0, {}}}));
        const char *rows[][3] = {{"beta", "20", "doc"}, {"alpha", "3", "txt"}, {"gamma", "100", "bin"}};
        for (const auto &row : rows) {
            int index = t.AddItem(literal<Char>(row[0])).value_or(-1);
            EXPECT_TRUE(t.SetCellText(index, 1, literal<Char>(row[1])));
            EXPECT_TRUE(t.SetCellText(index, 2, literal<Char>(row[2])));
        }
        t.SetTextColumn(1);
        return t;
    }

    // Column c of every item, joined by spaces.
    String column(const Tree &t, int c)
    {
        String joined;
        for (int i = 0; i < t.GetCount(); ++i)
            joined += (i ? literal<Char>(" ") : String()) + t.GetCellText(i, c).value_or(literal<Char>("?"));
        return joined;
    }
};

using Encodings = ::testing::Types<char, wchar_t>;
TYPED_TEST_SUITE(CellTextTest, Encodings);

TYPED_TEST(CellTextTest, ReadsAndWritesAnyColumnAndKeepsTheTextColumn)
{
    using Char = TypeParam;
    auto t = this->threeColumns();
    EXPECT_EQ(this->column(t, 0), literal<Char>("beta alpha gamma"));
    EXPECT_EQ(this->column(t, 1), literal<Char>("20 3 100"));
    EXPECT_EQ(this->column(t, 2), literal<Char>("doc txt bin"));
    EXPECT_EQ(t.GetTextColumn(), 1);

    EXPECT_TRUE(t.SetCellText(2, 0, literal<Char>("delta")));
    EXPECT_TRUE(t.SetCellText(0, 2, nullptr));
    EXPECT_EQ(t.GetTextColumn(), 1);
    EXPECT_EQ(t.GetText(2), literal<Char>("100"));
    EXPECT_EQ(t.GetCellText(2, 0), literal<Char>("delta"));
    EXPECT_EQ(t.GetCellText(0, 2), std::basic_string<Char>()) << "a removed text reads empty";

    // A bad column or index fails, changes nothing and leaves the text
    // column where it was.
    for (int c : {-1, 3, 1000}) {
        EXPECT_EQ(t.GetCellText(0, c), std::nullopt) << c;
        EXPECT_FALSE(t.SetCellText(0, c, literal<Char>("x"))) << c;
    }
    EXPECT_EQ(t.GetCellText(3, 0), std::nullopt);
    EXPECT_FALSE(t.SetCellText(-1, 0, literal<Char>("x")));
    EXPECT_EQ(t.GetTextColumn(), 1);
    EXPECT_EQ(this->column(t, 0), literal<Char>("beta alpha delta"));
    EXPECT_EQ(this->column(t, 2), literal<Char>(" txt bin"));
}

TYPED_TEST(CellTextTest, SortsByAnotherColumnAndPutsTheTextColumnBack)
{
    using Char = TypeParam;
    auto t = this->threeColumns();
    t.SetTextColumn(0);
    // The sizes as numbers, with a callable.
    EXPECT_TRUE(t.SortChildrenByColumn(brxtree::TopLevel, 1, [](const Char *a, const Char *b) {
        return std::stoi(std::basic_string<Char>(a)) - std::stoi(std::basic_string<Char>(b));
    }));
    EXPECT_EQ(t.GetTextColumn(), 0);
    EXPECT_EQ(this->column(t, 0), literal<Char>("alpha beta gamma"));
    // The kinds in the control's own order.
    EXPECT_TRUE(t.SortChildrenByColumn(brxtree::TopLevel, 2));
    EXPECT_EQ(t.GetTextColumn(), 0);
    EXPECT_EQ(this->column(t, 2), literal<Char>("bin doc txt"));
    // A column that does not exist sorts nothing.
    EXPECT_FALSE(t.SortChildrenByColumn(brxtree::TopLevel, 3));
    EXPECT_EQ(this->column(t, 2), literal<Char>("bin doc txt"));
    EXPECT_EQ(t.GetTextColumn(), 0);
}

class ShownSelectionTest : public TreeTest {};

// A range selected by index covers the hidden items of a collapsed folder:
// the selection counts them, the helper lists only the rows the user sees
// highlighted.
TEST_F(ShownSelectionTest, ListsOnlyTheSelectedItemsThatAreShown)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    // 0 folder (collapsed) over 1..3, 4 file, 5 folder (expanded) over 6.
    build({0, 1, 1, 2, 0, 0, 1});
    brxtree::Tree t(tree);
    ASSERT_TRUE(t.Expand(2, false));
    ASSERT_TRUE(t.Expand(0, false));
    ASSERT_FALSE(t.IsItemShown(1));
    EXPECT_EQ(t.GetShownSelItems(), std::vector<int>{});

    ASSERT_TRUE(t.SelItemRange(true, 0, 6));
    EXPECT_EQ(t.GetSelCount(), 7);
    EXPECT_EQ(t.GetShownSelItems(), (std::vector<int>{0, 4, 5, 6}));
    ASSERT_TRUE(t.Expand(0, true));
    EXPECT_EQ(t.GetShownSelItems(), (std::vector<int>{0, 1, 2, 4, 5, 6}))
        << "item 3 stays under its collapsed parent 2";
}

TEST_F(ShownSelectionTest, SingleSelectionGivesTheSelectedItem)
{
    create();
    build({0, 1, 0});
    brxtree::Tree t(tree);
    EXPECT_EQ(t.GetShownSelItems(), std::vector<int>{});
    ASSERT_TRUE(t.SetCurSel(2));
    EXPECT_EQ(t.GetShownSelItems(), std::vector<int>{2});
}

}  // namespace
