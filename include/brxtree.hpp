// brxtree.hpp - a typed C++17 view of the BRXTR32 tree-list control.
//
// brxtree::Tree wraps the window handle of one tree control of the ANSI
// classes, brxtree::TreeW one of the wide classes; both are
// brxtree::BasicTree, which differ only in their texts (std::string and
// const char * against std::wstring and const wchar_t *). A wrapper owns
// nothing: copying it copies the handle, and destroying it leaves the
// window alone. Each method sends one message and gives its result a type:
// int for counts and lengths, bool for yes/no and success,
// std::optional<int> where the message answers -1 for none (or for a
// failure), std::string or std::wstring for texts. Nothing is thrown.
//
// Besides the messages: creation helpers, Tree::SetColumnsAndTitles
// (BRXM_SETCOLUMNS alone clears every title), decoders of the control's
// WM_COMMAND notifications and of its WM_NOTIFY records, SortChildren
// with any C++ callable, the texts of any column (GetCellText,
// SetCellText, SortChildrenByColumn) and the selected items that are
// shown (GetShownSelItems).
//
// Header-only; include it after <windows.h> or on its own, and link the
// control's import library as for brxtree.h.
#ifndef BRXTREE_HPP
#define BRXTREE_HPP

#include "brxtree.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
#include <exception>
#define BRXTREE_HPP_EXCEPTIONS 1
#else
#define BRXTREE_HPP_EXCEPTIONS 0
#endif

