// The update region of a window, for checks of what an operation marked
// for repainting. Validate the window first, act, then read the region.
#ifndef BRXTREE_TEST_UPDATE_REGION_H
#define BRXTREE_TEST_UPDATE_REGION_H

#include <windows.h>

#include <initializer_list>
#include <string>

// Marks the whole window as painted.
void validateAll(HWND hwnd);

// The update region as a list of rectangles, "empty" when there is none.
std::string describeUpdateRegion(HWND hwnd);

// The expected region (a union of rectangles) in the same form.
std::string describeRects(std::initializer_list<RECT> rects);

inline RECT rectOf(int left, int top, int right, int bottom)
{
    RECT r = {left, top, right, bottom};
    return r;
}

#endif
