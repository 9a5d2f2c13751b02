/*
 * Turns items and rows into client coordinates with the control's own geometry functions, then
 * sends the control mouse and key messages at those points. The helpers that compute positions
 * read the control's record again on each call, so the points follow scrolling and collapsing done
 * in between.
 */
#include "input_test.h"

#include "items/item_array.h"
#include "paint/geometry.h"

#include <string>

HeldKeys::HeldKeys(const std::vector<int> &keys)
{
    GetKeyboardState(saved);
    BYTE state[256];
    memcpy(state, saved, sizeof(state));
    // The high bit marks a key as down for GetKeyState; keys not listed keep the state they had.
    for (int k : keys)
        state[k] |= 0x80;
    SetKeyboardState(state);
}

HeldKeys::~HeldKeys()
{
    SetKeyboardState(saved);
}

int InputTest::rowY(int row) const
{
    const TreeControl *tc = record();
    return listArea(tc).top + row * tc->rowHeight + tc->rowHeight / 2;
}

int InputTest::textX(int item) const
{
    const TreeControl *tc = record();
    return textStart(tc, itemLevel(tc, item)) + 2 - tc->hScrollPos;
}

void InputTest::mouse(UINT message, int x, int y, WPARAM keys) const
{
    // The casts keep the low 16 bits, so a y of -5 travels as 0xFFFB and reads as -5 again when
    // taken as a signed short.
    send(message, keys, MAKELPARAM((WORD)(short)x, (WORD)(short)y));
}

void InputTest::pressText(int item, WPARAM keys, UINT message) const
{
    const TreeControl *tc = record();
    // Shown positions leave out items under a collapsed parent: with item 0 collapsed over 1 to 3
    // and on top, item 4 is in row 1.
    int row = shownPosition(tc, item) - shownPosition(tc, tc->topIndex);
    mouse(message, textX(item), rowY(row), keys);
}

void InputTest::click(int item, WPARAM keys) const
{
    const TreeControl *tc = record();
    int row = shownPosition(tc, item) - shownPosition(tc, tc->topIndex);
    // Worked out before the press, so the release hits the same point even if the press scrolls
    // the list.
    int x = textX(item), y = rowY(row);
    mouse(WM_LBUTTONDOWN, x, y, keys);
    mouse(WM_LBUTTONUP, x, y, keys);
}

void InputTest::key(WPARAM virtualKey) const
{
    send(WM_KEYDOWN, virtualKey, 1);
}

void InputTest::addCollapsedFolderList(int count)
{
    add("0");
    for (int i = 1; i <= 3; ++i)
        add(std::to_string(i), 1);
    for (int i = 4; i < count; ++i)
        add(std::to_string(i));
    send(BRXM_EXPAND, 0, MAKELPARAM(0, 0));
}

void InputTest::focus()
{
    SetFocus(tree);
    pumpMessages();
    // Comes after the pump, so that notifications raised while it runs are forgotten too.
    clearCodes();
}

std::vector<int> InputTest::itemsWith(UINT query) const
{
    std::vector<int> result;
    int count = (int)send(BRXM_GETCOUNT);
    for (int i = 0; i < count; ++i)
        if (send(query, i) == 1)
            result.push_back(i);
    return result;
}

void InputTest::select(std::initializer_list<int> items) const
{
    for (int i : items)
        EXPECT_EQ(send(BRXM_SETSEL, 1, i), 0);
}

bool InputTest::pumpUntil(const std::function<bool()> &condition, DWORD milliseconds) const
{
    DWORD start = GetTickCount();
    while (!condition()) {
        // The unsigned difference stays right when the tick count wraps around.
        if (GetTickCount() - start >= milliseconds)
            return false;
        pumpMessages();
        Sleep(1);
    }
    return true;
}
