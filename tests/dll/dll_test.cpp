// The real BRXTR32.DLL, loaded the way an application loads it: the class
// it registers, a control created from another module, its resources, the
// kind of image it is and its version.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <vector>

#include "brxtree.h"

namespace {

// Examines the library from outside, as another module of the same process sees it. main() loads
// it before the tests run and keeps the handle here for the tests that look at class ownership,
// exports, resources and image headers; it is freed only after the run, because the window classes
// in use belong to it. parentProc collects notification codes in receivedCodes, which a test
// clears before the action it wants to observe.
HMODULE library;

// Notification codes in the order they arrived at windows that use parentProc.
std::vector<int> receivedCodes;

LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A WM_COMMAND from a control carries its handle in lParam; menu and accelerator commands have
    // 0 there and are left out.
    if (message == WM_COMMAND && lParam)
        receivedCodes.push_back(HIWORD(wParam));
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST(DllTest, LoadingRegistersTheGlobalClass)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    // Asked with the program's own instance, the class is found just because CS_GLOBALCLASS makes
    // it known to the whole process.
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), BRXTREE_CLASSNAME, &wc))
        << "visible to another module";
    EXPECT_EQ(wc.style & (CS_GLOBALCLASS | CS_DBLCLKS), (UINT)(CS_GLOBALCLASS | CS_DBLCLKS));
    // 8 bytes in a 64-bit build, 4 in a 32-bit one.
    EXPECT_EQ(wc.cbWndExtra, (int)sizeof(void *)) << "one window word holding a pointer";
    EXPECT_NE(wc.lpfnWndProc, nullptr);
}

TEST(DllTest, ControlCreatedFromAnotherModuleWorks)
{
    HINSTANCE application = GetModuleHandleA(nullptr);
    WNDCLASSA pc = {};
    pc.lpfnWndProc = parentProc;
    pc.hInstance = application;
    pc.lpszClassName = "DllTestParent";
    RegisterClassA(&pc);
    HWND parent = CreateWindowExA(0, "DllTestParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300,
                                  nullptr, nullptr, application, nullptr);
    // For a child window the menu argument is its id, here 7. BRXTREESTYLE_NOTIFY is what the
    // focus check further down relies on.
    HWND tree = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY, 0, 0, 200,
                                200, parent, (HMENU)7, application, nullptr);
    ASSERT_NE(tree, nullptr);
    // The instance passed at creation was the program's, yet the class still names the module that
    // registered it.
    EXPECT_EQ((HMODULE)GetClassLongPtrA(tree, GCLP_HMODULE), library) << "the class belongs to the library";
    EXPECT_EQ(GetPropA(tree, BRXTREE_PROPERTY), (HANDLE)1);
    EXPECT_EQ(SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM) "first"), 0);
    EXPECT_EQ(SendMessageA(tree, BRXM_ADDITEM, 0, (LPARAM) "second"), 1);
    EXPECT_EQ(SendMessageA(tree, BRXM_SETLEVEL, 1, 1), 1);
    EXPECT_EQ(SendMessageA(tree, BRXM_GETPARENT, 1, 0), 0);
    char buffer[16];
    // The length leaves out the terminator: "second" gives 6 and fills 7 of the 16 bytes.
    EXPECT_EQ(SendMessageA(tree, BRXM_GETTEXT, 1, (LPARAM)buffer), 6);
    EXPECT_STREQ(buffer, "second");
    // Drops whatever the earlier messages caused, so the comparison sees the focus change alone.
    receivedCodes.clear();
    SetFocus(tree);
    EXPECT_EQ(receivedCodes, std::vector<int>{BRXN_SETFOCUS});
    // Destroying the parent destroys its child windows too, which the next check confirms for the
    // tree.
    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(tree));
}

// The wide class comes with the library too, for Unicode applications and
// Unicode resource editors.
TEST(DllTest, LoadingRegistersTheWideClassAndExportsItsEditorEntry)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), BRXTREE_CLASSNAMEW, &wc)) << "visible to another module";
    EXPECT_EQ(wc.style & (CS_GLOBALCLASS | CS_DBLCLKS), (UINT)(CS_GLOBALCLASS | CS_DBLCLKS));
    EXPECT_EQ(wc.cbWndExtra, (int)sizeof(void *));

    HWND tree = CreateWindowExW(0, BRXTREE_CLASSNAMEW, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(IsWindowUnicode(tree));
    // Two characters of one UTF-16 unit each and one that needs a surrogate pair: three
    // characters, but a length of 2 + 2 = 4. The text has to come back without loss.
    EXPECT_EQ(BrxTree_AddItemW(tree, L"\u6587\u4EF6\U0001F4C1"), 0);
    wchar_t text[8] = L"";
    EXPECT_EQ(BrxTree_GetTextW(tree, 0, text), 4);
    EXPECT_STREQ(text, L"\u6587\u4EF6\U0001F4C1");
    DestroyWindow(tree);

    typedef UINT(WINAPI * InfoW)(LPCCINFOW);
    // The step through void (*)() keeps compilers from warning about a cast between unlike
    // function types.
    InfoW info = (InfoW)(void (*)())GetProcAddress(library, "CustomControlInfoW");
    ASSERT_NE(info, nullptr) << "exported under its plain name";
    // Both ways must lead to one address: the lookup by name at run time and the symbol resolved
    // when the program was linked.
    EXPECT_EQ(info, &CustomControlInfoW) << "the import library resolves it";
    CCINFOW described = {};
    ASSERT_EQ(info(&described), 1u);
    EXPECT_STREQ(described.szClass, BRXTREE_CLASSNAMEW);
}

