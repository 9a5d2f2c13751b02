// The steps besides the messages of the control's table: standard
// messages, mouse, keyboard and scroll input, changes of the window and
// its style, and bursts of items.
#include "message_generator.h"

#include <stdio.h>

#include "brxtree.h"
#include "fuzz_names.h"
#include "fuzz_text.h"
#include "fuzz_tooltips.h"
#include "support/canvas.h"

// Values are drawn while the step is built, not when it runs, so its description can name what
// will be sent. Kinds 14 and 15 both fall to the default, which makes WM_PRINT twice as likely as
// any single case.
FuzzStep MessageGenerator::standardMessage(HWND tree)
{
    switch (rng.below(16)) {
    case 0: return plainMessage(tree, WM_SETFONT, rng.percent(10) ? 0 : (WPARAM)objects.font(rng), (LPARAM)flag());
    case 1: return plainMessage(tree, WM_SETREDRAW, flag(), 0);
    case 2: return plainMessage(tree, WM_SHOWWINDOW, flag(), 0);
    case 3: return plainMessage(tree, WM_ENABLE, flag(), 0);
    // Only the message is sent: the window keeps its real size, whatever the random lParam says.
    case 4: return plainMessage(tree, WM_SIZE, rng.percent(80) ? SIZE_RESTORED : SIZE_MINIMIZED, (LPARAM)rng.next());
    case 5: return plainMessage(tree, WM_CANCELMODE, 0, 0);
    // lParam names the window that gains the capture, so half of the time the control is told that
    // it is itself the new owner.
    case 6: return plainMessage(tree, WM_CAPTURECHANGED, 0, rng.percent(50) ? 0 : (LPARAM)tree);
    case 7: return plainMessage(tree, WM_SETCURSOR, (WPARAM)tree, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    case 8: {
        // The message carries just the address of this record and is sent after the function has
        // returned, so the step has to share its ownership through keep.
        auto msg = std::make_shared<MSG>();
        msg->hwnd = tree;
        msg->message = rng.percent(50) ? WM_KEYDOWN : WM_CHAR;
        msg->wParam = rng.below(256);
        FuzzStep step = plainMessage(tree, WM_GETDLGCODE, msg->wParam, rng.percent(30) ? 0 : (LPARAM)msg.get());
        step.keep.push_back(msg);
        return step;
    }
    case 9: return characterInput(tree);
    case 10: return plainMessage(tree, WM_GETFONT, 0, 0);
    case 11: return plainMessage(tree, WM_CLOSE, 0, 0);
    case 12: {
        // Passed on to the parent unchanged; the 16-bit WM_CTLCOLOR
        // (0x0019) with the handle and type it carries, which the control
        // must not read as a record.
        UINT passed = rng.oneOf<UINT>({WM_DRAWITEM, WM_CTLCOLOREDIT, WM_NOTIFY, WM_COMMAND, 0x0019});
        // The low word stands where the handle goes and the high word holds a type from 0 to 6;
        // the other messages get a zero argument.
        LPARAM argument = passed == 0x0019 ? (LPARAM)MAKELPARAM(rng.below(0x10000), rng.below(7)) : 0;
        return plainMessage(tree, passed, (WPARAM)rng.next(), argument);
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
        // The canvas is made inside the step, so its device context exists exactly as long as the
        // message needs it.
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
    // Repeated entries are weights: a move comes 4 times in 15, a left press or release 2 times
    // each, the other messages once.
    static const UINT messages[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MBUTTONDOWN,
                                    WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                                    WM_RBUTTONDBLCLK, WM_MOUSEMOVE, WM_MOUSEMOVE, WM_MOUSEMOVE,
                                    WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP};
    UINT message = rng.pick(messages);
    POINT p = pointNearRows(facts);
    if (facts.headerShown && rng.percent(15)) {
        // On a separator of the title row.
        TreeColumn *columns = nullptr;
        int n = (int)SendMessageA(tree, BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
        // The separator is the right edge of column c, less the horizontal scroll position. With
        // widths 80, 60, -1 and c = 1 the edge is 140; scrolled by 20, x falls between 117 and
        // 123. Columns without a positive width add nothing, and a null array leaves the edge at
        // 0.
        int edge = 0, c = (int)rng.below((uint32_t)n);
        for (int k = 0; k <= c && columns; ++k)
            edge += columns[k].width > 0 ? columns[k].width : 0;
        p.x = edge + rng.between(-3, 3) - (int)SendMessageA(tree, BRXM_GETHORIZONTALPOS, 0, 0);
        p.y = facts.listTop / 2;
    }
    WPARAM keys = 0;
    if (rng.percent(25)) keys |= MK_SHIFT;
    if (rng.percent(25)) keys |= MK_CONTROL;
    // Most moves claim that the left button is held, whatever the steps before did with it, so
    // drags start and go on without a matching press.
    if (message == WM_MOUSEMOVE && rng.percent(80)) keys |= MK_LBUTTON;
    // Going through short and WORD keeps negative coordinates in their 16 bits: -3 is packed as
    // 0xFFFD and reads back as -3.
    return plainMessage(tree, message, keys, MAKELPARAM((WORD)(short)p.x, (WORD)(short)p.y));
}

// The user's pointer comes to rest over the control, or leaves it: the
// screen pointer moves there, the control hears the move, and the delay of
// a cut text's tooltip is served (made short first), so that tooltips show
// and the later steps take them away. Now and then the step first turns
// the tooltips on, or rests on a cell of the top row given a long text.
FuzzStep MessageGenerator::pointerRest(HWND tree)
{
    ControlFacts facts = ControlFacts::read(tree);
    POINT p = pointNearRows(facts);
    bool leave = rng.percent(15);
    bool tipsOn = rng.percent(50);
    // -1 stands for no cell: the pointer then rests at p and no text is changed.
    int cellColumn = rng.percent(50) ? (int)rng.below((uint32_t)facts.columns) : -1;
    auto longText = std::make_shared<ControlText>(tree, std::string(rng.between(30, 300), 'W'));
    FuzzStep step;
    step.description = leave ? std::string("the pointer leaves the control")
                       : cellColumn >= 0
                           ? "the pointer rests on a long text in column " + std::to_string(cellColumn)
                           : "the pointer rests at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    if (tipsOn && !leave)
        step.description += ", tooltips on";
    step.keep.push_back(longText);
    step.run = [=] {
        RECT window;
        GetWindowRect(tree, &window);
        // The pointer goes 50 pixels beyond the lower right corner, and the leave message is sent
        // by hand instead of waiting for the system to notice.
        if (leave) {
            SetCursorPos(window.right + 50, window.bottom + 50);
            return SendMessageA(tree, WM_MOUSELEAVE, 0, 0);
        }
        if (tipsOn)
            SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_INFOTIPS, BRXTREE_EX_INFOTIPS);
        POINT client = {window.left + p.x, window.top + p.y};
        ScreenToClient(tree, &client);
        int top = (int)SendMessageA(tree, BRXM_GETTOPINDEX, 0, 0);
        // Values captured by copy are const in the lambda, so the column is copied to a local
        // whose address the message can take.
        int column = cellColumn;
        const RECT *cell = column >= 0 ? (const RECT *)SendMessageA(tree, BRXM_GETCELLRECT, (WPARAM)top, (LPARAM)&column)
                                       : nullptr;
        if (cell) {
            // The point is worked out before the next messages go out, so the rectangle is not
            // read after the control has changed.
            client = {cell->left + 3, (cell->top + cell->bottom) / 2};
            // The text column is switched to the chosen cell just for this one text and then put
            // back, so that later steps do not find it moved. The parent may destroy the control
            // while the text is set, hence the test before the restore.
            WPARAM textColumn = (WPARAM)SendMessageA(tree, BRXM_GETTEXTCOLUMN, 0, 0);
            SendMessageA(tree, BRXM_SETTEXTCOLUMN, (WPARAM)cellColumn, 0);
            SendMessageA(tree, BRXM_SETTEXT, (WPARAM)top, longText->argument());
            if (IsWindow(tree))
                SendMessageA(tree, BRXM_SETTEXTCOLUMN, textColumn, 0);
        }
        POINT screen = client;
        ClientToScreen(tree, &screen);
        SetCursorPos(screen.x, screen.y);
        LPARAM at = MAKELPARAM((WORD)(short)client.x, (WORD)(short)client.y);
        LRESULT result = SendMessageA(tree, WM_MOUSEMOVE, 0, at);
        if (tooltipWindows(tree) && IsWindow(tree)) {
            // A tooltip made by this move waits its first, long delay: the
            // pointer comes again once the delays are short.
            shortenTooltipDelays(tree);
            // The leave between the two moves makes the second one an arrival again, not a move to
            // where the pointer already is.
            SendMessageA(tree, WM_MOUSELEAVE, 0, 0);
            result = SendMessageA(tree, WM_MOUSEMOVE, 0, at);
        }
        // When no tick comes, the call uses up the full 30 milliseconds, tooltip or not.
        serveTooltipTimer(tree, screen, 30);
        return result;
    };
    return step;
}

FuzzStep MessageGenerator::keyInput(HWND tree)
{
    if (rng.percent(35))
        return characterInput(tree);
    static const WPARAM keys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_END, VK_HOME,
                                  VK_RETURN, VK_ESCAPE, VK_ADD, VK_SUBTRACT, VK_TAB, VK_SPACE, VK_BACK,
                                  VK_LEFT, VK_RIGHT, VK_F2};
    // One key in ten is any code from 0 to 255, so that keys outside the table are tried as well.
    WPARAM key = rng.percent(90) ? rng.pick(keys) : rng.below(256);
    bool ctrl = rng.percent(30), shift = rng.percent(30);
    // Now and then with the tree keys of the extended style turned on or off.
    int treeKeys = rng.percent(20) ? (int)rng.below(2) : -1;
    // Space mostly with the character the message loop makes of it, which
    // type-ahead may take into its prefix.
    bool character = key == VK_SPACE && rng.percent(70);
    FuzzStep step;
    step.description = messageName(WM_KEYDOWN) + "(" + hexNumber(key) + ")" + (ctrl ? " Ctrl" : "") +
                       (shift ? " Shift" : "") + (treeKeys < 0 ? "" : treeKeys ? " tree keys on" : " tree keys off") +
                       (character ? " and " + messageName(WM_CHAR) + "(0x20)" : "");
    step.run = [=] {
        // The first argument names the bit to change and the second gives its new value, so 0
        // turns off this bit alone.
        if (treeKeys >= 0)
            SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TREEKEYS, treeKeys ? BRXTREE_EX_TREEKEYS : 0);
        // WM_KEYDOWN does not carry Ctrl or Shift; a window reads them with GetKeyState, which
        // looks at this table, where 0x80 means down. The table has to be set before the key is
        // sent. The other 254 entries are written back as they were read.
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        LRESULT result = SendMessageA(tree, WM_KEYDOWN, key, 1);
        // The key may have led the parent to destroy the control, so the character follows only if
        // the window is still there.
        if (character && IsWindow(tree))
            result = SendMessageA(tree, WM_CHAR, ' ', 1);
        return result;
    };
    return step;
}

// The user at the label editor: when none is open, F2 or a message opens
// one; then typing, Enter, Escape, Tab, a new text, the focus going
// elsewhere, or the window hidden or destroyed.
FuzzStep MessageGenerator::editorInput(HWND tree, HWND parent)
{
    // The handle is looked up while the step is built, and the lambdas below keep that value. With
    // no editor open, the step becomes one that tries to open one.
    HWND editor = (HWND)SendMessageA(tree, BRXM_GETEDITCONTROL, 0, 0);
    FuzzStep step;
    if (!editor) {
        ControlFacts facts = ControlFacts::read(tree);
        if (rng.percent(30)) {
            step.description = "F2 with label editing on";
            step.run = [=] {
                SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_EDITLABELS, BRXTREE_EX_EDITLABELS);
                // The key message goes straight to the control, but the focus is moved there
                // first, as it would be for a user pressing F2.
                SetFocus(tree);
                return SendMessageA(tree, WM_KEYDOWN, VK_F2, 1);
            };
            return step;
        }
        // An empty control is asked to edit item 0, which it does not have, so the failing request
        // is tried too.
        int item = facts.count > 0 ? (int)rng.below((uint32_t)facts.count) : 0;
        int column = (int)rng.below((uint32_t)facts.columns);
        step = plainMessage(tree, BRXM_EDITLABEL, (WPARAM)item, (LPARAM)column);
        return step;
    }
    switch (rng.below(8)) {
    case 0:
    case 1: {
        WPARAM key = rng.oneOf<WPARAM>({VK_RETURN, VK_ESCAPE, VK_TAB, VK_LEFT, VK_BACK});
        step.description = "editor " + messageName(WM_KEYDOWN) + "(" + hexNumber(key) + ")";
        step.run = [=] { return SendMessageA(editor, WM_KEYDOWN, key, 1); };
        return step;
    }
    case 2:
    case 3: {
        // About 90 in 100 are printable, 5 are control characters and 5 are high bytes. The cast
        // to unsigned char stops a high byte from being sign-extended: 0xE9 stays 0xE9 instead of
        // filling the upper bits of the WPARAM.
        WPARAM character = rng.percent(90) ? (WPARAM)rng.between(32, 126)
                           : rng.percent(50)  ? (WPARAM)rng.below(32)
                                              : (WPARAM)(unsigned char)highByte(rng);
        step.description = "editor " + messageName(WM_CHAR) + "(" + hexNumber(character) + ")";
        step.run = [=] { return SendMessageA(editor, WM_CHAR, character, 1); };
        return step;
    }
    case 4: {
        // The local variable hides the method of the same name, so the method has to be called
        // through this.
        auto text = std::make_shared<ControlText>(tree, this->text());
        step.keep.push_back(text);
        bool wide = isWideControl(tree);
        step.description = "editor text of " + std::to_string(text->length()) + " units";
        // The call must match the encoding: taken as ANSI, a UTF-16 text of plain letters would
        // end after its first byte, because the second is zero.
        step.run = [=] {
            return (LRESULT)(wide ? SetWindowTextW(editor, (LPCWSTR)text->argument())
                                  : SetWindowTextA(editor, (LPCSTR)text->argument()));
        };
        return step;
    }
    case 5:
        step.description = "focus from the editor to the parent";
        step.run = [=] { return (LRESULT)SetFocus(parent); };
        return step;
    case 6:
        step.description = "editor destroyed";
        // The window is destroyed directly, without BRXM_ENDEDITLABEL, so the control has to
        // notice that its editor is gone.
        step.run = [=] { return (LRESULT)DestroyWindow(editor); };
        return step;
    default:
        step.description = "editor hidden";
        step.run = [=] { return (LRESULT)ShowWindow(editor, SW_HIDE); };
        return step;
    }
}

