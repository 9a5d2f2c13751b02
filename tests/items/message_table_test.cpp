// The custom messages: the result of each refused call, and that a
// refused call changes nothing; the results of the setters and getters.
#include "support/tree_fixture.h"
#include "support/tree_snapshot.h"

namespace {

// Sends the control calls it must refuse and checks the exact result of each, then checks what the
// accepted setters and getters return. The refusals are tables of rows, one table for each
// selection mode, which checkRefusals sends one by one to a small tree of three items. Around each
// call it compares a snapshot of the control, so a refusal that still altered something fails
// under the name of its row. The table rows hold addresses of the buffers declared ahead of them,
// and checkRefusals refills the text, rectangle and column buffers before every row. The setter
// test works the other way round: each value sent is read back through the matching getter.
class MessageTableTest : public TreeTest {};

// One refused call: the message with both parameters as they are sent, and the result it must
// give. The name only labels a failure.
struct Refusal {
    const char *name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT expected;
};

// WPARAM is unsigned, so -1 and -2 arrive as very large numbers; the control has to refuse them as
// indexes whichever way it reads them.
const WPARAM MINUS_ONE = (WPARAM)-1;
const WPARAM MINUS_TWO = (WPARAM)-2;
const WPARAM BEYOND = 3;       // the fixture holds three items
// The low word is 0, so an index cut to 16 bits would wrongly hit item 0, which exists.
const WPARAM FAR_AWAY = 0x10000;

char textBuffer[64];
RECT rectBuffer;
int columnNumber;
int indexBuffer[8];
// Left of and above the client area, so no row can lie under it.
POINT farPoint = {-5, -5};
// Three columns for a control that has one. The count differs while items exist, which is the
// reason for the refusal.
TreeColumn threeColumns[3] = {{10, 0, 0, nullptr}, {10, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
// One handle that is no bitmap, between two nulls, has to be enough to refuse the whole set.
TreeBitmapSet badSet = {nullptr, (HBITMAP)0x1234, nullptr};

// Runs the rows from begin up to, but not including, end against one control. The rows share its
// state, which works because none of them may change it.
void checkRefusals(TreeControl *tc, const Refusal *begin, const Refusal *end)
{
    for (const Refusal *r = begin; r != end; ++r) {
        SCOPED_TRACE(r->name);
        // An earlier row may have written to these buffers, so each starts from known contents.
        // Column 0 exists, which leaves the bad item index as the only reason to refuse the cell
        // rectangle row.
        strcpy(textBuffer, "junk");
        rectBuffer = {1, 2, 3, 4};
        columnNumber = 0;
        // Taken anew for each row, so one row that does change something does not make the rows
        // after it fail as well.
        std::string before = treeSnapshot(tc);
        EXPECT_EQ(SendMessageA(tc->hwnd, r->message, r->wParam, r->lParam), r->expected);
        EXPECT_EQ(treeSnapshot(tc), before);
        // Checked besides the snapshot; the text filled in here says what disagrees.
        std::string problem;
        EXPECT_TRUE(indexesConsistent(tc, &problem)) << problem;
    }
}

TEST_F(MessageTableTest, RefusedCallsInSingleSelectionMode)
{
    create();
    // Item 1 is a child of item 0, and item 2 has no children, which is what the row that expands
    // a leaf relies on.
    build({0, 1, 0});
    // Gives the control data, a selection and a caret, so that a refused call has something to
    // disturb.
    send(BRXM_SETITEMDATA, 1, 77);
    send(BRXM_SETCURSEL, 1);
    send(BRXM_SETCARETINDEX, 2);
    // Drops the codes recorded while the tree was set up, because the test later expects none at
    // all.
    clearCodes();
    // The result of a refusal depends on the message, 0 for some and -1 for others, so each row
    // spells it out. Some rows try -2 because -1 is a legal value for that message: for the
    // pressed column, for instance, -1 means none.
    const Refusal refusals[] = {
        {"get text", BRXM_GETTEXT, BEYOND, (LPARAM)textBuffer, -1},
        {"get text -1", BRXM_GETTEXT, MINUS_ONE, (LPARAM)textBuffer, -1},
        {"set text", BRXM_SETTEXT, BEYOND, (LPARAM) "x", 0},
        {"set text -1", BRXM_SETTEXT, MINUS_ONE, (LPARAM) "x", 0},
        {"delete", BRXM_DELETEITEM, BEYOND, 0, -1},
        {"delete -1", BRXM_DELETEITEM, MINUS_ONE, 0, -1},
        {"get level", BRXM_GETLEVEL, BEYOND, 0, -1},
        {"set level", BRXM_SETLEVEL, BEYOND, 1, 0},
        {"set level far", BRXM_SETLEVEL, FAR_AWAY, 1, 0},
        {"is shown", BRXM_ISITEMSHOWN, BEYOND, 0, 0},
        {"show", BRXM_SHOWITEM, BEYOND, 1, 0},
        {"show -1", BRXM_SHOWITEM, MINUS_ONE, 0, 0},
        {"get item bitmap", BRXM_GETITEMBITMAP, BEYOND, 0, 0},
        {"set item bitmap", BRXM_SETITEMBITMAP, BEYOND, 0, 0},
        {"set item bitmap -2", BRXM_SETITEMBITMAP, MINUS_TWO, 0, 0},
        {"set item bitmap far", BRXM_SETITEMBITMAP, FAR_AWAY, 0, 0},
        {"set item bitmap, no bitmap", BRXM_SETITEMBITMAP, 0, (LPARAM)(HBITMAP)0x1234, 0},
        {"get label bitmap", BRXM_GETLABELBITMAP, BEYOND, 0, 0},
        {"set label bitmap", BRXM_SETLABELBITMAP, BEYOND, 0, 0},
        {"set label bitmap -1", BRXM_SETLABELBITMAP, MINUS_ONE, 0, 0},
        {"set label bitmap, no bitmap", BRXM_SETLABELBITMAP, 0, (LPARAM)(HBITMAP)0x1234, 0},
        {"is expanded", BRXM_ISEXPANDED, BEYOND, 0, 0},
        {"expand", BRXM_EXPAND, BEYOND, 1, 0},
        {"expand a leaf", BRXM_EXPAND, 2, 1, 0},
        {"is enabled", BRXM_ISITEMENABLED, BEYOND, 0, 0},
        {"enable", BRXM_ENABLEITEM, BEYOND, 0, 0},
        {"set caret", BRXM_SETCARETINDEX, BEYOND, 0, 0},
        {"set caret -1", BRXM_SETCARETINDEX, MINUS_ONE, 0, 0},
        {"set caret far", BRXM_SETCARETINDEX, FAR_AWAY, 0, 0},
        {"set cur sel", BRXM_SETCURSEL, BEYOND, 0, -1},
        {"set cur sel -2", BRXM_SETCURSEL, MINUS_TWO, 0, -1},
        {"set cur sel 0xFFFF", BRXM_SETCURSEL, 0xFFFF, 0, -1},
        {"get data", BRXM_GETITEMDATA, BEYOND, 0, -1},
        {"set data", BRXM_SETITEMDATA, BEYOND, 5, -1},
        {"item rect", BRXM_GETITEMRECT, BEYOND, (LPARAM)&rectBuffer, -1},
        {"get sel", BRXM_GETSEL, BEYOND, 0, -1},
        {"get sel -1", BRXM_GETSEL, MINUS_ONE, 0, -1},
        {"set sel without the style", BRXM_SETSEL, 1, 0, -1},
        {"sel count without the style", BRXM_GETSELCOUNT, 0, 0, -1},
        {"sel items without the style", BRXM_GETSELITEMS, 8, (LPARAM)indexBuffer, -1},
        {"sel range without the style", BRXM_SELITEMRANGE, 1, MAKELPARAM(0, 1), -1},
        {"text length", BRXM_GETTEXTLEN, BEYOND, 0, -1},
        {"set top", BRXM_SETTOPINDEX, BEYOND, 0, -1},
        {"set top -1", BRXM_SETTOPINDEX, MINUS_ONE, 0, -1},
        {"parent", BRXM_GETPARENT, BEYOND, 0, -1},
        {"root", BRXM_GETROOT, MINUS_ONE, 0, -1},
        {"sibling", BRXM_GETSIBLING, BEYOND, 1, -1},
        {"sibling code", BRXM_GETSIBLING, 0, 9, -1},
        {"child count", BRXM_GETCHILDCOUNT, BEYOND, 0, -1},
        {"child", BRXM_GETCHILD, BEYOND, 1, -1},
        {"child code", BRXM_GETCHILD, 0, 3, -1},
        {"point outside", BRXM_ITEMFROMPOINT, 0, (LPARAM)&farPoint, -1},
        {"state bitmaps, no bitmap", BRXM_SETSTATEBITMAPS, 0, (LPARAM)&badSet, 0},
        {"label bitmaps, no bitmap", BRXM_SETLABELBITMAPS, 0, (LPARAM)&badSet, 0},
        {"button strip, no bitmap", BRXM_SETBUTTONBITMAP, 0, (LPARAM)(HBITMAP)0x1234, 0},
        {"columns, new count with items", BRXM_SETCOLUMNS, 3, (LPARAM)threeColumns, 0},
        {"columns, negative count", BRXM_SETCOLUMNS, MINUS_ONE, (LPARAM)threeColumns, 0},
        {"text column", BRXM_SETTEXTCOLUMN, 1, 0, 0},
        {"pressed column", BRXM_SETPRESSEDCOLUMN, 1, 0, 0},
        {"pressed column -2", BRXM_SETPRESSEDCOLUMN, MINUS_TWO, 0, 0},
        {"item lines", BRXM_SETITEMLINES, 0, 0, 0},
        {"horizontal extent", BRXM_SETHORIZONTALEXTENT, MINUS_ONE, 0, 0},
        {"horizontal position", BRXM_SETHORIZONTALPOS, MINUS_ONE, 0, 0},
        {"sort", BRXM_SORTCHILDREN, BEYOND, 0, 0},
        {"sort -2", BRXM_SORTCHILDREN, MINUS_TWO, 0, 0},
        {"cell, item", BRXM_GETCELLRECT, BEYOND, (LPARAM)&columnNumber, 0},
    };
    TreeControl *tc = record();
    checkRefusals(tc, std::begin(refusals), std::end(refusals));
    EXPECT_STREQ(textBuffer, "junk");
    EXPECT_TRUE(codes().empty()) << describeCodes(codes());

    // The buffers of refused reads are emptied.
    strcpy(textBuffer, "junk");
    send(BRXM_GETTEXT, BEYOND, (LPARAM)textBuffer);
    EXPECT_STREQ(textBuffer, "");
    // A rectangle that is not empty, 2 by 2, so the check below can only pass if the refused call
    // wrote to it.
    rectBuffer = {1, 2, 3, 4};
    send(BRXM_GETITEMRECT, BEYOND, (LPARAM)&rectBuffer);
    EXPECT_TRUE(IsRectEmpty(&rectBuffer));
    // Item 0 is valid here and the only column is number 0, so the refusal comes from the column
    // alone.
    columnNumber = 1;
    EXPECT_EQ(send(BRXM_GETCELLRECT, 0, (LPARAM)&columnNumber), 0) << "a column beyond the columns";
}

// Here the single selection messages are the ones refused, along with bad indexes and a missing
// buffer size for the multiple selection ones.
TEST_F(MessageTableTest, RefusedCallsInMultipleSelectionMode)
{
    create(TREE_STYLE | BRXTREESTYLE_MULTIPLESEL);
    build({0, 1, 0});
    // For this message wParam is the new state and lParam the index, the reverse of most item
    // messages.
    send(BRXM_SETSEL, 1, 1);
    clearCodes();
    // A range packs its first index in the low word and its last in the high word. An end outside
    // the items gives -1, while the reversed range 2 to 0 has two valid ends and gives 0, still
    // without selecting anything.
    const Refusal refusals[] = {
        {"set cur sel", BRXM_SETCURSEL, 1, 0, -1},
        {"get cur sel", BRXM_GETCURSEL, 0, 0, -1},
        {"set sel", BRXM_SETSEL, 1, (LPARAM)BEYOND, -1},
        {"set sel -2", BRXM_SETSEL, 1, (LPARAM)MINUS_TWO, -1},
        {"sel items, no room", BRXM_GETSELITEMS, 0, (LPARAM)indexBuffer, -1},
        {"sel items, negative room", BRXM_GETSELITEMS, MINUS_ONE, (LPARAM)indexBuffer, -1},
        {"sel range, first outside", BRXM_SELITEMRANGE, 1, MAKELPARAM(3, 1), -1},
        {"sel range, last outside", BRXM_SELITEMRANGE, 1, MAKELPARAM(0, 3), -1},
        {"sel range, reversed", BRXM_SELITEMRANGE, 1, MAKELPARAM(2, 0), 0},
    };
    checkRefusals(record(), std::begin(refusals), std::end(refusals));
    EXPECT_TRUE(codes().empty());
}

// Option setters and the other messages without a result return 0; the
// getters return the field.
TEST_F(MessageTableTest, SettersReturnZeroAndGettersTheField)
{
    create();
    build({0, 0});
    TreeControl *tc = record();
    // A get of 0 marks a setter that has no getter. The read value differs from the one sent where
    // the control normalises flags: 2 and 9 both read back as 1.
    struct Pair {
        UINT set, get;
        WPARAM value;
        LRESULT read;
    };
    // The rows run in order on the same control, so each setting stays in force for the rows after
    // it.
    const Pair pairs[] = {
        {BRXM_SETSHOWLINES, BRXM_GETSHOWLINES, 0, 0},
        {BRXM_SETHIGHLIGHTTEXTONLY, BRXM_GETHIGHLIGHTTEXTONLY, 2, 1},
        {BRXM_SETSHOWBUTTONS, BRXM_GETSHOWBUTTONS, 0, 0},
        {BRXM_SETSHOWROOTBUTTONS, BRXM_GETSHOWROOTBUTTONS, 9, 1},
        {BRXM_SETSHOWHEADER, BRXM_GETSHOWHEADER, 1, 1},
        {BRXM_SET3DLOOK, BRXM_GET3DLOOK, 1, 1},
        {BRXM_SETROWSEPARATORS, BRXM_GETROWSEPARATORS, 1, 1},
        {BRXM_SETHEADERBUTTONS, BRXM_GETHEADERBUTTONS, 1, 1},
        {BRXM_SETCOLUMNRESIZING, BRXM_GETCOLUMNRESIZING, 0, 0},
        {BRXM_SETITEMLINES, BRXM_GETITEMLINES, 2, 2},
        {BRXM_SETPRESSEDCOLUMN, BRXM_GETPRESSEDCOLUMN, 0, 0},
        {BRXM_SETTEXTCOLUMN, BRXM_GETTEXTCOLUMN, 0, 0},
        {BRXM_SETHORIZONTALEXTENT, BRXM_GETHORIZONTALEXTENT, 300, 300},
        {BRXM_SETHORIZONTALPOS, BRXM_GETHORIZONTALPOS, 20, 20},
        {BRXM_SETHEADERFONT, BRXM_GETHEADERFONT, (WPARAM)GetStockObject(ANSI_VAR_FONT),
         (LRESULT)GetStockObject(ANSI_VAR_FONT)},
        {BRXM_SETDISABLENOSCROLL, 0, 1, 0},
        {BRXM_RESETCONTENT, BRXM_GETCOUNT, 0, 0},
        {BRXM_CALCHORIZONTALEXTENT, 0, 0, 0},
    };
    for (const Pair &p : pairs) {
        EXPECT_EQ(send(p.set, p.value, 0), 0) << p.set;
        if (p.get) {
            EXPECT_EQ(send(p.get), p.read) << p.get;
        }
    }
    // Unlike the option setters this one reports success with 1, even when it is given no
    // callback.
    EXPECT_EQ(send(BRXM_SETPAINTCALLBACK, 0, 0), 1);
    // The result is the address of the field inside the control's own record, not of a copy.
    EXPECT_EQ(send(BRXM_GETDRAGINFO), (LRESULT)&tc->dragInfo);
    EXPECT_EQ(send(BRXM_GETITEMHEIGHT), tc->rowHeight);
    // No bitmap set has been given to this control, so all three read 0.
    EXPECT_EQ(send(BRXM_GETSHOWITEMBITMAPS), 0);
    EXPECT_EQ(send(BRXM_GETSHOWSTATEBITMAPS), 0);
    EXPECT_EQ(send(BRXM_GETSHOWLABELBITMAPS), 0);
}

}  // namespace
