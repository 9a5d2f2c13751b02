/*
 * Builds random messages to the tree control as FuzzStep records, each able to send itself and
 * many able to judge the answer. treeMessage reads the control's present state, draws a message
 * number and picks arguments around the valid range; the generated message itself goes out only
 * when the step's run is called. Buffers and records that lParam points to are shared with the
 * step through keep, so they live as long as it does. The verify functions capture their values by
 * copy and question the control after the message, with an empty string for a good result.
 * Expected values taken while a step is built hold only if the control is not changed before it
 * runs.
 */
#include "message_generator.h"

#include <limits.h>
#include <string.h>

#include <memory>

#include "brxtree.h"
#include "fuzz_callbacks.h"
#include "fuzz_names.h"
#include "fuzz_text.h"

// Captures the arguments by value. When lParam is a pointer only the address is captured, so the
// caller must add the object behind it to keep.
FuzzStep plainMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    FuzzStep step;
    step.description = describeMessage(message, wParam, lParam);
    step.message = message;
    step.run = [=] { return SendMessageA(tree, message, wParam, lParam); };
    return step;
}

namespace {

LRESULT sendTo(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(tree, message, wParam, lParam);
}

// The item's text reads back as the text given (null: no text).
bool readsBack(HWND tree, int index, const std::shared_ptr<ControlText> &given)
{
    // Reads through the current text column, so callers have to make sure that this is the column
    // the text was written to. A failed read counts as a mismatch.
    ControlText text;
    return readItemText(tree, index, &text) && text == (given ? *given : ControlText(tree, ""));
}

// The index results of the table: -1, or an item that exists. A point
// below the rows finds the last item, and item 0 in a control with at most
// one item, an empty one too.
std::string indexResult(HWND tree, const char *what, LRESULT result, bool zeroWhenEmpty = false)
{
    // Asked when the result is judged, so the range is that of the control after the message.
    LRESULT count = sendTo(tree, BRXM_GETCOUNT, 0, 0);
    if (result == -1 || (result >= 0 && result < count) || (zeroWhenEmpty && count == 0 && result == 0))
        return "";
    return std::string(what) + " returned " + std::to_string((long long)result) + " with " +
           std::to_string((long long)count) + " items";
}

// Messages that answer with an item index, for which treeMessage adds a plain range check if their
// case has set no other.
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


}  // namespace

// A snapshot for choosing arguments. It ages as soon as a message changes the control, so most
// verify functions ask again instead of relying on it.
ControlFacts ControlFacts::read(HWND tree)
{
    ControlFacts facts;
    facts.count = (int)sendTo(tree, BRXM_GETCOUNT, 0, 0);
    facts.columns = (int)sendTo(tree, BRXM_GETCOLUMNS, 0, 0);
    facts.textColumn = (int)sendTo(tree, BRXM_GETTEXTCOLUMN, 0, 0);
    facts.rowHeight = (int)sendTo(tree, BRXM_GETITEMHEIGHT, 0, 0);
    // pointNearRows divides by the row height, so it must not be 0.
    if (facts.rowHeight < 1)
        facts.rowHeight = 1;
    facts.headerShown = sendTo(tree, BRXM_GETSHOWHEADER, 0, 0) != 0;
    GetClientRect(tree, &facts.client);
    RECT top = {};
    int topIndex = (int)sendTo(tree, BRXM_GETTOPINDEX, 0, 0);
    // Without a rectangle for the top item, as in an empty control, the list is taken to start at
    // 0.
    facts.listTop = sendTo(tree, BRXM_GETITEMRECT, (WPARAM)topIndex, (LPARAM)&top) == 0 ? top.top : 0;
    return facts;
}

char highByte(FuzzRandom &rng)
{
#ifdef _WIN64
    // Wine's 64-bit EDIT class crashes on U+02DC at the start of a text
    // or after some characters, and the label editor hands item texts to
    // an EDIT: byte 0x98 (that character in code page 1252) is left out.
    int byte = rng.between(128, 254);
    // Moves the upper part by one to close the gap: 0x97 stays, 0x98 becomes 0x99 and 254 becomes
    // 255, so every other high byte remains reachable.
    return (char)(byte >= 0x98 ? byte + 1 : byte);
#else
    return (char)rng.between(128, 255);
#endif
}