// A typed character as the message loop hands it over, in the control's
// encoding: printable ones mostly, bytes above 127 and double-byte pairs in
// the ANSI class, surrogates (pairs and halves) in the wide class, and
// control characters; WM_CHAR, or WM_IME_CHAR of an input method.
FuzzStep MessageGenerator::characterInput(HWND tree)
{
    bool wide = isWideControl(tree);
    UINT message = rng.percent(80) ? WM_CHAR : WM_IME_CHAR;
    WPARAM character;
    switch (rng.below(10)) {
    case 0: character = rng.below(32); break;
    case 1: character = rng.between(128, 255); break;
    // Wide: one surrogate of either half, so a pair forms only if two such steps happen to fit.
    // ANSI: both bytes in one value, such as 0x8140 for the lead byte 0x81 with the trail byte
    // 0x40.
    case 2: character = wide ? rng.between(0xD800, 0xDFFF) : rng.between(0x8140, 0x9FFC); break;
    // The wide range spans the Greek and Cyrillic letters that wideUnit makes, so that typed
    // characters can match item texts.
    case 3: character = wide ? rng.between(0x0391, 0x044F) : rng.oneOf<WPARAM>({'+', '-', '\r', 0x7F}); break;
    default: character = rng.percent(50) ? rng.between('a', 'e') : rng.between(32, 126); break;
    }
    // Now and then with type-ahead turned on or off first.
    int typeAhead = rng.percent(30) ? (int)rng.below(2) : -1;
    FuzzStep step;
    step.description = messageName(message) + "(" + hexNumber(character) + ")" +
                       (typeAhead < 0 ? "" : typeAhead ? " type-ahead on" : " type-ahead off");
    step.run = [=] {
        if (typeAhead >= 0)
            SendMessageA(tree, BRXM_SETEXTENDEDSTYLE, BRXTREE_EX_TYPEAHEAD, typeAhead ? BRXTREE_EX_TYPEAHEAD : 0);
        // The system converts a WM_CHAR sent with SendMessageA to a Unicode window from the ANSI
        // code page, which would spoil UTF-16 units; a wide control therefore gets it through
        // SendMessageW.
        return wide ? SendMessageW(tree, message, character, 1) : SendMessageA(tree, message, character, 1);
    };
    return step;
}

