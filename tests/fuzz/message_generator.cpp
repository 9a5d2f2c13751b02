#include "message_generator.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <memory>

#include "brxtree.h"
#include "fuzz_text.h"
#include "support/canvas.h"

namespace {

std::string hex(uintptr_t value)
{
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "%#llx", (unsigned long long)value);
    return buffer;
}

std::string describe(UINT message, WPARAM wParam, LPARAM lParam)
{
    return messageName(message) + "(" + hex(wParam) + ", " + hex((uintptr_t)lParam) + ")";
}

LRESULT sendTo(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(tree, message, wParam, lParam);
}

// A step that sends one message and checks nothing beyond the invariants.
FuzzStep plainMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    FuzzStep step;
    step.description = describe(message, wParam, lParam);
    step.run = [=] { return sendTo(tree, message, wParam, lParam); };
    return step;
}

// The item's text reads back as the text given (null: no text).
bool readsBack(HWND tree, int index, const std::shared_ptr<ControlText> &given)
{
    ControlText text;
    return readItemText(tree, index, &text) && text == (given ? *given : ControlText(tree, ""));
}

// The index results of the table: -1, or an item that exists. A point
// below the rows finds the last item, and item 0 in a control with at most
// one item, an empty one too.
std::string indexResult(HWND tree, const char *what, LRESULT result, bool zeroWhenEmpty = false)
{
    LRESULT count = sendTo(tree, BRXM_GETCOUNT, 0, 0);
    if (result == -1 || (result >= 0 && result < count) || (zeroWhenEmpty && count == 0 && result == 0))
        return "";
    return std::string(what) + " returned " + std::to_string((long long)result) + " with " +
           std::to_string((long long)count) + " items";
}

bool isIndexMessage(UINT message)
{
    switch (message) {
    case BRXM_GETPARENT:
    case BRXM_GETROOT:
    case BRXM_GETSIBLING:
    case BRXM_GETCHILD:
    case BRXM_ITEMFROMPOINT:
        return true;
    default:
        return false;
    }
}

FuzzRandom *compareRandom;
FuzzRandom *paintRandom;
long paintChanges;
const FuzzResources *paintResources;

}  // namespace

void setFuzzCompareRandom(FuzzRandom *random)
{
    compareRandom = random;
}

LONG CALLBACK fuzzCompare(HWND, LPCSTR first, LPCSTR second)
{
    // Reads both texts, as a real comparison would.
    size_t a = strlen(first), b = strlen(second);
    if (!compareRandom)
        return (LONG)a - (LONG)b;
    return (LONG)compareRandom->between(-2, 2);
}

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

