/*
 * Owns the top-level window around the fuzzed control and turns what the control sends it into
 * random answers and random changes of that same control. Messages reach windowProc, which finds
 * the object behind the window and passes them to handle; most notifications then go through
 * onNotification, which records the code and may call react. Since react sends messages to the
 * control while the control still waits for its answer, further notifications come back through
 * the same path before the first has ended. The depth and the step's budget bound this, so
 * beginStep has to run before each step.
 */
#include "hostile_parent.h"

#include <string.h>

#include "brxtree.h"
#include "fuzz_callbacks.h"
#include "fuzz_text.h"
#include "fuzz_tooltips.h"

namespace {

const char *const PARENT_CLASS = "BrxTreeFuzzParent";

// At most this many reactions in one step, and no reaction deeper than
// this many notifications inside each other: a run must go on.
const int REACTIONS_PER_STEP = 4;
const int DEEPEST_REACTION = 3;

LRESULT countOf(HWND tree)
{
    return SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
}

}  // namespace

HostileParent::HostileParent(FuzzRandom &random, const FuzzResources &resources, MessageGenerator &generator)
    : rng(random), objects(resources), messages(generator)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    wc.lpszClassName = PARENT_CLASS;
    // Registering the name again for a second object fails and leaves the first class in place, so
    // objects in one process can share it.
    RegisterClassA(&wc);
    // The window gets messages before this call returns. The last argument carries the object to
    // WM_NCCREATE, where window is set early so that handle can already use it.
    window = CreateWindowExA(0, PARENT_CLASS, "fuzz parent", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0,
                             0, 700, 600, nullptr, nullptr, GetModuleHandleA(nullptr), this);
}

HostileParent::~HostileParent()
{
    // With tree cleared, WM_COMMAND and WM_NOTIFY messages that arrive while the windows are torn
    // down cause no reaction.
    tree = nullptr;
    DestroyWindow(window);
}

void HostileParent::beginStep()
{
    // depth is not reset here: onNotification lowers it again as each reaction returns.
    reactionsThisStep = 0;
    answeredWithChange = false;
    stepCodes.clear();
}

LRESULT CALLBACK HostileParent::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        HostileParent *created = (HostileParent *)((CREATESTRUCTA *)lParam)->lpCreateParams;
        created->window = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)created);
    }
    HostileParent *self = (HostileParent *)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
    // Messages before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet and get the
    // default treatment.
    if (!self || message == WM_NCDESTROY)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT HostileParent::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (tree && (HWND)lParam == tree)
            onNotification(HIWORD(wParam));
        return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // The key or character comes to the parent before the control acts
        // on it.
        onNotification(-1);
        return keyAnswer();
    case WM_CTLCOLORLISTBOX:
        // The control is destroyed while it waits for its colours, so on return its window is gone
        // in the middle of its own work.
        if (tree && rng.below(1000) == 0) {
            ++destructions;
            DestroyWindow(tree);
            return 0;
        }
        if (rng.percent(50))
            return DefWindowProcA(window, message, wParam, lParam);
        SetTextColor((HDC)wParam, (COLORREF)rng.below(0x1000000));
        SetBkColor((HDC)wParam, (COLORREF)rng.below(0x1000000));
        return (LRESULT)objects.brush(rng);
    // What the control passes on from its child windows, with arguments
    // that are not the records these messages normally carry.
    case WM_NOTIFY: {
        const NMHDR *header = (const NMHDR *)lParam;
        // A WM_NOTIFY passed on by the control can carry a null record, as standardMessage sends
        // one, so this comes before any field is read.
        if (!tree || !header || IsBadReadPtr(header, sizeof(NMHDR)))
            return 0;
        // The control's own records of check boxes and label edits.
        if (header->hwndFrom == tree && BRXTREE_ISITEMCODE(header->code))
            return itemNotification((BRXNMITEM *)lParam);
        // The drawing notifications of a control's tooltip come to the
        // top-level window: the parent acts on the control in them too.
        if (isTooltipWindow(header->hwndFrom))
            onNotification(-1);
        return 0;
    }
    // Answered here with 0 so that DefWindowProcA does not act on arguments that mean nothing.
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT HostileParent::keyAnswer()
{
    // By the convention of WM_VKEYTOITEM, -2 means the parent has dealt with the key, -1 asks for
    // the default action, and an index asks for that action on the item. With 5 items case 3 gives
    // 0 to 5, so the index just past the end comes up too; the default case gives any 32-bit
    // value.
    switch (rng.below(6)) {
    case 0: return -2;
    case 1: case 2: return -1;
    case 3: return tree ? (LRESULT)rng.below((uint32_t)countOf(tree) + 1) : 0;
    default: return (LRESULT)(int)rng.next();
    }
}

