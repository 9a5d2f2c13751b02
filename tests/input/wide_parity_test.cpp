// The same user actions and messages on a control of each class give the
// parent the same notifications in the same order, the same passed-on
// messages and the same results: only the encoding of texts differs.
#include "input_test.h"

#include <string>
#include <vector>

#include "items/item_array.h"
#include "paint/geometry.h"

namespace {

struct Trace {
    std::vector<std::string> events;

    void note(const std::string &what, LRESULT result) { events.push_back(what + " -> " + std::to_string(result)); }
};

class WideParityTest : public InputTest {
protected:
    void make(bool wide, DWORD style)
    {
        wide ? createWide(style, 240, 200) : create(style, 240, 200);
        isWide = wide;
    }

    // A text message with the same text in the control's encoding.
    LRESULT sendText(UINT message, WPARAM wParam, const std::string &text)
    {
        if (!isWide)
            return send(message, wParam, (LPARAM)text.c_str());
        std::wstring wide(text.begin(), text.end());
        return sendW(message, wParam, (LPARAM)wide.c_str());
    }

    LRESULT message(UINT number, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return isWide ? sendW(number, wParam, lParam) : send(number, wParam, lParam);
    }

    // Everything the parent heard since the last call, in order.
    void collect(Trace *trace, const std::string &step)
    {
        for (const Notification &n : parent.notifications())
            trace->events.push_back(step + ": code " + std::to_string(n.code) + " id " + std::to_string(n.id));
        for (const ReceivedMessage &m : parent.messages())
            trace->events.push_back(step + ": message " + std::to_string(m.message));
        for (WPARAM request : parent.vkeyRequests)
            trace->events.push_back(step + ": vkey " + std::to_string(request));
        for (WPARAM request : parent.charRequests)
            trace->events.push_back(step + ": char " + std::to_string(request));
        clearCodes();
    }