std::string messageName(UINT message)
{
#define NAMED(m) {m, #m}
    static const struct {
        UINT number;
        const char *name;
    } names[] = {
        NAMED(BRXM_ADDITEM), NAMED(BRXM_INSERTITEM), NAMED(BRXM_GETTEXT), NAMED(BRXM_SETTEXT),
        NAMED(BRXM_SETCOLUMNTITLE), NAMED(BRXM_GETCOLUMNTITLE), NAMED(BRXM_DELETEITEM), NAMED(BRXM_GETLEVEL),
        NAMED(BRXM_SETLEVEL), NAMED(BRXM_ISITEMSHOWN), NAMED(BRXM_SHOWITEM), NAMED(BRXM_GETITEMBITMAP),
        NAMED(BRXM_SETITEMBITMAP), NAMED(BRXM_GETLABELBITMAP), NAMED(BRXM_SETLABELBITMAP),
        NAMED(BRXM_ISEXPANDED), NAMED(BRXM_EXPAND), NAMED(BRXM_ISITEMENABLED), NAMED(BRXM_ENABLEITEM),
        NAMED(BRXM_GETCARETINDEX), NAMED(BRXM_SETCARETINDEX), NAMED(BRXM_GETCOUNT), NAMED(BRXM_GETCURSEL),
        NAMED(BRXM_SETCURSEL), NAMED(BRXM_GETITEMDATA), NAMED(BRXM_SETITEMDATA), NAMED(BRXM_GETITEMHEIGHT),
        NAMED(BRXM_GETITEMRECT), NAMED(BRXM_GETSEL), NAMED(BRXM_SETSEL), NAMED(BRXM_GETSELCOUNT),
        NAMED(BRXM_GETSELITEMS), NAMED(BRXM_GETTEXTLEN), NAMED(BRXM_GETCOLUMNTITLELEN), NAMED(BRXM_GETTOPINDEX),
        NAMED(BRXM_SETTOPINDEX), NAMED(BRXM_RESETCONTENT), NAMED(BRXM_SELITEMRANGE), NAMED(BRXM_GETPARENT),
        NAMED(BRXM_GETROOT), NAMED(BRXM_GETSIBLING), NAMED(BRXM_GETCHILDCOUNT), NAMED(BRXM_GETCHILD),
        NAMED(BRXM_ITEMFROMPOINT), NAMED(BRXM_GETSHOWITEMBITMAPS), NAMED(BRXM_GETSHOWSTATEBITMAPS),
        NAMED(BRXM_SETSTATEBITMAPS), NAMED(BRXM_GETSHOWLINES), NAMED(BRXM_SETSHOWLINES),
        NAMED(BRXM_SETLABELBITMAPS), NAMED(BRXM_GETSHOWLABELBITMAPS), NAMED(BRXM_SETHIGHLIGHTTEXTONLY),
        NAMED(BRXM_GETHIGHLIGHTTEXTONLY), NAMED(BRXM_GETDRAGINFO), NAMED(BRXM_SETDISABLENOSCROLL),
        NAMED(BRXM_GETCOLUMNS), NAMED(BRXM_SETCOLUMNS), NAMED(BRXM_SETBUTTONBITMAP), NAMED(BRXM_GETSHOWBUTTONS),
        NAMED(BRXM_SETSHOWBUTTONS), NAMED(BRXM_GETSHOWROOTBUTTONS), NAMED(BRXM_SETSHOWROOTBUTTONS),
        NAMED(BRXM_GETHORIZONTALEXTENT), NAMED(BRXM_SETHORIZONTALEXTENT), NAMED(BRXM_CALCHORIZONTALEXTENT),
        NAMED(BRXM_GETHORIZONTALPOS), NAMED(BRXM_SETHORIZONTALPOS), NAMED(BRXM_SETITEMLINES),
        NAMED(BRXM_GETITEMLINES), NAMED(BRXM_GETTEXTCOLUMN), NAMED(BRXM_SETTEXTCOLUMN),
        NAMED(BRXM_SETHEADERFONT), NAMED(BRXM_GETHEADERFONT), NAMED(BRXM_SETSHOWHEADER),
        NAMED(BRXM_GETSHOWHEADER), NAMED(BRXM_SET3DLOOK), NAMED(BRXM_GET3DLOOK), NAMED(BRXM_SETROWSEPARATORS),
        NAMED(BRXM_GETROWSEPARATORS), NAMED(BRXM_SORTCHILDREN), NAMED(BRXM_SETPAINTCALLBACK),
        NAMED(BRXM_SETHEADERBUTTONS), NAMED(BRXM_GETHEADERBUTTONS), NAMED(BRXM_SETPRESSEDCOLUMN),
        NAMED(BRXM_GETPRESSEDCOLUMN), NAMED(BRXM_SETCOLUMNRESIZING), NAMED(BRXM_GETCOLUMNRESIZING),
        NAMED(BRXM_GETCELLRECT), NAMED(WM_LBUTTONDOWN), NAMED(WM_LBUTTONUP), NAMED(WM_LBUTTONDBLCLK),
        NAMED(WM_MBUTTONDOWN), NAMED(WM_MBUTTONUP), NAMED(WM_MBUTTONDBLCLK), NAMED(WM_RBUTTONDOWN),
        NAMED(WM_RBUTTONUP), NAMED(WM_RBUTTONDBLCLK), NAMED(WM_MOUSEMOVE), NAMED(WM_KEYDOWN), NAMED(WM_CHAR),
        NAMED(WM_VSCROLL), NAMED(WM_HSCROLL), NAMED(WM_TIMER), NAMED(WM_SIZE), NAMED(WM_SETFONT),
        NAMED(WM_GETFONT), NAMED(WM_SETREDRAW), NAMED(WM_SHOWWINDOW), NAMED(WM_ENABLE), NAMED(WM_CANCELMODE),
        NAMED(WM_CAPTURECHANGED), NAMED(WM_SETCURSOR), NAMED(WM_GETDLGCODE), NAMED(WM_ERASEBKGND),
        NAMED(WM_PRINT), NAMED(WM_CLOSE), NAMED(WM_DRAWITEM), NAMED(WM_CTLCOLOREDIT), NAMED(WM_NOTIFY),
    };
#undef NAMED
    for (const auto &n : names)
        if (n.number == message)
            return n.name;
    if (message >= WM_USER)
        return "WM_USER+" + std::to_string(message - WM_USER);
    return "message " + hex(message);
}

ControlFacts ControlFacts::read(HWND tree)
{
    ControlFacts facts;
    facts.count = (int)sendTo(tree, BRXM_GETCOUNT, 0, 0);
    facts.columns = (int)sendTo(tree, BRXM_GETCOLUMNS, 0, 0);
    facts.textColumn = (int)sendTo(tree, BRXM_GETTEXTCOLUMN, 0, 0);
    facts.rowHeight = (int)sendTo(tree, BRXM_GETITEMHEIGHT, 0, 0);
    if (facts.rowHeight < 1)
        facts.rowHeight = 1;
    facts.headerShown = sendTo(tree, BRXM_GETSHOWHEADER, 0, 0) != 0;
    GetClientRect(tree, &facts.client);
    RECT top = {};
    int topIndex = (int)sendTo(tree, BRXM_GETTOPINDEX, 0, 0);
    facts.listTop = sendTo(tree, BRXM_GETITEMRECT, (WPARAM)topIndex, (LPARAM)&top) == 0 ? top.top : 0;
    return facts;
}