LRESULT HostileParent::itemNotification(BRXNMITEM *record)
{
    UINT code = record->hdr.code;
    onNotification((int)code);
    if (!tree)
        return 0;
    // An answer of 1 refuses the check or the edit, one time in five.
    if (code == BRXN_CHECKCHANGING || code == BRXN_BEGINLABELEDIT)
        return rng.percent(20) ? 1 : 0;
    // A record without a text is answered before anything is written, as there is no buffer to
    // rewrite.
    if (code != BRXN_ENDLABELEDIT || !record->text || !rng.percent(70))
        return 0;
    // The text accepted: now and then one the parent writes over the
    // edited one (of the random texts' units), filling the buffer, with or
    // without its own terminator before the end.
    if (rng.percent(25) && record->textMax > 0) {
        size_t unit = textUnit(tree);
        ControlText written(tree, messages.text());
        const char *source = (const char *)written.argument();
        size_t units = written.length();
        // With textMax 10, an end of 4 puts a zero in unit 4 and more text after it; an end of 10
        // is never reached by k, so the buffer is left full and without a terminator.
        int end = rng.percent(80) ? (int)rng.below((uint32_t)record->textMax) : record->textMax;
        for (int k = 0; k < record->textMax; ++k) {
            // A short text repeats: with 3 units, k = 7 takes unit 1. A text of no units fills the
            // buffer with zeros, and the test also avoids a remainder by zero.
            size_t from = units ? (size_t)k % units : 0;
            // textMax counts units, not bytes: 10 units are 20 bytes in a wide control.
            char *to = record->text + (size_t)k * unit;
            if (k == end || !units)
                memset(to, 0, unit);
            else
                memcpy(to, source + from * unit, unit);
        }
    }
    // An accepted text changes the cell: the step's own checks of the
    // texts no longer hold.
    answeredWithChange = true;
    return 1;
}

void HostileParent::onNotification(int code)
{
    ++notifications;
    stepCodes.push_back(code);
    // The code is recorded above even when no reaction follows. The random number is drawn last,
    // so a spent budget uses up none of the random sequence.
    if (depth >= DEEPEST_REACTION || reactionsThisStep >= REACTIONS_PER_STEP || !rng.percent(25))
        return;
    ++reactionsThisStep;
    ++reactions;
    ++depth;
    react();
    --depth;
}

