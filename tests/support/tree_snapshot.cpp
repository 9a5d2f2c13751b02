/*
 * Reads the control's record directly instead of through messages, so that internal state can be
 * compared and checked. treeSnapshot writes out values together with addresses, which makes a
 * reallocated array or replaced item show even when its contents are equal. indexesConsistent
 * tests the record against its own rules and stops at the first one broken. Neither function
 * changes the record, and both follow its item and column pointers, so it must be alive.
 */
#include "support/tree_snapshot.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "frame/memory.h"

namespace {

// A wide control's texts are UTF-16: shown as UTF-8.
std::string quoted(const char *text, bool wide = false)
{
    if (!text)
        return "null";
    if (!wide)
        return "\"" + std::string(text) + "\"";
    // The record holds texts as char pointers for both kinds of control; for a wide one they
    // really point at UTF-16 units.
    const wchar_t *units = (const wchar_t *)(const void *)text;
    // A length of -1 converts up to and including the terminator, so the byte count covers it too:
    // a lone U+00E9 gives 3, two bytes and the terminator.
    int bytes = WideCharToMultiByte(CP_UTF8, 0, units, -1, nullptr, 0, nullptr, nullptr);
    // At least one byte is kept, so that a failed conversion, which returns 0, ends as an empty
    // text.
    std::string utf8((size_t)(bytes > 0 ? bytes : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, units, -1, &utf8[0], bytes, nullptr, nullptr);
    // Drops the terminator from the string's own length, in the example from 3 to 2.
    utf8.resize(strlen(utf8.c_str()));
    return "L\"" + utf8 + "\"";
}

// The attribute has the compiler check the arguments against the pattern: parameter 1 is the
// pattern, and the values start at parameter 2. It stands on a separate declaration because GCC
// does not accept it in this place on a definition.
std::string format(const char *pattern, ...) __attribute__((format(printf, 1, 2)));

std::string format(const char *pattern, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    // Output is cut at 511 characters. Item texts and column titles can be of any length, so
    // callers append them outside this function.
    vsnprintf(buffer, sizeof(buffer), pattern, args);
    va_end(args);
    return buffer;
}

}  // namespace

std::string treeSnapshot(const TreeControl *tc)
{
    std::string out = format(
        "count %d shown %d spare %d array %p\n"
        "curSel %d anchor %d caret %d top %d maxLevel %d treeWidth %d\n"
        "columns %d at %p textColumn %d extent %d hPos %d\n",
        tc->itemCount, tc->shownCount, tc->spareSlots, (void *)tc->items, tc->curSel, tc->anchorIndex,
        tc->caretIndex, tc->topIndex, tc->maxLevel, tc->treeWidth, tc->columnCount, (void *)tc->columns,
        tc->textColumn, tc->hExtent, tc->hScrollPos);
    out += format("rowHeight %d lines %d pressedColumn %d buttons %d %p item/state/label bitmaps %d %d %d\n",
                  tc->rowHeight, tc->linesPerItem, tc->pressedColumn, tc->showButtons, (void *)tc->buttonBitmap,
                  tc->showItemBitmaps, tc->showStateBitmaps, tc->showLabelBitmaps);
    for (int i = 0; i < tc->itemCount; ++i) {
        const TreeItem *item = tc->items[i];
        // The casts give each argument exactly the type its conversion expects, since variadic
        // arguments are not converted to match the pattern.
        out += format("item %d at %p level %d flags %lx data %lld bitmaps %p %p texts", i, (const void *)item,
                      item->level, (unsigned long)item->flags, (long long)item->data, (void *)item->itemBitmap,
                      (void *)item->labelBitmap);
        for (int c = 0; c < tc->columnCount; ++c)
            out += " " + quoted(item->texts[c], tc->wide != 0);
        out += "\n";
    }
    for (int c = 0; c < tc->columnCount; ++c) {
        const TreeColumn &column = tc->columns[c];
        out += format("column %d width %ld formats %lx %lx title ", c, (long)column.width,
                      (unsigned long)column.cellFormat, (unsigned long)column.titleFormat) +
               quoted(column.title, tc->wide != 0) + "\n";
    }
    // A block that was allocated and then lost changes this number even when every line above is
    // equal.
    out += format("live blocks %ld\n", memoryLiveBlocks());
    return out;
}

bool indexesConsistent(const TreeControl *tc, std::string *problem)
{
    int count = tc->itemCount;
    // Returns false so that a check can report and leave in one statement. *problem is written
    // only here, so it keeps its old value when all rules hold.
    auto fail = [problem](const std::string &what) {
        *problem = what;
        return false;
    };
    // An empty tree must have neither an array nor spare slots: count 0 with 4 spare slots fails,
    // and so does count 3 with a null array and none spare.
    if (count < 0 || (count == 0) != (tc->items == nullptr && tc->spareSlots == 0))
        return fail("array and count disagree");
    int shown = 0;
    for (int i = 0; i < count; ++i)
        if (tc->items[i]->flags & ITEM_SHOWN)
            ++shown;
    // The stored counter must agree with a fresh count of the flags, so code that changes
    // ITEM_SHOWN has to keep shownCount in step.
    if (shown != tc->shownCount)
        return fail(format("shownCount %d, %d items shown", tc->shownCount, shown));
    // -1 stands for no item. With 3 items, -1 to 2 pass while -2 and 3 fail; with none, only -1
    // passes.
    auto itemOrNone = [count](int index) { return index == -1 || (index >= 0 && index < count); };
    if (!itemOrNone(tc->curSel))
        return fail(format("curSel %d of %d items", tc->curSel, count));
    if (!itemOrNone(tc->anchorIndex))
        return fail(format("anchorIndex %d of %d items", tc->anchorIndex, count));
    if (!itemOrNone(tc->downItem))
        return fail(format("downItem %d of %d items", tc->downItem, count));
    if (!itemOrNone(tc->pressedButtonItem))
        return fail(format("pressedButtonItem %d of %d items", tc->pressedButtonItem, count));
    // The drag record keeps the last move's target once the press is over.
    if (tc->dragInfo.mouseButtonState != 0 && !itemOrNone(tc->dragInfo.dragTargetItem))
        return fail(format("dragTargetItem %ld of %d items", (long)tc->dragInfo.dragTargetItem, count));
    // The same rule for columns: with 2 columns, -1, 0 and 1 pass.
    auto columnOrNone = [tc](int column) { return column >= -1 && column < tc->columnCount; };
    if (!columnOrNone(tc->resizeColumn))
        return fail(format("resizeColumn %d of %d columns", tc->resizeColumn, tc->columnCount));
    if (!columnOrNone(tc->titleClickColumn))
        return fail(format("titleClickColumn %d of %d columns", tc->titleClickColumn, tc->columnCount));
    if (!columnOrNone(tc->pressedColumn))
        return fail(format("pressedColumn %d of %d columns", tc->pressedColumn, tc->columnCount));
    // Caret and top index have no "none" value and must be 0 in an empty tree. With 5 items they
    // may be 0 to 4.
    int lastIndex = count > 0 ? count - 1 : 0;
    if (tc->caretIndex < 0 || tc->caretIndex > lastIndex)
        return fail(format("caretIndex %d of %d items", tc->caretIndex, count));
    if (tc->topIndex < 0 || tc->topIndex > lastIndex)
        return fail(format("topIndex %d of %d items", tc->topIndex, count));
    // The mode comes from the window's style, so tc->hwnd must still be a live window. With
    // multiple selection the comparison is skipped, as several items may then carry the flag.
    if (!(GetWindowLongA(tc->hwnd, GWL_STYLE) & BRXTREESTYLE_MULTIPLESEL)) {
        for (int i = 0; i < count; ++i) {
            bool selected = (tc->items[i]->flags & ITEM_SELECTED) != 0;
            // The flag and curSel must agree both ways. With curSel 2, a selected item 1 fails,
            // and so does an item 2 without the flag; with curSel -1, any selected item fails.
            if (selected != (i == tc->curSel))
                return fail(format("item %d selected bit %d with curSel %d", i, selected, tc->curSel));
        }
    }
    return true;
}