std::string MessageGenerator::text()
{
    int size;
    switch (rng.below(10)) {
    case 0: case 1: case 2: case 3: size = rng.between(0, 8); break;
    case 4: case 5: case 6: size = rng.between(9, 40); break;
    case 7: case 8: size = rng.between(41, 300); break;
    default: size = rng.between(301, 2000); break;
    }
    std::string out((size_t)size, ' ');
    for (char &c : out) {
        uint32_t kind = rng.below(10);
        if (kind == 0)
            c = (char)rng.between(1, 31);   // tabs, line breaks and the other control characters
        else if (kind == 1)
            c = (char)rng.between(128, 255);
        else
            c = (char)rng.between(32, 126);
    }
    return out;
}

int MessageGenerator::index(int count)
{
    switch (rng.below(20)) {
    case 0: case 1: return -1;
    case 2: return count;
    case 3: return count + rng.between(1, 10);
    case 4: return rng.percent(50) ? INT_MIN : INT_MAX;
    case 5: return rng.oneOf<int>({-2, 0x7FFF, 0xFFFF, 0x10000, 0x8000, -32768});
    case 6: return (int)rng.next();
    default: return count > 0 ? (int)rng.below((uint32_t)count) : 0;
    }
}

int MessageGenerator::column(int columns)
{
    switch (rng.below(10)) {
    case 0: return -1;
    case 1: return columns;
    case 2: return (int)rng.next();
    case 3: return -2;
    default: return (int)rng.below((uint32_t)(columns > 0 ? columns : 1));
    }
}

WPARAM MessageGenerator::flag()
{
    switch (rng.below(6)) {
    case 0: case 1: return 0;
    case 2: case 3: return 1;
    default: return (WPARAM)rng.next();
    }
}

LPARAM MessageGenerator::textOrNull(HWND tree, FuzzStep &step, std::shared_ptr<ControlText> *kept)
{
    if (rng.percent(8)) {
        kept->reset();
        return 0;
    }
    *kept = std::make_shared<ControlText>(tree, text());
    step.keep.push_back(*kept);
    step.description += " text of " + std::to_string((*kept)->length()) + " units";
    return (*kept)->argument();
}

POINT MessageGenerator::pointNearRows(const ControlFacts &facts)
{
    int width = facts.client.right, height = facts.client.bottom;
    POINT p;
    if (rng.percent(15)) {
        p.x = rng.between(-40, width + 40);
        p.y = rng.between(-40, height + 40);
        return p;
    }
    int row = rng.between(-1, height / facts.rowHeight + 1);
    p.y = facts.listTop + row * facts.rowHeight + facts.rowHeight / 2;
    if (facts.headerShown && rng.percent(15))
        p.y = rng.between(0, facts.listTop > 0 ? facts.listTop - 1 : 0);
    p.x = rng.percent(50) ? rng.between(0, 60) : rng.between(0, width > 0 ? width : 1);
    return p;
}

