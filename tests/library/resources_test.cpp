// The resources the library carries for resource editors, read back from
// the module: the two style dialog templates, the toolbox picture and the
// placing cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/library.h"
#include "res/resource_ids.h"

namespace {

// A dialog template as the resource holds it.
struct TemplateItem {
    std::string text;
    // Sign-extended from the template's 16-bit word, so an item stored with 0xFFFF compares equal
    // to the -1 the expected lists use.
    int id;
    std::string windowClass;
    DWORD style;
    RECT box;  // dialog units: left, top, width, height
};

// Without DS_SETFONT in the style, pointSize stays 0 and font stays empty, because the template
// then carries neither.
struct DialogTemplate {
    DWORD style;
    RECT box;
    std::string title;
    int pointSize;
    std::string font;
    std::vector<TemplateItem> items;
};

// Walks the template once from front to back. No length is passed in: the item count and the
// string terminators decide where reading stops, so the bytes must hold a complete template.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE *bytes) : p(bytes), start(bytes) {}

    DialogTemplate read()
    {
        DialogTemplate t = {};
        t.style = dword();
        dword();  // extended style
        int count = word();
        t.box = rect();
        nameOrOrdinal();  // menu
        nameOrOrdinal();  // class
        t.title = nameOrOrdinal();
        // Point size and typeface follow the title only under this flag. Reading them without it
        // would swallow the start of the first item.
        if (t.style & DS_SETFONT) {
            t.pointSize = word();
            t.font = nameOrOrdinal();
        }
        for (int i = 0; i < count; ++i) {
            // Items start on 4-byte boundaries, while the strings before them can end on any even
            // offset.
            align();
            TemplateItem item = {};
            item.style = dword();
            dword();
            item.box = rect();
            item.id = (short)word();
            item.windowClass = nameOrOrdinal();
            item.text = nameOrOrdinal();
            p += word();  // creation data
            t.items.push_back(item);
        }
        return t;
    }

private:
    WORD word()
    {
        WORD w = (WORD)(p[0] | (p[1] << 8));
        p += 2;
        return w;
    }
    DWORD dword()
    {
        // The low word is read in a statement of its own because the operands of | have no fixed
        // order of evaluation. Bytes C0 00 C8 90 give 0x00C0, then 0x90C8, together 0x90C800C0.
        DWORD low = word();
        return low | ((DWORD)word() << 16);
    }
    RECT rect()
    {
        RECT r;
        r.left = (short)word();
        r.top = (short)word();
        r.right = (short)word();
        r.bottom = (short)word();
        return r;
    }
    // Offsets count from the template's start, not from the address. At offset 46 the remainder is
    // 2 and p moves by 2; at 48 the inner result is 4, which the outer % 4 turns into no move.
    void align() { p += (4 - (p - start) % 4) % 4; }
    // A UTF-16 string of ASCII characters, or an ordinal named after the
    // predefined class it stands for.
    std::string nameOrOrdinal()
    {
        // The first word is either the 0xFFFF marker, with the ordinal in the next word, or
        // already the first character. A zero here is an absent name and yields an empty string.
        WORD first = word();
        if (first == 0xFFFF) {
            switch (word()) {
            case 0x0080: return "BUTTON";
            case 0x0081: return "EDIT";
            case 0x0082: return "STATIC";
            default: return "?";
            }
        }
        std::string s;
        for (WORD c = first; c; c = word())
            s += (char)c;
        return s;
    }

    const BYTE *p;
    const BYTE *start;
};

