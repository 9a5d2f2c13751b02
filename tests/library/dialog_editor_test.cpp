// A control placed inside a dialog editor shows a sample tree; anywhere
// else it starts empty.
#include <gtest/gtest.h>

#include <string>

#include "frame/tree_control.h"

namespace {

// Creates real tree controls under host windows of chosen class names and reads back their
// contents by message. HostWindow supplies the named top-level window and an intermediate form,
// createTree puts the control on that form, and itemText fetches single items for comparison with
// SAMPLE_TREE.
struct SampleItem {
    const char *text;
    int level;
};

// Listed in display order, the level giving the nesting: Item Five at level 4 lies under Item Four
// at level 3, and Item Six returns to level 3 as Item Four's sibling.
const SampleItem SAMPLE_TREE[] = {
    {"Item One", 0},   {"Item Two", 1},   {"Item Three", 2}, {"Item Four", 3}, {"Item Five", 4},
    {"Item Six", 3},   {"Item Seven", 2}, {"Item Eight", 2}, {"Item Nine", 1}, {"Item Ten", 1},
};

// A top-level window of the given class, with a child window between it
// and the control, as a dialog editor's form would be.
struct HostWindow {
    explicit HostWindow(const char *className)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = className;
        RegisterClassA(&wc);
        top = CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                              wc.hInstance, nullptr);
        // The control's direct parent is this STATIC window, so the named class can only be found
        // by looking further up.
        form = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, top, nullptr, wc.hInstance,
                               nullptr);
    }
    // Destroying the top window takes the form and a tree on it along.
    ~HostWindow() { DestroyWindow(top); }
    HWND top;
    HWND form;
};

HWND createTree(HWND parent)
{
    // A child style needs a parent window, so a null parent gets a top-level style instead.
    DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
    return CreateWindowExA(0, BRXTREE_CLASSNAME, "", style, 0, 0, 200, 150, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

std::string itemText(HWND tree, int index)
{
    // Starts empty, so a message that writes nothing yields an empty string rather than stray
    // bytes.
    char text[64] = "";
    SendMessageA(tree, BRXM_GETTEXT, index, (LPARAM)text);
    return text;
}

TEST(DialogEditorTest, EditorHostsGetTheSampleTreeWithoutButtons)
{
    for (const char *host : {"DlgEdit", "BrixamDlgEdit", "RWSWnd"}) {
        SCOPED_TRACE(host);
        HostWindow window(host);
        HWND tree = createTree(window.form);
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(SendMessageA(tree, BRXM_GETCOUNT, 0, 0), 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(itemText(tree, i), SAMPLE_TREE[i].text);
            EXPECT_EQ(SendMessageA(tree, BRXM_GETLEVEL, i, 0), SAMPLE_TREE[i].level);
        }
        // The control keeps its TreeControl pointer in the window's extra bytes at offset 0.
        TreeControl *tc = (TreeControl *)GetWindowLongPtrA(tree, 0);
        EXPECT_EQ(tc->showButtons, 0);
    }
}

TEST(DialogEditorTest, OtherHostsAndTopLevelControlsStartEmpty)
{
    // This name begins with "DlgEdit", so it would be taken for an editor if only the beginning
    // were compared.
    HostWindow other("DlgEditor");
    HWND placed = createTree(other.form);
    HWND topLevel = createTree(nullptr);
    for (HWND tree : {placed, topLevel}) {
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(SendMessageA(tree, BRXM_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(((TreeControl *)GetWindowLongPtrA(tree, 0))->showButtons, 1);
    }
    // This tree has no host above it, so unlike the placed one it does not go away with
    // HostWindow.
    DestroyWindow(topLevel);
}

}  // namespace
