/*
 * Makes a fixed set of GDI objects and enters each one twice: in the list of its kind, from which
 * the pickers draw, and in a common list together with its object type. The common list drives
 * both the deletion in the destructor and damaged(), which asks GDI whether every handle still has
 * the type it was made as. The pickers use the caller's stream, so their choices are replayed with
 * the seed.
 */
#include "fuzz_resources.h"

template <typename Handle>
Handle FuzzResources::keep(Handle object, DWORD type, std::vector<Handle> *list)
{
    // The null of a failed creation is not recorded, so the lists hold no null handles.
    if (object) {
        list->push_back(object);
        all.push_back({object, type});
    }
    return object;
}

FuzzResources::FuzzResources()
{
    const struct {
        int height;
        int weight;
        const char *face;
    } fontSpecs[] = {
        {-8, FW_NORMAL, "Arial"}, {-13, FW_BOLD, "Tahoma"}, {-30, FW_NORMAL, "Courier New"},
        {-1, FW_NORMAL, "Arial"}, {-90, FW_HEAVY, "Times New Roman"},
    };
    for (const auto &f : fontSpecs)
        keep(CreateFontA(f.height, 0, 0, 0, f.weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, f.face), OBJ_FONT, &fonts);

    // The screen's DC gives the compatible bitmaps their colour format; it is needed only while
    // they are made.
    HDC screen = GetDC(nullptr);
    const SIZE sizes[] = {{1, 1}, {16, 16}, {40, 9}, {9, 40}, {64, 64}, {3, 300}};
    for (const SIZE &s : sizes)
        keep(CreateCompatibleBitmap(screen, s.cx, s.cy), OBJ_BITMAP, &bitmaps);
    ReleaseDC(nullptr, screen);
    // Monochrome, and a 32-bit DIB section: the depths the control must
    // copy from as well.
    keep(CreateBitmap(20, 12, 1, 1, nullptr), OBJ_BITMAP, &bitmaps);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 24;
    // A negative height stores the rows from the top down; the image is 24 by 18 pixels.
    info.bmiHeader.biHeight = -18;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    keep(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), OBJ_BITMAP, &bitmaps);
    // A button strip of four images.
    keep(CreateBitmap(36, 9, 1, 1, nullptr), OBJ_BITMAP, &bitmaps);

    keep(CreatePen(PS_SOLID, 3, RGB(200, 0, 0)), OBJ_PEN, &pens);
    keep(CreatePen(PS_DOT, 1, RGB(0, 0, 200)), OBJ_PEN, &pens);
    keep(CreateSolidBrush(RGB(10, 200, 30)), OBJ_BRUSH, &brushes);
    keep(CreateHatchBrush(HS_CROSS, RGB(90, 90, 250)), OBJ_BRUSH, &brushes);
}

FuzzResources::~FuzzResources()
{
    for (const Kept &k : all)
        DeleteObject(k.object);
}

HFONT FuzzResources::font(FuzzRandom &random) const
{
    return fonts[random.below((uint32_t)fonts.size())];
}

HBITMAP FuzzResources::bitmap(FuzzRandom &random) const
{
    return bitmaps[random.below((uint32_t)bitmaps.size())];
}

HPEN FuzzResources::pen(FuzzRandom &random) const
{
    return pens[random.below((uint32_t)pens.size())];
}

HBRUSH FuzzResources::brush(FuzzRandom &random) const
{
    return brushes[random.below((uint32_t)brushes.size())];
}

std::string FuzzResources::damaged() const
{
    // GetObjectType returns 0 for a handle that is no longer valid, which matches no recorded
    // type. The index follows the order of creation: 0 to 4 are the fonts when all of them were
    // made.
    for (size_t i = 0; i < all.size(); ++i)
        if (GetObjectType(all[i].object) != all[i].type)
            return "the application's GDI object " + std::to_string(i) + " (type " +
                   std::to_string(all[i].type) + ") is gone";
    return "";
}
