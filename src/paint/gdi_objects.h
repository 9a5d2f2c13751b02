// Creation and deletion of the GDI objects that the control makes. Every
// one of them goes through these helpers, which keep a count of the objects
// alive (GetGuiResources tells nothing under Wine, and a leak shows in the
// count), and let a test make a chosen creation fail.
#ifndef BRXTREE_GDI_OBJECTS_H
#define BRXTREE_GDI_OBJECTS_H

#include <windows.h>

enum GdiKind { GDI_KIND_DC, GDI_KIND_BITMAP, GDI_KIND_BRUSH, GDI_KIND_PEN, GDI_KIND_COUNT };

HDC     gdiCreateCompatibleDC(HDC dc);
HBITMAP gdiCreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel);
// A top-down 32-bit DIB section of the bitmap kind, its pixels at *bits.
HBITMAP gdiCreateDIBSection32(int width, int height, DWORD **bits);
HBRUSH  gdiCreateSolidBrush(COLORREF color);
HPEN    gdiCreatePen(int style, int width, COLORREF color);
HBRUSH  gdiCreatePatternBrush(HBITMAP pattern);   // of the brush kind

// Both ignore a null handle.
void gdiDeleteObject(HGDIOBJ object);
void gdiDeleteDC(HDC dc);

// Objects created through the helpers and not yet deleted.
long gdiLiveObjects();

// Test control: the k-th creation of that kind from now on fails (1 = the
// next one); 0 switches failing off.
void gdiFailCreation(GdiKind kind, long k);

// Test control: every creation of the kinds in the mask (bits 1 << kind)
// fails until the mask is 0 again, as when the system's GDI objects run
// out.
void gdiFailEveryCreation(unsigned kinds);
const unsigned GDI_EVERY_KIND = (1u << GDI_KIND_COUNT) - 1;

// Owners that delete their object when they go out of scope.
template <typename Handle>
class OwnedObject {
public:
    explicit OwnedObject(Handle object = nullptr) : handle(object) {}
    ~OwnedObject() { gdiDeleteObject(handle); }
    OwnedObject(const OwnedObject &) = delete;
    OwnedObject &operator=(const OwnedObject &) = delete;
    Handle get() const { return handle; }
    void reset(Handle object = nullptr)
    {
        gdiDeleteObject(handle);
        handle = object;
    }

private:
    Handle handle;
};

using OwnedBrush = OwnedObject<HBRUSH>;
using OwnedPen = OwnedObject<HPEN>;
using OwnedBitmap = OwnedObject<HBITMAP>;

class OwnedDC {
public:
    explicit OwnedDC(HDC dc = nullptr) : handle(dc) {}
    ~OwnedDC() { gdiDeleteDC(handle); }
    OwnedDC(const OwnedDC &) = delete;
    OwnedDC &operator=(const OwnedDC &) = delete;
    HDC get() const { return handle; }

private:
    HDC handle;
};

// Selects an object into a device context and the previous one back when
// it goes out of scope. A null object selects nothing. Declare it after the
// owner of the object, so that the object is deselected before it is
// deleted.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : target(dc), previous(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection()
    {
        if (previous)
            SelectObject(target, previous);
    }
    Selection(const Selection &) = delete;
    Selection &operator=(const Selection &) = delete;
    bool selected() const { return previous != nullptr; }

private:
    HDC target;
    HGDIOBJ previous;
};

#endif
