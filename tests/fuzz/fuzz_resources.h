// The GDI objects the fuzzer hands to the control: fonts, bitmaps of odd
// sizes and depths, pens and brushes. They are the application's: made
// before the first control and deleted after the last, so that a control
// that deleted one of them, or painted with one that is gone, shows.
#ifndef BRXTREE_FUZZ_RESOURCES_H
#define BRXTREE_FUZZ_RESOURCES_H

#include <windows.h>

#include <string>
#include <vector>

#include "fuzz_random.h"

class FuzzResources {
public:
    FuzzResources();
    ~FuzzResources();
    FuzzResources(const FuzzResources &) = delete;
    FuzzResources &operator=(const FuzzResources &) = delete;

    HFONT font(FuzzRandom &random) const;
    HBITMAP bitmap(FuzzRandom &random) const;
    HPEN pen(FuzzRandom &random) const;
    HBRUSH brush(FuzzRandom &random) const;

    // Objects the fuzzer made and has not deleted.
    long liveObjects() const { return (long)all.size(); }

    // Empty when every object is still the kind of object it was made as;
    // else which one is not.
    std::string damaged() const;

private:
    template <typename Handle>
    Handle keep(Handle object, DWORD type, std::vector<Handle> *list);

    std::vector<HFONT> fonts;
    std::vector<HBITMAP> bitmaps;
    std::vector<HPEN> pens;
    std::vector<HBRUSH> brushes;
    struct Kept {
        HGDIOBJ object;
        DWORD type;
    };
    std::vector<Kept> all;
};

#endif
