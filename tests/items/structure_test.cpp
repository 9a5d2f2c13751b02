// Adding, inserting and deleting items, levels, showing, expanding and
// collapsing, the enabled bit and emptying the control.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"
#include "support/update_region.h"

#include "frame/memory.h"

namespace {

// These tests send structural messages to a live tree control and check the results, the item
// order, the levels and the area left to repaint. A test builds its items from a list of levels,
// and each item's text is its index at that time, so the texts left afterwards tell which items
// survived or moved. Tests of repainting call validateAll just before the step they measure,
// because earlier steps leave areas of their own. BRXM_RESETCONTENT separates several cases within
// one test, and expectConsistent checks the control's record after the changes.
class StructureTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 300); }

    // Levels of all items, and which are shown, as "0 1 (2)" (hidden in
    // parentheses).
    std::string shape() const
    {
        std::string out;
        int count = (int)send(BRXM_GETCOUNT);
        for (int i = 0; i < count; ++i) {
            std::string level = std::to_string(send(BRXM_GETLEVEL, i));
            out += (i ? " " : "") + (send(BRXM_ISITEMSHOWN, i) ? level : "(" + level + ")");
        }
        return out;
    }

    // Both ends are inclusive: rows(1, 2) runs from one row height to three. Rows are counted from
    // the top of the client area, so an item's index serves as its row only while nothing is
    // scrolled, no header is shown and no item above is hidden.
    RECT rows(int first, int last) const
    {
        RECT client;
        GetClientRect(tree, &client);
        int h = record()->rowHeight;
        return rectOf(0, first * h, client.right, (last + 1) * h);
    }

    // Reaches the client bottom even below the last item, since rows that become empty there must
    // be repainted too.
    RECT rowsToBottom(int first) const
    {
        RECT client;
        GetClientRect(tree, &client);
        return rectOf(0, first * record()->rowHeight, client.right, client.bottom);
    }

    // The result is also 1 for an item that is collapsed already, so passing does not prove that
    // it was expanded before. A failed ASSERT_EQ leaves only this helper, and the calling test
    // goes on.
    void collapse(int index) { ASSERT_EQ(send(BRXM_EXPAND, index, BRXEXPAND_PARAM(0, 0)), 1); }

    void expectConsistent()
    {
        std::string problem;
        EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
    }
};

// X (0), Y (1), Z (2): a collapsed Y takes Z with it, an expanded Y goes
// alone and Z becomes X's child.
TEST_F(StructureTest, DeletingTakesTheSubtreeOfACollapsedItemOnly)
{
    build({0, 1, 2});
    collapse(1);
    // The result is the number of items left: here 3 - 2 = 1, and for the expanded item below 3 -
    // 1 = 2.
    EXPECT_EQ(send(BRXM_DELETEITEM, 1), 1);
    EXPECT_EQ(itemTexts(tree), "0");

    send(BRXM_RESETCONTENT);
    build({0, 1, 2});
    EXPECT_EQ(send(BRXM_DELETEITEM, 1), 2);
    EXPECT_EQ(itemTexts(tree), "0 2");
    // The text "2" is now at index 1 with its parent two levels up, so a child need not be exactly
    // one level deeper.
    EXPECT_EQ(send(BRXM_GETPARENT, 1), 0);
    expectConsistent();
}

TEST_F(StructureTest, DeletingAHiddenItemTakesItsWholeSubtree)
{
    build({0, 1, 2, 3, 1});
    collapse(0);
    ASSERT_EQ(shape(), "0 (1) (2) (3) (1)");
    // Item 1 was not collapsed itself, but being hidden is enough for items 2 and 3 to go with it:
    // 5 - 3 = 2. Item 4 is its sibling and stays.
    EXPECT_EQ(send(BRXM_DELETEITEM, 1), 2);
    EXPECT_EQ(itemTexts(tree), "0 4");
    expectConsistent();
}

TEST_F(StructureTest, DeletingRepaintsFromTheParentRow)
{
    build({0, 0, 1, 1, 0});
    validateAll(tree);
    // The parent of item 3 is item 1, whose lines may change, and everything below moves up, hence
    // the area from row 1 to the bottom.
    send(BRXM_DELETEITEM, 3);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowsToBottom(1)}));
}

