// An application in C++ that uses the control through brxtree.hpp: it
// registers the private class, builds a tree with titled columns, sorts
// it with a lambda, right-clicks an item and decodes what its window
// receives. Exit code 0 when every answer is the expected one.
#include <stdio.h>

#include <string>
#include <vector>

#include "brxtree.hpp"

namespace {

const int TREE_ID = 100;
int failures = 0;
// Filled by parentProc while checkTree sends messages. SendMessageA returns after the window has
// handled the message, so checkTree can read the list straight afterwards.
std::vector<brxtree::Notification> received;

// Both values deduce the same T, so callers have to spell out the type, as in
// std::optional<int>(0). The values are not printed, because T may have no printf format.
template <typename T>
void expect(const char *what, const T &actual, const T &expected)
{
    if (!(actual == expected)) {
        printf("%s: not as expected\n", what);
        ++failures;
    }
}

LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        // An empty optional means the message is not a notification of the control, and it then
        // falls through to DefWindowProcA.
        if (std::optional<brxtree::Notification> n = brxtree::DecodeNotification(wParam, lParam)) {
            received.push_back(*n);
            return 0;
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void checkTree(brxtree::Tree tree)
{
    expect("selection of an empty tree", tree.GetCurSel(), std::optional<int>());
    expect("titled columns", tree.SetColumnsAndTitles({{70, BRXFORMAT_LEFT, BRXFORMAT_LEFT, "Name"},
                                                       {-1, BRXFORMAT_RIGHT, BRXFORMAT_RIGHT, "Size"}}),
           true);
    for (const char *name : {"files", "readme", "a.txt", "notes.md"}) {
        std::optional<int> index = tree.AddItem(name);
        // Item 0, "files", stays at the top level and the other three become its children.
        if (index && *index > 0)
            tree.SetLevel(*index, 1);
    }
    // The text column chooses which column the following calls work on: the sizes go to column 1,
    // the title read back is "Size", and the sort receives the sizes.
    tree.SetTextColumn(1);
    tree.SetText(1, "1200");
    tree.SetText(2, "30");
    tree.SetText(3, "450");
    expect("second title", tree.GetColumnTitle(), std::string("Size"));
    // Sizes in column 1, numerically, largest first.
    int compared = 0;
    expect("sorted", tree.SortChildren(0, [&](const char *a, const char *b) {
        ++compared;
        // Swapping the operands sorts downwards: for a = 1200 and b = 30 the result is -1170, so
        // 1200 comes first. The order becomes readme (1200), notes.md (450), a.txt (30).
        return std::stol(b) - std::stol(a);
    }), true);
    // Back to column 0, so that GetText returns the names and not the sizes.
    tree.SetTextColumn(0);
    expect("comparisons made", compared > 0, true);
    expect("largest first", tree.GetText(1), std::optional<std::string>("readme"));
    expect("smallest last", tree.GetText(3), std::optional<std::string>("a.txt"));
    expect("parent", tree.GetParent(3), std::optional<int>(0));
    expect("no parent", tree.GetParent(0), std::optional<int>());
    expect("bad index", tree.GetText(9), std::optional<std::string>());

    std::optional<RECT> row = tree.GetItemRect(2);
    if (!row) {
        printf("no row for item 2\n");
        ++failures;
        return;
    }
    // Notifications from the calls above are dropped, so what is left afterwards belongs to the
    // right click.
    received.clear();
    LPARAM point = MAKELPARAM(row->right - 4, row->top + 1);
    SendMessageA(tree, WM_RBUTTONDOWN, MK_RBUTTON, point);
    SendMessageA(tree, WM_RBUTTONUP, 0, point);
    if (received.empty()) {
        printf("no notification\n");
        ++failures;
        return;
    }
    // The reference points into the vector and would dangle if a new notification made it grow, so
    // its fields are read before the control is called again.
    const brxtree::Notification &click = received.back();
    expect("control", click.control.hwnd(), tree.hwnd());
    expect("identifier", click.id, TREE_ID);
    expect("click", click.IsClick(), true);
    expect("button", click.ClickButton(), brxtree::Button::Right);
    expect("double", click.IsDoubleClick(), false);
    expect("region", click.ClickRegion(), brxtree::Region::Text);
    // Nothing above selected an item, so the right click itself has to have selected item 2.
    expect("selected", tree.GetCurSel(), std::optional<int>(2));
}

}  // namespace

int main()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The private class has to be registered before Tree::Create names it below.
    if (!BrxTree_RegisterApp2(instance)) {
        printf("BrxTree_RegisterApp2 failed\n");
        return 1;
    }
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = parentProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "WrapperConsumerParent";
    RegisterClassA(&windowClass);
    HWND parent = CreateWindowA("WrapperConsumerParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                                instance, nullptr);
    brxtree::Tree tree = brxtree::Tree::Create(parent, TREE_ID, {0, 0, 240, 200},
                                               WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY, 0, instance,
                                               BRXTREE_PRIVATE_CLASSNAME);
    if (!tree) {
        printf("no control\n");
        return 1;
    }
    checkTree(tree);
    // The windows go first, because Windows refuses to unregister a class while a window of that
    // class exists.
    DestroyWindow(parent);
    BrxTree_UnregisterApp2(instance);
    if (failures) {
        printf("wrapper consumer: %d answers differ\n", failures);
        return 1;
    }
    printf("wrapper consumer: every answer as expected\n");
    return 0;
}
