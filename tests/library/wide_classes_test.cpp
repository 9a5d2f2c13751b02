// The wide classes beside the ANSI ones: registered alike, Unicode windows
// whose default processing keeps UTF-16 window texts, described to
// Unicode resource editors by CustomControlInfoW, and filled with the
// sample tree in UTF-16 inside a dialog editor.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "brxtree.h"
#include "frame/custom_control.h"
#include "frame/library.h"
#include "frame/style_dialog.h"
#include "frame/window_proc.h"
#include "library/style_dialog_driver.h"
#include "res/resource_ids.h"

namespace {

// Compares the wide side of the library with its ANSI side: window classes, window texts, control
// descriptions and the style dialog. Pairs of classes go through one helper that checks them field
// by field, and the window tests build top-level trees and read back what they hold. The private
// classes are registered and unregistered within a single test, so their window has to live
// between those calls. The last two tests run the style dialog on a wide record and put a tree
// inside a parent that passes for a dialog editor.
HINSTANCE application() { return GetModuleHandleW(nullptr); }

// Both classes of a pair have every attribute alike but the procedure.
void expectClassPair(HINSTANCE lookup, const char *name, const wchar_t *wideName)
{
    WNDCLASSA ansi = {};
    WNDCLASSW wide = {};
    // Fatal assertions leave only this helper, not the calling test, but they keep the comparisons
    // below from running on zeroed structures.
    ASSERT_TRUE(GetClassInfoA(lookup, name, &ansi)) << name;
    ASSERT_TRUE(GetClassInfoW(lookup, wideName, &wide)) << name << "W";
    EXPECT_EQ(wide.lpfnWndProc, treeWindowProcW);
    EXPECT_EQ(wide.style, ansi.style);
    EXPECT_EQ(wide.cbClsExtra, ansi.cbClsExtra);
    EXPECT_EQ(wide.cbWndExtra, ansi.cbWndExtra);
    EXPECT_EQ(wide.hCursor, ansi.hCursor);
    EXPECT_EQ(wide.hIcon, ansi.hIcon);
    EXPECT_EQ(wide.hbrBackground, ansi.hbrBackground);
    EXPECT_EQ(wide.lpszMenuName, nullptr);
}

// The title goes in at creation, so the window's procedure meets it before any WM_SETTEXT. The
// window is not shown, and the caller destroys it.
HWND createTopLevel(const wchar_t *className, const wchar_t *title)
{
    return CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr,
                           application(), nullptr);
}

TEST(WideClassesTest, GlobalWideClassMatchesTheAnsiClass)
{
    expectClassPair(nullptr, BRXTREE_CLASSNAME, BRXTREE_CLASSNAMEW);
}

TEST(WideClassesTest, RegisterApp2AddsThePrivateWideClass)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    // Private classes are looked up under the application's instance; the global pair above is
    // found with a null one.
    expectClassPair(application(), BRXTREE_PRIVATE_CLASSNAME, BRXTREE_PRIVATE_CLASSNAMEW);
    HWND tree = createTopLevel(BRXTREE_PRIVATE_CLASSNAMEW, L"");
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(IsWindowUnicode(tree));
    // The reply is the index of the new item, 0 in a tree that was empty.
    EXPECT_EQ(SendMessageW(tree, BRXM_ADDITEM, 0, (LPARAM)L"\u4E00"), 0);
    // Must come before unregistering: Windows refuses to unregister a class that still has
    // windows.
    DestroyWindow(tree);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
}

// Windows of the wide classes are Unicode windows and those of the ANSI
// classes are not; the window text (kept by the default procedure from the
// creation structure on) survives in UTF-16 only in a Unicode window.
TEST(WideClassesTest, WideWindowsKeepUtf16WindowTexts)
{
    const std::wstring title = L"\u6811 \u0394\u03AD\u03BD\u03C4\u03C1\u03BF";
    HWND wide = createTopLevel(BRXTREE_CLASSNAMEW, title.c_str());
    HWND ansi = CreateWindowExA(0, BRXTREE_CLASSNAME, "tree", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr,
                                nullptr, application(), nullptr);
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(ansi, nullptr);
    EXPECT_TRUE(IsWindowUnicode(wide));
    EXPECT_FALSE(IsWindowUnicode(ansi));

    wchar_t buffer[32] = L"";
    EXPECT_EQ(GetWindowTextW(wide, buffer, 32), (int)title.size());
    EXPECT_EQ(std::wstring(buffer), title);
    // The first character lies outside the 16-bit range and takes a surrogate pair, so the length
    // is 2 + 1 + 6 = 9 UTF-16 units for 8 characters. WM_GETTEXTLENGTH has to count units, as
    // size() does.
    const std::wstring changed = L"\U0001F333 \u0414\u0435\u0440\u0435\u0432\u043E";
    EXPECT_TRUE(SetWindowTextW(wide, changed.c_str()));
    EXPECT_EQ(SendMessageW(wide, WM_GETTEXTLENGTH, 0, 0), (LRESULT)changed.size());
    GetWindowTextW(wide, buffer, 32);
    EXPECT_EQ(std::wstring(buffer), changed);

    char ansiBuffer[16] = "";
    GetWindowTextA(ansi, ansiBuffer, 16);
    EXPECT_STREQ(ansiBuffer, "tree");
    // Joining the narrow macro string to a literal with the L prefix makes the whole name wide.
    EXPECT_EQ(GetPropW(wide, L"" BRXTREE_PROPERTY), (HANDLE)1) << "the same property marks both";
    DestroyWindow(wide);
    DestroyWindow(ansi);
}

