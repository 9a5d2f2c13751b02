/*
 * Answers the control's compare and paint callbacks from the random stream of the current run. The
 * driver installs the stream and the GDI objects through the two setters and takes them out again
 * when the run ends. In between, the callbacks draw from the same stream as the steps, so each
 * call advances it and is part of what a seed replays. A counter of the paints that changed items
 * lets the driver tell such changes from the effects of its own message.
 */
#include "fuzz_callbacks.h"

#include <string.h>

#include "fuzz_text.h"

namespace {

FuzzRandom *compareRandom;
FuzzRandom *paintRandom;
const FuzzResources *paintResources;
long paintChanges;

}  // namespace

void setFuzzCompareRandom(FuzzRandom *random)
{
    compareRandom = random;
}

LONG CALLBACK fuzzCompare(HWND, LPCSTR first, LPCSTR second)
{
    // Reads both texts, as a real comparison would.
    size_t a = strlen(first), b = strlen(second);
    // Without a stream the order is by length: texts of 3 and 5 characters give -2. With one, the
    // answer ignores the texts and may contradict an earlier answer for the same pair.
    if (!compareRandom)
        return (LONG)a - (LONG)b;
    return (LONG)compareRandom->between(-2, 2);
}

// The count is never reset, so a caller compares readings taken before and after a message.
long fuzzPaintChanges()
{
    return paintChanges;
}

void setFuzzPaintSources(FuzzRandom *random, const FuzzResources *resources)
{
    paintRandom = random;
    paintResources = resources;
}

LONG CALLBACK fuzzPaint(HWND tree, TreeRowPaintInfo *info, LPARAM)
{
    // Texts of the control's encoding: the record of a wide control carries
    // UTF-16 texts in the same field.
    static char replacement[] = "painted by the callback\r\nsecond line";
    static wchar_t wideReplacement[] = L"painted by the callback\r\n\u0394\u0416 second line";
    // Static, because info->texts still points here after the callback has returned.
    static LPSTR texts[64];
    FuzzRandom *r = paintRandom;
    if (!r || !paintResources)
        return 0;
    if (r->percent(30))
        info->textColor = (COLORREF)r->below(0x1000000);
    if (r->percent(30))
        info->textBackColor = (COLORREF)r->below(0x1000000);
    if (r->percent(20))
        info->lineColor = (COLORREF)r->below(0x1000000);
    if (r->percent(20))
        info->treeBackColor = (COLORREF)r->below(0x1000000);
    if (r->percent(15))
        info->font = paintResources->font(*r);
    if (r->percent(15))
        info->itemBitmap = r->percent(50) ? paintResources->bitmap(*r) : nullptr;
    if (r->percent(15))
        info->stateBitmap = r->percent(50) ? paintResources->bitmap(*r) : nullptr;
    if (r->percent(15))
        info->labelBitmap = r->percent(50) ? paintResources->bitmap(*r) : nullptr;
    if (r->percent(15))
        info->linePen = paintResources->pen(*r);
    if (r->percent(10))
        info->enabled = !info->enabled;
    if (r->percent(10)) {
        int columns = info->columnCount < 64 ? info->columnCount : 64;
        for (int c = 0; c < columns; ++c)
            texts[c] = !r->percent(70) ? nullptr : isWideControl(tree) ? (LPSTR)(void *)wideReplacement : replacement;
        info->texts = texts;
    }
    // Now and then the callback changes the items in the middle of the
    // paint, which the control allows.
    if (r->below(200) == 0) {
        ++paintChanges;
        LRESULT count = SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
        // An empty control gives a count of 0, so below(1) yields index 0 and the message names an
        // item that does not exist.
        WPARAM item = (WPARAM)r->below((uint32_t)(count > 0 ? count : 1));
        switch (r->below(4)) {
        case 0: SendMessageA(tree, BRXM_DELETEITEM, item, 0); break;
        case 1: SendMessageA(tree, BRXM_INSERTITEM, item, ControlText(tree, "painted").argument()); break;
        case 2: SendMessageA(tree, BRXM_EXPAND, item, MAKELPARAM(0, 0)); break;
        default: SendMessageA(tree, BRXM_RESETCONTENT, 0, 0); break;
        }
    }
    return (LONG)r->next();
}
