/*
 * Creates one window with a wide tree control and fills it from a fixed table of names. The fonts
 * are chosen before the first row is added, and each row then carries the index of its font as
 * item data, which the paint callback turns back into a font handle. The window procedure decodes
 * WM_COMMAND codes for expanding and sorting, and WM_NOTIFY records for the check boxes. The state
 * lives in variables at file scope, which the functions at the end read out. The creating function
 * has to run before the tree can be used, and the destroying one takes down the window before its
 * fonts.
 */
#include "demo_unicode.h"

#include <stdio.h>

namespace {

const int TREE_ID = 300;
const int WINDOW_WIDTH = 440;
const int WINDOW_HEIGHT = 300;

// The table lists the rows from top to bottom, so a level-1 name belongs to the nearest level-0
// name above it: entries 4 and 5 are the files of entry 3. The walkthrough takes entry 3 as the
// Greek folder, so a row added before it must be matched there.
struct Name {
    int level;
    const wchar_t *name;
    const wchar_t *size;
};

// Russian, Greek, Chinese and Japanese folders, and names whose accents
// are combining marks.
const Name NAMES[] = {
    {0, L"\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B", L""},
    {1, L"\u041F\u0438\u0441\u044C\u043C\u043E.txt", L"2 KB"},
    {1, L"\u041E\u0442\u0447\u0451\u0442 \u0437\u0430 \u043C\u0430\u0440\u0442.docx", L"48 KB"},
    {0, L"\u03A6\u03C9\u03C4\u03BF\u03B3\u03C1\u03B1\u03C6\u03AF\u03B5\u03C2", L""},
    {1, L"\u03A3\u03B1\u03BD\u03C4\u03BF\u03C1\u03AF\u03BD\u03B7.png", L"3.1 MB"},
    {1, L"\u039A\u03B1\u03BB\u03BF\u03BA\u03B1\u03AF\u03C1\u03B9 2024.jpg", L"2.4 MB"},
    {0, L"\u6587\u6863", L""},
    {1, L"\u9879\u76EE\u8BA1\u5212.xlsx", L"96 KB"},
    {1, L"\u4F1A\u8BAE\u8BB0\u5F55.txt", L"5 KB"},
    {0, L"\u5199\u771F", L""},
    {1, L"\u6771\u4EAC\u30BF\u30EF\u30FC.jpg", L"1.8 MB"},
    {0, L"Cafe\u0301 cre\u0300me.txt", L"1 KB"},
    {0, L"Ange\u0301lique Mu\u0308ller.vcf", L"1 KB"},
};

HWND window;
brxtree::TreeW tree;

// The fonts the rows use, made once each; a name's font is its item data.
std::vector<HFONT> fonts;
// Runs parallel to fonts: faces[i] is the face that fonts[i] was made from. fontFor appends to
// both together and destroyUnicodeWindow clears both.
std::vector<std::wstring> faces;
bool everyNameCovered = true;
// Either one of the handles in fonts or the stock GUI font, so it is not deleted on its own.
HFONT titleFont;
// The last check box the user toggled, as its WM_NOTIFY record told it.
UnicodeToggle lastToggle;

// Called by GDI for each font it lists; found carries the address of the vector that trueTypeFaces
// collects into.
int CALLBACK collectTrueTypeFace(const LOGFONTW *font, const TEXTMETRICW *, DWORD type, LPARAM found)
{
    if (type & TRUETYPE_FONTTYPE)
        ((std::vector<std::wstring> *)found)->push_back(font->lfFaceName);
    // A nonzero result keeps the enumeration going; 0 would end it at this font.
    return 1;
}

std::vector<std::wstring> trueTypeFaces()
{
    HDC dc = GetDC(nullptr);
    LOGFONTW all = {};
    // This character set together with an empty face name lists the faces of all character sets. A
    // face can therefore turn up several times, which costs fontFor time but does not change its
    // result.
    all.lfCharSet = DEFAULT_CHARSET;
    std::vector<std::wstring> found;
    EnumFontFamiliesExW(dc, &all, collectTrueTypeFace, (LPARAM)&found, 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// Glyphs that the font lacks come back as 0xFFFF, so one such value is enough for a no. A failed
// call returns GDI_ERROR, which differs from the text's length and counts as a no too.
bool fontCovers(HFONT font, const std::wstring &text)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    bool covers = GetGlyphIndicesW(dc, text.c_str(), (int)text.size(), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS)
                  == text.size();
    for (WORD glyph : glyphs)
        covers = covers && glyph != 0xFFFF;
    // The font must be out of the device context before it is deleted, and fontFor may delete it
    // right after this call.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return covers;
}

HFONT makeFont(const std::wstring &face, int height)
{
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, face.c_str());
}

// The index in fonts of a font with every character of text, made from
// the first face that has them; -1 when no face has.
int fontFor(const std::wstring &text, const std::vector<std::wstring> &candidates, int height)
{
    // Fonts already made are tried first, so names of different scripts share one where they can.
    // It also makes the result repeatable: a later search for the same text stops at the same
    // index, because fonts are only added at the end.
    for (size_t f = 0; f < fonts.size(); ++f)
        if (fontCovers(fonts[f], text))
            return (int)f;
    for (const std::wstring &face : candidates) {
        // A leading @ marks the variant of a face for vertical writing, whose glyphs lie on their
        // side.
        if (face.empty() || face[0] == L'@')
            continue;
        HFONT font = makeFont(face, height);
        if (font && fontCovers(font, text)) {
            fonts.push_back(font);
            faces.push_back(face);
            return (int)fonts.size() - 1;
        }
        // A font that was not kept has no owner in fonts, so it is deleted here.
        DeleteObject(font);
    }
    return -1;
}

// Faces made with the same requested height still differ in their real line height, so it is
// measured from the selected font.
int fontHeight(HFONT font)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

// Each row in the font of its name (the item data); the sizes share it.
LONG CALLBACK paintRowInItsFont(HWND hwnd, TreeRowPaintInfoW *info, LPARAM)
{
    LPARAM font = BrxTree_GetItemData(hwnd, info->index);
    // A row whose name found no font has -1 as item data; it fails this test and keeps the font
    // that info came with.
    if (font >= 0 && font < (LPARAM)fonts.size())
        info->font = fonts[(size_t)font];
    return 0;
}

// Every folder's children, and the top level, by lstrcmpW.
void sortByName()
{
    tree.SetPressedColumn(0);
    tree.SortChildren(brxtree::TopLevel);
    // Sorting the children of i moves rows below i only, so walking the indices upwards reaches
    // each folder once in its final place.
    for (int i = 0; i < tree.GetCount(); ++i)
        if (tree.GetChild(i, BRXCHILD_FIRST))
            tree.SortChildren(i);
}

void onTreeCommand(const brxtree::NotificationW &notification)
{
    // Expanding acts on the caret item, which relies on the click having moved the caret to the
    // row it hit.
    int caret = tree.GetCaretIndex();
    switch (notification.code) {
    case BRXN_LCLICKBUTTON:
    case BRXN_LDBLCLKTEXT:
        tree.Expand(caret, !tree.IsExpanded(caret));
        break;
    case BRXN_LCLICKTITLE:
        sortByName();
        break;
    default:
        break;
    }
}

// A folder's check box sets the boxes of its files; the record gives the
// item, its new state and, through the decoded control, its wide name.
LRESULT onTreeNotify(const brxtree::ItemNotificationW &notification)
{
    if (notification.code != BRXN_CHECKCHANGED || notification.Item() < 0)
        return 0;
    int item = notification.Item();
    int state = notification.record->newState;
    lastToggle = {notification.control.GetText(item).value_or(L""), state};
    brxtree::TreeW control = notification.control;
    // An item without descendants gives its own index, and the loop does not run. In the table's
    // order the Greek folder is 3 and its last descendant 5, so 4 and 5 are set.
    int end = control.GetChild(item, BRXCHILD_LASTDESCENDANT).value_or(item);
    for (int child = item + 1; child <= end; ++child)
        control.SetCheck(child, state);
    return 0;
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY:
        if (std::optional<brxtree::ItemNotificationW> notification = brxtree::DecodeItemNotificationW(lParam))
            return onTreeNotify(*notification);
        break;
    case WM_COMMAND:
        if (std::optional<brxtree::NotificationW> notification = brxtree::DecodeNotificationW(wParam, lParam)) {
            onTreeCommand(*notification);
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing only hides the window; the tree and its fonts stay usable until
        // destroyUnicodeWindow.
        ShowWindow(hwnd, SW_HIDE);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t NAME_TITLE[] = L"\u0418\u043C\u044F";                                   // Russian: name
const wchar_t SIZE_TITLE[] = L"\u039C\u03AD\u03B3\u03B5\u03B8\u03BF\u03C2";            // Greek: size

// Finds a font for every name and for the titles; the item font is the
// tallest of the rows' fonts, so that every row has room for its own.
void chooseFonts()
{
    LOGFONTW gui = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    // A height of 0 would leave the size to GDI, so -13 stands in; a negative height measures the
    // characters without the internal leading.
    int height = gui.lfHeight ? gui.lfHeight : -13;
    std::vector<std::wstring> candidates = trueTypeFaces();
    HFONT tallest = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    for (const Name &name : NAMES) {
        int font = fontFor(name.name, candidates, height);
        everyNameCovered = everyNameCovered && font >= 0;
        if (font >= 0 && fontHeight(fonts[(size_t)font]) > fontHeight(tallest))
            tallest = fonts[(size_t)font];
    }
    // The header has one font for both titles, so the two texts are joined and one face has to
    // cover them together.
    int title = fontFor(std::wstring(NAME_TITLE) + SIZE_TITLE, candidates, height);
    titleFont = title >= 0 ? fonts[(size_t)title] : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    tree.SetFont(tallest, false);
    tree.SetHeaderFont(titleFont, false);
}

void fill()
{
    // Must come before the rows are added, because the loop below looks up fonts that this call
    // has made.
    chooseFonts();
    tree.SetColumnsAndTitles({{220, BRXFORMAT_LEFT, BRXFORMAT_LEFT, NAME_TITLE},
                              {-1, BRXFORMAT_RIGHT, BRXFORMAT_RIGHT, SIZE_TITLE}});
    tree.SetPaintCallback(paintRowInItsFont);
    tree.SetShowHeader(true);
    tree.SetHeaderButtons(true);
    tree.SetShowRootButtons(true);
    for (const Name &name : NAMES) {
        std::optional<int> item = tree.AddItem(name.name);
        if (!item)
            continue;
        tree.SetLevel(*item, name.level);
        // With no candidates this only searches the fonts already made, so the height of 0 is
        // never used. It stores the same index that chooseFonts got, or -1.
        tree.SetItemData(*item, fontFor(name.name, {}, 0));
        tree.SetCellText(*item, 1, name.size);
    }
    (void)tree.SetExtendedStyle(BRXTREE_EX_CHECKBOXES, BRXTREE_EX_CHECKBOXES);
    tree.SetCurSel(1);
}

}  // namespace

bool createUnicodeWindow(HINSTANCE instance)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"BrxTreeDemoUnicode";
    // The class stays registered after the window is destroyed, so a second registration in the
    // same process fails and ends the call here.
    if (!RegisterClassW(&wc))
        return false;
    RECT frame = {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT};
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    // Grows the client size by the frame and caption. Left and top become negative, which is why
    // the width and height below are differences.
    AdjustWindowRect(&frame, style, FALSE);
    window = CreateWindowExW(0, wc.lpszClassName, L"Unicode: \u0444\u0430\u0439\u043B\u044B, \u03B1\u03C1\u03C7\u03B5\u03AF\u03B1",
                             style, 80, 80, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                             instance, nullptr);
    if (!window)
        return false;
    RECT client = {8, 8, WINDOW_WIDTH - 8, WINDOW_HEIGHT - 8};
    tree = brxtree::TreeW::Create(window, TREE_ID, client, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL |
                                                           WS_TABSTOP | BRXTREESTYLE_NOTIFY);
    if (!tree)
        return false;
    fill();
    ShowWindow(window, SW_SHOW);
    return true;
}

void destroyUnicodeWindow()
{
    // The tree goes with its parent window, so no control still uses the fonts when they are
    // deleted below.
    if (window)
        DestroyWindow(window);
    window = nullptr;
    for (HFONT font : fonts)
        DeleteObject(font);
    fonts.clear();
    faces.clear();
}

HWND unicodeWindow()
{
    return window;
}

brxtree::TreeW unicodeTree()
{
    return tree;
}

std::vector<std::wstring> unicodeFontFaces()
{
    return faces;
}

bool unicodeFontsCoverEveryName()
{
    return everyNameCovered;
}

UnicodeToggle unicodeLastToggle()
{
    return lastToggle;
}

// Read from the table and not from the control, so the order stays the same after the tree has
// been sorted.
std::vector<std::wstring> unicodeNames()
{
    std::vector<std::wstring> names;
    for (const Name &name : NAMES)
        names.push_back(name.name);
    return names;
}

// The first conversion only counts the bytes and the second fills the buffer. The length is passed
// explicitly, so no terminating zero is counted: the three Cyrillic letters of NAME_TITLE give 6
// bytes. An empty or failed conversion gives an empty string.
std::string utf8(const std::wstring &text)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string out((size_t)(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), &out[0], bytes, nullptr, nullptr);
    return out;
}
