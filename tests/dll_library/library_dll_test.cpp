// BRXTR32.DLL as applications and resource editors use it: its exports,
// its class, its resources, the style dialog and the hooks.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "brxtree.h"
#include "library/hook_dialog.h"
#include "library/style_dialog_driver.h"

namespace {

// Uses the library as a linked program does, through its exports, its window classes and its
// registration calls. OneControlTemplate builds a dialog in memory, runTemplate shows it, and
// checkTreeDialog closes it at once with a result that tells whether the control worked.
// Registration lasts beyond a single call, so order matters: the first test needs the private
// class to be unregistered, and a test that registers the application also unregisters it.
HMODULE library() { return GetModuleHandleA("BRXTR32.dll"); }
// The running program, in whose name the tests register and create windows.
HINSTANCE application() { return GetModuleHandleA(nullptr); }

// The function an imported function's address names. A compiler may give
// the address of the program's own import stub (an indirect jump through
// the import table) where the declaration asks for the table's entry; the
// stub's target is then the function.
FARPROC importTarget(FARPROC address)
{
    const BYTE *code = (const BYTE *)address;
    if (code[0] != 0xFF || code[1] != 0x25)
        return address;
    INT32 operand;
    memcpy(&operand, code + 2, sizeof(operand));
#ifdef _WIN64
    const BYTE *entry = code + 6 + operand;   // relative to the next instruction
#else
    const BYTE *entry = (const BYTE *)(UINT_PTR)(UINT32)operand;
#endif
    FARPROC target;
    memcpy(&target, entry, sizeof(target));
    return target;
}

// An in-memory dialog template holding one control of the given class.
class OneControlTemplate {
public:
    // Lays the bytes out in the order the dialog manager reads them: header, its three variable
    // fields, padding, the item, and the item's class, text and creation data.
    explicit OneControlTemplate(const char *windowClass)
    {
        DLGTEMPLATE header = {};
        header.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        // Has to match the number of items that follow in the buffer.
        header.cdit = 1;
        header.cx = 200;
        header.cy = 150;
        append(&header, sizeof(header));
        words({0, 0, 0});  // no menu, default class, no title
        // Items must start on a 4-byte boundary. The header's 18 bytes and three words make 24, so
        // nothing is added at present; a title or menu name in front could change that.
        align();
        DLGITEMTEMPLATE item = {};
        item.style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
        item.x = 5;
        item.y = 5;
        item.cx = 150;
        item.cy = 100;
        item.id = CONTROL_ID;
        append(&item, sizeof(item));
        // Templates hold UTF-16, and widening byte by byte gives that for ASCII names only.
        for (const char *c = windowClass; *c; ++c)
            words({(WORD)*c});
        words({0, 0, 0});  // class end, no text, no creation data
    }
    // Points into the vector, so the object has to live until the dialog has ended; runTemplate
    // ensures this by holding a reference during the modal call.
    const DLGTEMPLATE *get() const { return (const DLGTEMPLATE *)bytes.data(); }

    static const WORD CONTROL_ID = 300;

private:
    void append(const void *data, size_t size)
    {
        const BYTE *b = (const BYTE *)data;
        bytes.insert(bytes.end(), b, b + size);
    }
    void words(std::initializer_list<WORD> values)
    {
        for (WORD w : values)
            append(&w, sizeof(w));
    }
    void align()
    {
        while (bytes.size() % 4)
            bytes.push_back(0);
    }
    std::vector<BYTE> bytes;
};

// Ends the dialog with 1 when its control is a working tree control.
INT_PTR CALLBACK checkTreeDialog(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    HWND tree = GetDlgItem(dialog, OneControlTemplate::CONTROL_ID);
    // Each step runs only if the one before succeeded: the control exists, carries the property,
    // gives its first item index 0 and then counts one item.
    bool working = tree && GetPropA(tree, BRXTREE_PROPERTY) && SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM)"one") == 0
        && SendMessageA(tree, BRXM_GETCOUNT, 0, 0) == 1;
    // 1 and 2 stay apart from the -1 that DialogBoxIndirectParamA returns when the dialog cannot
    // be created.
    EndDialog(dialog, working ? 1 : 2);
    return TRUE;
}

INT_PTR runTemplate(const OneControlTemplate &t)
{
    return DialogBoxIndirectParamA(application(), t.get(), nullptr, checkTreeDialog, 0);
}