void HostileParent::react()
{
    HWND control = tree;
    // Read once for the whole reaction. Notifications nested in it may delete items, so anyItem
    // can then give an index past the end; for an empty control it gives 0, which names no item.
    LRESULT count = countOf(control);
    auto anyItem = [&] { return (WPARAM)(count > 0 ? rng.below((uint32_t)count) : 0); };
    switch (rng.below(19)) {
    case 0:
        SendMessageA(control, BRXM_DELETEITEM, anyItem(), 0);
        break;
    case 1:
        // The count is asked anew on each round because a nested reaction may empty or destroy the
        // control; a destroyed window answers 0, which ends the loop.
        for (int n = rng.between(1, 10); n > 0 && countOf(control) > 0; --n)
            SendMessageA(control, BRXM_DELETEITEM, rng.percent(50) ? 0 : countOf(control) - 1, 0);
        break;
    case 2:
        for (int n = rng.between(1, 4); n > 0; --n) {
            ControlText text(control, "from the parent");
            LRESULT at = SendMessageA(control, BRXM_INSERTITEM, anyItem(), text.argument());
            if (at >= 0 && rng.percent(50))
                SendMessageA(control, BRXM_SETLEVEL, (WPARAM)at, rng.between(0, 4));
        }
        break;
    case 3:
        SendMessageA(control, BRXM_RESETCONTENT, 0, 0);
        // The temporary text lives until the end of the statement, so its bytes are still there
        // while the control handles the message.
        for (int n = rng.between(0, 5); n > 0; --n)
            SendMessageA(control, BRXM_ADDITEM, 0, ControlText(control, "refilled").argument());
        break;
    case 4:
        SendMessageA(control, BRXM_SORTCHILDREN, rng.percent(50) ? (WPARAM)-1 : anyItem(),
                     rng.percent(50) ? 0 : (LPARAM)fuzzCompare);
        break;
    case 5: {
        static const UINT selection[] = {BRXM_SETCURSEL, BRXM_SETCARETINDEX, BRXM_SETTOPINDEX};
        if (rng.percent(30))
            SendMessageA(control, BRXM_SETSEL, rng.below(2), (LPARAM)(rng.percent(20) ? -1 : (int)anyItem()));
        else
            SendMessageA(control, rng.pick(selection), anyItem(), 0);
        break;
    }
    case 6:
        SendMessageA(control, BRXM_EXPAND, anyItem(), MAKELPARAM(rng.below(2), rng.below(2)));
        break;
    case 7:
        SendMessageA(control, BRXM_SETLEVEL, anyItem(), rng.between(0, 5));
        break;
    case 8: {
        TreeColumn columns[4] = {{80, 0, 0, nullptr}, {60, 1, 0, nullptr}, {40, 2, 0, nullptr}, {-1, 0, 0, nullptr}};
        int n = rng.between(0, 4);
        // The last column in use gets the width -1: n = 3 gives 80, 60, -1. With n = 0 the array
        // goes along with a count of no columns.
        if (n > 0)
            columns[n - 1].width = -1;
        SendMessageA(control, BRXM_SETCOLUMNS, (WPARAM)n, (LPARAM)columns);
        break;
    }
    case 9:
        SendMessageA(control, BRXM_SHOWITEM, anyItem(), rng.below(2));
        break;
    case 10: {
        // The step object must outlive run, since its keep list owns the buffers that its message
        // points to.
        FuzzStep nested = messages.treeMessage(control);
        nested.run();
        break;
    }
    case 11: {
        // Any step at all: input, standard messages, resizing, a burst.
        FuzzStep nested = messages.next(control, window);
        nested.run();
        break;
    }
    case 12:
        switch (rng.below(3)) {
        case 0: SendMessageA(control, WM_CANCELMODE, 0, 0); break;
        case 1: SetFocus(window); break;
        // Taking the capture for a moment is enough: a control that held it loses it and hears
        // WM_CAPTURECHANGED.
        default: SetCapture(window); ReleaseCapture(); break;
        }
        break;
    case 13:
        setTreeStyleBits(control, (LONG)rng.below(0x20));
        break;
    case 14:
        SendMessageA(control, BRXM_EDITLABEL, anyItem(), rng.below(3));
        break;
    case 15:
        SendMessageA(control, BRXM_ENDEDITLABEL, rng.below(2), 0);
        break;
    case 16:
        SendMessageA(control, BRXM_SETCHECK, anyItem(), rng.below(4));
        break;
    case 17:
        if (HWND editor = (HWND)SendMessageA(control, BRXM_GETEDITCONTROL, 0, 0))
            DestroyWindow(editor);
        break;
    default:
        // One kind in 19 and then one time in ten, so about one reaction in 190 destroys the
        // control here.
        if (rng.percent(10)) {
            ++destructions;
            DestroyWindow(control);
        }
        break;
    }
}
