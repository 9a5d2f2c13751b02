// The user's ways into label editing (F2 and the slow second click), the
// cells and texts it edits (other columns, long texts, UTF-16 in the wide
// class, a text the parent changes), and edits without memory.
#include "label_edit_test.h"

#include "frame/memory.h"
#include "items/item_array.h"
#include "paint/geometry.h"
#include "support/control_helpers.h"

namespace {

// Runs the same key press with and without the extended style, on a new control each time. The
// caret is put on item 2, a child of item 1, so an edit of the first item by default would be
// noticed.
TEST_F(LabelEditTest, F2EditsTheCaretItemUnderTheStyle)
{
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "style on" : "style off");
        create();
        build({0, 0, 1});
        if (on)
            send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_EDITLABELS, BRXTREE_EX_EDITLABELS);
        send(BRXM_SETCARETINDEX, 2);
        focus();
        key(VK_F2);
        EXPECT_EQ(editor() != nullptr, on);
        EXPECT_EQ(notices(BRXN_BEGINLABELEDIT).size(), on ? 1u : 0u);
        if (on) {
            EXPECT_EQ(notices(BRXN_BEGINLABELEDIT)[0].item, 2);
            EXPECT_EQ(notices(BRXN_BEGINLABELEDIT)[0].column, 0);
            EXPECT_EQ(GetFocus(), editor());
        }
    }
}

// The second click on the caret item's text opens the editor once the
// double-click time has passed after it, and only then; the messages are
// posted, so that they carry their times as input does.
class SecondClick : public LabelEditTest {
protected:
    // A press and release on the item's text; with drag, the pointer
    // moves two rows down and back in between.
    void post(UINT message, int item, bool drag = false)
    {
        const TreeControl *tc = record();
        int row = shownPosition(tc, item) - shownPosition(tc, tc->topIndex);
        // One point serves the press and the release, so that without drag the pointer does not
        // move between them.
        LPARAM at = MAKELPARAM(textX(item), rowY(row));
        PostMessageA(tree, message, MK_LBUTTON, at);
        if (drag) {
            // Half a row per step: with rows of 16 pixels the moves go down at offsets 0, 8, 16,
            // 24 and 32 from the middle of the pressed row, then back the same way.
            int step = tc->rowHeight / 2;
            for (int y = rowY(row); y <= rowY(row + 2); y += step)
                PostMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(textX(item), y));
            for (int y = rowY(row + 2); y >= rowY(row); y -= step)
                PostMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(textX(item), y));
        }
        // The press, the moves and the release are all queued before the first is dispatched, so a
        // handler that runs a message loop of its own finds the release waiting.
        PostMessageA(tree, WM_LBUTTONUP, 0, at);
        pumpMessages();
    }
};