FuzzStep MessageGenerator::treeMessage(HWND tree)
{
    ControlFacts facts = ControlFacts::read(tree);
    int count = facts.count;
    // Every number of the table and the gaps between, and a few beyond.
    UINT message = rng.percent(97) ? (UINT)rng.between(BRXM_ADDITEM, BRXM_GETCELLRECT)
                                   : (UINT)rng.between(WM_USER, WM_USER + 140);
    WPARAM wParam = (WPARAM)rng.next();   // arguments the message ignores are garbage
    LPARAM lParam = (LPARAM)rng.next();
    FuzzStep step;

    switch (message) {
    case BRXM_ADDITEM:
    case BRXM_INSERTITEM: {
        std::shared_ptr<ControlText> kept;
        if (message == BRXM_INSERTITEM)
            wParam = (WPARAM)(LONG_PTR)index(count);
        step.description = describe(message, wParam, 0);
        lParam = textOrNull(tree, step, &kept);
        step.mayFailForMemory = true;
        step.failureResult = -1;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            std::string problem = indexResult(tree, "the insertion", result);
            if (!problem.empty() || result < 0 || parentActed)
                return problem;
            if (sendTo(tree, BRXM_GETTEXTCOLUMN, 0, 0) == 0 && !readsBack(tree, (int)result, kept))
                return "the inserted item's text reads back otherwise";
            if (sendTo(tree, BRXM_GETLEVEL, (WPARAM)result, 0) != 0)
                return "the inserted item is not at level 0";
            return "";
        };
        break;
    }
    case BRXM_GETTEXT: {
        int i = index(count);
        wParam = (WPARAM)(LONG_PTR)i;
        LRESULT length = sendTo(tree, BRXM_GETTEXTLEN, wParam, 0);
        size_t units = (size_t)(length > 0 ? length : 0) + 1 + rng.below(4);
        bool wide = isWideControl(tree);
        auto block = std::make_shared<GuardedBlock>(units * textUnit(tree));
        step.keep.push_back(block);
        lParam = (LPARAM)block->data();
        step.description = describe(message, wParam, 0) + " buffer of " + std::to_string(units);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (!block->guardIntact())
                return "BRXM_GETTEXT wrote past the buffer";
            size_t written = unitLength(block->data(), wide);
            if (result == -1)
                return written == 0 ? "" : "BRXM_GETTEXT failed but left a text";
            if (result < 0 || (size_t)result >= units || written != (size_t)result)
                return "BRXM_GETTEXT returned " + std::to_string((long long)result) + " for a text of " +
                       std::to_string(written);
            return "";
        };
        break;
    }
    case BRXM_SETTEXT: {
        std::shared_ptr<ControlText> kept;
        int i = index(count);
        wParam = (WPARAM)(LONG_PTR)i;
        step.description = describe(message, wParam, 0);
        lParam = textOrNull(tree, step, &kept);
        step.mayFailForMemory = true;
        step.failureResult = 0;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 1 || parentActed)
                return "";
            return readsBack(tree, i, kept) ? "" : "the text set reads back otherwise";
        };
        break;
    }
    case BRXM_SETCOLUMNTITLE: {
        std::shared_ptr<ControlText> kept;
        step.description = describe(message, 0, 0);
        lParam = textOrNull(tree, step, &kept);
        step.mayFailForMemory = true;
        step.failureResult = 0;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 1 || parentActed)
                return "";
            ControlText wanted = kept ? *kept : ControlText(tree, "");
            if (sendTo(tree, BRXM_GETCOLUMNTITLELEN, 0, 0) != (LRESULT)wanted.length())
                return "the title's length reads back otherwise";
            std::vector<char> title((wanted.length() + 1) * textUnit(tree), '\0');
            sendTo(tree, BRXM_GETCOLUMNTITLE, wanted.length() + 1, (LPARAM)title.data());
            return ControlText::written(title.data(), isWideControl(tree)) == wanted ? ""
                                                                                      : "the title reads back otherwise";
        };
        break;
    }
    case BRXM_GETCOLUMNTITLE: {
        LRESULT length = sendTo(tree, BRXM_GETCOLUMNTITLELEN, 0, 0);
        int size = rng.percent(10) ? rng.oneOf<int>({0, -1, INT_MIN}) : rng.between(1, (int)length + 4);
        bool wide = isWideControl(tree);
        auto block = std::make_shared<GuardedBlock>(size > 0 ? (size_t)size * textUnit(tree) : 0);
        step.keep.push_back(block);
        wParam = (WPARAM)(LONG_PTR)size;
        lParam = size <= 0 && rng.percent(50) ? 0 : (LPARAM)block->data();
        step.description = describe(message, wParam, lParam ? 1 : 0);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (!block->guardIntact())
                return "BRXM_GETCOLUMNTITLE wrote past the buffer of " + std::to_string(size);
            if (result < 0 || (size > 0 && result > size - 1) || (size <= 0 && result != 0))
                return "BRXM_GETCOLUMNTITLE returned " + std::to_string((long long)result) + " into " +
                       std::to_string(size);
            if (size > 0 && unitLength(block->data(), wide) != (size_t)result)
                return "BRXM_GETCOLUMNTITLE's result is not the length copied";
            return "";
        };
        break;
    }
    case BRXM_DELETEITEM:
        wParam = (WPARAM)(LONG_PTR)index(count);
        step = plainMessage(tree, message, wParam, lParam);
        step.verify = [=](LRESULT result, bool) -> std::string {
            LRESULT left = sendTo(tree, BRXM_GETCOUNT, 0, 0);
            return result == -1 || result == left ? "" : "BRXM_DELETEITEM returned another count";
        };
        return step;
    case BRXM_SETLEVEL: {
        int i = index(count);
        int level = rng.percent(70) ? rng.between(0, 6) : rng.oneOf<int>({-1, 64, 65, 1000, INT_MIN});
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, level);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 1 || parentActed)
                return "";
            int wanted = level < 0 ? 0 : level > 64 ? 64 : level;
            return sendTo(tree, BRXM_GETLEVEL, (WPARAM)i, 0) == wanted ? "" : "the level set reads back otherwise";
        };
        return step;
    }
    case BRXM_SETITEMBITMAP:
    case BRXM_SETLABELBITMAP: {
        int i = index(count);
        HBITMAP bitmap = rng.percent(25) ? nullptr : objects.bitmap(rng);
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, (LPARAM)bitmap);
        UINT getter = message == BRXM_SETITEMBITMAP ? BRXM_GETITEMBITMAP : BRXM_GETLABELBITMAP;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 1 || parentActed || i < 0)
                return "";
            return sendTo(tree, getter, (WPARAM)i, 0) == (LRESULT)bitmap ? "" : "the bitmap set reads back otherwise";
        };
        return step;
    }
    case BRXM_GETLEVEL: case BRXM_ISITEMSHOWN: case BRXM_GETITEMBITMAP: case BRXM_GETLABELBITMAP:
    case BRXM_ISEXPANDED: case BRXM_ISITEMENABLED: case BRXM_SETCARETINDEX: case BRXM_SETCURSEL:
    case BRXM_GETITEMDATA: case BRXM_GETSEL: case BRXM_GETTEXTLEN: case BRXM_SETTOPINDEX:
    case BRXM_GETPARENT: case BRXM_GETROOT:
        wParam = (WPARAM)(LONG_PTR)index(count);
        break;
    case BRXM_SHOWITEM: case BRXM_ENABLEITEM:
        wParam = (WPARAM)(LONG_PTR)index(count);
        lParam = (LPARAM)flag();
        break;
    case BRXM_EXPAND:
        wParam = (WPARAM)(LONG_PTR)index(count);
        lParam = rng.percent(80) ? MAKELPARAM(rng.below(2), rng.below(2)) : (LPARAM)rng.next();
        break;
    case BRXM_SETITEMDATA: {
        int i = index(count);
        LPARAM data = (LPARAM)rng.next();
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, data);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 0 || parentActed)
                return "";
            return sendTo(tree, BRXM_GETITEMDATA, (WPARAM)i, 0) == data ? "" : "the data word reads back otherwise";
        };
        return step;
    }
    case BRXM_GETITEMRECT: {
        auto block = std::make_shared<GuardedBlock>(sizeof(RECT));
        wParam = (WPARAM)(LONG_PTR)index(count);
        step = plainMessage(tree, message, wParam, (LPARAM)block->data());
        step.keep.push_back(block);
        step.verify = [=](LRESULT result, bool) -> std::string {
            RECT rect;
            memcpy(&rect, block->data(), sizeof(rect));
            if (!block->guardIntact())
                return "BRXM_GETITEMRECT wrote past the rectangle";
            if (result == -1 && !IsRectEmpty(&rect))
                return "BRXM_GETITEMRECT failed but left a rectangle";
            return result == 0 || result == -1 ? "" : "BRXM_GETITEMRECT returned another value";
        };
        return step;
    }
    case BRXM_SETSEL:
        wParam = flag();
        lParam = (LPARAM)index(count);
        break;
    case BRXM_SELITEMRANGE:
        wParam = flag();
        lParam = MAKELPARAM(index(count), index(count));
        break;
    case BRXM_GETSELITEMS: {
        int capacity = rng.percent(10) ? rng.oneOf<int>({0, -1, INT_MIN}) : rng.between(1, count + 3);
        auto block = std::make_shared<GuardedBlock>(capacity > 0 ? sizeof(int) * (size_t)capacity : 0);
        wParam = (WPARAM)(LONG_PTR)capacity;
        lParam = capacity <= 0 && rng.percent(50) ? 0 : (LPARAM)block->data();
        step = plainMessage(tree, message, wParam, lParam);
        step.keep.push_back(block);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (!block->guardIntact())
                return "BRXM_GETSELITEMS wrote past the array of " + std::to_string(capacity);
            if (result == -1)
                return "";
            if (result < 0 || result > capacity)
                return "BRXM_GETSELITEMS stored " + std::to_string((long long)result) + " of " +
                       std::to_string(capacity);
            const int *items = (const int *)block->data();
            for (LRESULT k = 0; k < result; ++k)
                if ((k > 0 && items[k] <= items[k - 1]) || sendTo(tree, BRXM_GETSEL, (WPARAM)items[k], 0) != 1)
                    return "BRXM_GETSELITEMS stored an item that is not selected, or out of order";
            return "";
        };
        return step;
    }
    case BRXM_GETSIBLING:
        wParam = (WPARAM)(LONG_PTR)index(count);
        lParam = rng.percent(85) ? rng.between(0, 5) : (LPARAM)rng.next();
        break;
    case BRXM_GETCHILDCOUNT:
        wParam = (WPARAM)(LONG_PTR)index(count);
        lParam = (LPARAM)flag();
        break;
    case BRXM_GETCHILD:
        wParam = (WPARAM)(LONG_PTR)index(count);
        lParam = rng.percent(85) ? rng.between(0, 3) : (LPARAM)rng.next();
        break;
    case BRXM_ITEMFROMPOINT: {
        auto point = std::make_shared<POINT>(pointNearRows(facts));
        step = plainMessage(tree, message, wParam, (LPARAM)point.get());
        step.keep.push_back(point);
        step.description += " at " + std::to_string(point->x) + "," + std::to_string(point->y);
        step.verify = [=](LRESULT result, bool) { return indexResult(tree, "BRXM_ITEMFROMPOINT", result, true); };
        return step;
    }
    case BRXM_SETSTATEBITMAPS:
    case BRXM_SETLABELBITMAPS: {
        auto set = std::make_shared<TreeBitmapSet>();
        set->collapsedParent = rng.percent(20) ? nullptr : objects.bitmap(rng);
        set->expandedParent = rng.percent(10) ? nullptr : objects.bitmap(rng);
        set->leaf = rng.percent(20) ? nullptr : objects.bitmap(rng);
        lParam = rng.percent(25) ? 0 : (LPARAM)set.get();
        step = plainMessage(tree, message, wParam, lParam);
        step.keep.push_back(set);
        return step;
    }
    case BRXM_SETSHOWLINES: case BRXM_SETHIGHLIGHTTEXTONLY: case BRXM_SETDISABLENOSCROLL:
    case BRXM_SETSHOWBUTTONS: case BRXM_SETSHOWROOTBUTTONS: case BRXM_SETSHOWHEADER: case BRXM_SET3DLOOK:
    case BRXM_SETROWSEPARATORS: case BRXM_SETHEADERBUTTONS: case BRXM_SETCOLUMNRESIZING:
        wParam = flag();
        break;
    case BRXM_GETCOLUMNS: {
        auto out = std::make_shared<TreeColumn *>(nullptr);
        lParam = rng.percent(30) ? 0 : (LPARAM)out.get();
        step = plainMessage(tree, message, wParam, lParam);
        step.keep.push_back(out);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (result < 1)
                return "BRXM_GETCOLUMNS returned " + std::to_string((long long)result) + " columns";
            if (lParam && !*out)
                return "BRXM_GETCOLUMNS gave no array";
            return "";
        };
        return step;
    }
    case BRXM_SETCOLUMNS: {
        int n = rng.percent(90) ? rng.between(0, 6) : rng.oneOf<int>({-1, 40, INT_MIN});
        auto columns = std::make_shared<std::vector<TreeColumn>>(n > 0 ? (size_t)n : 0);
        for (TreeColumn &c : *columns) {
            c.width = rng.percent(80) ? rng.between(0, 300) : rng.oneOf<LONG>({-1, -50, 100000});
            c.cellFormat = rng.percent(70) ? rng.below(8) : (DWORD)rng.next();
            c.titleFormat = rng.percent(70) ? rng.below(8) : (DWORD)rng.next();
            // Not read by the control: a pointer it must not follow.
            c.title = (LPSTR)(uintptr_t)rng.oneOf<uintptr_t>({0, 1, 0xDEADBEEF});
        }
        if (n > 0 && rng.percent(60))
            columns->back().width = -1;
        wParam = (WPARAM)(LONG_PTR)n;
        lParam = columns->empty() ? (rng.percent(50) ? 0 : (LPARAM)rng.next()) : (LPARAM)columns->data();
        step = plainMessage(tree, message, wParam, lParam);
        step.keep.push_back(columns);
        step.mayFailForMemory = true;
        step.failureResult = 0;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 1 || parentActed)
                return "";
            TreeColumn *now = nullptr;
            LRESULT got = sendTo(tree, BRXM_GETCOLUMNS, 0, (LPARAM)&now);
            if (got != (n > 0 ? n : 1))
                return "BRXM_SETCOLUMNS left " + std::to_string((long long)got) + " columns";
            for (int c = 0; c < n; ++c)
                if (now[c].width != (*columns)[c].width || now[c].title)
                    return "a column set reads back otherwise";
            return "";
        };
        return step;
    }
    case BRXM_SETBUTTONBITMAP:
        lParam = rng.percent(20) ? 0 : (LPARAM)objects.bitmap(rng);
        break;
    case BRXM_SETHORIZONTALEXTENT: case BRXM_SETHORIZONTALPOS:
        wParam = (WPARAM)(LONG_PTR)(rng.percent(80) ? rng.between(0, 1500) : rng.oneOf<int>({-1, INT_MIN, INT_MAX}));
        break;
    case BRXM_SETITEMLINES:
        wParam = (WPARAM)(LONG_PTR)(rng.percent(80) ? rng.between(0, 4) : rng.oneOf<int>({-1, 40, INT_MIN}));
        break;
    case BRXM_SETTEXTCOLUMN: case BRXM_SETPRESSEDCOLUMN:
        wParam = (WPARAM)(LONG_PTR)column(facts.columns);
        break;
    case BRXM_SETHEADERFONT:
        wParam = (WPARAM)objects.font(rng);
        lParam = (LPARAM)flag();
        break;
    case BRXM_SORTCHILDREN:
        wParam = (WPARAM)(LONG_PTR)(rng.percent(40) ? -1 : index(count));
        lParam = rng.percent(40) ? 0 : (LPARAM)fuzzCompare;
        step = plainMessage(tree, message, wParam, lParam);
        step.mayFailForMemory = true;
        step.failureResult = 0;
        return step;
    case BRXM_SETPAINTCALLBACK: {
        auto record = std::make_shared<TreePaintCallback>();
        record->callback = fuzzPaint;
        record->data = (LPARAM)rng.next();
        lParam = rng.percent(30) ? 0 : (LPARAM)record.get();
        step = plainMessage(tree, message, wParam, lParam);
        step.keep.push_back(record);
        return step;
    }
    case BRXM_GETCELLRECT: {
        auto columnNumber = std::make_shared<int>(column(facts.columns));
        wParam = (WPARAM)(LONG_PTR)index(count);
        step = plainMessage(tree, message, wParam, (LPARAM)columnNumber.get());
        step.keep.push_back(columnNumber);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (result && IsBadReadPtr((const void *)result, sizeof(RECT)))
                return "BRXM_GETCELLRECT returned an address that cannot be read";
            return "";
        };
        return step;
    }
    default:
        break;
    }
    if (!step.run) {
        FuzzStep made = plainMessage(tree, message, wParam, lParam);
        made.mayFailForMemory = step.mayFailForMemory;
        made.failureResult = step.failureResult;
        made.verify = step.verify;
        made.keep = step.keep;
        if (!step.description.empty())
            made.description = step.description;
        step = made;
    }
    if (isIndexMessage(message) && !step.verify) {
        const char *name = "an index message";
        step.verify = [=](LRESULT result, bool) { return indexResult(tree, name, result); };
    }
    return step;
}