namespace brxtree {

// The parent argument of SortChildren that sorts the top-level items.
inline constexpr int TopLevel = -1;

// The mouse button of a click code, as BRXBUTTON_ gives it.
enum class Button { Left = BRXBUTTON_LEFT, Middle = BRXBUTTON_MIDDLE, Right = BRXBUTTON_RIGHT };

// The part of a row (or the title row) that a click code reports.
enum class Region {
    ItemBitmap = BRXREGION_ITEMBITMAP,
    StateBitmap = BRXREGION_STATEBITMAP,
    Lines = BRXREGION_LINES,
    Button = BRXREGION_BUTTON,
    LabelBitmap = BRXREGION_LABELBITMAP,
    Text = BRXREGION_TEXT,
    Title = BRXREGION_TITLE,
};

// One column for Tree::SetColumnsAndTitles: the TreeColumn fields and a
// title that the call sets too.
template <typename Char>
struct BasicColumn {
    int width = -1;                    // -1 in the last column: to the right edge
    DWORD cellFormat = BRXFORMAT_LEFT;
    DWORD titleFormat = BRXFORMAT_LEFT;
    std::basic_string<Char> title;
};
using Column = BasicColumn<char>;
using ColumnW = BasicColumn<wchar_t>;

// The direction a column title's sort arrow shows (BRXSORTMARK_).
enum class SortDirection {
    None = BRXSORTMARK_NONE,
    Ascending = BRXSORTMARK_ASCENDING,
    Descending = BRXSORTMARK_DESCENDING,
};

// The column whose title carries the sort arrow, and its direction.
struct SortMark {
    int column = -1;
    SortDirection direction = SortDirection::None;
};

namespace detail {

// What differs between the two kinds of control: the class, the records,
// the callbacks and the messages that carry texts.
template <typename Char>
struct Encoding;

template <>
struct Encoding<char> {
    using String = std::string;
    using ColumnRecord = TreeColumn;
    using CompareProc = TreeCompareProc;
    using PaintProc = TreePaintProc;
    using PaintCallback = TreePaintCallback;
    using ItemRecord = BRXNMITEM;
    static const char *ClassName() { return BRXTREE_CLASSNAME; }
    static HWND Create(DWORD exStyle, const char *className, DWORD style, const RECT &rect, HWND parent, int id,
                       HINSTANCE instance)
    {
        return CreateWindowExA(exStyle, className, "", style, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, parent, (HMENU)(INT_PTR)id,
                               instance ? instance : GetModuleHandleA(nullptr), nullptr);
    }
    static int AddItem(HWND hwnd, const char *text) { return BrxTree_AddItem(hwnd, text); }
    static int InsertItem(HWND hwnd, int index, const char *text) { return BrxTree_InsertItem(hwnd, index, text); }
    static int GetText(HWND hwnd, int index, char *buffer) { return BrxTree_GetText(hwnd, index, buffer); }
    static BOOL SetText(HWND hwnd, int index, const char *text) { return BrxTree_SetText(hwnd, index, text); }
    static BOOL SetColumns(HWND hwnd, int count, const TreeColumn *columns)
    {
        return BrxTree_SetColumns(hwnd, count, columns);
    }
    static int GetColumns(HWND hwnd, TreeColumn **columns) { return BrxTree_GetColumns(hwnd, columns); }
    static BOOL SetColumnTitle(HWND hwnd, const char *title) { return BrxTree_SetColumnTitle(hwnd, title); }
    static int GetColumnTitle(HWND hwnd, int size, char *buffer) { return BrxTree_GetColumnTitle(hwnd, size, buffer); }
    static BOOL SetPaintCallback(HWND hwnd, const TreePaintCallback *record)
    {
        return BrxTree_SetPaintCallback(hwnd, record);
    }
    static BOOL SortChildren(HWND hwnd, int parent, TreeCompareProc compare)
    {
        return BrxTree_SortChildren(hwnd, parent, compare);
    }
    static LONG DefaultCompare(const char *first, const char *second) { return lstrcmpA(first, second); }
    static int FindText(HWND hwnd, int after, const char *text) { return BrxTree_FindText(hwnd, after, text); }
};

template <>
struct Encoding<wchar_t> {
    using String = std::wstring;
    using ColumnRecord = TreeColumnW;
    using CompareProc = TreeCompareProcW;
    using PaintProc = TreePaintProcW;
    using PaintCallback = TreePaintCallbackW;
    using ItemRecord = BRXNMITEMW;
    static const wchar_t *ClassName() { return BRXTREE_CLASSNAMEW; }
    static HWND Create(DWORD exStyle, const wchar_t *className, DWORD style, const RECT &rect, HWND parent, int id,
                       HINSTANCE instance)
    {
        return CreateWindowExW(exStyle, className, L"", style, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, parent, (HMENU)(INT_PTR)id,
                               instance ? instance : GetModuleHandleW(nullptr), nullptr);
    }
    static int AddItem(HWND hwnd, const wchar_t *text) { return BrxTree_AddItemW(hwnd, text); }
    static int InsertItem(HWND hwnd, int index, const wchar_t *text) { return BrxTree_InsertItemW(hwnd, index, text); }
    static int GetText(HWND hwnd, int index, wchar_t *buffer) { return BrxTree_GetTextW(hwnd, index, buffer); }
    static BOOL SetText(HWND hwnd, int index, const wchar_t *text) { return BrxTree_SetTextW(hwnd, index, text); }
    static BOOL SetColumns(HWND hwnd, int count, const TreeColumnW *columns)
    {
        return BrxTree_SetColumnsW(hwnd, count, columns);
    }
    static int GetColumns(HWND hwnd, TreeColumnW **columns) { return BrxTree_GetColumnsW(hwnd, columns); }
    static BOOL SetColumnTitle(HWND hwnd, const wchar_t *title) { return BrxTree_SetColumnTitleW(hwnd, title); }
    static int GetColumnTitle(HWND hwnd, int size, wchar_t *buffer)
    {
        return BrxTree_GetColumnTitleW(hwnd, size, buffer);
    }
    static BOOL SetPaintCallback(HWND hwnd, const TreePaintCallbackW *record)
    {
        return BrxTree_SetPaintCallbackW(hwnd, record);
    }
    static BOOL SortChildren(HWND hwnd, int parent, TreeCompareProcW compare)
    {
        return BrxTree_SortChildrenW(hwnd, parent, compare);
    }
    static LONG DefaultCompare(const wchar_t *first, const wchar_t *second) { return lstrcmpW(first, second); }
    static int FindText(HWND hwnd, int after, const wchar_t *text) { return BrxTree_FindTextW(hwnd, after, text); }
};

// One sort with a callable. The comparison callback of the control has no
// data argument, so the callback finds its sort by the control's handle
// among the sorts the thread is running, innermost first, which start from
// a thread-local slot: comparing calls nothing that enters the system, and
// two threads never see each other's sorts. The control compares on the
// thread that owns its window, so the sort of a control of another thread
// is also left in a property of the window, where the owner's callback
// finds it when its own thread runs no sort of the control.
template <typename Char>
struct SortContext {
    HWND hwnd = nullptr;
    LONG (*compare)(SortContext *context, const Char *first, const Char *second) = nullptr;
    void *callable = nullptr;
    SortContext *outer = nullptr;  // the sort this thread ran when this one began
    DWORD thread = 0;                 // the thread that began the sort
    SortContext *sharedOuter = nullptr;  // the window's property when this sort began
#if BRXTREE_HPP_EXCEPTIONS
    std::exception_ptr failure;
#endif
};

// The slot of the thread's innermost sort, one for each text type. A TLS
// index of the system's: TlsGetValue reads the thread's own block, where a
// C++ thread_local of GCC's mingw-w64 builds is emulated and costs more
// than the comparison itself. The index is freed when the module that
// includes this header ends.
template <typename Char>
class SortSlot {
public:
    static SortSlot &instance()
    {
        static SortSlot slot;
        return slot;
    }
    ~SortSlot()
    {
        if (valid())
            TlsFree(index_);
        index_ = TLS_OUT_OF_INDEXES;  // a sort from a later destructor sorts nothing
    }
    SortSlot(const SortSlot &) = delete;
    SortSlot &operator=(const SortSlot &) = delete;
    // False when the process has no TLS index left.
    bool valid() const { return index_ != TLS_OUT_OF_INDEXES; }
    SortContext<Char> *innermost() const
    {
        return valid() ? static_cast<SortContext<Char> *>(TlsGetValue(index_)) : nullptr;
    }
    void setInnermost(SortContext<Char> *context) { TlsSetValue(index_, context); }

private:
    SortSlot() : index_(TlsAlloc()) {}
    DWORD index_;
};

// The sort of a control that a thread other than the window's owner runs,
// kept in a property of the window, one name for each text type. A lock of
// one word guards the read and the change of the property, so two threads
// that sort one control of a third never both hold it: the second one is
// refused rather than compare with the first one's callable. A sort begun
// by the thread that already holds the property (in a notification of its
// own sort) stacks on it and puts it back when it ends.
template <typename Char>
struct SharedSort {
    static constexpr const char *property = sizeof(Char) == 1 ? "BrxTreeHpp.SortA" : "BrxTreeHpp.SortW";
    static inline volatile LONG lock = 0;

    static void acquire()
    {
        while (InterlockedCompareExchange(&lock, 1, 0) != 0)
            Sleep(0);
    }
    static void release() { InterlockedExchange(&lock, 0); }