// Each case clicks once to place the caret, may wait, clicks again and may press a third time. Two
// waits follow: a short one in which no editor may appear, and a long one at whose end the editor
// must be there or still be missing.
TEST_F(SecondClick, OpensTheEditorAfterTheDoubleClickTime)
{
    const DWORD doubleClick = GetDoubleClickTime();
    const struct {
        const char *name;
        bool style;
        int first;
        int second;
        // A quick second press is tried as WM_LBUTTONDBLCLK and as WM_LBUTTONDOWN; neither may
        // open the editor, so the message alone does not decide.
        UINT secondMessage;
        bool slow;
        bool thirdPress;
        bool drags;
        bool opens;
    } cases[] = {
        {"a slow second click on the caret item", true, 1, 1, WM_LBUTTONDOWN, true, false, false, true},
        {"without the style", false, 1, 1, WM_LBUTTONDOWN, true, false, false, false},
        {"a double click", true, 1, 1, WM_LBUTTONDBLCLK, false, false, false, false},
        {"a quick second press", true, 1, 1, WM_LBUTTONDOWN, false, false, false, false},
        {"a slow click on another item", true, 1, 2, WM_LBUTTONDOWN, true, false, false, false},
        {"a press before the time is up", true, 1, 1, WM_LBUTTONDOWN, true, true, false, false},
        {"a second press that drags", true, 1, 1, WM_LBUTTONDOWN, true, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The drag and drop style lets the case that moves the pointer become a drag, which must
        // then keep the editor away.
        create(TREE_STYLE | BRXTREESTYLE_DRAGDROP);
        build({0, 0, 0, 0});
        if (c.style)
            send(BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_EDITLABELS, BRXTREE_EX_EDITLABELS);
        focus();
        post(WM_LBUTTONDOWN, c.first);
        ASSERT_EQ(send(BRXM_GETCARETINDEX), c.first);
        // Waits past the double-click time, so that the second press counts as a new click and not
        // as half of a double click.
        if (c.slow)
            Sleep(doubleClick + 50);
        post(c.secondMessage, c.second, c.drags);
        if (c.drags) {
            // Guards the call to back(), which needs a vector that is not empty.
            ASSERT_FALSE(codes().empty());
            EXPECT_EQ(codes().back(), BRXN_DROP) << "the press became a drag";
        }
        if (c.thirdPress)
            post(WM_LBUTTONDBLCLK, c.second);
        // Holds for every case, also the one that opens in the end. With a double-click time of
        // 500 ms the editor must stay away for the first 250 ms.
        EXPECT_FALSE(pumpUntil([&] { return editor() != nullptr; }, doubleClick / 2)) << "opened too soon";
        // Stops here when the editor did not come: the checks below read
        // its notification.
        ASSERT_EQ(pumpUntil([&] { return editor() != nullptr; }, doubleClick + 300), c.opens);
        if (c.opens) {
            EXPECT_EQ(notices(BRXN_BEGINLABELEDIT).back().item, c.second);
            EXPECT_EQ(GetFocus(), editor());
        }
    }
}

TEST_F(LabelEditTest, EditsTheCellOfAnyColumn)
{
    create(TREE_STYLE, 300, 200);
    TreeColumn columns[3] = {{80, 0, 0, nullptr}, {70, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 3, (LPARAM)columns), 1);
    build({0, 0});
    // BRXM_SETTEXT writes to the column chosen here. Going back to column 0 afterwards means that
    // the edit gets its column 2 from the argument of editLabel and not from this setting.
    send(BRXM_SETTEXTCOLUMN, 2);
    send(BRXM_SETTEXT, 1, (LPARAM) "third column");
    send(BRXM_SETTEXTCOLUMN, 0);
    focus();
    HWND window = editLabel(1, 2);
    ASSERT_NE(window, nullptr);
    int column = 2;
    // The message takes the column through a pointer and answers with a pointer to the rectangle,
    // which is copied at once.
    RECT cell = *(const RECT *)send(BRXM_GETCELLRECT, 1, (LPARAM)&column);
    RECT placed;
    GetWindowRect(window, &placed);
    // GetWindowRect gives screen coordinates; the rectangle is mapped to the control's client area
    // as two points, its corners.
    MapWindowPoints(nullptr, tree, (POINT *)&placed, 2);
    EXPECT_EQ(placed.left, cell.left);
    EXPECT_EQ(placed.right, cell.right);
    EXPECT_EQ(windowText(window), "third column");
    type("edited");
    // Set only now, because an answer of 1 means refusal when an edit begins and acceptance when
    // it ends.
    parent.itemAnswer = 1;
    keyInEditor(VK_RETURN);
    parent.itemAnswer = 0;
    ASSERT_EQ(notices(BRXN_ENDLABELEDIT).size(), 1u);
    EXPECT_EQ(notices(BRXN_ENDLABELEDIT)[0].column, 2);
    EXPECT_EQ(cellText(1, 2), "edited");
    // The text of column 0 must stay as build made it, the item's number.
    EXPECT_EQ(cellText(1, 0), "1");
}

TEST_F(LabelEditTest, TextsOfAnyLength)
{
    create();
    std::string longText;
    // 40000 characters are more than a signed 16-bit length can hold, and the repeating alphabet
    // makes a lost or shifted stretch show up in the comparison.
    for (int i = 0; i < 40000; ++i)
        longText += (char)('a' + i % 26);
    add(longText);
    focus();
    HWND window = editLabel(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowText(window), longText);
    // textMax counts the terminating null: 40000 + 1 here, and 80000 + 1 after the text is
    // doubled.
    EXPECT_EQ(notices(BRXN_BEGINLABELEDIT)[0].textMax, 40001);
    std::string longer = longText + longText;
    // Sets the text in one call in place of 80000 WM_CHAR messages; an edit control's limit on
    // typed text does not apply to it.
    SetWindowTextA(window, longer.c_str());
    parent.itemAnswer = 1;
    keyInEditor(VK_RETURN);
    parent.itemAnswer = 0;
    EXPECT_EQ(notices(BRXN_ENDLABELEDIT)[0].textMax, 80001);
    EXPECT_EQ(text(0), longer);
}

TEST_F(LabelEditTest, TheWideClassEditsInUtf16)
{
    createWide();
    const std::wstring greek = L"\x0395\x03bb\x03bb\x03b7\x03bd\x03b9\x03ba\x03ac";
    const std::wstring mixed = L"\x0420\x0443\x0441\x0441\x043a\x0438\x0439 \x4e2d\x6587 \xd83d\xde00";
    addW(greek);
    addW(mixed);
    focus();
    HWND window = (HWND)sendW(BRXM_EDITLABEL, 1, 0);
    ASSERT_NE(window, nullptr);
    // The edit window must be a Unicode window as well, or characters outside the ANSI code page
    // would be lost on the way in and out.
    EXPECT_TRUE(IsWindowUnicode(window));
    wchar_t shown[64] = L"";
    GetWindowTextW(window, shown, 64);
    EXPECT_EQ(std::wstring(shown), mixed);
    ASSERT_EQ(notices(BRXN_BEGINLABELEDIT).size(), 1u);
    EXPECT_EQ(notices(BRXN_BEGINLABELEDIT)[0].wideText, mixed);
    // Counted in UTF-16 units and not in characters: the last character is a surrogate pair, so
    // the text has 7 + 1 + 2 + 1 + 2 = 13 units and textMax is 14.
    EXPECT_EQ(notices(BRXN_BEGINLABELEDIT)[0].textMax, (int)mixed.size() + 1);

    const std::wstring renamed = L"\x65e5\x672c\x8a9e " + greek + L" \xd83d\xde00";
    SetWindowTextW(window, renamed.c_str());
    parent.itemAnswer = 1;
    SendMessageW(window, WM_KEYDOWN, VK_RETURN, 1);
    parent.itemAnswer = 0;
    ASSERT_EQ(notices(BRXN_ENDLABELEDIT).size(), 1u);
    EXPECT_EQ(notices(BRXN_ENDLABELEDIT)[0].wideText, renamed);
    EXPECT_EQ(textW(1), renamed);
    // The item that was not edited keeps its text.
    EXPECT_EQ(textW(0), greek);
}

// The parent may change the text in the record's buffer, within its size,
// before it accepts it.
TEST_F(LabelEditTest, TheParentMayChangeTheTextItAccepts)
{
    create();
    build({0, 0});
    focus();
    ASSERT_NE(editLabel(1), nullptr);
    type("typed by the user");
    // The handler reads from the copy n but writes through record, the structure that the control
    // reads again after the call.
    parent.onItemNotification = [](const ItemNotification &n, BRXNMITEM *record) -> LRESULT {
        if (n.code != BRXN_ENDLABELEDIT)
            return 0;
        // "fixed" needs 5 characters and the null. The typed text has 17 characters, which leaves
        // room enough.
        EXPECT_GE(n.textMax, 6);
        // Copies at most textMax - 1 characters and adds the null, so the write stays inside the
        // buffer.
        lstrcpynA(record->text, "fixed", record->textMax);
        return 1;
    };
    keyInEditor(VK_RETURN);
    parent.onItemNotification = nullptr;
    EXPECT_EQ(text(1), "fixed");
}

// Without memory for the copy of the text an edit does not begin, and an
// Enter that cannot read the edited text leaves the edit open; a change
// that must end it cancels it then.
TEST_F(LabelEditTest, EditsWithoutMemory)
{
    create();
    build({0, 0, 0});
    focus();
    // The count before the attempt; it must be the same after the failure, or a block was left
    // behind.
    long live = memoryLiveBlocks();
    memoryFailAllocation(1);
    EXPECT_EQ(editLabel(1), nullptr);
    memoryFailAllocation(0);
    // A failed start leaves no child window, and the parent is not even asked, so it never waits
    // for an end that will not come.
    EXPECT_EQ(GetWindow(tree, GW_CHILD), nullptr);
    EXPECT_TRUE(parent.itemNotifications().empty());
    EXPECT_EQ(memoryLiveBlocks(), live);

    HWND window = editLabel(1);
    ASSERT_NE(window, nullptr);
    type("renamed");
    parent.itemAnswer = 1;
    // Counted again, since the edit now open may hold memory of its own.
    live = memoryLiveBlocks();
    memoryFailAllocation(1);
    keyInEditor(VK_RETURN);
    memoryFailAllocation(0);
    // The same window must still be open with no end reported, so the user can press Enter again
    // once there is memory.
    EXPECT_EQ(editor(), window);
    EXPECT_TRUE(notices(BRXN_ENDLABELEDIT).empty());
    EXPECT_EQ(memoryLiveBlocks(), live);

    memoryFailAllocation(1);
    // Deleting another item would normally commit the edit. Here the text cannot be read, so the
    // edit is cancelled.
    send(BRXM_DELETEITEM, 0);
    memoryFailAllocation(0);
    // The answer stays 1 up to here, so the missing rename below cannot come from a refusal by the
    // parent.
    parent.itemAnswer = 0;
    EXPECT_FALSE(IsWindow(window));
    ASSERT_EQ(notices(BRXN_ENDLABELEDIT).size(), 1u);
    EXPECT_FALSE(notices(BRXN_ENDLABELEDIT)[0].hasText);
    // Item 0 is gone and item 1 still has its old text, not "renamed".
    EXPECT_EQ(itemTexts(tree), "1 2");
}

}  // namespace
