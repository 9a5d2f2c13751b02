#include "paint/paint_control.h"

#include "items/item_array.h"
#include "paint/check_box.h"
#include "paint/colors.h"
#include "paint/dpi.h"
#include "paint/gdi_objects.h"
#include "paint/geometry.h"
#include "paint/header_paint.h"
#include "paint/primitives.h"
#include "paint/row_paint.h"

namespace {

// The off-screen bitmap of one row, reused for every row of a paint. When
// the bitmap cannot be made (or not selected into its DC), rows go
// straight into the paint DC; when only its DC cannot be made, no rows
// are painted.
class RowBitmap {
public:
    enum State { READY, PAINT_DIRECTLY, NO_ROWS };

    RowBitmap(HDC paintDc, int width, int height)
    {
        bitmap = gdiCreateBitmap(width, height, (UINT)GetDeviceCaps(paintDc, PLANES),
                                 (UINT)GetDeviceCaps(paintDc, BITSPIXEL));
        if (!bitmap) {
            state = PAINT_DIRECTLY;
            return;
        }
        memory = gdiCreateCompatibleDC(paintDc);
        if (!memory) {
            release();
            state = NO_ROWS;
            return;
        }
        previous = SelectObject(memory, bitmap);
        state = previous ? READY : PAINT_DIRECTLY;
        if (!previous)
            release();
    }
    ~RowBitmap() { release(); }
    RowBitmap(const RowBitmap &) = delete;
    RowBitmap &operator=(const RowBitmap &) = delete;

    State state;
    HDC dc() const { return memory; }

private:
    void release()
    {
        if (previous)
            SelectObject(memory, previous);
        gdiDeleteDC(memory);
        gdiDeleteObject(bitmap);
        previous = nullptr;
        memory = nullptr;
        bitmap = nullptr;
    }

    HBITMAP bitmap = nullptr;
    HDC memory = nullptr;
    HGDIOBJ previous = nullptr;
};

struct PaintContext {
    TreeControl *tc;
    HDC dc;
    HDC scratch1;
    HDC scratch2;
    RowBitmap *rows;
    const RECT *update;
    int width;   // of the list area
    AncestorPath path;
};

// One row into the row bitmap and copied, or into dc clipped to its
// rectangle. The row is painted full height in both cases, so that a
// first row cut short by the bottom of the list area looks the same.
void paintOneRow(PaintContext &paint, int index, const RECT &rowRect)
{
    TreeControl *tc = paint.tc;
    if (paint.rows->state == RowBitmap::READY) {
        RECT local = {0, 0, paint.width, tc->rowHeight};
        paintRow(tc, paint.rows->dc(), paint.scratch1, paint.scratch2, index, local, &paint.path);
        BitBlt(paint.dc, rowRect.left, rowRect.top, rowRect.right - rowRect.left, rowRect.bottom - rowRect.top,
               paint.rows->dc(), 0, 0, SRCCOPY);
        return;
    }
    // Clipped in logical coordinates, so that a WM_PRINT DC with its own
    // clipping or origin keeps them once the row is done.
    int saved = SaveDC(paint.dc);
    IntersectClipRect(paint.dc, rowRect.left, rowRect.top, rowRect.right, rowRect.bottom);
    if (paint.update)
        IntersectClipRect(paint.dc, paint.update->left, paint.update->top, paint.update->right, paint.update->bottom);
    RECT full = {rowRect.left, rowRect.top, rowRect.right, rowRect.top + tc->rowHeight};
    paintRow(tc, paint.dc, paint.scratch1, paint.scratch2, index, full, &paint.path);
    RestoreDC(paint.dc, saved);
}

bool meetsUpdate(const RECT *update, const RECT &rowRect)
{
    RECT common;
    return !update || IntersectRect(&common, update, &rowRect);
}

// The visible rows from topIndex, at most rowsVisible; the list area below
// the last item takes backBrush. Counts and indexes are read again after
// every row, since a paint callback may change the items.
void paintRows(PaintContext &paint, bool focused)
{
    TreeControl *tc = paint.tc;
    RECT area = listArea(tc);
    int bottom = area.top + tc->rowHeight;
    RECT rowRect = {area.left, area.top, area.right, bottom < area.bottom ? bottom : area.bottom};
    int index = tc->topIndex;
    for (int painted = 0; painted < tc->rowsVisible; ++index) {
        // Hidden items take no row.
        if (index < tc->itemCount) {
            int shown = nextShownItem(tc, index);
            index = shown >= 0 ? shown : tc->itemCount;
        }
        if (index >= tc->itemCount) {
            RECT rest = {area.left, rowRect.top, area.right, area.bottom};
            fillWithBrush(paint.dc, rest, tc->backBrush);
            if (focused && tc->caretIndex == index)
                drawCaretFocus(tc, paint.dc, rowRect);
            return;
        }
        if (meetsUpdate(paint.update, rowRect)) {
            paintOneRow(paint, index, rowRect);
            if (tc->destroyed)
                return;
            if (focused && index == tc->caretIndex)
                drawCaretFocus(tc, paint.dc, rowRect);
        }
        ++painted;
        rowRect.top += tc->rowHeight;
        rowRect.bottom = rowRect.top + tc->rowHeight;
    }
}

}  // namespace

void paintMessage(TreeControl *tc, HDC dc)
{
    if (dc) {
        paintControl(tc, dc, nullptr);
        return;
    }
    PAINTSTRUCT ps;
    HDC paintDc = BeginPaint(tc->hwnd, &ps);
    // Also when only the frame needed painting (a scroll bar that waited
    // for it, drawn by BeginPaint's WM_NCPAINT): the colours are asked for
    // at every paint.
    if (paintDc)
        paintControl(tc, paintDc, &ps.rcPaint);
    EndPaint(tc->hwnd, &ps);
}

void paintControl(TreeControl *tc, HDC dc, const RECT *update)
{
    bool focused = GetFocus() == tc->hwnd;
    if (!refreshColors(tc, dc))
        return;
    dropStaleCheckBoxImages(tc);
    // An empty update rectangle clips away every pixel the rest would draw.
    if (update && IsRectEmpty(update))
        return;
    OwnedDC scratch1(gdiCreateCompatibleDC(dc));
    if (!scratch1.get())
        return;
    OwnedDC scratch2(gdiCreateCompatibleDC(scratch1.get()));
    if (!scratch2.get())
        return;

    paintHeader(tc, dc);

    RECT area = listArea(tc);
    int width = area.right - area.left;
    RowBitmap rows(dc, width, tc->rowHeight);
    if (rows.state == RowBitmap::NO_ROWS)
        return;
    PaintContext paint = {tc, dc, scratch1.get(), scratch2.get(), &rows, update, width, {}};
    resetAncestorPath(&paint.path);
    paintRows(paint, focused);
}

void drawCaretFocus(const TreeControl *tc, HDC dc, RECT row)
{
    int line = lineWidth(tc);
    if (validIndex(tc, tc->caretIndex)) {
        int textLeft = textStart(tc, itemLevel(tc, tc->caretIndex)) - tc->hScrollPos;
        if (tc->threeDLook) {
            // Inside the 3-D frame of the row.
            int frame = FRAME_3D_LINES * line;
            row.left = textLeft + frame;
            row.top += frame;
            row.bottom -= frame;
        } else {
            if (tc->highlightTextOnly)
                row.left = textLeft;
            if (tc->rowSeparators)
                row.bottom -= line;
        }
    }
    drawFocusFrame(dc, row, line);
}