    // False, changing nothing, while another thread's sort holds the
    // property, or when it cannot be set.
    static bool push(SortContext<Char> &context)
    {
        acquire();
        SortContext<Char> *held = static_cast<SortContext<Char> *>(GetPropA(context.hwnd, property));
        bool pushed = (!held || held->thread == context.thread) && SetPropA(context.hwnd, property, &context);
        if (pushed)
            context.sharedOuter = held;
        release();
        return pushed;
    }
    // Leaves alone a window destroyed during the sort (its properties went
    // with it) and a handle that now names another window.
    static void pop(SortContext<Char> &context)
    {
        acquire();
        if (GetPropA(context.hwnd, property) == &context) {
            if (context.sharedOuter)
                SetPropA(context.hwnd, property, context.sharedOuter);
            else
                RemovePropA(context.hwnd, property);
        }
        release();
    }
};

template <typename Compare, typename Char>
LONG compareWith(SortContext<Char> *context, const Char *first, const Char *second)
{
#if BRXTREE_HPP_EXCEPTIONS
    // An exception must not unwind through the control's window
    // procedure: the first one is kept and thrown again once the control
    // has returned; the comparisons left keep their order.
    if (context->failure)
        return 0;
    try {
        return (LONG)(*static_cast<Compare *>(context->callable))(first, second);
    } catch (...) {
        context->failure = std::current_exception();
        return 0;
    }
#else
    return (LONG)(*static_cast<Compare *>(context->callable))(first, second);
#endif
}

// The innermost sort of the control on this thread: a sort that a
// comparison or a notification starts, of another control or of the same
// one, runs inside the outer one and ends before it.
template <typename Char>
LONG CALLBACK sortTrampoline(HWND hwnd, const Char *first, const Char *second)
{
    for (SortContext<Char> *context = SortSlot<Char>::instance().innermost(); context; context = context->outer)
        if (context->hwnd == hwnd)
            return context->compare(context, first, second);
    // A sort that another thread sent: its scope lasts until the control
    // has returned, so the property's context lives while it is read.
    if (SortContext<Char> *shared = static_cast<SortContext<Char> *>(GetPropA(hwnd, SharedSort<Char>::property)))
        return shared->compare(shared, first, second);
    return Encoding<Char>::DefaultCompare(first, second);
}

// Makes a sort the thread's innermost one for its duration, and, for a
// control that another thread owns, the window's shared sort. A sort of
// the thread's own control touches no window, so a control destroyed
// during the sort (by its parent, in a notification) leaves nothing behind.
template <typename Char>
class SortScope {
public:
    explicit SortScope(SortContext<Char> &context) : context_(context)
    {
        SortSlot<Char> &slot = SortSlot<Char>::instance();
        if (!slot.valid())
            return;
        context.thread = GetCurrentThreadId();
        if (GetWindowThreadProcessId(context.hwnd, nullptr) != context.thread) {
            if (!SharedSort<Char>::push(context))
                return;
            shared_ = true;
        }
        installed_ = true;
        context.outer = slot.innermost();
        slot.setInnermost(&context);
    }
    ~SortScope()
    {
        if (!installed_)
            return;
        SortSlot<Char>::instance().setInnermost(context_.outer);
        if (shared_)
            SharedSort<Char>::pop(context_);
    }
    SortScope(const SortScope &) = delete;
    SortScope &operator=(const SortScope &) = delete;
    bool installed() const { return installed_; }

private:
    SortContext<Char> &context_;
    bool installed_ = false;
    bool shared_ = false;
};

// Switches the control's text column for the duration of one call and puts
// the application's back (when it still exists). A column out of range
// switches nothing and leaves active() false.
class TextColumnScope {
public:
    TextColumnScope(HWND hwnd, int column) : hwnd_(hwnd), previous_(BrxTree_GetTextColumn(hwnd))
    {
        if (column < 0 || column >= BrxTree_GetColumns(hwnd, nullptr))
            return;
        active_ = true;
        if (column != previous_)
            BrxTree_SetTextColumn(hwnd, column);
    }
    ~TextColumnScope()
    {
        if (active_ && BrxTree_GetTextColumn(hwnd_) != previous_)
            BrxTree_SetTextColumn(hwnd_, previous_);
    }
    TextColumnScope(const TextColumnScope &) = delete;
    TextColumnScope &operator=(const TextColumnScope &) = delete;
    bool active() const { return active_; }

private:
    HWND hwnd_;
    int previous_;
    bool active_ = false;
};

inline std::optional<int> indexOrNone(int result)
{
    if (result < 0)
        return std::nullopt;
    return result;
}

}  // namespace detail

// Char is char for the ANSI classes (brxtree::Tree), wchar_t for the wide
// classes (brxtree::TreeW).
template <typename Char>
class BasicTree {
    using E = detail::Encoding<Char>;

public:
    using String = typename E::String;
    using ColumnRecord = typename E::ColumnRecord;
    using CompareProc = typename E::CompareProc;
    using PaintProc = typename E::PaintProc;

    BasicTree() = default;
    explicit BasicTree(HWND hwnd) : hwnd_(hwnd) {}

    // Creates a tree control as a child window of parent. className may be
    // BRXTREE_PRIVATE_CLASSNAME (TreeW: BRXTREE_PRIVATE_CLASSNAMEW) after
    // BrxTree_RegisterApp2 with instance. The result wraps a null handle
    // when the window cannot be created.
    static BasicTree Create(HWND parent, int id, const RECT &rect,
                            DWORD style = WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY, DWORD exStyle = 0,
                            HINSTANCE instance = nullptr, const Char *className = E::ClassName())
    {
        return BasicTree(E::Create(exStyle, className, style, rect, parent, id, instance));
    }

