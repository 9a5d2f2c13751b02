/*
 * Reads back what the parent recorded and works the edit window through messages, for the label
 * editing tests. The typing helpers ask for the edit window when they are called, so an edit must
 * already be open.
 */
#include "label_edit_test.h"

std::vector<int> LabelEditTest::treeCodes() const
{
    std::vector<int> result;
    for (const Notification &n : parent.notifications())
        if (n.control == tree)
            result.push_back(n.code);
    return result;
}

std::vector<ItemNotification> LabelEditTest::notices(UINT code) const
{
    std::vector<ItemNotification> result;
    for (const ItemNotification &n : parent.itemNotifications())
        if (n.code == code)
            result.push_back(n);
    return result;
}

void LabelEditTest::type(const std::string &text) const
{
    HWND window = editor();
    // Selects the whole text, so that the first character typed replaces it; an empty string types
    // nothing and leaves the old text.
    SendMessageA(window, EM_SETSEL, 0, -1);
    for (char c : text)
        SendMessageA(window, WM_CHAR, (WPARAM)(unsigned char)c, 1);
}

void LabelEditTest::keyInEditor(WPARAM key) const
{
    SendMessageA(editor(), WM_KEYDOWN, key, 1);
}

std::string LabelEditTest::windowText(HWND window) const
{
    int length = GetWindowTextLengthA(window);
    // One character more for the null that GetWindowTextA writes; the resize below cuts it off.
    std::string result((size_t)length + 1, '\0');
    GetWindowTextA(window, &result[0], length + 1);
    result.resize((size_t)length);
    return result;
}

std::string LabelEditTest::cellText(int item, int column)
{
    // The text column is state of the control, so the column found here is put back after the
    // read.
    LRESULT previous = send(BRXM_GETTEXTCOLUMN);
    send(BRXM_SETTEXTCOLUMN, column);
    std::string result = text(item);
    send(BRXM_SETTEXTCOLUMN, previous);
    return result;
}