// The wheels: a notch or several, small turns and huge ones, with the keys
// that change what they do, at a point near the rows (in screen
// coordinates, as the system gives it).
FuzzStep MessageGenerator::wheelInput(HWND tree)
{
    ControlFacts facts = ControlFacts::read(tree);
    UINT message = rng.percent(75) ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL;
    int delta;
    // WHEEL_DELTA is 120, so the first case stays below one notch in either direction, the second
    // gives the ends of the signed 16-bit range, and the rest gives whole notches from -360 to
    // 360, zero included.
    switch (rng.below(5)) {
    case 0: delta = rng.between(-119, 119); break;
    case 1: delta = rng.percent(50) ? -32768 : 32767; break;
    default: delta = WHEEL_DELTA * rng.between(-3, 3); break;
    }
    WORD keys = 0;
    if (rng.percent(25)) keys |= MK_SHIFT;
    if (rng.percent(10)) keys |= MK_CONTROL;
    if (rng.percent(20)) keys |= MK_LBUTTON;
    POINT p = pointNearRows(facts);
    ClientToScreen(tree, &p);
    // The turn goes into the high word as 16 bits: -120 becomes 0xFF88, and the receiver has to
    // read it as signed.
    return plainMessage(tree, message, MAKEWPARAM(keys, (WORD)(short)delta), MAKELPARAM((WORD)(short)p.x, (WORD)(short)p.y));
}