    // The tree control with identifier id in a dialog box.
    static BasicTree FromDialogItem(HWND dialog, int id) { return BasicTree(GetDlgItem(dialog, id)); }

    // True when hwnd is a live tree control (it carries BRXTREE_PROPERTY).
    static bool IsTree(HWND hwnd) { return hwnd && GetPropA(hwnd, BRXTREE_PROPERTY) != nullptr; }

    HWND hwnd() const { return hwnd_; }
    operator HWND() const { return hwnd_; }
    explicit operator bool() const { return hwnd_ != nullptr; }

    // ---- The item font (standard messages) ---------------------------
    // The font stays the caller's; the title font is set apart.
    void SetFont(HFONT font, bool redraw = true)
    {
        SendMessageA(hwnd_, WM_SETFONT, (WPARAM)font, MAKELPARAM(redraw ? 1 : 0, 0));
    }
    HFONT GetFont() const { return (HFONT)SendMessageA(hwnd_, WM_GETFONT, 0, 0); }

    // ---- Items -------------------------------------------------------
    std::optional<int> AddItem(const Char *text) { return detail::indexOrNone(E::AddItem(hwnd_, text)); }
    std::optional<int> AddItem(const String &text) { return AddItem(text.c_str()); }
    // An index that is negative or not below GetCount() appends.
    std::optional<int> InsertItem(int index, const Char *text)
    {
        return detail::indexOrNone(E::InsertItem(hwnd_, index, text));
    }
    std::optional<int> InsertItem(int index, const String &text) { return InsertItem(index, text.c_str()); }
    // The number of items left, or none for a bad index.
    std::optional<int> DeleteItem(int index) { return detail::indexOrNone(BrxTree_DeleteItem(hwnd_, index)); }
    void ResetContent() { BrxTree_ResetContent(hwnd_); }
    int GetCount() const { return BrxTree_GetCount(hwnd_); }
    std::optional<int> GetLevel(int index) const { return detail::indexOrNone(BrxTree_GetLevel(hwnd_, index)); }
    bool SetLevel(int index, int level) { return BrxTree_SetLevel(hwnd_, index, level) != FALSE; }
    bool IsItemShown(int index) const { return BrxTree_IsItemShown(hwnd_, index) != FALSE; }
    bool ShowItem(int index, bool show) { return BrxTree_ShowItem(hwnd_, index, show) != FALSE; }
    bool IsExpanded(int index) const { return BrxTree_IsExpanded(hwnd_, index) != FALSE; }
    bool Expand(int index, bool expand, bool allLevels = false)
    {
        return BrxTree_Expand(hwnd_, index, expand, allLevels) != FALSE;
    }
    bool IsItemEnabled(int index) const { return BrxTree_IsItemEnabled(hwnd_, index) != FALSE; }
    bool EnableItem(int index, bool enable) { return BrxTree_EnableItem(hwnd_, index, enable) != FALSE; }

    // ---- Tree navigation ---------------------------------------------
    std::optional<int> GetParent(int index) const { return detail::indexOrNone(BrxTree_GetParent(hwnd_, index)); }
    std::optional<int> GetRoot(int index) const { return detail::indexOrNone(BrxTree_GetRoot(hwnd_, index)); }
    // relation: BRXSIBLING_FIRST, _LAST, _PREVIOUS or _NEXT.
    std::optional<int> GetSibling(int index, int relation) const
    {
        return detail::indexOrNone(BrxTree_GetSibling(hwnd_, index, relation));
    }
    // None for a bad index.
    std::optional<int> GetChildCount(int index, bool allLevels = false) const
    {
        return detail::indexOrNone(BrxTree_GetChildCount(hwnd_, index, allLevels));
    }
    // relation: BRXCHILD_FIRST or BRXCHILD_LASTDESCENDANT.
    std::optional<int> GetChild(int index, int relation) const
    {
        return detail::indexOrNone(BrxTree_GetChild(hwnd_, index, relation));
    }