// Uses EXPECT_NE because the fatal gtest assertions need a function returning void. A missing
// resource yields a template without items, and expectTemplate then stops at its item count.
DialogTemplate loadTemplate(int id)
{
    HRSRC found = FindResourceA(libraryInstance, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    EXPECT_NE(found, nullptr);
    if (!found)
        return {};
    // The locked bytes belong to the loaded module and are not freed. The reader copies what it
    // needs into strings and numbers.
    return TemplateReader((const BYTE *)LockResource(LoadResource(libraryInstance, found))).read();
}

const DWORD CHECK = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const DWORD GROUP = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
const DWORD BUTTON = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Template 100's controls, in template order; template 200 moves the two
// style groups down.
std::vector<TemplateItem> styleControls(int dy)
{
    // Only the style groups take dy; the three push buttons keep their places. With dy = 28 the
    // first group's top is 5 + 28 = 33, just where the Control ID group ends (3 + 30), and the
    // dialog's height grows from 107 to 135.
    return {
        {"Tree Styles", -1, "BUTTON", GROUP, {6, 5 + dy, 182, 58}},
        {"&Border", 110, "BUTTON", CHECK, {10, 17 + dy, 85, 10}},
        {"&Notify Parent", 112, "BUTTON", CHECK, {10, 27 + dy, 85, 10}},
        {"V&ertical Scroll Bar", 111, "BUTTON", CHECK, {10, 37 + dy, 85, 10}},
        {"Hori&zontal Scroll &Bar", 107, "BUTTON", CHECK, {10, 47 + dy, 85, 10}},
        {"Disable &No-Scroll", 101, "BUTTON", CHECK, {99, 17 + dy, 85, 10}},
        {"&Want Keyboard Input", 109, "BUTTON", CHECK, {99, 27 + dy, 80, 10}},
        {"&Multiple Selection", 113, "BUTTON", CHECK, {99, 37 + dy, 80, 10}},
        {"&Drag && Drop", 114, "BUTTON", CHECK, {99, 47 + dy, 80, 10}},
        {"Basic Styles", -1, "BUTTON", GROUP, {6, 65 + dy, 182, 34}},
        {"&Visible", 103, "BUTTON", CHECK, {11, 76 + dy, 64, 10}},
        {"&Disabled", 104, "BUTTON", CHECK, {11, 86 + dy, 64, 10}},
        {"&Group", 115, "BUTTON", CHECK, {99, 76 + dy, 80, 10}},
        {"&Tab Stop", 116, "BUTTON", CHECK, {99, 86 + dy, 80, 10}},
        {"OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, {199, 6, 40, 14}},
        {"Cancel", 2, "BUTTON", BUTTON, {199, 24, 40, 14}},
        {"&Help", 108, "BUTTON", BUTTON, {199, 42, 40, 14}},
    };
}

void expectTemplate(const DialogTemplate &t, const RECT &box, const std::vector<TemplateItem> &items)
{
    EXPECT_EQ(t.style, 0x90C800C0u);
    EXPECT_TRUE(EqualRect(&t.box, &box));
    EXPECT_EQ(t.title, "BrxTree Styles");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.font, "MS Sans Serif");
    // Has to be fatal, since the loop below indexes both lists with the same i.
    ASSERT_EQ(t.items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].text);
        EXPECT_EQ(t.items[i].text, items[i].text);
        EXPECT_EQ(t.items[i].id, items[i].id);
        EXPECT_EQ(t.items[i].windowClass, items[i].windowClass);
        EXPECT_EQ(t.items[i].style, items[i].style);
        // EqualRect just compares the four numbers, so it works although right and bottom hold a
        // width and a height.
        EXPECT_TRUE(EqualRect(&t.items[i].box, &items[i].box));
    }
}

TEST(ResourcesTest, StyleDialogTemplate)
{
    expectTemplate(loadTemplate(IDD_STYLE_DIALOG), {19, 73, 245, 107}, styleControls(0));
}

TEST(ResourcesTest, StyleDialogTemplateWithControlId)
{
    std::vector<TemplateItem> items = {
        {"Control ID", -1, "BUTTON", GROUP, {6, 3, 182, 30}},
        {"", 105, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {11, 15, 118, 12}},
        {"ID", 106, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, {137, 17, 28, 8}},
    };
    // Items are compared by position, so the shared controls have to come after the three that
    // only this template has.
    for (const TemplateItem &item : styleControls(28))
        items.push_back(item);
    expectTemplate(loadTemplate(IDD_STYLE_DIALOG_WITH_ID), {19, 73, 245, 135}, items);
}

TEST(ResourcesTest, ToolboxPictureIsA16ColourTree)
{
    HRSRC found = FindResourceA(libraryInstance, MAKEINTRESOURCEA(IDB_TOOLBOX_PICTURE), (LPCSTR)RT_BITMAP);
    ASSERT_NE(found, nullptr);
    // A bitmap resource starts directly with its info header, without a file header. Four bits a
    // pixel make the 16 colours of the test's name.
    const BITMAPINFOHEADER *info = (const BITMAPINFOHEADER *)LockResource(LoadResource(libraryInstance, found));
    EXPECT_EQ(info->biWidth, 24);
    EXPECT_EQ(info->biHeight, 24);
    EXPECT_EQ(info->biBitCount, 4);

    // Lines and nodes: dark ink on the background in several colours.
    HBITMAP picture = LoadBitmapA(libraryInstance, MAKEINTRESOURCEA(IDB_TOOLBOX_PICTURE));
    ASSERT_NE(picture, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    std::vector<COLORREF> colours;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (std::find(colours.begin(), colours.end(), GetPixel(dc, x, y)) == colours.end())
                colours.push_back(GetPixel(dc, x, y));
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(picture);
    EXPECT_GE(colours.size(), 3u);
}

TEST(ResourcesTest, PlacingCursorHasItsHotSpotAtTheCrossHair)
{
    // Zero sizes with LR_DEFAULTSIZE ask for the system's cursor size. Without LR_SHARED the
    // cursor belongs to the caller, hence DestroyCursor at the end.
    HCURSOR cursor = (HCURSOR)LoadImageA(libraryInstance, MAKEINTRESOURCEA(IDC_TOOLBOX_CURSOR), IMAGE_CURSOR, 0, 0,
                                         LR_DEFAULTSIZE);
    ASSERT_NE(cursor, nullptr);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 3u);
    EXPECT_EQ(info.yHotspot, 3u);
    BITMAP mask = {};
    GetObjectA(info.hbmMask, sizeof(mask), &mask);
    // Only the width is checked: a monochrome cursor stacks two masks in this bitmap, which
    // doubles its height.
    EXPECT_EQ(mask.bmWidth, 32);
    // GetIconInfo creates these bitmaps for the caller to delete. The colour one is null for a
    // monochrome cursor.
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DestroyCursor(cursor);
}

}  // namespace
