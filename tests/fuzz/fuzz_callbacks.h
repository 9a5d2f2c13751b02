// The application callbacks the fuzzer hands to the control: a comparison
// for sorting with random answers, and a row paint callback that changes
// colours, the font, bitmaps, the pen and the texts of rows at random and
// now and then the items themselves, which a paint callback may do. Both
// draw from the stream of the run that installed them.
#ifndef BRXTREE_FUZZ_CALLBACKS_H
#define BRXTREE_FUZZ_CALLBACKS_H

#include <windows.h>

#include "brxtree.h"
#include "fuzz_random.h"
#include "fuzz_resources.h"

void setFuzzCompareRandom(FuzzRandom *random);
LONG CALLBACK fuzzCompare(HWND, LPCSTR first, LPCSTR second);

void setFuzzPaintSources(FuzzRandom *random, const FuzzResources *resources);
LONG CALLBACK fuzzPaint(HWND tree, TreeRowPaintInfo *info, LPARAM);

// How often the paint callback changed the items so far.
long fuzzPaintChanges();

#endif