    // ---- Selection, caret and top index ------------------------------
    int GetCaretIndex() const { return BrxTree_GetCaretIndex(hwnd_); }
    // False when the item cannot be made shown; an index out of range is
    // ignored and answers true, as the message does.
    bool SetCaretIndex(int index) { return BrxTree_SetCaretIndex(hwnd_, index) == 0; }
    // None when nothing is selected, and always with BRXTREESTYLE_MULTIPLESEL.
    std::optional<int> GetCurSel() const { return detail::indexOrNone(BrxTree_GetCurSel(hwnd_)); }
    // index -1 clears the selection.
    bool SetCurSel(int index) { return BrxTree_SetCurSel(hwnd_, index) == 0; }
    // None for a bad index.
    std::optional<bool> GetSel(int index) const
    {
        int result = BrxTree_GetSel(hwnd_, index);
        if (result < 0)
            return std::nullopt;
        return result != 0;
    }
    // index -1: every item. Multiple selection only.
    bool SetSel(bool select, int index) { return BrxTree_SetSel(hwnd_, select, index) == 0; }
    bool SelItemRange(bool select, int first, int last)
    {
        return BrxTree_SelItemRange(hwnd_, select, first, last) == 0;
    }
    // None without BRXTREESTYLE_MULTIPLESEL.
    std::optional<int> GetSelCount() const { return detail::indexOrNone(BrxTree_GetSelCount(hwnd_)); }
    // The selected items in ascending order, at most capacity of them;
    // none without BRXTREESTYLE_MULTIPLESEL or for a capacity below 1.
    std::optional<std::vector<int>> GetSelItems(int capacity) const
    {
        std::vector<int> indexes(capacity > 0 ? (size_t)capacity : 1);
        int stored = BrxTree_GetSelItems(hwnd_, capacity, indexes.data());
        if (stored < 0)
            return std::nullopt;
        indexes.resize((size_t)stored);
        return indexes;
    }
    // The selected items that are shown, in ascending order: what the user
    // sees highlighted. A Shift range covers every index between the anchor
    // and the caret, the hidden items under collapsed folders too, and
    // GetSelCount and GetSelItems count those. In single selection: the
    // selected item, when it is shown.
    std::vector<int> GetShownSelItems() const
    {
        std::vector<int> shown;
        std::optional<int> count = GetSelCount();
        if (!count) {
            std::optional<int> selected = GetCurSel();
            if (selected && IsItemShown(*selected))
                shown.push_back(*selected);
            return shown;
        }
        if (*count == 0)
            return shown;
        std::optional<std::vector<int>> selected = GetSelItems(*count);
        if (!selected)
            return shown;
        for (int index : *selected)
            if (IsItemShown(index))
                shown.push_back(index);
        return shown;
    }
    int GetTopIndex() const { return BrxTree_GetTopIndex(hwnd_); }
    bool SetTopIndex(int index) { return BrxTree_SetTopIndex(hwnd_, index) == 0; }
    int GetItemHeight() const { return BrxTree_GetItemHeight(hwnd_); }
    // None when the item is not in a visible row.
    std::optional<RECT> GetItemRect(int index) const
    {
        RECT rect;
        if (BrxTree_GetItemRect(hwnd_, index, &rect) != 0)
            return std::nullopt;
        return rect;
    }
    std::optional<int> ItemFromPoint(POINT point) const
    {
        return detail::indexOrNone(BrxTree_ItemFromPoint(hwnd_, &point));
    }

    // ---- Item texts, data and bitmaps (of the text column) -----------
    // None for a bad index.
    std::optional<String> GetText(int index) const
    {
        int length = BrxTree_GetTextLen(hwnd_, index);
        if (length < 0)
            return std::nullopt;
        String text((size_t)length + 1, Char());
        int copied = E::GetText(hwnd_, index, &text[0]);
        if (copied < 0)
            return std::nullopt;
        text.resize((size_t)copied);
        return text;
    }
    std::optional<int> GetTextLen(int index) const { return detail::indexOrNone(BrxTree_GetTextLen(hwnd_, index)); }
    // A null text removes the item's text.
    bool SetText(int index, const Char *text) { return E::SetText(hwnd_, index, text) != FALSE; }
    bool SetText(int index, const String &text) { return SetText(index, text.c_str()); }
    // -1 both for a bad index and for a stored -1.
    LPARAM GetItemData(int index) const { return BrxTree_GetItemData(hwnd_, index); }
    bool SetItemData(int index, LPARAM data) { return BrxTree_SetItemData(hwnd_, index, data) == 0; }
    // The text of an item in any column, the text column left as it was.
    // None for a bad index or a column that does not exist.
    std::optional<String> GetCellText(int index, int column) const
    {
        detail::TextColumnScope scope(hwnd_, column);
        if (!scope.active())
            return std::nullopt;
        return GetText(index);
    }
    // Sets (a null text: removes) the text of an item in any column, the
    // text column left as it was. False for a bad index or column.
    bool SetCellText(int index, int column, const Char *text)
    {
        detail::TextColumnScope scope(hwnd_, column);
        return scope.active() && SetText(index, text);
    }
    bool SetCellText(int index, int column, const String &text) { return SetCellText(index, column, text.c_str()); }
    HBITMAP GetItemBitmap(int index) const { return BrxTree_GetItemBitmap(hwnd_, index); }
    // index -1 switches the item-bitmap column on (a bitmap) or off (null).
    bool SetItemBitmap(int index, HBITMAP bitmap) { return BrxTree_SetItemBitmap(hwnd_, index, bitmap) != FALSE; }
    HBITMAP GetLabelBitmap(int index) const { return BrxTree_GetLabelBitmap(hwnd_, index); }
    bool SetLabelBitmap(int index, HBITMAP bitmap) { return BrxTree_SetLabelBitmap(hwnd_, index, bitmap) != FALSE; }
    // The cell of an item (negative: the caret item) in a column (negative:
    // the column of the last press, which usedColumn then receives). None
    // when the item is not in a visible row or an argument is out of range.
    std::optional<RECT> GetCellRect(int index, int column, int *usedColumn = nullptr) const
    {
        const RECT *cell = BrxTree_GetCellRect(hwnd_, index, &column);
        if (usedColumn)
            *usedColumn = column;
        if (!cell)
            return std::nullopt;
        return *cell;
    }