TEST(DllTest, ButtonStripBitmapComesFromTheLibrary)
{
    // LoadBitmapA hands over a new GDI object, which is why the test deletes it at the end.
    HBITMAP strip = LoadBitmapA(library, MAKEINTRESOURCEA(32600));
    ASSERT_NE(strip, nullptr);
    BITMAP info = {};
    ASSERT_TRUE(GetObjectA(strip, sizeof(info), &info));
    EXPECT_EQ(info.bmWidth, 48);
    EXPECT_EQ(info.bmHeight, 11);
    DeleteObject(strip);
}

TEST(DllTest, ImageMatchesTheArchitecture)
{
    // A module handle is the address where the image is mapped, so its headers can be read
    // straight from memory.
    const BYTE *base = (const BYTE *)library;
    const IMAGE_DOS_HEADER *dos = (const IMAGE_DOS_HEADER *)base;
    // Checked before e_lfanew is followed, as that offset means nothing without a valid DOS
    // header.
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    const IMAGE_NT_HEADERS *nt = (const IMAGE_NT_HEADERS *)(base + dos->e_lfanew);
    ASSERT_EQ(nt->Signature, (DWORD)IMAGE_NT_SIGNATURE);
    EXPECT_NE(nt->FileHeader.Characteristics & IMAGE_FILE_DLL, 0);
#ifdef _WIN64
    // A process can load only DLLs of its own bitness, so the test's own _WIN64 tells what to
    // expect.
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC) << "PE32+";
#else
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(nt->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC) << "PE32";
#endif
}

// The version a file's properties show: the numbers of brxtree.h in the
// fixed part, and the strings of the language the translation table names.
TEST(DllTest, VersionResourceCarriesTheHeadersVersion)
{
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(library, path, MAX_PATH), 0u);
    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &unused);
    ASSERT_GT(size, 0u);
    // The pointers fixed, translation and value all point into this block, so it has to outlive
    // them and must not be resized.
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", (void **)&fixed, &length));
    ASSERT_GE(length, sizeof(*fixed));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first, so major lands in the high word and the patch in the high
    // word of the second value. Version 2.5.1 would give 0x00020005 and 0x00010000.
    const DWORD high = MAKELONG(BRXTREE_VERSION_MINOR, BRXTREE_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, BRXTREE_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, (DWORD)VFT_DLL);
#ifdef NDEBUG
    // NDEBUG is the test's own setting, so test and library have to be built in the same
    // configuration.
    EXPECT_EQ(fixed->dwFileFlags & VS_FF_DEBUG, 0u) << "an optimised build";
#else
    EXPECT_NE(fixed->dwFileFlags & VS_FF_DEBUG, 0u) << "a debug build";
#endif

    WORD *translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", (void **)&translation, &length));
    // The length is in bytes, and one entry is a pair of words: language, then code page.
    ASSERT_GE(length, 2 * sizeof(WORD));
    char version[32];
    snprintf(version, sizeof(version), "%d.%d.%d", BRXTREE_VERSION_MAJOR, BRXTREE_VERSION_MINOR,
             BRXTREE_VERSION_PATCH);
    const struct {
        const char *name;
        const char *expected;  // nullptr: any text
    } strings[] = {
        {"FileVersion", version},       {"ProductVersion", version}, {"ProductName", "BRXTR32"},
        {"OriginalFilename", "BRXTR32.DLL"}, {"FileDescription", nullptr}, {"LegalCopyright", nullptr},
    };
    for (const auto &entry : strings) {
        char query[64];
        // The table name is both words as four hex digits each: 0x0409 and 0x04B0 give "040904b0".
        snprintf(query, sizeof(query), "\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1],
                 entry.name);
        char *value = nullptr;
        ASSERT_TRUE(VerQueryValueA(block.data(), query, (void **)&value, &length)) << entry.name;
        if (entry.expected)
            EXPECT_STREQ(value, entry.expected) << entry.name;
        else
            EXPECT_GT(strlen(value), 0u) << entry.name;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Must come before the tests run, since they use the handle. Exit code 2 tells a failed load
    // from failed tests, for which RUN_ALL_TESTS returns 1.
    library = LoadLibraryA("BRXTR32.DLL");
    if (!library) {
        fprintf(stderr, "BRXTR32.DLL could not be loaded (error %lu)\n", (unsigned long)GetLastError());
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    FreeLibrary(library);
    return result;
}