FuzzStep MessageGenerator::scrollInput(HWND tree)
{
    if (rng.percent(40))
        return wheelInput(tree);
    UINT message = rng.percent(60) ? WM_VSCROLL : WM_HSCROLL;
    // The codes 0 to 8 are the defined requests, from SB_LINEUP to SB_ENDSCROLL; the wider draw
    // reaches undefined ones up to 19. The high word is the thumb position, random even for
    // requests that do not use it.
    WPARAM request = MAKEWPARAM(rng.percent(95) ? rng.below(9) : rng.below(20), (WORD)rng.below(0x10000));
    // A window's own scroll bars send 0 here; a random value poses as the handle of a separate
    // scroll bar control.
    LPARAM bar = rng.percent(90) ? 0 : (LPARAM)rng.next();
    return plainMessage(tree, message, request, bar);
}

FuzzStep MessageGenerator::environmentChange(HWND tree, HWND parent)
{
    FuzzStep step;
    switch (rng.below(10)) {
    case 0: {
        LONG bits = (LONG)rng.below(0x20);
        bool scroll = rng.percent(50);
        step.description = "style bits " + hexNumber((uintptr_t)bits);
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
            // The child is looked up when the step runs, since one may have come or gone after the
            // step was built; without a child the focus goes to the control.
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
        // Width and height may be 0, which leaves the control no room to draw a row.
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
            // The child found may be the label editor as well as the EDIT window made below, so
            // this can also end an open edit by destroying its window.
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
            // FALSE keeps the old pixels instead of erasing them, and UpdateWindow sends WM_PAINT
            // at once, so the painting falls inside this step.
            InvalidateRect(tree, nullptr, FALSE);
            UpdateWindow(tree);
            return (LRESULT)0;
        };
        return step;
    case 8:
        return displayChange(tree);
    default:
        return itemBurst(tree);
    }
}