    // ---- Columns and titles ------------------------------------------
    // Installs the columns; their titles start empty. An empty vector
    // installs one default column.
    bool SetColumns(const std::vector<ColumnRecord> &columns)
    {
        return E::SetColumns(hwnd_, (int)columns.size(), columns.empty() ? nullptr : columns.data()) != FALSE;
    }
    // Installs the columns and sets every title, which the column message
    // alone clears; the text column is put back (to 0 when it no longer
    // exists). False when the columns were refused (nothing changed) or a
    // title could not be stored.
    bool SetColumnsAndTitles(const std::vector<BasicColumn<Char>> &columns)
    {
        std::vector<ColumnRecord> records;
        for (const BasicColumn<Char> &column : columns)
            records.push_back(ColumnRecord{column.width, column.cellFormat, column.titleFormat, nullptr});
        if (!SetColumns(records))
            return false;
        int textColumn = GetTextColumn();
        bool titled = true;
        for (size_t c = 0; c < columns.size(); ++c) {
            SetTextColumn((int)c);
            titled = SetColumnTitle(columns[c].title) && titled;
        }
        SetTextColumn(textColumn < (int)columns.size() ? textColumn : 0);
        return titled;
    }
    // A copy of the control's column records; their titles point into the
    // control and stay valid until the columns change.
    std::vector<ColumnRecord> GetColumns() const
    {
        ColumnRecord *columns = nullptr;
        int count = E::GetColumns(hwnd_, &columns);
        if (!columns || count <= 0)
            return {};
        // Copied element by element: GCC 12 at -O3 takes the range
        // constructor's pointer difference for a possible offset into the
        // allocation and warns (free-nonheap-object) in every caller.
        std::vector<ColumnRecord> copy((size_t)count);
        for (size_t c = 0; c < copy.size(); ++c)
            copy[c] = columns[c];
        return copy;
    }
    int GetColumnCount() const { return BrxTree_GetColumns(hwnd_, nullptr); }
    void SetTextColumn(int column) { BrxTree_SetTextColumn(hwnd_, column); }
    int GetTextColumn() const { return BrxTree_GetTextColumn(hwnd_); }
    // The title of the text column.
    bool SetColumnTitle(const Char *title) { return E::SetColumnTitle(hwnd_, title) != FALSE; }
    bool SetColumnTitle(const String &title) { return SetColumnTitle(title.c_str()); }
    String GetColumnTitle() const
    {
        int length = BrxTree_GetColumnTitleLen(hwnd_);
        String title((size_t)length + 1, Char());
        int copied = E::GetColumnTitle(hwnd_, length + 1, &title[0]);
        title.resize(copied > 0 ? (size_t)copied : 0);
        return title;
    }
    int GetColumnTitleLen() const { return BrxTree_GetColumnTitleLen(hwnd_); }
    void SetShowHeader(bool show) { BrxTree_SetShowHeader(hwnd_, show); }
    bool GetShowHeader() const { return BrxTree_GetShowHeader(hwnd_) != FALSE; }
    void SetHeaderFont(HFONT font, bool redraw = true) { BrxTree_SetHeaderFont(hwnd_, font, redraw); }
    HFONT GetHeaderFont() const { return BrxTree_GetHeaderFont(hwnd_); }
    void SetHeaderButtons(bool on) { BrxTree_SetHeaderButtons(hwnd_, on); }
    bool GetHeaderButtons() const { return BrxTree_GetHeaderButtons(hwnd_) != FALSE; }
    // column -1: no title pressed.
    void SetPressedColumn(int column) { BrxTree_SetPressedColumn(hwnd_, column); }
    std::optional<int> GetPressedColumn() const { return detail::indexOrNone(BrxTree_GetPressedColumn(hwnd_)); }
    // An up or down arrow at the right end of the column's title; column
    // -1 or SortDirection::None removes it. False for a column that does
    // not exist.
    bool SetSortMark(int column, SortDirection direction)
    {
        return BrxTree_SetSortMark(hwnd_, column, static_cast<int>(direction)) != FALSE;
    }
    // None while no title carries the arrow.
    std::optional<SortMark> GetSortMark() const
    {
        DWORD mark = BrxTree_GetSortMark(hwnd_);
        if (BRXSORTMARK_COLUMN(mark) < 0)
            return std::nullopt;
        return SortMark{BRXSORTMARK_COLUMN(mark), static_cast<SortDirection>(BRXSORTMARK_DIRECTION(mark))};
    }
    void SetColumnResizing(bool on) { BrxTree_SetColumnResizing(hwnd_, on); }
    bool GetColumnResizing() const { return BrxTree_GetColumnResizing(hwnd_) != FALSE; }

    // ---- Display options ---------------------------------------------
    void SetShowLines(bool show) { BrxTree_SetShowLines(hwnd_, show); }
    bool GetShowLines() const { return BrxTree_GetShowLines(hwnd_) != FALSE; }
    void SetShowButtons(bool show) { BrxTree_SetShowButtons(hwnd_, show); }
    bool GetShowButtons() const { return BrxTree_GetShowButtons(hwnd_) != FALSE; }
    void SetShowRootButtons(bool show) { BrxTree_SetShowRootButtons(hwnd_, show); }
    bool GetShowRootButtons() const { return BrxTree_GetShowRootButtons(hwnd_) != FALSE; }
    void SetHighlightTextOnly(bool on) { BrxTree_SetHighlightTextOnly(hwnd_, on); }
    bool GetHighlightTextOnly() const { return BrxTree_GetHighlightTextOnly(hwnd_) != FALSE; }
    void Set3DLook(bool on) { BrxTree_Set3DLook(hwnd_, on); }
    bool Get3DLook() const { return BrxTree_Get3DLook(hwnd_) != FALSE; }
    void SetRowSeparators(bool on) { BrxTree_SetRowSeparators(hwnd_, on); }
    bool GetRowSeparators() const { return BrxTree_GetRowSeparators(hwnd_) != FALSE; }
    void SetItemLines(int lines) { BrxTree_SetItemLines(hwnd_, lines); }
    int GetItemLines() const { return BrxTree_GetItemLines(hwnd_); }
    void SetDisableNoScroll(bool on) { BrxTree_SetDisableNoScroll(hwnd_, on); }
    // The bits of mask (0: every bit) take the values of bits; returns the
    // previous extended style.
    DWORD SetExtendedStyle(DWORD mask, DWORD bits) { return BrxTree_SetExtendedStyle(hwnd_, mask, bits); }
    DWORD GetExtendedStyle() const { return BrxTree_GetExtendedStyle(hwnd_); }
    // BRXTREE_EX_VISUALSTYLES alone, leaving the other extended bits.
    void SetVisualStyles(bool on)
    {
        (void)BrxTree_SetExtendedStyle(hwnd_, BRXTREE_EX_VISUALSTYLES, on ? BRXTREE_EX_VISUALSTYLES : 0);
    }
    bool GetVisualStyles() const { return (BrxTree_GetExtendedStyle(hwnd_) & BRXTREE_EX_VISUALSTYLES) != 0; }
    bool GetShowItemBitmaps() const { return BrxTree_GetShowItemBitmaps(hwnd_) != FALSE; }
    // A null set removes it.
    bool SetStateBitmaps(const TreeBitmapSet *set) { return BrxTree_SetStateBitmaps(hwnd_, set) != FALSE; }
    bool GetShowStateBitmaps() const { return BrxTree_GetShowStateBitmaps(hwnd_) != FALSE; }
    bool SetLabelBitmaps(const TreeBitmapSet *set) { return BrxTree_SetLabelBitmaps(hwnd_, set) != FALSE; }
    bool GetShowLabelBitmaps() const { return BrxTree_GetShowLabelBitmaps(hwnd_) != FALSE; }
    bool SetButtonBitmap(HBITMAP strip) { return BrxTree_SetButtonBitmap(hwnd_, strip) != FALSE; }
    // A null callback removes it.
    bool SetPaintCallback(PaintProc callback, LPARAM data = 0)
    {
        typename E::PaintCallback record = {callback, data};
        return E::SetPaintCallback(hwnd_, callback ? &record : nullptr) != FALSE;
    }