// The previous sibling's tree line now reaches the new item, so its row
// is repainted with everything below.
TEST_F(StructureTest, AddingRepaintsFromThePreviousSibling)
{
    build({0, 1, 0, 1, 1});
    validateAll(tree);
    // Item 2 is the last one at level 0 before the new item, so repainting starts at row 2 and not
    // at the new row 5.
    EXPECT_EQ(send(BRXM_ADDITEM, 0, (LPARAM) "new"), 5);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowsToBottom(2)}));

    send(BRXM_RESETCONTENT);
    // Emptying the control invalidates it as well, which would hide what the next addition
    // repaints.
    validateAll(tree);
    send(BRXM_ADDITEM, 0, (LPARAM) "first");
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowsToBottom(0)}));
}

TEST_F(StructureTest, InsertPlacesALevelZeroItem)
{
    build({0, 0});
    EXPECT_EQ(send(BRXM_INSERTITEM, 0, (LPARAM) "front"), 0);
    // Both -1 and an index at or past the count append: with three items -1 gives place 3, and
    // with five items 100 gives place 5.
    EXPECT_EQ(send(BRXM_INSERTITEM, (WPARAM)-1, (LPARAM) "end"), 3);
    EXPECT_EQ(send(BRXM_INSERTITEM, 4, (LPARAM) "count"), 4);
    EXPECT_EQ(send(BRXM_INSERTITEM, 100, (LPARAM) "beyond"), 5);
    EXPECT_EQ(itemTexts(tree), "front 0 1 end count beyond");
    EXPECT_EQ(shape(), "0 0 0 0 0 0");
}

// Inserting before a hidden item first makes it shown; the new level-0
// item then counts as expanded over it.
TEST_F(StructureTest, InsertBeforeAHiddenItemShowsIt)
{
    build({0, 1, 1});
    collapse(0);
    EXPECT_EQ(send(BRXM_INSERTITEM, 2, (LPARAM) "new"), 2);
    EXPECT_EQ(shape(), "0 1 0 1");
    EXPECT_EQ(send(BRXM_ISEXPANDED, 2), 1);
    EXPECT_EQ(send(BRXM_GETPARENT, 3), 2);
    expectConsistent();
}

TEST_F(StructureTest, LevelsAreClamped)
{
    build({0, 0, 0});
    // Levels outside 0 to 64 are brought to the nearer end and the message still succeeds.
    EXPECT_EQ(send(BRXM_SETLEVEL, 1, 100), 1);
    EXPECT_EQ(send(BRXM_GETLEVEL, 1), 64);
    EXPECT_EQ(send(BRXM_SETLEVEL, 1, -5), 1);
    EXPECT_EQ(send(BRXM_GETLEVEL, 1), 0);
    EXPECT_EQ(record()->maxLevel, 64) << "never lowered by a level change";
}

TEST_F(StructureTest, LevelChangesKeepTheTreeShown)
{
    // The second of two level-0 items becomes the first one's child.
    build({0, 0});
    EXPECT_EQ(send(BRXM_SETLEVEL, 1, 1), 1);
    EXPECT_EQ(send(BRXM_ISEXPANDED, 0), 1);

    // A collapsed item is expanded before its level changes.
    send(BRXM_RESETCONTENT);
    build({0, 1, 2});
    collapse(1);
    // Only the item's own level changes: its child keeps level 2 and is shown because the
    // expansion came first.
    EXPECT_EQ(send(BRXM_SETLEVEL, 1, 0), 1);
    EXPECT_EQ(shape(), "0 0 2");

    // The future parent is shown and expanded first.
    send(BRXM_RESETCONTENT);
    build({0, 1, 0});
    collapse(0);
    // Without expanding item 0, item 2 would become a shown child next to the hidden item 1.
    EXPECT_EQ(send(BRXM_SETLEVEL, 2, 1), 1);
    EXPECT_EQ(shape(), "0 1 1");

    send(BRXM_RESETCONTENT);
    build({0, 1, 0});
    collapse(0);
    // The future parent is item 1, itself hidden, so item 0 has to be expanded before item 2 can
    // go under item 1.
    EXPECT_EQ(send(BRXM_SETLEVEL, 2, 2), 1);
    EXPECT_EQ(shape(), "0 1 2");
    EXPECT_EQ(send(BRXM_ISEXPANDED, 1), 1);
    expectConsistent();
}

TEST_F(StructureTest, LevelChangeRepaintsTheRowsWhoseLinesChange)
{
    build({0, 1, 1, 1, 0});
    validateAll(tree);
    // Item 2 becomes the child of item 1, so just these two rows change; item 3 keeps its level
    // and its row.
    ASSERT_EQ(send(BRXM_SETLEVEL, 2, 2), 1);  // deeper
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rows(1, 2)}));

    send(BRXM_RESETCONTENT);
    build({0, 1, 2, 2, 3, 0});
    validateAll(tree);
    // At level 1 the previous sibling of item 3 is item 1, so the line between them crosses rows 1
    // to 3. Row 4 holds the child of item 3 and is repainted too, while row 5 is not.
    ASSERT_EQ(send(BRXM_SETLEVEL, 3, 1), 1);  // shallower
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rows(1, 4)}));

    validateAll(tree);
    EXPECT_EQ(send(BRXM_SETLEVEL, 3, 1), 1);
    EXPECT_EQ(describeUpdateRegion(tree), "empty") << "the same level changes nothing";
}

