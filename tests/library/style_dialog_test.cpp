// The style dialog of resource editors, driven as a user would: check
// boxes clicked, OK, Cancel and Help pressed.
#include <gtest/gtest.h>

#include "brxtree.h"
#include "frame/library.h"
#include "frame/memory.h"
#include "frame/style_dialog.h"
#include "library/style_dialog_driver.h"
#include "res/resource_ids.h"

namespace {

// Opens the modal style dialog on a CCSTYLEA record, drives it from a script, and checks what the
// boxes show and what the record holds afterwards. The fixture hands the script to a DialogOwner
// and calls showStyleDialog, which blocks; the owner runs the script from inside the modal loop.
// The script has to bring about the dialog's end, or the owner's timer does so and the run fails.
// Expectations on controls therefore sit in the lambdas, those on the record after the call. The
// last test calls styleDialogProc through a template of its own.
struct StyleBox {
    int id;
    DWORD bit;
};

// Every check box and the style bit it shows.
const StyleBox STYLE_BOXES[] = {
    {ID_STYLE_BORDER, WS_BORDER},
    {ID_STYLE_NOTIFY, BRXTREESTYLE_NOTIFY},
    {ID_STYLE_VSCROLL, WS_VSCROLL},
    {ID_STYLE_HSCROLL, WS_HSCROLL},
    {ID_STYLE_DISABLENOSCROLL, BRXTREESTYLE_DISABLENOSCROLL},
    {ID_STYLE_WANTKEYBOARDINPUT, BRXTREESTYLE_WANTKEYBOARDINPUT},
    {ID_STYLE_MULTIPLESEL, BRXTREESTYLE_MULTIPLESEL},
    {ID_STYLE_DRAGDROP, BRXTREESTYLE_DRAGDROP},
    {ID_STYLE_VISIBLE, WS_VISIBLE},
    {ID_STYLE_DISABLED, WS_DISABLED},
    {ID_STYLE_GROUP, WS_GROUP},
    {ID_STYLE_TABSTOP, WS_TABSTOP},
};

// A bit the dialog does not show.
const DWORD UNSHOWN_BIT = 0x0100;

// The caption and extended style are filled in so that a test can notice a change to fields the
// dialog has no boxes for.
CCSTYLEA styleRecord(DWORD style)
{
    CCSTYLEA record = {};
    record.flStyle = style;
    record.flExtStyle = WS_EX_CLIENTEDGE;
    lstrcpyA(record.szText, "caption");
    return record;
}

class StyleDialogTest : public ::testing::Test {
protected:
    // Opens the dialog on the record and runs the script in it.
    int run(CCSTYLEA &record, std::function<void(HWND)> script)
    {
        // The owner clears its script when it runs it, so it is set anew for each dialog. Lambdas
        // may capture locals by reference, as the call below returns only after the dialog has
        // ended.
        owner.script = script;
        int result = showStyleDialog(owner.hwnd(), &record);
        EXPECT_FALSE(owner.timedOut);
        return result;
    }

