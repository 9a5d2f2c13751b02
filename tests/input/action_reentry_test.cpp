// A parent that changes the items while it handles a notification of a
// user action (a key, a tracking move, an auto-scroll tick, a drag move):
// when the action returns every stored index names an item, the caret and
// the selection land on the item the action aimed at where it still
// exists (else on the nearest one, as the item array's removal rules
// move the caret), and nothing is selected or reported for an item that
// is gone.
#include "input_test.h"
#include "support/tree_snapshot.h"

#include <functional>

namespace {

using Codes = std::vector<int>;

const int ITEMS = 30;
const int ROWS = 10;

class ActionReentry : public InputTest {
protected:
    // ROWS rows high, ITEMS items "0", "1", ... with every third one a
    // child, all shown; the caret on item 5, which is selected. The
    // control is made once and refilled.
    void createList(DWORD style)
    {
        if (!tree) {
            create(style);
            create(style, 200, ROWS * record()->rowHeight);
        }
        SetWindowLongA(tree, GWL_STYLE, (LONG)style);
        send(WM_SETREDRAW, 0);
        send(BRXM_RESETCONTENT);
        for (int i = 0; i < ITEMS; ++i)
            add(std::to_string(i), i % 3 == 2 ? 1 : 0);
        send(WM_SETREDRAW, 1);
        placeCaret(5, 0);
    }

    void placeCaret(int item, int top)
    {
        send(BRXM_SETTOPINDEX, top);
        send(BRXM_SETCARETINDEX, item);
        if (hasStyle(record(), BRXTREESTYLE_MULTIPLESEL)) {
            send(BRXM_SETSEL, 0, -1);
            send(BRXM_SETSEL, 1, item);
        } else {
            send(BRXM_SETCURSEL, item);
        }
        record()->anchorIndex = item;
    }

    // A press on the text of item 1 and a move below the list.
    void trackBelowTheList()
    {
        if (!holdsCapture())
            pressText(1);
        RECT client;
        GetClientRect(tree, &client);
        mouse(WM_MOUSEMOVE, textX(1), client.bottom + 2, MK_LBUTTON);
    }