// Short texts are the most frequent: four draws in ten stay within 8 bytes, and one in ten goes up
// to 2000.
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
    // No branch yields a zero byte, so the text does not end before its drawn size.
    for (char &c : out) {
        uint32_t kind = rng.below(10);
        if (kind == 0)
            c = (char)rng.between(1, 31);   // tabs, line breaks and the other control characters
        else if (kind == 1)
            c = highByte(rng);
        else
            c = (char)rng.between(32, 126);
    }
    return out;
}

// Thirteen draws in twenty give an existing item, the rest something at or beyond the edges. In an
// empty control the default is 0, which is out of range there too.
int MessageGenerator::index(int count)
{
    switch (rng.below(20)) {
    case 0: case 1: return -1;
    // The first index past the end, where a comparison off by one would show.
    case 2: return count;
    case 3: return count + rng.between(1, 10);
    case 4: return rng.percent(50) ? INT_MIN : INT_MAX;
    // Mostly values around the limits of 16-bit words: 0x10000, for one, becomes 0 if it is cut to
    // its low word.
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
    // The range handed to below is at least 1, so a column count of 0 gives column 0.
    default: return (int)rng.below((uint32_t)(columns > 0 ? columns : 1));
    }
}

// A third each for 0 and 1, and a third for arbitrary values, since a flag may arrive as any
// nonzero number.
WPARAM MessageGenerator::flag()
{
    switch (rng.below(6)) {
    case 0: case 1: return 0;
    case 2: case 3: return 1;
    default: return (WPARAM)rng.next();
    }
}

// Prepares a message whose lParam is a text. It fills the description, the failure result and keep
// but leaves run unset, so treeMessage builds the sending at its end from the final arguments. The
// text is returned for the later comparison, or null if a null pointer is to be sent.
std::shared_ptr<ControlText> MessageGenerator::textMessage(HWND tree, FuzzStep &step, UINT message, WPARAM wParam,
                                                          LRESULT failure, LPARAM *lParam)
{
    step.description = describeMessage(message, wParam, 0);
    // Marks a message that may run out of memory, together with the result it then gives.
    step.mayFailForMemory = true;
    step.failureResult = failure;
    if (rng.percent(8)) {
        *lParam = 0;
        return nullptr;
    }
    auto text = std::make_shared<ControlText>(tree, this->text());
    // lParam will point into this object, so the step has to hold it until the message has been
    // sent.
    step.keep.push_back(text);
    step.description += " text of " + std::to_string(text->length()) + " units";
    *lParam = text->argument();
    return text;
}

// Needs a row height of at least 1, which ControlFacts::read ensures.
POINT MessageGenerator::pointNearRows(const ControlFacts &facts)
{
    int width = facts.client.right, height = facts.client.bottom;
    POINT p;
    // Some points fall anywhere, up to 40 pixels outside the client area on each side.
    if (rng.percent(15)) {
        p.x = rng.between(-40, width + 40);
        p.y = rng.between(-40, height + 40);
        return p;
    }
    // From one row above the list to beyond the last visible one. The point is in the middle of
    // the row: with listTop 20, height 16 and row 2, y is 60.
    int row = rng.between(-1, height / facts.rowHeight + 1);
    p.y = facts.listTop + row * facts.rowHeight + facts.rowHeight / 2;
    // With a header shown, some points go into the strip above the first row instead.
    if (facts.headerShown && rng.percent(15))
        p.y = rng.between(0, facts.listTop > 0 ? facts.listTop - 1 : 0);
    // Half of the points stay within the first 60 pixels, the others spread over the width. The
    // fallback of 1 keeps the range valid for a window without width.
    p.x = rng.percent(50) ? rng.between(0, 60) : rng.between(0, width > 0 ? width : 1);
    return p;
}