    // ---- Horizontal extent and position ------------------------------
    int GetHorizontalExtent() const { return BrxTree_GetHorizontalExtent(hwnd_); }
    void SetHorizontalExtent(int extent) { BrxTree_SetHorizontalExtent(hwnd_, extent); }
    void CalcHorizontalExtent() { BrxTree_CalcHorizontalExtent(hwnd_); }
    int GetHorizontalPos() const { return BrxTree_GetHorizontalPos(hwnd_); }
    void SetHorizontalPos(int position) { BrxTree_SetHorizontalPos(hwnd_, position); }

    // ---- Sorting -----------------------------------------------------
    // Sorts the children of parent (TopLevel: the top-level items) with a
    // comparison callback, or by lstrcmpA (TreeW: lstrcmpW) when it is null.
    bool SortChildren(int parent, CompareProc compare = nullptr)
    {
        return E::SortChildren(hwnd_, parent, compare) != FALSE;
    }
    // Sorts with any callable taking the two texts (const char *, TreeW:
    // const wchar_t *) and answering above 0 when the first must come
    // after the second. An exception the callable throws comes out of this
    // call once the control has finished; the pairs it had not compared
    // yet keep their order.
    template <typename Compare,
              typename = std::enable_if_t<std::is_invocable_v<std::decay_t<Compare> &, const Char *, const Char *>>>
    bool SortChildren(int parent, Compare &&compare)
    {
        using Callable = std::decay_t<Compare>;
        static_assert(!std::is_same_v<std::invoke_result_t<Callable &, const Char *, const Char *>, bool>,
                      "the comparison answers an int above 0 when the first text comes after the second, "
                      "not a bool");
        Callable callable(std::forward<Compare>(compare));
        detail::SortContext<Char> context;
        context.hwnd = hwnd_;
        context.compare = &detail::compareWith<Callable, Char>;
        context.callable = &callable;
        bool sorted;
        {
            detail::SortScope<Char> scope(context);
            if (!scope.installed())
                return false;
            sorted = E::SortChildren(hwnd_, parent, &detail::sortTrampoline<Char>) != FALSE;
        }
#if BRXTREE_HPP_EXCEPTIONS
        if (context.failure)
            std::rethrow_exception(context.failure);
#endif
        return sorted;
    }
    // Sorts by the texts of another column (compare as for SortChildren:
    // null, a CompareProc or a callable) and puts the text column back, so
    // that GetText reads the application's column again. False for a
    // column that does not exist. During the sort's notifications the text
    // column is the sorted one.
    template <typename Compare = std::nullptr_t>
    bool SortChildrenByColumn(int parent, int column, Compare &&compare = nullptr)
    {
        detail::TextColumnScope scope(hwnd_, column);
        if (!scope.active())
            return false;
        return SortChildren(parent, std::forward<Compare>(compare));
    }

    // ---- Searching ---------------------------------------------------
    // The first shown item after `after` (-1: from the top), wrapping
    // around, whose text in column 0 begins with text without regard to
    // case; none when no shown item does.
    std::optional<int> FindText(int after, const Char *text) const
    {
        return detail::indexOrNone(E::FindText(hwnd_, after, text));
    }
    std::optional<int> FindText(int after, const String &text) const { return FindText(after, text.c_str()); }

    // ---- Check boxes and label editing -------------------------------
    // The check state, BRXCHECK_UNCHECKED, _CHECKED or _MIXED; the boxes
    // show under BRXTREE_EX_CHECKBOXES. False for a bad index or state.
    bool SetCheck(int index, int state) { return BrxTree_SetCheck(hwnd_, index, state) != FALSE; }
    // None for a bad index.
    std::optional<int> GetCheck(int index) const { return detail::indexOrNone(BrxTree_GetCheck(hwnd_, index)); }
    // Opens the edit window over the item's cell in column; null when the
    // item or column is bad, the item hidden, or the parent refused.
    HWND EditLabel(int index, int column = 0) { return BrxTree_EditLabel(hwnd_, index, column); }
    // Ends the open edit, committing its text or cancelling it; false when
    // no edit was open.
    bool EndEditLabel(bool cancel = false) { return BrxTree_EndEditLabel(hwnd_, cancel) != FALSE; }
    // The open edit's window, or null.
    HWND GetEditControl() const { return BrxTree_GetEditControl(hwnd_); }

