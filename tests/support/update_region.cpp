/*
 * Turns GDI regions into text so that the actual and the expected repaint area compare as strings.
 * Both sides pass through describeRegion and so share one format.
 */
#include "support/update_region.h"

#include <stdio.h>

#include <vector>

namespace {

std::string describeRegion(HRGN region)
{
    // Without a buffer the call returns the size needed, header included.
    DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<char> data(size);
    RGNDATA *rgn = (RGNDATA *)data.data();
    // An empty region still has a header, so its rectangle count is tested as well as the size.
    if (!size || !GetRegionData(region, size, rgn) || rgn->rdh.nCount == 0)
        return "empty";
    const RECT *rects = (const RECT *)rgn->Buffer;
    std::string out;
    for (DWORD i = 0; i < rgn->rdh.nCount; ++i) {
        char line[64];
        snprintf(line, sizeof(line), "%s(%ld,%ld)-(%ld,%ld)", i ? " " : "", (long)rects[i].left,
                 (long)rects[i].top, (long)rects[i].right, (long)rects[i].bottom);
        out += line;
    }
    return out;
}

}  // namespace

void validateAll(HWND hwnd)
{
    ValidateRect(hwnd, nullptr);
}

std::string describeUpdateRegion(HWND hwnd)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The region must exist beforehand, as the call overwrites it. FALSE keeps the query from
    // erasing the window's background.
    GetUpdateRgn(hwnd, region, FALSE);
    std::string out = describeRegion(region);
    DeleteObject(region);
    return out;
}

std::string describeRects(std::initializer_list<RECT> rects)
{
    HRGN all = CreateRectRgn(0, 0, 0, 0);
    for (const RECT &r : rects) {
        HRGN one = CreateRectRgnIndirect(&r);
        // GDI merges what touches: (0,0)-(10,10) and (0,10)-(10,20) come out as (0,0)-(10,20). An
        // empty list leaves the region empty.
        CombineRgn(all, all, one, RGN_OR);
        DeleteObject(one);
    }
    std::string out = describeRegion(all);
    DeleteObject(all);
    return out;
}
