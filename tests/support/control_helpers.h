// Small things many control tests need: a bitmap of a given size, the
// metrics of a font, a child window on the control, the item texts and the
// selected items.
#ifndef BRXTREE_TEST_CONTROL_HELPERS_H
#define BRXTREE_TEST_CONTROL_HELPERS_H

#include <windows.h>

#include <string>
#include <vector>

// A screen-compatible bitmap, deleted with the object.
struct TestBitmap {
    TestBitmap(int width, int height);
    ~TestBitmap();
    TestBitmap(const TestBitmap &) = delete;
    TestBitmap &operator=(const TestBitmap &) = delete;
    HBITMAP handle;
};

// The metrics of a font selected into a device context of the window;
// null: the context's default font.
TEXTMETRICA textMetricsOf(HWND hwnd, HFONT font);

// A static child window placed on the control, as an in-place editor
// would be.
HWND addChildWindow(HWND control);

// The texts of every item (in the text column), separated by spaces.
std::string itemTexts(HWND control);

// The indexes of the selected items, in order.
std::vector<int> selectedItems(HWND control);

#endif
