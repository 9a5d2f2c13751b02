// What lies under the pointer at a press: the column, the row's item and
// the region of that row.
#ifndef BRXTREE_HIT_TEST_H
#define BRXTREE_HIT_TEST_H

#include "frame/tree_control.h"

// Regions of a row; the value is the offset of the region's click code.
enum RowRegion {
    REGION_ITEM_BITMAP  = 0,
    REGION_STATE_BITMAP = 1,
    REGION_LINES        = 2,
    REGION_BUTTON       = 3,
    REGION_LABEL_BITMAP = 4,
    REGION_TEXT         = 5,
    // The check box under BRXTREE_EX_CHECKBOXES: a press toggles it and
    // sends no click code.
    REGION_CHECK_BOX    = 100,
};

// The column whose cell in the title row reaches past content position
// contentX, or -1 right of the last column.
int hitTestColumn(const TreeControl *tc, int contentX);

// The item shown in the row under client y, or -1 above the list area,
// beyond the rows that fit, or below the last shown item. yInRow receives
// the offset of y inside its row.
int hitTestRow(const TreeControl *tc, int y, int *yInRow);

// The region of the item's row at content position contentX and the
// given offset inside the row.
RowRegion classifyRegion(const TreeControl *tc, int item, int contentX, int yInRow);

#endif
