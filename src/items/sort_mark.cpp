#include "items/sort_mark.h"

#include "access/access_events.h"
#include "paint/geometry.h"

int setSortMark(TreeControl *tc, int column, LPARAM direction)
{
    if (direction < BRXSORTMARK_NONE || direction > BRXSORTMARK_DESCENDING)
        return 0;
    if (column < -1 || column >= tc->columnCount)
        return 0;
    if (column == -1 || direction == BRXSORTMARK_NONE) {
        column = -1;
        direction = BRXSORTMARK_NONE;
    }
    if (column == tc->sortMarkColumn && (int)direction == tc->sortMarkDirection)
        return 1;
    tc->sortMarkColumn = column;
    tc->sortMarkDirection = (int)direction;
    invalidateHeader(tc);
    // The control's description names the sorted column.
    accessItemEvent(tc, EVENT_OBJECT_DESCRIPTIONCHANGE, -1);
    return 1;
}

LRESULT getSortMark(const TreeControl *tc)
{
    return (LRESULT)(DWORD)MAKELONG((WORD)(short)tc->sortMarkColumn, (WORD)tc->sortMarkDirection);
}

void clearSortMark(TreeControl *tc)
{
    tc->sortMarkColumn = -1;
    tc->sortMarkDirection = BRXSORTMARK_NONE;
}