TEST_F(StructureTest, DeeperLevelWidensTheTreePart)
{
    build({0, 0});
    TreeControl *tc = record();
    EXPECT_EQ(send(BRXM_SETLEVEL, 1, 1), 1);
    EXPECT_EQ(tc->maxLevel, 1);
    int step = tc->treeWidth;
    EXPECT_GT(step, 0);
    // The width follows the deepest level reached so far, so going back to level 0 does not narrow
    // it.
    EXPECT_EQ(send(BRXM_SETLEVEL, 1, 0), 1);
    EXPECT_EQ(tc->maxLevel, 1);
    EXPECT_EQ(tc->treeWidth, step);
}

TEST_F(StructureTest, ShowAndHide)
{
    build({0, 1, 1, 2});
    EXPECT_EQ(send(BRXM_SHOWITEM, 0, 0), 0) << "a level-0 item cannot be hidden";
    EXPECT_EQ(send(BRXM_SHOWITEM, 0, 1), 1) << "already shown";
    EXPECT_EQ(send(BRXM_SHOWITEM, 2, 0), 1);
    EXPECT_EQ(shape(), "0 (1) (1) (2)") << "hiding collapses the parent, with the siblings";
    // Item 3 is a child of item 2, so both item 0 and item 2 have to be expanded.
    EXPECT_EQ(send(BRXM_SHOWITEM, 3, 1), 1);
    EXPECT_EQ(shape(), "0 1 1 2");
    EXPECT_EQ(send(BRXM_SHOWITEM, 4, 1), 0);
    expectConsistent();
}

// Showing an item three levels down expands each collapsed ancestor by
// one level: the siblings of the path appear, their children do not.
TEST_F(StructureTest, ShowingADeepItemExpandsItsAncestors)
{
    build({0, 1, 2, 3, 3, 2, 3, 1});
    // Collapsed from the inside out, so that each item is still shown when its turn comes.
    collapse(5);
    collapse(2);
    collapse(1);
    collapse(0);
    ASSERT_EQ(shape(), "0 (1) (2) (3) (3) (2) (3) (1)");
    EXPECT_EQ(send(BRXM_SHOWITEM, 3, 1), 1);
    // Item 6 stays hidden because its parent, item 5, is only a sibling on the path to item 3.
    EXPECT_EQ(shape(), "0 1 2 3 3 2 (3) 1");
    expectConsistent();
}

TEST_F(StructureTest, ExpandAndCollapse)
{
    build({0, 1, 2, 1, 0});
    EXPECT_EQ(send(BRXM_EXPAND, 4, BRXEXPAND_PARAM(1, 0)), 0) << "no children";
    collapse(1);
    collapse(0);
    EXPECT_EQ(send(BRXM_EXPAND, 1, BRXEXPAND_PARAM(1, 0)), 0) << "not shown";
    EXPECT_EQ(send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0)), 1) << "already collapsed";

    EXPECT_EQ(send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(1, 0)), 1);
    EXPECT_EQ(shape(), "0 1 (2) 1 0") << "one level";
    // With 1 in both halves the parameter asks for all levels, but it has an effect only when the
    // item is collapsed, as the second use below shows.
    EXPECT_EQ(send(BRXM_EXPAND, 0, 0x00010001), 1);
    EXPECT_EQ(shape(), "0 1 (2) 1 0") << "already expanded: deeper levels stay";

    collapse(0);
    EXPECT_EQ(shape(), "0 (1) (2) (1) 0");
    EXPECT_EQ(send(BRXM_EXPAND, 0, 0x00010001), 1);
    EXPECT_EQ(shape(), "0 1 2 1 0") << "all levels";
    EXPECT_EQ(send(BRXM_ISEXPANDED, 1), 1);
    expectConsistent();
}