// Many items at once, at random levels, some collapsed: the trees the
// other steps then work on.
FuzzStep MessageGenerator::itemBurst(HWND tree)
{
    int n = rng.between(5, 60);
    // Both lists are drawn now and shared with the lambda, so copies of the step use the same plan
    // and running it draws no random numbers.
    auto levels = std::make_shared<std::vector<int>>();
    auto collapse = std::make_shared<std::vector<int>>();
    int level = 0;
    for (int i = 0; i < n; ++i) {
        // Four in ten items go one level deeper, three stay, and three take any level from 0 up to
        // the last one. The first item may get level 1, which in an empty control leaves it with
        // no parent above it.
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
        // Each message can make the parent react and destroy the control, so the window is tested
        // before every item.
        for (size_t i = 0; i < levels->size() && IsWindow(tree); ++i) {
            ControlText name(tree, "item " + std::to_string((int)(base + (LRESULT)i)));
            LRESULT index = SendMessageA(tree, BRXM_ADDITEM, 0, name.argument());
            // The level goes to the index the control returned, not to base + i, because reactions
            // may have added or removed items meanwhile.
            if (index >= 0)
                SendMessageA(tree, BRXM_SETLEVEL, (WPARAM)index, (*levels)[i]);
        }
        // Collapsing waits until the children have been added below their items. The index assumes
        // an undisturbed burst: with 12 items before it, entry 3 is item 15. After a reaction of
        // the parent it may name another item or none.
        for (int i : *collapse)
            SendMessageA(tree, BRXM_EXPAND, (WPARAM)(base + i), MAKELPARAM(0, 0));
        // Drawing was switched off by this step, so the step turns it on again; otherwise later
        // repaints would show nothing.
        if (redrawOff && IsWindow(tree))
            SendMessageA(tree, WM_SETREDRAW, 1, 0);
        return (LRESULT)0;
    };
    return step;
}

FuzzStep MessageGenerator::next(HWND tree, HWND parent)
{
    // The limits add up: 52 in 100 steps are table messages, 14 mouse, 2 pointer rests, 6 keys, 3
    // editor, 5 scrolling, 7 standard messages, 3 for each of the two clients, and the last 5
    // changes of the environment. A larger share for one kind means moving the limits after it as
    // well, or the next kind shrinks. A burst of items is one environment change in ten, so about
    // one step in 200.
    uint32_t kind = rng.below(100);
    if (kind < 52)
        return treeMessage(tree);
    if (kind < 66)
        return mouseInput(tree);
    if (kind < 68)
        return pointerRest(tree);
    if (kind < 74)
        return keyInput(tree);
    if (kind < 77)
        return editorInput(tree, parent);
    if (kind < 82)
        return scrollInput(tree);
    if (kind < 89)
        return standardMessage(tree);
    if (kind < 92)
        return accessClient(tree);
    if (kind < 95)
        return automationClient(tree);
    return environmentChange(tree, parent);
}