    DialogOwner owner;
};

TEST_F(StyleDialogTest, EachBoxShowsAndSetsItsBit)
{
    for (const StyleBox &box : STYLE_BOXES) {
        SCOPED_TRACE(box.id);
        // "Disable No-Scroll" applies only with a scroll bar.
        DWORD context = box.bit == BRXTREESTYLE_DISABLENOSCROLL ? WS_HSCROLL : 0;
        // For the no-scroll box this is WS_CHILD, the unshown bit and WS_HSCROLL, for the others
        // just the first two. UNSHOWN_BIT has to come through OK untouched.
        DWORD style = WS_CHILD | UNSHOWN_BIT | context;
        CCSTYLEA record = styleRecord(style);
        int result = run(record, [&](HWND dialog) {
            for (const StyleBox &other : STYLE_BOXES)
                EXPECT_EQ(isChecked(dialog, other.id), (other.bit & context) != 0) << other.id;
            clickButton(dialog, box.id);
            EXPECT_TRUE(isChecked(dialog, box.id));
            clickButton(dialog, IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(record.flStyle, style | box.bit);

        // The way back: the record now starts with the bit set, so the same click clears it and OK
        // must return the style without it.
        record = styleRecord(style | box.bit);
        result = run(record, [&](HWND dialog) {
            for (const StyleBox &other : STYLE_BOXES)
                EXPECT_EQ(isChecked(dialog, other.id), (other.bit & (context | box.bit)) != 0) << other.id;
            clickButton(dialog, box.id);
            clickButton(dialog, IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(record.flStyle, style);
    }
}

TEST_F(StyleDialogTest, CancelLeavesTheRecordAsItWas)
{
    CCSTYLEA record = styleRecord(WS_CHILD | WS_VSCROLL | BRXTREESTYLE_NOTIFY);
    const CCSTYLEA before = record;
    int result = run(record, [](HWND dialog) {
        clickButton(dialog, ID_STYLE_NOTIFY);
        clickButton(dialog, ID_STYLE_BORDER);
        clickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    // Comparing whole records covers the caption and extended style along with the style.
    EXPECT_EQ(memcmp(&record, &before, sizeof(record)), 0);
}

TEST_F(StyleDialogTest, NoScrollBoxFollowsTheScrollBarBoxes)
{
    // The bit is set but neither scroll bar is, so the box has to open disabled and unchecked in
    // spite of the record.
    CCSTYLEA record = styleRecord(WS_CHILD | BRXTREESTYLE_DISABLENOSCROLL);
    int result = run(record, [](HWND dialog) {
        HWND noScroll = GetDlgItem(dialog, ID_STYLE_DISABLENOSCROLL);
        EXPECT_FALSE(IsWindowEnabled(noScroll));
        EXPECT_FALSE(isChecked(dialog, ID_STYLE_DISABLENOSCROLL));

        clickButton(dialog, ID_STYLE_VSCROLL);
        EXPECT_TRUE(IsWindowEnabled(noScroll));
        clickButton(dialog, ID_STYLE_DISABLENOSCROLL);
        // Adding the second scroll bar must not disturb a box the user has already checked.
        clickButton(dialog, ID_STYLE_HSCROLL);
        EXPECT_TRUE(isChecked(dialog, ID_STYLE_DISABLENOSCROLL));

        // One scroll bar is enough to keep the box enabled; only clearing the second one disables
        // and unchecks it.
        clickButton(dialog, ID_STYLE_VSCROLL);
        EXPECT_TRUE(IsWindowEnabled(noScroll));
        clickButton(dialog, ID_STYLE_HSCROLL);
        EXPECT_FALSE(IsWindowEnabled(noScroll));
        EXPECT_FALSE(isChecked(dialog, ID_STYLE_DISABLENOSCROLL));
        clickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.flStyle, (DWORD)WS_CHILD);
}

TEST_F(StyleDialogTest, OkWithoutScrollBarsDropsTheNoScrollBit)
{
    // No box is touched here: OK alone removes the no-scroll bit, while border and notify stay.
    CCSTYLEA record = styleRecord(WS_CHILD | WS_BORDER | BRXTREESTYLE_DISABLENOSCROLL | BRXTREESTYLE_NOTIFY);
    EXPECT_EQ(run(record, [](HWND dialog) { clickButton(dialog, IDOK); }), 1);
    EXPECT_EQ(record.flStyle, (DWORD)(WS_CHILD | WS_BORDER | BRXTREESTYLE_NOTIFY));
    EXPECT_EQ(record.flExtStyle, (DWORD)WS_EX_CLIENTEDGE);
    EXPECT_STREQ(record.szText, "caption");
}

TEST_F(StyleDialogTest, KeysEndTheDialogLikeItsButtons)
{
    const struct {
        WPARAM key;
        int result;
    } cases[] = {{VK_RETURN, 1}, {VK_ESCAPE, 0}};
    for (const auto &c : cases) {
        CCSTYLEA record = styleRecord(WS_CHILD);
        int result = run(record, [&](HWND dialog) {
            clickButton(dialog, ID_STYLE_NOTIFY);
            // Focus sits on a check box, so the key has to work without OK or Cancel being
            // focused.
            SetFocus(GetDlgItem(dialog, ID_STYLE_NOTIFY));
            // Posted, not sent, so that the key passes through the dialog's message loop, which
            // turns Enter and Escape into the OK and Cancel commands. A sent message would go
            // straight to the check box. The dialog ends only after this script has returned.
            PostMessageA(GetFocus(), WM_KEYDOWN, c.key, 1);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(record.flStyle, c.result ? (DWORD)(WS_CHILD | BRXTREESTYLE_NOTIFY) : (DWORD)WS_CHILD);
    }
}

TEST_F(StyleDialogTest, HelpOpensTheHelpFileBesideTheLibrary)
{
    // Has to exist before Help is clicked, so that the request finds this window.
    HelpViewer viewer;
    CCSTYLEA record = styleRecord(WS_CHILD);
    size_t requestsDuringDialog = 0;
    run(record, [&](HWND dialog) {
        clickButton(dialog, ID_STYLE_HELP);
        // Counted while the dialog is still open, which separates the Help button's request from
        // the one sent on closing.
        requestsDuringDialog = viewer.requests.size();
        clickButton(dialog, IDCANCEL);
    });
    ASSERT_EQ(requestsDuringDialog, 1u);
    EXPECT_EQ(viewer.requests[0].command, (UINT)HELP_CONTEXT);
    EXPECT_EQ(viewer.requests[0].context, 1000u);
    EXPECT_STRCASEEQ(viewer.requests[0].path.c_str(), helpFileBeside(libraryInstance).c_str());
    // Closing the dialog closes help.
    ASSERT_EQ(viewer.requests.size(), 2u);
    EXPECT_EQ(viewer.requests[1].command, (UINT)HELP_QUIT);
}

TEST_F(StyleDialogTest, DialogIsCentredOnItsOwner)
{
    CCSTYLEA record = styleRecord(WS_CHILD);
    RECT dialogRect = {};
    run(record, [&](HWND dialog) {
        // Taken inside the script because the window is gone once run returns. The owner is 400
        // wide at x = 100, so a dialog 300 wide would belong at 100 + (400 - 300) / 2 = 150.
        GetWindowRect(dialog, &dialogRect);
        clickButton(dialog, IDCANCEL);
    });
    RECT ownerRect;
    GetWindowRect(owner.hwnd(), &ownerRect);
    int width = dialogRect.right - dialogRect.left;
    int height = dialogRect.bottom - dialogRect.top;
    EXPECT_EQ(dialogRect.left, ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2);
    EXPECT_EQ(dialogRect.top, ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2);
}

// Default processing happens once, through DefDlgProcA, and its result
// reaches the sender; the control colours come from the button face.
TEST_F(StyleDialogTest, MessagesGetDefaultProcessingAndFaceColours)
{
    CCSTYLEA record = styleRecord(WS_CHILD);
    HBRUSH faceBrush = nullptr;
    // Read before the dialog opens, so that equality at the end shows its state was released.
    long blocksBefore = memoryLiveBlocks();
    run(record, [&](HWND dialog) {
        EXPECT_TRUE(SendMessageA(dialog, WM_SETTEXT, 0, (LPARAM)"renamed"));
        EXPECT_EQ(SendMessageA(dialog, WM_GETTEXTLENGTH, 0, 0), 7);
        EXPECT_EQ(styleDialogDefaultPending, 0);

        HDC dc = CreateCompatibleDC(nullptr);
        faceBrush = (HBRUSH)SendMessageA(dialog, WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)GetDlgItem(dialog, IDOK));
        EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
        DeleteDC(dc);
        LOGBRUSH brush = {};
        // Shows that the handle is a live brush while the dialog is open; the same handle must
        // name no object after it closes.
        EXPECT_TRUE(GetObjectA(faceBrush, sizeof(brush), &brush));
        EXPECT_EQ(brush.lbColor, GetSysColor(COLOR_BTNFACE));
        clickButton(dialog, IDCANCEL);
    });
    // The brush and the dialog's state go with the dialog.
    EXPECT_EQ(GetObjectType(faceBrush), 0u);
    EXPECT_EQ(memoryLiveBlocks(), blocksBefore);
}

TEST_F(StyleDialogTest, StateAllocationRetriedAtInitDialog)
{
    // The first allocation fails, yet the click and OK must work as usual, which needs the state
    // to be there by the time the script runs.
    CCSTYLEA record = styleRecord(WS_CHILD);
    memoryFailAllocation(1);  // the one at WM_SETFONT
    int result = run(record, [](HWND dialog) {
        clickButton(dialog, ID_STYLE_BORDER);
        clickButton(dialog, IDOK);
    });
    memoryFailAllocation(0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.flStyle, (DWORD)(WS_CHILD | WS_BORDER));
}

// A dialog that can get no state ends at once as one that could not be
// created, and leaves the record alone.
TEST_F(StyleDialogTest, DialogWithoutStateEndsAtOnce)
{
    // The smallest template: a header and three zero words for no menu, the default dialog class
    // and an empty title. Dialog templates must lie on a 4-byte boundary. Without DS_SETFONT no
    // WM_SETFONT arrives, so the single failure is not used up before WM_INITDIALOG.
    struct {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } __attribute__((aligned(4))) plain = {};
    plain.header.style = WS_POPUP | WS_CAPTION;
    plain.header.cx = 100;
    plain.header.cy = 50;
    CCSTYLEA record = styleRecord(WS_CHILD | WS_BORDER);
    memoryFailAllocation(1);
    INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &plain.header, owner.hwnd(),
                                             styleDialogProc, (LPARAM)&record);
    memoryFailAllocation(0);
    // The same value DialogBoxIndirectParamA returns when it cannot create a dialog.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(record.flStyle, (DWORD)(WS_CHILD | WS_BORDER));
}

}  // namespace