FuzzStep MessageGenerator::standardMessage(HWND tree)
{
    switch (rng.below(16)) {
    case 0: return plainMessage(tree, WM_SETFONT, rng.percent(10) ? 0 : (WPARAM)objects.font(rng), (LPARAM)flag());
    case 1: return plainMessage(tree, WM_SETREDRAW, flag(), 0);
    case 2: return plainMessage(tree, WM_SHOWWINDOW, flag(), 0);
    case 3: return plainMessage(tree, WM_ENABLE, flag(), 0);
    case 4: return plainMessage(tree, WM_SIZE, rng.percent(80) ? SIZE_RESTORED : SIZE_MINIMIZED, (LPARAM)rng.next());
    case 5: return plainMessage(tree, WM_CANCELMODE, 0, 0);
    case 6: return plainMessage(tree, WM_CAPTURECHANGED, 0, rng.percent(50) ? 0 : (LPARAM)tree);
    case 7: return plainMessage(tree, WM_SETCURSOR, (WPARAM)tree, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    case 8: {
        auto msg = std::make_shared<MSG>();
        msg->hwnd = tree;
        msg->message = rng.percent(50) ? WM_KEYDOWN : WM_CHAR;
        msg->wParam = rng.below(256);
        FuzzStep step = plainMessage(tree, WM_GETDLGCODE, msg->wParam, rng.percent(30) ? 0 : (LPARAM)msg.get());
        step.keep.push_back(msg);
        return step;
    }
    case 9: return plainMessage(tree, WM_CHAR, rng.below(256), 1);
    case 10: return plainMessage(tree, WM_GETFONT, 0, 0);
    case 11: return plainMessage(tree, WM_CLOSE, 0, 0);
    case 12: {
        // Passed on to the parent unchanged.
        UINT passed = rng.oneOf<UINT>({WM_DRAWITEM, WM_CTLCOLOREDIT, WM_NOTIFY, WM_COMMAND});
        return plainMessage(tree, passed, (WPARAM)rng.next(), 0);
    }
    case 13: {
        // The timer message with an identifier or a callback that is not
        // the control's own.
        return plainMessage(tree, WM_TIMER, rng.between(0, 3), rng.percent(50) ? 0 : (LPARAM)rng.next());
    }
    default: {
        FuzzStep step;
        int width = rng.between(1, 500), height = rng.between(1, 500);
        step.description = "WM_PRINT into " + std::to_string(width) + "x" + std::to_string(height);
        step.paints = true;
        step.run = [=] {
            Canvas canvas(width, height);
            return SendMessageA(tree, WM_PRINT, (WPARAM)canvas.dc(), PRF_CLIENT);
        };
        return step;
    }
    }
}

FuzzStep MessageGenerator::mouseInput(HWND tree)
{
    ControlFacts facts = ControlFacts::read(tree);
    static const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MBUTTONDOWN,
                                    WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                                    WM_RBUTTONDBLCLK, WM_MOUSEMOVE, WM_MOUSEMOVE, WM_MOUSEMOVE,
                                    WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP};
    UINT message = rng.pick(messages);
    POINT p = pointNearRows(facts);
    if (facts.headerShown && rng.percent(15)) {
        // On a separator of the title row.
        TreeColumn *columns = nullptr;
        int n = (int)sendTo(tree, BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
        int edge = 0, c = (int)rng.below((uint32_t)n);
        for (int k = 0; k <= c && columns; ++k)
            edge += columns[k].width > 0 ? columns[k].width : 0;
        p.x = edge + rng.between(-3, 3) - (int)sendTo(tree, BRXM_GETHORIZONTALPOS, 0, 0);
        p.y = facts.listTop / 2;
    }
    WPARAM keys = 0;
    if (rng.percent(25)) keys |= MK_SHIFT;
    if (rng.percent(25)) keys |= MK_CONTROL;
    if (message == WM_MOUSEMOVE && rng.percent(80)) keys |= MK_LBUTTON;
    return plainMessage(tree, message, keys, MAKELPARAM((WORD)(short)p.x, (WORD)(short)p.y));
}

FuzzStep MessageGenerator::keyInput(HWND tree)
{
    static const WPARAM keys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_END, VK_HOME,
                                  VK_RETURN, VK_ESCAPE, VK_ADD, VK_SUBTRACT, VK_TAB, VK_SPACE};
    WPARAM key = rng.percent(90) ? rng.pick(keys) : rng.below(256);
    bool ctrl = rng.percent(30), shift = rng.percent(30);
    FuzzStep step;
    step.description = messageName(WM_KEYDOWN) + "(" + hex(key) + ")" + (ctrl ? " Ctrl" : "") + (shift ? " Shift" : "");
    step.run = [=] {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        return SendMessageA(tree, WM_KEYDOWN, key, 1);
    };
    return step;
}