    // A folder with two children, a second folder with one, a leaf; the
    // title row with buttons; then clicks, keys, a drag, a title press and
    // structural messages, each step's notifications noted.
    Trace runScript(bool wide)
    {
        make(wide, TREE_STYLE | BRXTREESTYLE_DRAGDROP | BRXTREESTYLE_WANTKEYBOARDINPUT);
        Trace trace;
        TreeColumn columns[2] = {{80, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
        trace.note("columns", message(BRXM_SETCOLUMNS, 2, (LPARAM)columns));
        const char *texts[] = {"Folder", "first", "second", "Other", "inner", "Leaf"};
        const int levels[] = {0, 1, 1, 0, 1, 0};
        for (int i = 0; i < 6; ++i) {
            trace.note("add", sendText(BRXM_ADDITEM, 0, texts[i]));
            trace.note("level", message(BRXM_SETLEVEL, i, levels[i]));
        }
        trace.note("collapse", message(BRXM_EXPAND, 3, BRXEXPAND_PARAM(0, 0)));
        trace.note("title", sendText(BRXM_SETCOLUMNTITLE, 0, "Name"));
        message(BRXM_SETSHOWHEADER, 1);
        message(BRXM_SETHEADERBUTTONS, 1);
        collect(&trace, "fill");

        SetFocus(tree);
        pumpMessages();
        collect(&trace, "focus");
        click(1);
        collect(&trace, "click");
        pressText(0, 0, WM_LBUTTONDBLCLK);
        mouse(WM_LBUTTONUP, textX(0), rowY(0));
        collect(&trace, "double click");
        pressText(3, 0, WM_RBUTTONDOWN);
        mouse(WM_RBUTTONUP, textX(3), rowY(3));
        collect(&trace, "right click");
        for (WPARAM k : {VK_DOWN, VK_DOWN, VK_END, VK_HOME, VK_ADD, VK_SUBTRACT, VK_RETURN, VK_NEXT}) {
            key(k);
            collect(&trace, "key " + std::to_string(k));
        }

        // A drag from the first child onto the leaf.
        click(1);
        pressText(1);
        mouse(WM_MOUSEMOVE, textX(0) + 3, rowY(4), MK_LBUTTON);
        mouse(WM_LBUTTONUP, textX(0) + 3, rowY(4));
        collect(&trace, "drag");

        // A press on the second title.
        int titleX = columnLeft(record(), 1, -1) + 10;
        mouse(WM_LBUTTONDOWN, titleX, headerHeight(record()) / 2);
        mouse(WM_LBUTTONUP, titleX, headerHeight(record()) / 2);
        collect(&trace, "title");

        trace.note("select", message(BRXM_SETCURSEL, 2));
        trace.note("sort", message(BRXM_SORTCHILDREN, (WPARAM)-1, 0));
        trace.note("delete", message(BRXM_DELETEITEM, 0));
        trace.note("count", message(BRXM_GETCOUNT));
        trace.note("caret", message(BRXM_GETCARETINDEX));
        trace.note("top", message(BRXM_GETTOPINDEX));
        message(BRXM_RESETCONTENT);
        collect(&trace, "messages");
        UpdateWindow(tree);
        SendMessageA(tree, WM_CLOSE, 0, 0);
        SetFocus(parent.hwnd());
        pumpMessages();
        collect(&trace, "close and blur");
        return trace;
    }

    // Folders of items in a list longer than the window, the tree keys and
    // type-ahead on; then the keys, typed characters and both wheels.
    Trace runNewInputScript(bool wide)
    {
        make(wide, TREE_STYLE | WS_VSCROLL | BRXTREESTYLE_WANTKEYBOARDINPUT);
        Trace trace;
        for (int i = 0; i < 40; ++i) {
            sendText(BRXM_ADDITEM, 0, (i % 5 ? "file " : "folder ") + std::to_string(i));
            if (i % 5)
                message(BRXM_SETLEVEL, i, 1);
        }
        message(BRXM_EXPAND, 5, BRXEXPAND_PARAM(0, 0));
        message(BRXM_SETHORIZONTALEXTENT, 1000);
        trace.note("bits", message(BRXM_SETEXTENDEDSTYLE, 0, BRXTREE_EX_TREEKEYS | BRXTREE_EX_TYPEAHEAD));
        SetFocus(tree);
        pumpMessages();
        collect(&trace, "fill");
        for (WPARAM k : {VK_RIGHT, VK_RIGHT, VK_BACK, VK_LEFT, VK_DOWN, VK_DOWN, VK_LEFT, VK_RIGHT}) {
            key(k);
            collect(&trace, "key " + std::to_string(k));
        }
        for (char c : std::string("fo3fff")) {
            isWide ? sendW(WM_CHAR, (BYTE)c, 1) : send(WM_CHAR, (BYTE)c, 1);
            collect(&trace, std::string("char ") + c);
        }
        trace.note("find", sendText(BRXM_FINDTEXT, 7, "FOLDER 1"));
        POINT at = {20, 20};
        ClientToScreen(tree, &at);
        for (WPARAM wheel : {MAKEWPARAM(0, (WORD)-120), MAKEWPARAM(0, 240), MAKEWPARAM(MK_SHIFT, (WORD)-120)}) {
            message(WM_MOUSEWHEEL, wheel, MAKELPARAM(at.x, at.y));
            collect(&trace, "wheel " + std::to_string(wheel));
        }
        message(WM_MOUSEHWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(at.x, at.y));
        trace.note("top", message(BRXM_GETTOPINDEX));
        trace.note("position", message(BRXM_GETHORIZONTALPOS));
        trace.note("caret", message(BRXM_GETCARETINDEX));
        trace.note("selection", message(BRXM_GETCURSEL));
        collect(&trace, "end");
        return trace;
    }

    bool isWide = false;
};

TEST_F(WideParityTest, SameActionsSameNotifications)
{
    Trace ansi = runScript(false);
    Trace wide = runScript(true);
    ASSERT_GT(ansi.events.size(), 40u) << "the script reaches the notifications";
    EXPECT_EQ(wide.events, ansi.events);
}

TEST_F(WideParityTest, TreeKeysTypeAheadAndTheWheelAlike)
{
    Trace ansi = runNewInputScript(false);
    Trace wide = runNewInputScript(true);
    ASSERT_GT(ansi.events.size(), 20u) << "the script reaches the notifications";
    EXPECT_EQ(wide.events, ansi.events);
}

}  // namespace
