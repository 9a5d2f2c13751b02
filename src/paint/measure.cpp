/*
 * Finds the content x where the last column's text ends, plus indentWidth as a margin, by
 * measuring the text without drawing it and adding the column's left edge.
 */
#include "paint/measure.h"

#include "items/text_encoding.h"
#include "paint/geometry.h"

int measureLastColumn(const TreeControl *tc, HDC dc, int level, char *const *texts)
{
    int last = tc->columnCount - 1;
    UINT flags = (tc->columns[last].cellFormat & BRXFORMAT_MULTILINE) ? 0 : DT_SINGLELINE;
    RECT r = {0, 0, 0, 0};
    const char *text = texts[last];
    bool wide = tc->wide != 0;
    // An empty or null text leaves r at zero width, so only the start and the margin count.
    if (!textIsEmpty(wide, text))
        drawTextIn(wide, dc, text, &r, flags | DT_CALCRECT | DT_NOPREFIX);

    int start;
    if (tc->columnCount > 1) {
        start = tc->treeWidth;
        for (int c = 0; c < last; ++c)
            start += tc->columns[c].width;
    } else {
        start = level >= 0 ? textStart(tc, level) : 0;
    }
    return start + (r.right - r.left) + tc->indentWidth;
}