// A case ends in one of two ways. It returns a finished step made by plainMessage, or it breaks
// after setting arguments and perhaps a description, verify and keep, and the code after the
// switch completes the step.
FuzzStep MessageGenerator::treeMessage(HWND tree)
{
    ControlFacts facts = ControlFacts::read(tree);
    int count = facts.count;
    // Every number of the table and the gaps between, and a few beyond.
    UINT message = rng.percent(97) ? (UINT)rng.between(FUZZ_FIRST_MESSAGE, FUZZ_LAST_MESSAGE)
                                   : (UINT)rng.between(WM_USER, WM_USER + 140);
    WPARAM wParam = (WPARAM)rng.next();   // arguments the message ignores are garbage
    LPARAM lParam = (LPARAM)rng.next();
    FuzzStep step;

    switch (message) {
    case BRXM_ADDITEM:
    case BRXM_INSERTITEM: {
        // The cast through LONG_PTR extends the sign, so an index of -1 is still -1 in a 64-bit
        // WPARAM. BRXM_ADDITEM keeps its random wParam.
        if (message == BRXM_INSERTITEM)
            wParam = (WPARAM)(LONG_PTR)index(count);
        std::shared_ptr<ControlText> kept = textMessage(tree, step, message, wParam, -1, &lParam);
        // Runs after the message. If the parent acted meanwhile, the control may hold something
        // else than the message left, so only the returned index is judged.
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            std::string problem = indexResult(tree, "the insertion", result);
            if (!problem.empty() || result < 0 || parentActed)
                return problem;
            // The text given is expected in column 0, and reading goes through the text column, so
            // the two are compared only when these are the same.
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
        // Room for the text, its terminator and up to 3 units more: a length of 5 gives 6 to 9
        // units. A negative length counts as 0.
        size_t units = (size_t)(length > 0 ? length : 0) + 1 + rng.below(4);
        bool wide = isWideControl(tree);
        auto block = std::make_shared<GuardedBlock>(units * textUnit(tree));
        step.keep.push_back(block);
        lParam = (LPARAM)block->data();
        step.description = describeMessage(message, wParam, 0) + " buffer of " + std::to_string(units);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (!block->guardIntact())
                return "BRXM_GETTEXT wrote past the buffer";
            size_t written = unitLength(block->data(), wide);
            // A failed call must leave an empty text in the buffer.
            if (result == -1)
                return written == 0 ? "" : "BRXM_GETTEXT failed but left a text";
            // The result must be smaller than units, because the terminator needs a place as well.
            if (result < 0 || (size_t)result >= units || written != (size_t)result)
                return "BRXM_GETTEXT returned " + std::to_string((long long)result) + " for a text of " +
                       std::to_string(written);
            return "";
        };
        break;
    }
    case BRXM_SETTEXT: {
        int i = index(count);
        wParam = (WPARAM)(LONG_PTR)i;
        std::shared_ptr<ControlText> kept = textMessage(tree, step, message, wParam, 0, &lParam);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            // A refusal is accepted for any index; only a reported success has to be confirmed by
            // reading the text back.
            if (result != 1 || parentActed)
                return "";
            return readsBack(tree, i, kept) ? "" : "the text set reads back otherwise";
        };
        break;
    }
    case BRXM_SETCOLUMNTITLE: {
        std::shared_ptr<ControlText> kept = textMessage(tree, step, message, 0, 0, &lParam);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 1 || parentActed)
                return "";
            // A null title is expected to read back as an empty one.
            ControlText wanted = kept ? *kept : ControlText(tree, "");
            // Checked first, so that the buffer below, sized for the wanted title, is known to
            // hold the whole stored one.
            if (sendTo(tree, BRXM_GETCOLUMNTITLELEN, 0, 0) != (LRESULT)wanted.length())
                return "the title's length reads back otherwise";
            // Filled with zeros, so it holds a terminated text even if the message writes nothing.
            std::vector<char> title((wanted.length() + 1) * textUnit(tree), '\0');
            sendTo(tree, BRXM_GETCOLUMNTITLE, wanted.length() + 1, (LPARAM)title.data());
            return ControlText::written(title.data(), isWideControl(tree)) == wanted ? ""
                                                                                      : "the title reads back otherwise";
        };
        break;
    }
    case BRXM_GETCOLUMNTITLE: {
        LRESULT length = sendTo(tree, BRXM_GETCOLUMNTITLELEN, 0, 0);
        // Sizes from 1 to a little over the full title, so that both cut and complete copies
        // occur, and now and then a size of 0 or less.
        int size = rng.percent(10) ? rng.oneOf<int>({0, -1, INT_MIN}) : rng.between(1, (int)length + 4);
        bool wide = isWideControl(tree);
        // For a size of 0 or less the block has no bytes, so anything written at its start is
        // already past the end.
        auto block = std::make_shared<GuardedBlock>(size > 0 ? (size_t)size * textUnit(tree) : 0);
        step.keep.push_back(block);
        wParam = (WPARAM)(LONG_PTR)size;
        lParam = size <= 0 && rng.percent(50) ? 0 : (LPARAM)block->data();
        // Only whether a buffer is passed goes into the description, not its address, which would
        // differ from run to run.
        step.description = describeMessage(message, wParam, lParam ? 1 : 0);
        step.verify = [=](LRESULT result, bool) -> std::string {
            if (!block->guardIntact())
                return "BRXM_GETCOLUMNTITLE wrote past the buffer of " + std::to_string(size);
            // One unit belongs to the terminator: a size of 5 allows results from 0 to 4, and a
            // size of 0 or less allows only 0.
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
        // Success returns the number of items left, which is held against a fresh count. A result
        // of -1 passes for any index.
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
            // Levels out of range are expected to be clamped, not refused: -1 becomes 0, and 65
            // and 1000 become 64.
            int wanted = level < 0 ? 0 : level > 64 ? 64 : level;
            return sendTo(tree, BRXM_GETLEVEL, (WPARAM)i, 0) == wanted ? "" : "the level set reads back otherwise";
        };
        return step;
    }
    case BRXM_SETITEMBITMAP:
    case BRXM_SETLABELBITMAP: {
        int i = index(count);
        // The bitmap comes from objects and is not added to keep. A null one is sent in a quarter
        // of the cases.
        HBITMAP bitmap = rng.percent(25) ? nullptr : objects.bitmap(rng);
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, (LPARAM)bitmap);
        UINT getter = message == BRXM_SETITEMBITMAP ? BRXM_GETITEMBITMAP : BRXM_GETLABELBITMAP;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            // A negative index is let through even on success, because no item of that number
            // could be asked for its bitmap.
            if (result != 1 || parentActed || i < 0)
                return "";
            return sendTo(tree, getter, (WPARAM)i, 0) == (LRESULT)bitmap ? "" : "the bitmap set reads back otherwise";
        };
        return step;
    }
    // These take an item index in wParam; lParam stays random.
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
        // Mostly two words that are each 0 or 1, otherwise arbitrary bits in both.
        lParam = rng.percent(80) ? MAKELPARAM(rng.below(2), rng.below(2)) : (LPARAM)rng.next();
        break;
    case BRXM_SETITEMDATA: {
        int i = index(count);
        LPARAM data = (LPARAM)rng.next();
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, data);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            // Here 0 is the answer that leads to the comparison, unlike the setters above, where
            // it is 1.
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
        // Added after plainMessage, because the assignment above replaces the whole step, and with
        // it anything put into keep earlier.
        step.keep.push_back(block);
        step.verify = [=](LRESULT result, bool) -> std::string {
            RECT rect;
            // Copied out of the raw block, so that the bytes can be read as a RECT.
            memcpy(&rect, block->data(), sizeof(rect));
            if (!block->guardIntact())
                return "BRXM_GETITEMRECT wrote past the rectangle";
            // A failed call must leave an empty rectangle, not stale or half-written coordinates.
            if (result == -1 && !IsRectEmpty(&rect))
                return "BRXM_GETITEMRECT failed but left a rectangle";
            return result == 0 || result == -1 ? "" : "BRXM_GETITEMRECT returned another value";
        };
        return step;
    }
    // The order is the reverse of BRXM_ENABLEITEM: the flag goes into wParam and the index into
    // lParam.
    case BRXM_SETSEL:
        wParam = flag();
        lParam = (LPARAM)index(count);
        break;
    case BRXM_SELITEMRANGE:
        wParam = flag();
        // Both ends of the range share one lParam, so each is cut to 16 bits: -1 arrives as 0xFFFF
        // and 0x10000 as 0.
        lParam = MAKELPARAM(index(count), index(count));
        break;
    case BRXM_GETSELITEMS: {
        // Capacities run from too small for the selection to larger than the whole control, with a
        // few of 0 or less.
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
            // A capacity of -1 makes even a result of 0 too large, so only the -1 accepted above
            // passes there.
            if (result < 0 || result > capacity)
                return "BRXM_GETSELITEMS stored " + std::to_string((long long)result) + " of " +
                       std::to_string(capacity);
            const int *items = (const int *)block->data();
            // The indexes must rise strictly, which also rules out duplicates, and each must still
            // be selected when asked.
            for (LRESULT k = 0; k < result; ++k)
                if ((k > 0 && items[k] <= items[k - 1]) || sendTo(tree, BRXM_GETSEL, (WPARAM)items[k], 0) != 1)
                    return "BRXM_GETSELITEMS stored an item that is not selected, or out of order";
            return "";
        };
        return step;
    }
    case BRXM_GETSIBLING:
        wParam = (WPARAM)(LONG_PTR)index(count);
        // Small relation codes most of the time, otherwise arbitrary values. A result is only
        // checked for its range, at the end of this method.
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
        // The last argument accepts item 0 from an empty control, which is an error for the other
        // index messages.
        step.verify = [=](LRESULT result, bool) { return indexResult(tree, "BRXM_ITEMFROMPOINT", result, true); };
        return step;
    }
    case BRXM_SETSTATEBITMAPS:
    case BRXM_SETLABELBITMAPS: {
        // Each member may be null on its own, so incomplete sets occur beside the null pointer
        // that replaces the whole set.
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
        // Starts as null, so that verify can tell whether the message stored an array pointer.
        // With a null lParam only the count is judged.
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
        // Mostly up to 6 columns; 0 and negative counts leave the vector empty.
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
        // Without columns the pointer is null or garbage, so the count alone has to keep the
        // control from reading it.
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
            // A count of 0 or less is expected to leave one column: both 0 and -1 give 1, while 4
            // gives 4.
            if (got != (n > 0 ? n : 1))
                return "BRXM_SETCOLUMNS left " + std::to_string((long long)got) + " columns";
            // Widths must come back unchanged and titles must be null, which shows that the
            // pointers planted above were not taken over. The formats are not compared.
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
        // The value -1 is drawn here more often than index alone would give it.
        wParam = (WPARAM)(LONG_PTR)(rng.percent(40) ? -1 : index(count));
        lParam = rng.percent(40) ? 0 : (LPARAM)fuzzCompare;
        step = plainMessage(tree, message, wParam, lParam);
        // Sorting may run out of memory and then returns 0.
        step.mayFailForMemory = true;
        step.failureResult = 0;
        return step;
    case BRXM_SETPAINTCALLBACK: {
        // The message receives the address of this record, so the step keeps it. In three of ten
        // cases a null pointer is sent instead.
        auto record = std::make_shared<TreePaintCallback>();
        record->callback = fuzzPaint;
        record->data = (LPARAM)rng.next();
        lParam = rng.percent(30) ? 0 : (LPARAM)record.get();
        step = plainMessage(tree, message, wParam, lParam);
        step.keep.push_back(record);
        return step;
    }
    case BRXM_GETCELLRECT: {
        // lParam carries the address of the column number, not the number itself, so the int has
        // to outlive this method.
        auto columnNumber = std::make_shared<int>(column(facts.columns));
        wParam = (WPARAM)(LONG_PTR)index(count);
        step = plainMessage(tree, message, wParam, (LPARAM)columnNumber.get());
        step.keep.push_back(columnNumber);
        step.verify = [=](LRESULT result, bool) -> std::string {
            // The result is an address or 0. Only its readability over the size of a RECT is
            // tested, not the coordinates.
            if (result && IsBadReadPtr((const void *)result, sizeof(RECT)))
                return "BRXM_GETCELLRECT returned an address that cannot be read";
            return "";
        };
        return step;
    }
    case BRXM_SETSORTMARK: {
        // Columns that exist and others, the three directions and others.
        int markColumn = column(facts.columns);
        LPARAM direction = rng.percent(85) ? (LPARAM)rng.below(3) : (LPARAM)rng.oneOf<int>({3, -1, 0x10001});
        // Read while the step is built, because a refused call must leave exactly this mark in
        // place.
        DWORD before = (DWORD)sendTo(tree, BRXM_GETSORTMARK, 0, 0);
        int columns = facts.columns;
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)markColumn, direction);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            // Column -1 is valid here and clears the mark, as direction 0 does. The return value
            // is judged even if the parent acted.
            bool valid = markColumn >= -1 && markColumn < columns && direction >= 0 && direction <= 2;
            if (result != (valid ? 1 : 0))
                return "BRXM_SETSORTMARK returned " + std::to_string((long long)result);
            if (parentActed)
                return "";
            DWORD now = (DWORD)sendTo(tree, BRXM_GETSORTMARK, 0, 0);
            bool none = markColumn == -1 || direction == 0;
            // The column is in the low word and the direction in the high one: column 2 with
            // direction 1 reads back as 0x00010002, and no mark as 0x0000FFFF.
            DWORD wanted = !valid ? before
                           : none ? (DWORD)MAKELONG(0xFFFF, 0)
                                  : (DWORD)MAKELONG((WORD)markColumn, (WORD)direction);
            return now == wanted ? "" : "the sort mark reads back otherwise";
        };
        return step;
    }
    case BRXM_SETEXTENDEDSTYLE: {
        // Mostly the known bits, now and then every bit and a zero mask.
        const uint32_t known = FUZZ_EXTENDED_STYLE_BITS + 1;
        // below excludes its limit, so known is one more than the highest value wanted.
        DWORD mask = rng.percent(20) ? 0 : (rng.percent(80) ? rng.below(known) : (DWORD)rng.next());
        DWORD bits = rng.percent(80) ? rng.below(known) : (DWORD)rng.next();
        DWORD before = (DWORD)sendTo(tree, BRXM_GETEXTENDEDSTYLE, 0, 0);
        step = plainMessage(tree, message, mask, bits);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if ((DWORD)result != before)
                return "BRXM_SETEXTENDEDSTYLE returned other than the previous style";
            // A mask of 0 stands for all bits. Otherwise only masked bits change: style 5 with
            // mask 3 and bits 2 becomes 6, because bit 4 is kept and the low two are replaced.
            DWORD wanted = (before & ~(mask ? mask : ~(DWORD)0)) | (bits & (mask ? mask : ~(DWORD)0));
            if (!parentActed && (DWORD)sendTo(tree, BRXM_GETEXTENDEDSTYLE, 0, 0) != wanted)
                return "the extended style reads back otherwise";
            return "";
        };
        return step;
    }
    case BRXM_FINDTEXT: {
        // Mostly the beginning of an item's text in column 0, so that the
        // search finds; now and then a random text or none.
        int after = index(count);
        wParam = (WPARAM)(LONG_PTR)after;
        auto text = std::make_shared<ControlText>(tree, "");
        int source = -1;
        // An item's text is used only while column 0 is the text column, since readItemText could
        // not reach column 0 otherwise. source stays -1 for the other kinds of text.
        if (count > 0 && facts.textColumn == 0 && rng.percent(60)) {
            source = (int)rng.below((uint32_t)count);
            ControlText whole;
            readItemText(tree, source, &whole);
            *text = whole.prefix(rng.below((uint32_t)whole.length() + 1));
        } else if (rng.percent(90)) {
            *text = ControlText(tree, this->text().substr(0, rng.between(0, 6)));
        } else {
            text = nullptr;
        }
        if (text)
            step.keep.push_back(text);
        lParam = text ? text->argument() : 0;
        step.description = describeMessage(message, wParam, 0) +
                           (text ? " text \"" + text->readable() + "\"" : std::string(" null text"));
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            std::string bad = indexResult(tree, "BRXM_FINDTEXT", result);
            if (!bad.empty() || parentActed)
                return bad;
            // The search must return shown items only, whatever the text was.
            if (result >= 0 && sendTo(tree, BRXM_ISITEMSHOWN, (WPARAM)result, 0) != 1)
                return "BRXM_FINDTEXT found an item without a row";
            if (!text)
                return result == -1 ? "" : "BRXM_FINDTEXT found a null text";
            // The two checks below compare texts of column 0, so they need it to be the text
            // column at this time too.
            if (sendTo(tree, BRXM_GETTEXTCOLUMN, 0, 0) != 0)
                return "";
            ControlText found;
            if (result >= 0 && readItemText(tree, (int)result, &found) && !found.beginsWith(*text))
                return "BRXM_FINDTEXT found an item that does not begin with the text";
            // The starting index after plays no part here, so the search is expected to cover the
            // items before it as well. A source that is gone or hidden may be missed.
            if (result == -1 && source >= 0 && source < (int)sendTo(tree, BRXM_GETCOUNT, 0, 0)
                && sendTo(tree, BRXM_ISITEMSHOWN, (WPARAM)source, 0) == 1)
                return "BRXM_FINDTEXT missed the item the text was taken from";
            return "";
        };
        break;
    }
    case BRXM_SETCHECK: {
        int i = index(count);
        LPARAM state = rng.percent(85) ? (LPARAM)rng.below(3) : (LPARAM)rng.oneOf<int>({3, -1, (int)rng.next()});
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, state);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            // The range is that of the count when the step was built, so the check relies on no
            // item being added or removed before the message.
            bool valid = i >= 0 && i < count && state >= 0 && state <= 2;
            // If the parent acted, the success itself can no longer be predicted, and only a
            // result of 0 or 1 is demanded.
            if (parentActed)
                return result == 0 || result == 1 ? "" : "BRXM_SETCHECK returned other than 1 or 0";
            if (result != (valid ? 1 : 0))
                return "BRXM_SETCHECK returned " + std::to_string((long long)result) + " for state " +
                       std::to_string((long long)state);
            if (valid && sendTo(tree, BRXM_GETCHECK, (WPARAM)i, 0) != state)
                return "the check state set reads back otherwise";
            return "";
        };
        return step;
    }
    case BRXM_GETCHECK: {
        int i = index(count);
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)i, lParam);
        step.verify = [=](LRESULT result, bool) -> std::string {
            bool valid = i >= 0 && i < count;
            // An existing item must have state 0, 1 or 2; any other index must give exactly -1.
            if (valid ? (result < 0 || result > 2) : result != -1)
                return "BRXM_GETCHECK of item " + std::to_string(i) + " is " + std::to_string((long long)result);
            return "";
        };
        return step;
    }
    case BRXM_EDITLABEL: {
        step = plainMessage(tree, message, (WPARAM)(LONG_PTR)index(count), (LPARAM)column(facts.columns));
        step.mayFailForMemory = true;
        step.failureResult = 0;
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            HWND window = (HWND)result;
            // A null result is accepted as a refusal. A window returned must be the one the
            // control names as its edit control.
            if (window && !parentActed && (HWND)sendTo(tree, BRXM_GETEDITCONTROL, 0, 0) != window)
                return "BRXM_EDITLABEL returned a window that is not the edit control";
            return "";
        };
        return step;
    }
    case BRXM_ENDEDITLABEL: {
        step = plainMessage(tree, message, flag(), lParam);
        step.verify = [=](LRESULT result, bool parentActed) -> std::string {
            if (result != 0 && result != 1)
                return "BRXM_ENDEDITLABEL returned " + std::to_string((long long)result);
            // A result of 1 reports that the edit has ended, so no edit control may remain, unless
            // the parent opened another meanwhile.
            if (result == 1 && !parentActed && sendTo(tree, BRXM_GETEDITCONTROL, 0, 0) != 0)
                return "an edit ended by BRXM_ENDEDITLABEL is still open";
            return "";
        };
        return step;
    }
    // Getters without a case and numbers in the gaps go out with both arguments random.
    default:
        break;
    }
    // An unset run marks the cases that only filled in arguments. The sending is built here
    // because it copies wParam and lParam, which have their final values only now.
    if (!step.run) {
        FuzzStep made = plainMessage(tree, message, wParam, lParam);
        // plainMessage starts a new step, so whatever the case prepared must be carried over. A
        // field missing here would be lost; without keep, lParam could point to freed memory.
        made.mayFailForMemory = step.mayFailForMemory;
        made.failureResult = step.failureResult;
        made.verify = step.verify;
        made.keep = step.keep;
        // The case's own description says more about texts and buffers than the bare arguments, so
        // it replaces the one just made.
        if (!step.description.empty())
            made.description = step.description;
        step = made;
    }
    // Comes last, so that a check set by a case is not replaced.
    if (isIndexMessage(message) && !step.verify) {
        const char *name = "an index message";
        step.verify = [=](LRESULT result, bool) { return indexResult(tree, name, result); };
    }
    return step;
}