    int caret() const { return (int)send(BRXM_GETCARETINDEX); }
};

struct Action {
    const char *name;
    DWORD style;
    // Does the action; arm() lets the parent act from then on.
    std::function<void(const std::function<void()> &arm)> run;
};

struct Reaction {
    const char *name;
    std::function<void(HWND)> act;
};

LRESULT countOf(HWND tree)
{
    return SendMessageA(tree, BRXM_GETCOUNT, 0, 0);
}

const Reaction REACTIONS[] = {
    {"deletes the last twenty items",
     [](HWND tree) {
         while (countOf(tree) > ITEMS - 20)
             SendMessageA(tree, BRXM_DELETEITEM, countOf(tree) - 1, 0);
     }},
    {"deletes the first twenty items",
     [](HWND tree) {
         for (int i = 0; i < 20; ++i)
             SendMessageA(tree, BRXM_DELETEITEM, 0, 0);
     }},
    {"inserts ten items at the front", [](HWND tree) {
         for (int i = 0; i < 10; ++i)
             SendMessageA(tree, BRXM_INSERTITEM, 0, (LPARAM) "front");
     }},
};

TEST_F(ActionReentry, ParentChangesTheItemsDuringTheAction)
{
    auto key = [this](WPARAM virtualKey, bool ctrl, int caretAt, int topAt) {
        return [=](const std::function<void()> &arm) {
            placeCaret(caretAt, topAt);
            std::vector<int> held;
            if (ctrl)
                held.push_back(VK_CONTROL);
            HeldKeys keys(held);
            arm();
            send(WM_KEYDOWN, virtualKey, 1);
        };
    };
    const DWORD styles[] = {TREE_STYLE, MULTI_STYLE};
    std::vector<Action> actions;
    for (DWORD style : styles) {
        // Ctrl changes what the keys do only to a multiple selection.
        for (bool ctrl : {false, true}) {
            if (ctrl && style == TREE_STYLE)
                continue;
            actions.push_back({"End", style, key(VK_END, ctrl, 5, 0)});
            actions.push_back({"Page Down", style, key(VK_NEXT, ctrl, 8, 0)});
            actions.push_back({"Page Up", style, key(VK_PRIOR, ctrl, 22, 20)});
        }
        actions.push_back({"tracking move below the list", style,
                           [this](const std::function<void()> &arm) {
                               arm();
                               trackBelowTheList();
                           }});
        actions.push_back({"auto-scroll tick", style, [this](const std::function<void()> &arm) {
                               trackBelowTheList();
                               int before = caret();
                               arm();
                               // One message at a time: the next tick would
                               // hide what this one left.
                               DWORD start = GetTickCount();
                               MSG msg;
                               while (caret() == before && GetTickCount() - start < 500)
                                   if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                                       DispatchMessageA(&msg);
                           }});
        actions.push_back({"drag move below the list", style | BRXTREESTYLE_DRAGDROP,
                           [this](const std::function<void()> &arm) {
                               placeCaret(1, 0);
                               pressText(1);
                               arm();
                               trackBelowTheList();
                           }});
    }
    const int codesToActOn[] = {BRXN_TOPINDEXCHANGE, BRXN_SELCANCEL, BRXN_CARETCHANGE, BRXN_SELCHANGE};

    for (const Action &a : actions) {
        for (int code : codesToActOn) {
            if (code == BRXN_SELCANCEL && (a.style & BRXTREESTYLE_MULTIPLESEL))
                continue;
            for (const Reaction &r : REACTIONS) {
                SCOPED_TRACE(std::string(a.name) + (a.style & BRXTREESTYLE_MULTIPLESEL ? ", multiple" : ", single") +
                             ", code " + std::to_string(code) + ", parent " + r.name);
                createList(a.style);
                focus();
                bool armed = false, acted = false;
                std::string problem;
                parent.onNotification = [&](const Notification &n) {
                    if (acted && n.code == BRXN_SELCHANGE && !(a.style & BRXTREESTYLE_MULTIPLESEL)) {
                        int selected = (int)send(BRXM_GETCURSEL);
                        EXPECT_TRUE(selected >= 0 && selected < countOf(tree))
                            << "BRXN_SELCHANGE for item " << selected;
                    }
                    if (armed && !acted && n.code == code) {
                        acted = true;
                        // With the redraw off, as applications make bulk
                        // changes.
                        send(WM_SETREDRAW, 0);
                        r.act(tree);
                        send(WM_SETREDRAW, 1);
                    }
                };
                a.run([&] { armed = true; });
                parent.onNotification = nullptr;
                if (code == BRXN_TOPINDEXCHANGE) {
                    EXPECT_TRUE(acted) << "the list did not scroll";
                }
                EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
                send(WM_CANCELMODE);
                EXPECT_TRUE(indexesConsistent(record(), &problem)) << problem;
            }
        }
    }
}

// End scrolls to the last item; the parent deletes items while it hears of
// the scroll.
TEST_F(ActionReentry, EndSettlesOnTheItemItAimedAtOrTheNearestOne)
{
    struct Case {
        const char *reaction;
        int reactionIndex;
        std::string caretText;   // the item the caret lands on
        bool selected;           // and whether it is selected
        Codes codes;
    };
    const Case cases[] = {
        // The last item survives at index 9: caret and selection follow it.
        {"first twenty deleted", 1, "29", true,
         {BRXN_SELCANCEL, BRXN_TOPINDEXCHANGE, BRXN_CARETCHANGE, BRXN_SELCHANGE}},
        // The last item is gone: the caret moves to the nearest item left,
        // and no item is selected in its place.
        {"last twenty deleted", 0, "9", false, {BRXN_SELCANCEL, BRXN_TOPINDEXCHANGE, BRXN_CARETCHANGE}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reaction);
        createList(TREE_STYLE);
        focus();
        bool acted = false;
        parent.onNotification = [&](const Notification &n) {
            if (n.code == BRXN_TOPINDEXCHANGE && !acted) {
                acted = true;
                REACTIONS[c.reactionIndex].act(tree);
            }
        };
        key(VK_END);
        parent.onNotification = nullptr;
        ASSERT_TRUE(acted);
        EXPECT_EQ(text(caret()), c.caretText);
        EXPECT_EQ(send(BRXM_GETCURSEL), c.selected ? caret() : -1);
        EXPECT_EQ(codes(), c.codes) << describeCodes(codes());
    }
}

}  // namespace