FuzzStep MessageGenerator::scrollInput(HWND tree)
{
    UINT message = rng.percent(60) ? WM_VSCROLL : WM_HSCROLL;
    WPARAM request = MAKEWPARAM(rng.percent(95) ? rng.below(9) : rng.below(20), (WORD)rng.below(0x10000));
    LPARAM bar = rng.percent(90) ? 0 : (LPARAM)rng.next();
    return plainMessage(tree, message, request, bar);
}

FuzzStep MessageGenerator::environmentChange(HWND tree, HWND parent)
{
    FuzzStep step;
    switch (rng.below(9)) {
    case 0: {
        LONG bits = (LONG)rng.below(0x20);
        bool scroll = rng.percent(50);
        step.description = "style bits " + hex((uintptr_t)bits);
        step.run = [=] {
            setTreeStyleBits(tree, bits | (scroll ? WS_VSCROLL : 0), WS_VSCROLL);
            return (LRESULT)0;
        };
        return step;
    }
    case 1: {
        int target = (int)rng.below(3);
        step.description = std::string("focus to the ") + (target == 0 ? "control" : target == 1 ? "parent" : "child");
        step.run = [=] {
            HWND child = GetWindow(tree, GW_CHILD);
            SetFocus(target == 0 ? tree : target == 1 ? parent : (child ? child : tree));
            return (LRESULT)0;
        };
        return step;
    }
    case 2:
        step.description = "capture taken by the parent";
        step.run = [=] {
            SetCapture(parent);
            ReleaseCapture();
            return (LRESULT)0;
        };
        return step;
    case 3: {
        int x = rng.between(0, 30), width = rng.between(0, 600), height = rng.between(0, 500);
        step.description = "control resized to " + std::to_string(width) + "x" + std::to_string(height);
        step.run = [=] { return (LRESULT)MoveWindow(tree, x, 0, width, height, TRUE); };
        return step;
    }
    case 4: {
        bool show = rng.percent(70);
        step.description = show ? "control shown" : "control hidden";
        step.run = [=] { return (LRESULT)ShowWindow(tree, show ? SW_SHOW : SW_HIDE); };
        return step;
    }
    case 5: {
        bool enable = rng.percent(70);
        step.description = enable ? "control enabled" : "control disabled";
        step.run = [=] { return (LRESULT)EnableWindow(tree, enable); };
        return step;
    }
    case 6:
        step.description = "child window placed on the control, or removed";
        step.run = [=] {
            HWND child = GetWindow(tree, GW_CHILD);
            if (child)
                DestroyWindow(child);
            else
                CreateWindowExA(0, "EDIT", "editor", WS_CHILD | WS_VISIBLE, 5, 5, 60, 18, tree, nullptr, nullptr, nullptr);
            return (LRESULT)0;
        };
        return step;
    case 7:
        step.description = "repaint";
        step.paints = true;
        step.run = [=] {
            InvalidateRect(tree, nullptr, FALSE);
            UpdateWindow(tree);
            return (LRESULT)0;
        };
        return step;
    default:
        return itemBurst(tree);
    }
}