// First in this program: the private class is not registered yet.
TEST(LibraryDllTest, DialogTemplatesCreateTreeControls)
{
    EXPECT_EQ(runTemplate(OneControlTemplate(BRXTREE_CLASSNAME)), 1);

    OneControlTemplate privateClass(BRXTREE_PRIVATE_CLASSNAME);
    // A dialog with a control of an unknown class is not created at all. The same template works
    // once the registration below has supplied the class.
    EXPECT_EQ(runTemplate(privateClass), -1);
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    EXPECT_EQ(runTemplate(privateClass), 1);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
}

TEST(LibraryDllTest, ExportsCarryPlainNames)
{
    ASSERT_NE(library(), nullptr);
    const struct {
        const char *name;
        FARPROC imported;
    } exports[] = {
        {"BrxTree_RegisterApp", (FARPROC)BrxTree_RegisterApp},
        {"BrxTree_RegisterApp2", (FARPROC)BrxTree_RegisterApp2},
        {"BrxTree_UnregisterApp2", (FARPROC)BrxTree_UnregisterApp2},
        {"CustomControlInfoA", (FARPROC)CustomControlInfoA},
    };
    for (const auto &e : exports) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(GetProcAddress(library(), e.name), importTarget(e.imported));
    }
    EXPECT_EQ(GetProcAddress(library(), "BrxTree_RegisterApp2@4"), nullptr);
    EXPECT_EQ(GetProcAddress(library(), "_BrxTree_RegisterApp2@4"), nullptr);
}

TEST(LibraryDllTest, LoadingRegisteredTheGlobalClass)
{
    WNDCLASSA wc = {};
    ASSERT_TRUE(GetClassInfoA(nullptr, BRXTREE_CLASSNAME, &wc));
    EXPECT_EQ(wc.style, (UINT)(CS_GLOBALCLASS | CS_DBLCLKS));
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                application(), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ((HMODULE)GetClassLongPtrA(tree, GCLP_HMODULE), library());
    DestroyWindow(tree);
}

TEST(LibraryDllTest, CarriesItsResources)
{
    // The pointer type of the RT_ constants follows the UNICODE setting, so they are cast for the
    // A function.
    const struct {
        int id;
        LPCSTR type;
    } resources[] = {
        {100, (LPCSTR)RT_DIALOG},  {200, (LPCSTR)RT_DIALOG},         {1000, (LPCSTR)RT_BITMAP},
        {1000, (LPCSTR)RT_GROUP_CURSOR}, {32600, (LPCSTR)RT_BITMAP}, {32602, (LPCSTR)RT_GROUP_CURSOR},
    };
    for (const auto &r : resources)
        EXPECT_NE(FindResourceA(library(), MAKEINTRESOURCEA(r.id), r.type), nullptr) << r.id;
}

TEST(LibraryDllTest, StyleDialogOfTheEditorEntry)
{
    CCINFOA info = {};
    ASSERT_EQ(CustomControlInfoA(&info), 1u);
    ASSERT_NE(info.lpfnStyle, nullptr);

    HelpViewer viewer;
    DialogOwner owner;
    CCSTYLEA record = {};
    record.flStyle = info.flStyleDefault;
    // Set before lpfnStyle is called, because that call is modal and the script has to act while
    // it runs. The script must end with a button that closes the dialog.
    owner.script = [](HWND dialog) {
        clickButton(dialog, 112);  // "&Notify Parent"
        clickButton(dialog, 108);  // "&Help"
        clickButton(dialog, IDOK);
    };
    EXPECT_TRUE(info.lpfnStyle(owner.hwnd(), &record));
    EXPECT_FALSE(owner.timedOut);
    // One click on the option adds exactly its bit to the default style.
    EXPECT_EQ(record.flStyle, info.flStyleDefault | BRXTREESTYLE_NOTIFY);
    // Stops the test here if no help was requested, as requests[0] is read next.
    ASSERT_FALSE(viewer.requests.empty());
    EXPECT_STRCASEEQ(viewer.requests[0].path.c_str(), helpFileBeside(library()).c_str());
    EXPECT_EQ(viewer.requests[0].context, 1000u);
}

TEST(LibraryDllTest, SystemWideHookServesTheApplication)
{
    ASSERT_TRUE(BrxTree_RegisterApp());
    expectClickOnTreeAsked();
    // Registration without an instance is still undone with the program's instance; the second
    // call returns false because nothing is left to undo.
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
    EXPECT_FALSE(BrxTree_UnregisterApp2(application()));
}

TEST(LibraryDllTest, ThreadHookServesTheApplication)
{
    ASSERT_TRUE(BrxTree_RegisterApp2(application()));
    expectClickOnTreeAsked(true);
    EXPECT_TRUE(BrxTree_UnregisterApp2(application()));
}

}  // namespace