// Expanding one level shows exactly the items whose parent is the item,
// also where the levels jump.
TEST_F(StructureTest, ExpandingOneLevelFollowsLevelJumps)
{
    build({0, 2, 3, 1, 2});
    send(BRXM_EXPAND, 0, 0x00010001);
    collapse(0);
    ASSERT_EQ(send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(1, 0)), 1);
    // Items 1 and 3 are both children of item 0 although their levels are 2 and 1. Their own
    // children stay hidden even though they were shown before the collapse.
    EXPECT_EQ(shape(), "0 2 (3) 1 (2)");
    EXPECT_EQ(send(BRXM_GETPARENT, 1), 0);
    EXPECT_EQ(send(BRXM_GETPARENT, 3), 0);
}

TEST_F(StructureTest, CollapsingMovesTheCaretToTheNearestShownItemAbove)
{
    build({0, 1, 2, 1, 0});
    send(BRXM_SETCARETINDEX, 2);
    send(BRXM_SETCURSEL, 2);
    // Drops what setting the caret and the selection may have recorded, so that the check below
    // covers the collapse alone.
    clearCodes();
    collapse(0);
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    EXPECT_EQ(send(BRXM_GETCURSEL), 2) << "the selection stays, hidden";
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());
}

TEST_F(StructureTest, CollapsedRowsAreRepaintedFromTheItemDown)
{
    build({0, 0, 1, 1, 0});
    validateAll(tree);
    collapse(1);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rowsToBottom(1)}));
    // Five items less the two hidden children.
    EXPECT_EQ(record()->shownCount, 3);
}

TEST_F(StructureTest, EnableItem)
{
    build({0, 0});
    EXPECT_EQ(send(BRXM_ISITEMENABLED, 1), 1);
    validateAll(tree);
    EXPECT_EQ(send(BRXM_ENABLEITEM, 1, 0), 1);
    EXPECT_EQ(send(BRXM_ISITEMENABLED, 1), 0);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({rows(1, 1)}));
    validateAll(tree);
    // Setting the state it already has succeeds but repaints nothing.
    EXPECT_EQ(send(BRXM_ENABLEITEM, 1, 0), 1);
    EXPECT_EQ(describeUpdateRegion(tree), "empty");
    // A value of 3 reads back as 1, so the state is kept as plain on or off.
    EXPECT_EQ(send(BRXM_ENABLEITEM, 1, 3), 1);
    EXPECT_EQ(send(BRXM_ISITEMENABLED, 1), 1);
}

TEST_F(StructureTest, ResetContentEmptiesTheControlAndKeepsColumnsAndOptions)
{
    TreeColumn columns[2] = {{60, 1, 2, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    send(BRXM_SETSHOWHEADER, 1);
    send(BRXM_SET3DLOOK, 1);
    // Taken after the columns are set and before the first item, so the later comparison covers
    // the memory of items and cell texts but not that of the columns, which stay.
    long live = memoryLiveBlocks();
    build({0, 1, 2, 0});
    send(BRXM_SETTEXTCOLUMN, 1);
    send(BRXM_SETTEXT, 1, (LPARAM) "cell");
    send(BRXM_SETCURSEL, 2);
    send(BRXM_SETCARETINDEX, 3);
    send(BRXM_SETHORIZONTALEXTENT, 400);
    // A position other than 0 is needed to tell that the reset returns it to 0 while the extent of
    // 400 is kept.
    send(BRXM_SETHORIZONTALPOS, 50);
    validateAll(tree);

    send(BRXM_RESETCONTENT);
    TreeControl *tc = record();
    EXPECT_EQ(memoryLiveBlocks(), live);
    EXPECT_EQ(tc->items, nullptr);
    EXPECT_EQ(send(BRXM_GETCOUNT), 0);
    // An empty control still reports caret 0, while having no selection is reported as -1.
    EXPECT_EQ(send(BRXM_GETCARETINDEX), 0);
    EXPECT_EQ(send(BRXM_GETCURSEL), -1);
    EXPECT_EQ(send(BRXM_GETTEXTCOLUMN), 0);
    EXPECT_EQ(send(BRXM_GETHORIZONTALPOS), 0);
    EXPECT_EQ(send(BRXM_GETTOPINDEX), 0);
    EXPECT_EQ(tc->maxLevel, 0);
    EXPECT_EQ(tc->treeWidth, 0);
    EXPECT_EQ(tc->shownCount, 0);
    EXPECT_EQ(send(BRXM_GETCOLUMNS), 2);
    EXPECT_EQ(send(BRXM_GETSHOWHEADER), 1);
    EXPECT_EQ(send(BRXM_GET3DLOOK), 1);
    EXPECT_EQ(send(BRXM_GETHORIZONTALEXTENT), 400);
    RECT client;
    GetClientRect(tree, &client);
    EXPECT_EQ(describeUpdateRegion(tree), describeRects({client}));
}

}  // namespace