// Many items at once, at random levels, some collapsed: the trees the
// other steps then work on.
FuzzStep MessageGenerator::itemBurst(HWND tree)
{
    int n = rng.between(5, 60);
    auto levels = std::make_shared<std::vector<int>>();
    auto collapse = std::make_shared<std::vector<int>>();
    int level = 0;
    for (int i = 0; i < n; ++i) {
        level = rng.percent(40) ? level + 1 : rng.percent(50) ? level : rng.between(0, level);
        if (level > 8)
            level = 8;
        levels->push_back(level);
        if (rng.percent(15))
            collapse->push_back(i);
    }
    bool redrawOff = rng.percent(50);
    FuzzStep step;
    step.description = "burst of " + std::to_string(n) + " items";
    step.run = [=] {
        if (redrawOff)
            SendMessageA(tree, WM_SETREDRAW, 0, 0);
        LRESULT base = SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
        for (size_t i = 0; i < levels->size() && IsWindow(tree); ++i) {
            ControlText name(tree, "item " + std::to_string((int)(base + (LRESULT)i)));
            LRESULT index = SendMessageA(tree, BRXM_ADDITEM, 0, name.argument());
            if (index >= 0)
                SendMessageA(tree, BRXM_SETLEVEL, (WPARAM)index, (*levels)[i]);
        }
        for (int i : *collapse)
            SendMessageA(tree, BRXM_EXPAND, (WPARAM)(base + i), MAKELPARAM(0, 0));
        if (redrawOff && IsWindow(tree))
            SendMessageA(tree, WM_SETREDRAW, 1, 0);
        return (LRESULT)0;
    };
    return step;
}

FuzzStep MessageGenerator::next(HWND tree, HWND parent)
{
    uint32_t kind = rng.below(100);
    if (kind < 52)
        return treeMessage(tree);
    if (kind < 68)
        return mouseInput(tree);
    if (kind < 77)
        return keyInput(tree);
    if (kind < 82)
        return scrollInput(tree);
    if (kind < 92)
        return standardMessage(tree);
    return environmentChange(tree, parent);
}