    // ---- Drag and drop -----------------------------------------------
    // The control's drag record; the parent may store a cursor in
    // dragCursor during BRXN_BEGINDRAG and BRXN_DRAGGING.
    TreeDragInfo *GetDragInfo() const { return BrxTree_GetDragInfo(hwnd_); }

private:
    HWND hwnd_ = nullptr;
};

using Tree = BasicTree<char>;
using TreeW = BasicTree<wchar_t>;

// One WM_COMMAND notification of a tree control.
template <typename Char>
struct BasicNotification {
    BasicTree<Char> control;
    int id = 0;
    int code = 0;

    // A mouse press on a row or a title (codes 30 to 85), or one of the
    // keys that send the same codes (33 for the keypad '+' and '-', 45 for
    // Enter).
    bool IsClick() const { return BRXTREE_ISCLICKCODE(code); }
    // Meaningful when IsClick().
    Button ClickButton() const { return static_cast<Button>(BRXTREE_CLICKBUTTON(code)); }
    bool IsDoubleClick() const { return IsClick() && BRXTREE_CLICKISDOUBLE(code); }
    Region ClickRegion() const { return static_cast<Region>(BRXTREE_CLICKREGION(code)); }
};

using Notification = BasicNotification<char>;
using NotificationW = BasicNotification<wchar_t>;

// One WM_NOTIFY of a tree control: BRXN_CHECKCHANGING, BRXN_CHECKCHANGED,
// BRXN_BEGINLABELEDIT or BRXN_ENDLABELEDIT, with the control's record
// (BRXNMITEM, TreeW: BRXNMITEMW), valid while the notification is handled.
template <typename Char>
struct BasicItemNotification {
    using Record = typename detail::Encoding<Char>::ItemRecord;
    using String = typename detail::Encoding<Char>::String;

    BasicTree<Char> control;
    UINT code = 0;
    Record *record = nullptr;

    // The item, -1 once it no longer exists.
    int Item() const { return record->item; }
    int Column() const { return record->column; }
    // The record's text; none when it carries none (every code but the
    // label edit's, and a cancelled edit).
    std::optional<String> Text() const
    {
        if (!record->text)
            return std::nullopt;
        return String(record->text);
    }
};

using ItemNotification = BasicItemNotification<char>;
using ItemNotificationW = BasicItemNotification<wchar_t>;

namespace detail {

template <typename Char>
std::optional<BasicItemNotification<Char>> decodeItemNotification(LPARAM lParam)
{
    NMHDR *header = reinterpret_cast<NMHDR *>(lParam);
    if (!header || !BRXTREE_ISITEMCODE(header->code) || !BasicTree<Char>::IsTree(header->hwndFrom))
        return std::nullopt;
    // The record's text is in the units of the control's class: a decoder
    // of the other text type would read it at the wrong size.
    if ((IsWindowUnicode(header->hwndFrom) != FALSE) != (sizeof(Char) == sizeof(wchar_t)))
        return std::nullopt;
    BasicItemNotification<Char> notification;
    notification.control = BasicTree<Char>(header->hwndFrom);
    notification.code = header->code;
    notification.record = reinterpret_cast<typename BasicItemNotification<Char>::Record *>(header);
    return notification;
}

template <typename Char>
std::optional<BasicNotification<Char>> decodeNotification(WPARAM wParam, LPARAM lParam)
{
    HWND control = BRXTREE_NOTIFYHWND(lParam);
    if (!BasicTree<Char>::IsTree(control))
        return std::nullopt;
    BasicNotification<Char> notification;
    notification.control = BasicTree<Char>(control);
    notification.id = BRXTREE_NOTIFYID(wParam);
    notification.code = BRXTREE_NOTIFYCODE(wParam);
    return notification;
}

}  // namespace detail

// Decodes the wParam and lParam of WM_COMMAND; none when the message does
// not come from a tree control (a menu, an accelerator, another control,
// or a command that a child window of the tree passed on). The W form
// wraps the control as a TreeW, for the wide classes.
inline std::optional<Notification> DecodeNotification(WPARAM wParam, LPARAM lParam)
{
    return detail::decodeNotification<char>(wParam, lParam);
}
inline std::optional<NotificationW> DecodeNotificationW(WPARAM wParam, LPARAM lParam)
{
    return detail::decodeNotification<wchar_t>(wParam, lParam);
}

// Decodes the lParam of WM_NOTIFY; none when it is not one of the item
// codes of a tree control, and none for a control of the other text type
// (DecodeItemNotification takes the ANSI classes' BRXNMITEM,
// DecodeItemNotificationW the wide classes' BRXNMITEMW). The parent answers through the message's
// result (in a dialog procedure, DWLP_MSGRESULT).
inline std::optional<ItemNotification> DecodeItemNotification(LPARAM lParam)
{
    return detail::decodeItemNotification<char>(lParam);
}
inline std::optional<ItemNotificationW> DecodeItemNotificationW(LPARAM lParam)
{
    return detail::decodeItemNotification<wchar_t>(lParam);
}

}  // namespace brxtree

#undef BRXTREE_HPP_EXCEPTIONS

#endif  // BRXTREE_HPP