TEST(WideClassesTest, CustomControlInfoWDescribesTheWideClass)
{
    // A null array only asks how many controls the library describes.
    EXPECT_EQ(CustomControlInfoW(nullptr), 1u);
    CCINFOA ansi;
    CCINFOW wide;
    // Filled with a non-zero pattern so that a field the library leaves unwritten shows up; the
    // reserved fields below must really have been set to 0.
    memset(&ansi, 0xCC, sizeof(ansi));
    memset(&wide, 0xCC, sizeof(wide));
    ASSERT_EQ(CustomControlInfoA(&ansi), 1u);
    ASSERT_EQ(CustomControlInfoW(&wide), 1u);
    EXPECT_STREQ(wide.szClass, BRXTREE_CLASSNAMEW);
    EXPECT_STREQ(wide.szDesc, L"Brixam BrxTree");
    EXPECT_STREQ(wide.szTextDefault, L"");
    EXPECT_EQ(wide.flOptions, ansi.flOptions);
    EXPECT_EQ(wide.cxDefault, ansi.cxDefault);
    EXPECT_EQ(wide.cyDefault, ansi.cyDefault);
    EXPECT_EQ(wide.flStyleDefault, ansi.flStyleDefault);
    EXPECT_EQ(wide.flExtStyleDefault, ansi.flExtStyleDefault);
    EXPECT_EQ(wide.flCtrlTypeMask, ansi.flCtrlTypeMask);
    EXPECT_EQ(wide.dwReserved1, 0u);
    EXPECT_EQ(wide.dwReserved2, 0u);
    EXPECT_EQ(wide.lpfnStyle, (LPFNCCSTYLEW)showStyleDialogW);
    EXPECT_EQ(wide.lpfnSizeToText, (LPFNCCSIZETOTEXTW)sizeToTextW);
    wchar_t caption[] = L"\u6807\u9898";
    EXPECT_EQ(wide.lpfnSizeToText(0, 0, nullptr, caption), -1);
    // Fatal because the loop indexes both flag arrays up to this count.
    ASSERT_EQ(wide.cStyleFlags, ansi.cStyleFlags);
    for (int i = 0; i < wide.cStyleFlags; ++i) {
        EXPECT_EQ(wide.aStyleFlags[i].flStyle, ansi.aStyleFlags[i].flStyle);
        EXPECT_EQ(wide.aStyleFlags[i].flStyleMask, ansi.aStyleFlags[i].flStyleMask);
        // Widening char by char gives the right UTF-16 text only for ASCII names.
        std::string name = ansi.aStyleFlags[i].pszStyle;
        EXPECT_EQ(std::wstring(wide.aStyleFlags[i].pszStyle), std::wstring(name.begin(), name.end()));
    }
}

// The style dialog edits a Unicode editor's record: its style changes at
// OK, its text and extended style stay.
TEST(WideClassesTest, StyleDialogEditsTheWideRecord)
{
    // The clicks add notify and clear the vertical scroll bar, so WS_CHILD | WS_VSCROLL becomes
    // WS_CHILD | BRXTREESTYLE_NOTIFY.
    CCSTYLEW record = {};
    record.flStyle = WS_CHILD | WS_VSCROLL;
    record.flExtStyle = WS_EX_CLIENTEDGE;
    lstrcpyW(record.szText, L"\u6807\u9898");
    DialogOwner owner;
    owner.script = [](HWND dialog) {
        clickButton(dialog, ID_STYLE_NOTIFY);
        clickButton(dialog, ID_STYLE_VSCROLL);
        clickButton(dialog, IDOK);
    };
    EXPECT_EQ(showStyleDialogW(owner.hwnd(), &record), 1);
    EXPECT_FALSE(owner.timedOut);
    EXPECT_EQ(record.flStyle, (DWORD)(WS_CHILD | BRXTREESTYLE_NOTIFY));
    EXPECT_EQ(record.flExtStyle, (DWORD)WS_EX_CLIENTEDGE);
    EXPECT_EQ(std::wstring(record.szText), L"\u6807\u9898");
}

// Inside a dialog editor a wide control shows the sample tree in UTF-16.
TEST(WideClassesTest, DialogEditorSampleTreeIsWide)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = application();
    wc.lpszClassName = L"DlgEdit";
    RegisterClassW(&wc);
    HWND top = CreateWindowExW(0, L"DlgEdit", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                               application(), nullptr);
    HWND tree = CreateWindowExW(0, BRXTREE_CLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, top, nullptr,
                                application(), nullptr);
    ASSERT_NE(tree, nullptr);
    // The test adds no items itself, so all ten come from the control. Fatal, since the loop reads
    // ten texts.
    ASSERT_EQ(SendMessageW(tree, BRXM_GETCOUNT, 0, 0), 10);
    const wchar_t *expected[] = {L"Item One", L"Item Two", L"Item Three", L"Item Four", L"Item Five",
                                 L"Item Six", L"Item Seven", L"Item Eight", L"Item Nine", L"Item Ten"};
    for (int i = 0; i < 10; ++i) {
        // Room for the longest names, 10 characters such as "Item Three", and the terminator.
        wchar_t text[16] = L"";
        EXPECT_EQ(SendMessageW(tree, BRXM_GETTEXT, i, (LPARAM)text), (LRESULT)wcslen(expected[i]));
        EXPECT_STREQ(text, expected[i]);
    }
    // Index 4 is "Item Five", which sits four levels below the root level.
    EXPECT_EQ(SendMessageW(tree, BRXM_GETLEVEL, 4, 0), 4);
    EXPECT_EQ(SendMessageW(tree, BRXM_GETSHOWBUTTONS, 0, 0), 0);
    // Destroying the parent destroys the tree inside it as well.
    DestroyWindow(top);
}

}  // namespace
