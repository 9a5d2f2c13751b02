// Out of memory: every allocation an operation makes is made to fail in
// turn, and after each failure the control must be exactly as before.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"

#include <functional>

#include "frame/memory.h"

namespace {

class OutOfMemoryTest : public TreeTest {
protected:
    void SetUp() override { create(TREE_STYLE, 200, 200); }

    // Runs the operation with the k-th allocation failing, for k = 1, 2,
    // ... until it succeeds, and returns how many failures it took.
    int failEachAllocation(const std::function<LRESULT()> &operation, LRESULT failure)
    {
        for (int k = 1; k <= 10; ++k) {
            std::string before = treeSnapshot(record());
            memoryFailAllocation(k);
            LRESULT result = operation();
            memoryFailAllocation(0);
            if (result != failure)
                return k - 1;
            EXPECT_EQ(treeSnapshot(record()), before) << "allocation " << k << " failed";
        }
        ADD_FAILURE() << "the operation never succeeded";
        return -1;
    }

    void addMany(int n)
    {
        send(WM_SETREDRAW, 0);
        for (int i = 0; i < n; ++i)
            send(BRXM_ADDITEM, 0, (LPARAM) "x");
        send(WM_SETREDRAW, 1);
    }
};

// The record, its text, and the array when it must be made or grown.
TEST_F(OutOfMemoryTest, Insertion)
{
    auto addText = [&] { return send(BRXM_ADDITEM, 0, (LPARAM) "text"); };
    auto addNoText = [&] { return send(BRXM_ADDITEM, 0, 0); };
    auto insertText = [&] { return send(BRXM_INSERTITEM, 1, (LPARAM) "inserted"); };

    EXPECT_EQ(failEachAllocation(addNoText, -1), 2) << "an empty control: record and array";
    send(BRXM_RESETCONTENT);
    EXPECT_EQ(failEachAllocation(addText, -1), 3) << "an empty control: record, text and array";
    EXPECT_EQ(failEachAllocation(addText, -1), 2) << "spare slots: record and text";

    send(BRXM_SETCURSEL, 1);
    send(BRXM_SETCARETINDEX, 1);
    record()->anchorIndex = 1;
    EXPECT_EQ(failEachAllocation(insertText, -1), 2);
    EXPECT_EQ(text(1), "inserted");
    EXPECT_EQ(send(BRXM_GETCURSEL), 2);

    addMany(300 - (int)send(BRXM_GETCOUNT));
    ASSERT_EQ(record()->spareSlots, 0);
    EXPECT_EQ(failEachAllocation(insertText, -1), 3) << "a full array: record, text and the larger array";
    EXPECT_EQ(record()->spareSlots, 299);
}

TEST_F(OutOfMemoryTest, SetTextKeepsTheOldText)
{
    build({0, 0});
    EXPECT_EQ(failEachAllocation([&] { return send(BRXM_SETTEXT, 1, (LPARAM) "new text"); }, 0), 1);
    EXPECT_EQ(text(1), "new text");
}

TEST_F(OutOfMemoryTest, ColumnTitleKeepsTheOldTitle)
{
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "old");
    EXPECT_EQ(failEachAllocation([&] { return send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "new"); }, 0), 1);
    char buffer[8];
    send(BRXM_GETCOLUMNTITLE, sizeof(buffer), (LPARAM)buffer);
    EXPECT_STREQ(buffer, "new");
}

TEST_F(OutOfMemoryTest, SetColumnsKeepsTheOldColumns)
{
    TreeColumn columns[2] = {{40, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    send(BRXM_SETCOLUMNS, 2, (LPARAM)columns);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "kept");
    build({0, 1});
    TreeColumn wider[2] = {{90, 1, 1, nullptr}, {-1, 0, 0, nullptr}};
    EXPECT_EQ(failEachAllocation([&] { return send(BRXM_SETCOLUMNS, 2, (LPARAM)wider); }, 0), 1);
    EXPECT_EQ(record()->columns[0].width, 90);

    send(BRXM_RESETCONTENT);
    TreeColumn three[3] = {{10, 0, 0, nullptr}, {20, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    EXPECT_EQ(failEachAllocation([&] { return send(BRXM_SETCOLUMNS, 3, (LPARAM)three); }, 0), 1);
    EXPECT_EQ(send(BRXM_GETCOLUMNS), 3);
}

// The scratch array is the sort's only allocation; without it the items,
// the selection and the view stay as they were.
TEST_F(OutOfMemoryTest, SortChangesNothingWithoutItsScratchArray)
{
    for (const char *t : {"c", "b", "a"})
        send(BRXM_ADDITEM, 0, (LPARAM)t);
    send(BRXM_SETCURSEL, 1);
    record()->anchorIndex = 2;
    clearCodes();
    EXPECT_EQ(failEachAllocation([&] { return send(BRXM_SORTCHILDREN, (WPARAM)-1, 0); }, 0), 1);
    EXPECT_EQ(text(0), "a");
    EXPECT_EQ(codes(), std::vector<int>{BRXN_TOPINDEXCHANGE}) << "nothing for the failed attempt";
}

// Inserting before a hidden item expands its parent first; an insertion
// that runs out of memory has expanded nothing.
TEST_F(OutOfMemoryTest, InsertionBeforeAHiddenItemExpandsNothingWhenItFails)
{
    build({0, 1, 1, 0});
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    ASSERT_EQ(send(BRXM_ISITEMSHOWN, 2), 0);
    EXPECT_EQ(failEachAllocation([&] { return send(BRXM_INSERTITEM, 2, (LPARAM) "inserted"); }, -1), 2);
    EXPECT_EQ(text(2), "inserted");
    EXPECT_EQ(send(BRXM_ISEXPANDED, 0), 1);
}

// A creation that runs out of memory fails and leaves nothing behind; a
// control that is made has its default column.
TEST_F(OutOfMemoryTest, CreationFailsWithoutItsRecordOrColumn)
{
    DestroyWindow(tree);
    tree = nullptr;
    long live = memoryLiveBlocks();
    for (int k = 1; k <= 3; ++k) {
        memoryFailAllocation(k);
        HWND made = CreateWindowExA(0, BRXTREE_CLASSNAME, "", TREE_STYLE, 0, 0, 100, 100, parent.hwnd(), nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        bool failed = !memoryFailurePending();
        memoryFailAllocation(0);
        if (failed) {
            EXPECT_EQ(made, nullptr) << "allocation " << k;
        } else {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(SendMessageA(made, BRXM_GETCOLUMNS, 0, 0), 1);
        }
        if (made)
            DestroyWindow(made);
        EXPECT_EQ(memoryLiveBlocks(), live) << "allocation " << k;
    }
}

}  // namespace
