/*
 * Reads a tree control back through window messages and describes the first contradiction it meets
 * in text, with an empty string when it meets none. checkInvariants validates the count, caret and
 * top first, because the later checks use them as vector sizes and indexes. It then loads one
 * ItemFacts per item, and the selection, relation and row checks hold those facts against further
 * answers from the control. readableState judges nothing: it writes the answers out as text and
 * switches the text column for a while to reach the other columns.
 */
#include "invariant_checker.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "brxtree.h"
#include "fuzz_step.h"
#include "fuzz_text.h"

namespace {

LRESULT ask(HWND tree, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessageA(tree, message, wParam, lParam);
}

std::string number(long long value)
{
    return std::to_string(value);
}

// One item's answers, taken once so that the later checks compare against the same snapshot.
// selected stays an int, so that a value other than 0 or 1 can be reported and the valid ones can
// be summed.
struct ItemFacts {
    int level;
    bool shown;
    bool expanded;
    int selected;
};

// Stops at the first bad item and leaves the entries after it zeroed, so the caller must look at
// problem before using the vector. problem has to be empty on entry, otherwise nothing is read.
std::vector<ItemFacts> readItems(HWND tree, int count, std::string *problem)
{
    std::vector<ItemFacts> items((size_t)count);
    for (int i = 0; i < count && problem->empty(); ++i) {
        ItemFacts &item = items[(size_t)i];
        item.level = (int)ask(tree, BRXM_GETLEVEL, (WPARAM)i);
        // Comparing with 1 turns every other answer, a negative one included, into false.
        item.shown = ask(tree, BRXM_ISITEMSHOWN, (WPARAM)i) == 1;
        item.expanded = ask(tree, BRXM_ISEXPANDED, (WPARAM)i) == 1;
        item.selected = (int)ask(tree, BRXM_GETSEL, (WPARAM)i);
        LRESULT enabled = ask(tree, BRXM_ISITEMENABLED, (WPARAM)i);
        LRESULT check = ask(tree, BRXM_GETCHECK, (WPARAM)i);
        // Levels 0 and 64 are both allowed. An item at level 0 has no parent that could hide it,
        // so it must be shown.
        if (item.level < 0 || item.level > 64)
            *problem = "item " + number(i) + " has level " + number(item.level);
        else if (item.level == 0 && !item.shown)
            *problem = "item " + number(i) + " at level 0 is not shown";
        else if (item.selected != 0 && item.selected != 1)
            *problem = "BRXM_GETSEL of item " + number(i) + " is " + number(item.selected);
        else if (enabled != 0 && enabled != 1)
            *problem = "BRXM_ISITEMENABLED of item " + number(i) + " is " + number(enabled);
        else if (check < 0 || check > 2)
            *problem = "BRXM_GETCHECK of item " + number(i) + " is " + number(check);
    }
    return items;
}

// Asks for each length first and then demands that the copy agrees with it. All reading goes
// through the current text column.
std::string checkTexts(HWND tree, int count)
{
    bool wide = isWideControl(tree);
    for (int i = 0; i < count; ++i) {
        LRESULT length = ask(tree, BRXM_GETTEXTLEN, (WPARAM)i);
        if (length < 0)
            return "BRXM_GETTEXTLEN of item " + number(i) + " is " + number(length);
        // Room for exactly the text and its terminator: a length of 5 with 2-byte units gives 12
        // bytes, so a single unit too many already lands behind the block.
        GuardedBlock text(((size_t)length + 1) * textUnit(tree));
        LRESULT copied = ask(tree, BRXM_GETTEXT, (WPARAM)i, (LPARAM)text.data());
        // The guard is tested before the text is scanned for its end. The returned length and the
        // place of the terminator must then both match the length announced.
        if (!text.guardIntact() || copied != length || unitLength(text.data(), wide) != (size_t)length)
            return "the text of item " + number(i) + " does not read back at its length " + number(length);
    }
    return "";
}

// The style decides which rules apply: under multiple selection the count and the list must match
// the item flags, under single selection the current index must.
std::string checkSelection(HWND tree, int count, const std::vector<ItemFacts> &items)
{
    bool multiple = (GetWindowLongA(tree, GWL_STYLE) & BRXTREESTYLE_MULTIPLESEL) != 0;
    LRESULT current = ask(tree, BRXM_GETCURSEL);
    LRESULT selectedCount = ask(tree, BRXM_GETSELCOUNT);
    int found = 0;
    // The sum is a count because readItems has already refused values other than 0 and 1.
    for (const ItemFacts &item : items)
        found += item.selected;
    if (multiple) {
        if (current != -1)
            return "BRXM_GETCURSEL is " + number(current) + " under multiple selection";
        if (selectedCount != found)
            return "BRXM_GETSELCOUNT is " + number(selectedCount) + ", " + number(found) + " items selected";
        // One slot more than there are items, filled with -7, which is no item index, so a slot
        // the control left unwritten cannot match below.
        std::vector<int> listed((size_t)count + 1, -7);
        LRESULT stored = ask(tree, BRXM_GETSELITEMS, (WPARAM)(count + 1), (LPARAM)listed.data());
        if (stored != found)
            return "BRXM_GETSELITEMS stored " + number(stored) + " of " + number(found) + " selected items";
        // k moves on only at a selected item, because the right side of && is skipped otherwise.
        // With items 1 and 4 selected, listed[0] must be 1 and listed[1] must be 4.
        for (int k = 0, i = 0; i < count; ++i)
            if (items[(size_t)i].selected && listed[(size_t)k++] != i)
                return "BRXM_GETSELITEMS does not list item " + number(i);
        return "";
    }
    if (selectedCount != -1)
        return "BRXM_GETSELCOUNT is " + number(selectedCount) + " under single selection";
    if (current < -1 || current >= count)
        return "BRXM_GETCURSEL is " + number(current) + " of " + number(count) + " items";
    // The flags are not held against the current index once this reports a change; the range check
    // above still applies.
    if (selectionModelChanged(tree))
        return "";
    // With a current index of -1 the comparison i == current is false throughout, so no item may
    // be selected.
    for (int i = 0; i < count; ++i)
        if (items[(size_t)i].selected != (i == current))
            return "item " + number(i) + " selected " + number(items[(size_t)i].selected) + " with BRXM_GETCURSEL " +
                   number(current);
    return "";
}

// Parents from the levels alone: the nearest item before with a smaller
// level.
std::string checkRelations(HWND tree, int count, const std::vector<ItemFacts> &items)
{
    // Used as a stack whose levels rise strictly from bottom to top.
    std::vector<int> open;   // the items whose subtree the walk is in
    for (int i = 0; i < count; ++i) {
        int level = items[(size_t)i].level;
        // Items at the same or a deeper level cannot be the parent and are dropped. With levels 0,
        // 2, 1, item 2 removes item 1 and finds item 0 as its parent.
        while (!open.empty() && items[(size_t)open.back()].level >= level)
            open.pop_back();
        int parent = open.empty() ? -1 : open.back();
        open.push_back(i);
        if (ask(tree, BRXM_GETPARENT, (WPARAM)i) != parent)
            return "BRXM_GETPARENT of item " + number(i) + " is not item " + number(parent);
        // Items are stored in tree order, so a first child can only be the very next item. Its
        // level may be deeper by more than one.
        bool children = i + 1 < count && items[(size_t)i + 1].level > level;
        if (ask(tree, BRXM_GETCHILD, (WPARAM)i, BRXCHILD_FIRST) != (children ? i + 1 : -1))
            return "BRXM_GETCHILD of item " + number(i) + " disagrees with the levels";
        // Expansion is derived from visibility: a leaf or a hidden item counts as not expanded,
        // and a shown parent counts as expanded exactly when its first child is shown.
        bool expanded = items[(size_t)i].shown && children && items[(size_t)i + 1].shown;
        if (items[(size_t)i].expanded != expanded)
            return "BRXM_ISEXPANDED of item " + number(i) + " disagrees with the shown items";
    }
    return "";
}

// The rows: every shown item from the top on in its own row, in order,
// and the point in each fully visible row finding that row's item.
std::string checkRows(HWND tree, int count, const std::vector<ItemFacts> &items)
{
    // Must be at least 1, since it is a divisor further down.
    LRESULT rowHeight = ask(tree, BRXM_GETITEMHEIGHT);
    if (rowHeight < 1)
        return "BRXM_GETITEMHEIGHT is " + number(rowHeight);
    if (count == 0)
        return "";
    int top = (int)ask(tree, BRXM_GETTOPINDEX);
    RECT client;
    GetClientRect(tree, &client);
    std::vector<int> rows;   // the items of the rows from the top on
    for (int i = top; i < count; ++i)
        if (items[(size_t)i].shown)
            rows.push_back(i);
    int listTop = -1;
    // The walk ends at the first item without a rectangle. If that is already the first row,
    // listTop stays -1 and the point test is skipped.
    for (size_t r = 0; r < rows.size(); ++r) {
        RECT rect;
        if (ask(tree, BRXM_GETITEMRECT, (WPARAM)rows[r], (LPARAM)&rect) != 0)
            break;
        if (listTop < 0)
            listTop = rect.top;
        // Each row spans the whole client width and follows the one before without a gap: with
        // listTop 20 and height 16, row 3 starts at 68.
        if (rect.top != listTop + (int)(r * (size_t)rowHeight) || rect.left != 0 || rect.right != client.right)
            return "the rectangle of item " + number(rows[r]) + " is not that of row " + number((long long)r);
    }
    // The opposite direction: items above the top and hidden items must answer -1.
    for (int i = 0; i < count; ++i) {
        RECT rect;
        bool before = i < top;
        if ((before || !items[(size_t)i].shown) && ask(tree, BRXM_GETITEMRECT, (WPARAM)i, (LPARAM)&rect) != -1)
            return "item " + number(i) + " has a rectangle but no row";
    }
    if (listTop < 0 || client.right < 1)
        return "";
    // The division drops a row cut off at the bottom: a client bottom of 110, listTop 20 and
    // height 16 give 5 full rows.
    int full = (client.bottom - listTop) / (int)rowHeight;
    for (int r = 0; r < full; ++r) {
        POINT point = {client.right / 2, listTop + r * (int)rowHeight + (int)rowHeight / 2};
        LRESULT found = ask(tree, BRXM_ITEMFROMPOINT, 0, (LPARAM)&point);
        // Below the last row the point must find the last item of the control, even when that item
        // is not shown itself.
        LRESULT wanted = r < (int)rows.size() ? rows[(size_t)r] : (count > 1 ? count - 1 : 0);
        if (found != wanted)
            return "BRXM_ITEMFROMPOINT in row " + number(r) + " finds " + number(found) + ", not " + number(wanted);
    }
    return "";
}

std::string checkColumns(HWND tree)
{
    TreeColumn *columns = nullptr;
    LRESULT count = ask(tree, BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
    if (count < 1 || !columns)
        return "BRXM_GETCOLUMNS gives " + number(count) + " columns";
    LRESULT textColumn = ask(tree, BRXM_GETTEXTCOLUMN);
    // The range must hold before textColumn is used as an index into columns below.
    if (textColumn < 0 || textColumn >= count)
        return "BRXM_GETTEXTCOLUMN is " + number(textColumn) + " of " + number(count) + " columns";
    LRESULT pressed = ask(tree, BRXM_GETPRESSEDCOLUMN);
    if (pressed < -1 || pressed >= count)
        return "BRXM_GETPRESSEDCOLUMN is " + number(pressed) + " of " + number(count) + " columns";
    LRESULT titleLength = ask(tree, BRXM_GETCOLUMNTITLELEN);
    const char *title = columns[textColumn].title;
    // A null title counts as length 0, the same as an empty one.
    if (titleLength != (LRESULT)(title ? unitLength(title, isWideControl(tree)) : 0))
        return "BRXM_GETCOLUMNTITLELEN disagrees with the column's title";
    return "";
}

}  // namespace

std::string checkInvariants(HWND tree)
{
    LRESULT count = ask(tree, BRXM_GETCOUNT);
    if (count < 0)
        return "BRXM_GETCOUNT is " + number(count);
    int n = (int)count;
    LRESULT caret = ask(tree, BRXM_GETCARETINDEX);
    LRESULT top = ask(tree, BRXM_GETTOPINDEX);
    // In an empty control last is 0, so the caret and the top must both be 0 there.
    int last = n > 0 ? n - 1 : 0;
    if (caret < 0 || caret > last)
        return "BRXM_GETCARETINDEX is " + number(caret) + " with " + number(n) + " items";
    if (top < 0 || top > last)
        return "BRXM_GETTOPINDEX is " + number(top) + " with " + number(n) + " items";
    std::string problem;
    // Has to come before the checks that take items, and those run only while problem is empty,
    // because a failed read leaves the vector partly filled.
    std::vector<ItemFacts> items = readItems(tree, n, &problem);
    if (problem.empty())
        problem = checkSelection(tree, n, items);
    if (problem.empty())
        problem = checkRelations(tree, n, items);
    if (problem.empty())
        problem = checkRows(tree, n, items);
    if (problem.empty())
        problem = checkTexts(tree, n);
    if (problem.empty())
        problem = checkColumns(tree);
    if (problem.empty() && ask(tree, BRXM_GETHORIZONTALPOS) < 0)
        problem = "BRXM_GETHORIZONTALPOS is negative";
    if (problem.empty() && !ask(tree, BRXM_GETDRAGINFO))
        problem = "BRXM_GETDRAGINFO gives no record";
    HWND editor = (HWND)ask(tree, BRXM_GETEDITCONTROL);
    // No editor is a valid answer. IsWindow comes first so that GetParent is asked only about a
    // live window.
    if (problem.empty() && editor && (!IsWindow(editor) || GetParent(editor) != tree))
        problem = "BRXM_GETEDITCONTROL gives a window that is not the control's child";
    return problem;
}

// Reading has a side effect here: the text column is changed and put back for each item, so the
// control must be able to take BRXM_SETTEXTCOLUMN at this moment.
std::string readableState(HWND tree)
{
    std::string out;
    // Holds only the numeric parts. Titles and item texts are appended to out directly and may be
    // longer.
    char line[256];
    int count = (int)ask(tree, BRXM_GETCOUNT);
    TreeColumn *columns = nullptr;
    int columnCount = (int)ask(tree, BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
    int textColumn = (int)ask(tree, BRXM_GETTEXTCOLUMN);
    snprintf(line, sizeof(line), "count %d caret %d top %d cursel %d selcount %d columns %d text column %d\n", count,
             (int)ask(tree, BRXM_GETCARETINDEX), (int)ask(tree, BRXM_GETTOPINDEX), (int)ask(tree, BRXM_GETCURSEL),
             (int)ask(tree, BRXM_GETSELCOUNT), columnCount, textColumn);
    out += line;
    for (int c = 0; c < columnCount && columns; ++c) {
        snprintf(line, sizeof(line), "column %d width %ld formats %lx %lx title ", c, (long)columns[c].width,
                 (unsigned long)columns[c].cellFormat, (unsigned long)columns[c].titleFormat);
        const char *title = columns[c].title;
        out += line + (title ? ControlText::written(title, isWideControl(tree)).readable() : "<none>") + "\n";
    }
    for (int i = 0; i < count; ++i) {
        snprintf(line, sizeof(line), "item %d level %d shown %d expanded %d sel %d enabled %d data %llx bitmaps %p %p",
                 i, (int)ask(tree, BRXM_GETLEVEL, (WPARAM)i), (int)ask(tree, BRXM_ISITEMSHOWN, (WPARAM)i),
                 (int)ask(tree, BRXM_ISEXPANDED, (WPARAM)i), (int)ask(tree, BRXM_GETSEL, (WPARAM)i),
                 (int)ask(tree, BRXM_ISITEMENABLED, (WPARAM)i),
                 (unsigned long long)ask(tree, BRXM_GETITEMDATA, (WPARAM)i),
                 (void *)ask(tree, BRXM_GETITEMBITMAP, (WPARAM)i), (void *)ask(tree, BRXM_GETLABELBITMAP, (WPARAM)i));
        out += line;
        // The texts of every column, through the text column.
        for (int c = 0; c < columnCount; ++c) {
            ask(tree, BRXM_SETTEXTCOLUMN, (WPARAM)c);
            ControlText text;
            readItemText(tree, i, &text);
            out += " [" + text.readable() + "]";
        }
        // Put back before the next item and before the options, since the title length read there
        // belongs to the current text column.
        ask(tree, BRXM_SETTEXTCOLUMN, (WPARAM)textColumn);
        out += "\n";
    }
    // The values are printed without names, so their place in this list is what identifies them in
    // the output.
    static const UINT options[] = {BRXM_GETSHOWLINES, BRXM_GETSHOWBUTTONS, BRXM_GETSHOWROOTBUTTONS,
                                   BRXM_GETSHOWHEADER, BRXM_GET3DLOOK, BRXM_GETROWSEPARATORS,
                                   BRXM_GETHEADERBUTTONS, BRXM_GETCOLUMNRESIZING, BRXM_GETHIGHLIGHTTEXTONLY,
                                   BRXM_GETSHOWITEMBITMAPS, BRXM_GETSHOWSTATEBITMAPS, BRXM_GETSHOWLABELBITMAPS,
                                   BRXM_GETITEMLINES, BRXM_GETHORIZONTALEXTENT, BRXM_GETHORIZONTALPOS,
                                   BRXM_GETPRESSEDCOLUMN, BRXM_GETITEMHEIGHT, BRXM_GETCOLUMNTITLELEN};
    out += "options";
    for (UINT option : options)
        out += " " + number(ask(tree, option));
    return out + "\n";
}
