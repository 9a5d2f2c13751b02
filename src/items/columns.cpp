#include "items/columns.h"

#include "frame/memory.h"
#include "access/access_events.h"
#include "frame/notify.h"
#include "input/mouse_mode.h"
#include "items/sort_mark.h"
#include "items/text_encoding.h"
#include "paint/geometry.h"

namespace {

// One left-aligned single-line column over the whole width.
const TreeColumn DEFAULT_COLUMN = {-1, 0x800, 0, nullptr};

const char *currentTitle(const TreeControl *tc)
{
    return tc->columns[tc->textColumn].title;
}

}  // namespace

void freeColumns(TreeControl *tc)
{
    if (!tc->columns)
        return;
    for (int c = 0; c < tc->columnCount; ++c)
        heapFree(tc->columns[c].title);
    heapFree(tc->columns);
    tc->columns = nullptr;
}

int setColumns(TreeControl *tc, int count, const TreeColumn *columns)
{
    if (count < 0)
        return 0;
    endChildBeforeChange(tc);
    if (count == 0) {
        columns = &DEFAULT_COLUMN;
        count = 1;
    }
    // Every item has exactly columnCount text slots.
    if (count != tc->columnCount && tc->itemCount >= 1)
        return 0;
    // A count whose array would pass the largest block is refused before
    // the application's array is read.
    size_t bytes;
    if (!memoryArrayBytes((size_t)count, sizeof(TreeColumn), 0, &bytes))
        return 0;
    TreeColumn *array = (TreeColumn *)heapAlloc(bytes);
    if (!array)
        return 0;
    for (int c = 0; c < count; ++c) {
        array[c].width = columns[c].width;
        array[c].cellFormat = columns[c].cellFormat;
        array[c].titleFormat = columns[c].titleFormat;
        array[c].title = nullptr;
    }
    freeColumns(tc);
    tc->columns = array;
    tc->columnCount = count;
    if (tc->textColumn >= count)
        tc->textColumn = 0;
    // A title press or separator drag whose column is gone ends as a
    // cancel would end it, and a pressed title that is gone is none, also
    // the one a title press in progress would put back.
    if (tc->titleClickColumn >= count || tc->resizeColumn >= count)
        EndMouseMode(tc);
    if (tc->pressedColumn >= count)
        tc->pressedColumn = -1;
    if (tc->savedPressedColumn >= count)
        tc->savedPressedColumn = -1;
    // New columns are no longer in the order that the application sorted by.
    if (tc->sortMarkColumn != -1) {
        clearSortMark(tc);
        accessItemEvent(tc, EVENT_OBJECT_DESCRIPTIONCHANGE, -1);
    }
    invalidateHeader(tc);
    return 1;
}

int getColumns(TreeControl *tc, TreeColumn **columns)
{
    if (columns)
        *columns = tc->columns;
    return tc->columnCount;
}

int setColumnTitle(TreeControl *tc, const char *title)
{
    char *copy = nullptr;
    if (title) {
        copy = heapCopyTextAs(tc->wide != 0, title);
        if (!copy)
            return 0;
    }
    char *&slot = tc->columns[tc->textColumn].title;
    heapFree(slot);
    slot = copy;
    invalidateHeader(tc);
    return 1;
}

int getColumnTitle(const TreeControl *tc, int size, char *buffer)
{
    // A buffer without room for the terminator receives nothing. Sizes
    // count the units of the control's encoding.
    if (size <= 0)
        return 0;
    bool wide = tc->wide != 0;
    clearTextBuffer(wide, buffer);
    const char *title = currentTitle(tc);
    if (!title)
        return 0;
    return copyTextPrefix(wide, buffer, title, size);
}

int getColumnTitleLength(const TreeControl *tc)
{
    const char *title = currentTitle(tc);
    return title ? (int)textLength(tc->wide != 0, title) : 0;
}

void setTextColumn(TreeControl *tc, int column)
{
    if (column >= 0 && column < tc->columnCount)
        tc->textColumn = column;
}
