/*
 * Tests the accessible object of a tree control by making random IAccessible calls and comparing
 * each answer with what the control itself reports through its BRXM_ messages. The free helpers
 * turn COM results into plain strings, numbers and rectangles. The driver builds its expected
 * values from them and from messages to the same window. Child id 0 stands for the control and id
 * i + 1 for the item with index i, so nearly every check converts between the two. Calls that
 * change the selection or caret are made only on request. A separate pass checks the answers after
 * the control is gone.
 */
#include "support/access_client.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "brxtree.h"
#include "support/control_helpers.h"
#include "support/random_client.h"

// Gives a reference holding null when the system has no client object for the window, so a caller
// must test it before use.
ComRef<IAccessible> clientObjectOf(HWND hwnd)
{
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible), (void **)&object)))
        object = nullptr;
    return ComRef<IAccessible>(object);
}

// Wraps a child id the way IAccessible methods expect it. A VT_I4 variant owns nothing, so the
// result can be passed as a temporary without VariantClear.
VARIANT childVariant(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Converts by explicit length, so the text needs no terminator and embedded nulls are kept. The
// first call only measures and the second fills the string: three CJK characters of the basic
// plane give 9 bytes.
std::string utf8Of(const WCHAR *chars, int length)
{
    // WideCharToMultiByte fails on length 0 and reads -1 as "null-terminated", so neither may
    // reach it.
    if (length <= 0)
        return std::string();
    int bytes = WideCharToMultiByte(CP_UTF8, 0, chars, length, nullptr, 0, nullptr, nullptr);
    std::string out((size_t)bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, chars, length, &out[0], bytes, nullptr, nullptr);
    return out;
}

namespace {

// One pointer-to-member type covers the name, description and value getters, which share a
// signature. The calling convention is part of the type and has to match the interface's.
typedef HRESULT (STDMETHODCALLTYPE IAccessible::*TextGetter)(VARIANT, BSTR *);

// The string starts as null, so a getter that fails without writing to it comes back as "<null>".
// The HRESULT is handed out only when the caller passes a place for it.
std::string textOf(IAccessible *object, TextGetter getter, LONG id, HRESULT *result)
{
    BSTR text = nullptr;
    HRESULT hr = (object->*getter)(childVariant(id), &text);
    if (result)
        *result = hr;
    return takeString(text);
}

typedef HRESULT (STDMETHODCALLTYPE IAccessible::*VariantGetter)(VARIANT, VARIANT *);

// Folds failure and a non-integer answer into -1. Checks that must tell an error code from a wrong
// value call the getter directly instead.
LONG numberOf(IAccessible *object, VariantGetter getter, LONG id)
{
    VARIANT answer;
    VariantInit(&answer);
    // An answer of another type may own a string or an interface, so it is cleared before being
    // dropped; the VT_I4 returned below needs no clearing.
    if (FAILED((object->*getter)(childVariant(id), &answer)) || answer.vt != VT_I4) {
        VariantClear(&answer);
        return -1;
    }
    return answer.lVal;
}

}  // namespace

// Consumes the BSTR: it is freed here and the caller's pointer must not be used again. Null gives
// "<null>" while an empty string gives "", a difference the check for empty properties depends on.
std::string takeString(BSTR text)
{
    if (!text)
        return "<null>";
    // SysStringLen counts UTF-16 units from the stored length, so a null inside the string does
    // not cut it short.
    std::string out = utf8Of(text, (int)SysStringLen(text));
    SysFreeString(text);
    return out;
}

std::string nameOf(IAccessible *object, LONG id, HRESULT *result)
{
    return textOf(object, &IAccessible::get_accName, id, result);
}

std::string descriptionOf(IAccessible *object, LONG id, HRESULT *result)
{
    return textOf(object, &IAccessible::get_accDescription, id, result);
}

std::string valueOf(IAccessible *object, LONG id, HRESULT *result)
{
    return textOf(object, &IAccessible::get_accValue, id, result);
}

LONG roleOf(IAccessible *object, LONG id)
{
    return numberOf(object, &IAccessible::get_accRole, id);
}

// Returns the STATE_SYSTEM_ bits combined in one number, or -1 when the call fails or gives no
// VT_I4.
LONG stateOf(IAccessible *object, LONG id)
{
    return numberOf(object, &IAccessible::get_accState, id);
}

// Turns the position and size from accLocation into edges. If the method writes nothing, the
// starting values give (-1, -1, -2, -2), which cannot be mistaken for the zero rectangle of a
// hidden item.
RECT locationOf(IAccessible *object, LONG id, HRESULT *result)
{
    LONG left = -1, top = -1, width = -1, height = -1;
    HRESULT hr = object->accLocation(&left, &top, &width, &height, childVariant(id));
    if (result)
        *result = hr;
    RECT rect = {left, top, left + width, top + height};
    return rect;
}

// Goes through UTF-16 with the process's ANSI code page, so texts from an ANSI control can be
// compared with the UTF-8 made from the object's BSTRs.
std::string ansiAsUtf8(const std::string &ansi)
{
    // MultiByteToWideChar treats a length of 0 as an error, so the empty string is answered first.
    if (ansi.empty())
        return std::string();
    int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), (int)ansi.size(), nullptr, 0);
    std::wstring wide((size_t)length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), (int)ansi.size(), &wide[0], length);
    return utf8Of(wide.data(), length);
}

namespace {

// The five flags are the bits 1 to 16, so together they make 31; a value with a higher bit set
// names nothing and must be refused.
const LONG ALL_SELECT_FLAGS = SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION | SELFLAG_EXTENDSELECTION |
                              SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;

// Compares the object with the control behind it. Most checks test the HRESULT first and join the
// value test with &&, so a wrong result is not followed by a second complaint about a value that
// was never delivered. The object pointer is borrowed and must stay valid for as long as the
// driver is used.
class Driver : public RandomClient {
public:
    Driver(IAccessible *client, HWND control, unsigned seed, bool mutating)
        : RandomClient(control, seed), object(client), mutate(mutating)
    {
    }

private:
    // GetFocus sees only the calling thread's input queue, so the expected focus is right only
    // when the driver runs on the control's thread or one attached to it.
    bool focused() const { return GetFocus() == tree; }

    // Ids a client may pass: the control, every item, and ids that name
    // nothing (negative, past the items).
    LONG anyChild()
    {
        // Of eight draws five pick an item, and one each picks the control, an id past the end and
        // a negative id. With 4 items these are 1 to 4, 0, 5 to 7 and -1 to -3. An empty control
        // has no item to pick, so the default then gives the control.
        int n = count();
        switch (next(8)) {
        case 0: return CHILDID_SELF;
        case 1: return (LONG)n + 1 + (LONG)next(3);
        case 2: return -1 - (LONG)next(3);
        default: return n > 0 ? 1 + (LONG)next((unsigned)n) : CHILDID_SELF;
        }
    }

    // Asks for the count on each call, so a result holds only until items are added or removed.
    bool validChild(LONG id) const { return id >= 0 && id <= count(); }

    // The id is drawn even for checks that do not use it. Its validity is left to each check,
    // since an invalid id has its own expected answer.
    void callOne() override
    {
        LONG id = anyChild();
        // Cases 16 and 17 change the control and are reachable only with the larger bound. A new
        // check that only reads must be numbered below them, with both bounds raised.
        switch (next(mutate ? 18 : 16)) {
        case 0:  checkCount(); break;
        case 1:  checkName(id); break;
        case 2:  checkDescription(id); break;
        case 3:  checkValue(id); break;
        case 4:  checkRole(id); break;
        case 5:  checkState(id); break;
        case 6:  checkLocation(id); break;
        case 7:  checkHitTest(); break;
        case 8:  checkNavigate(id); break;
        case 9:  checkFocus(); break;
        case 10: checkSelection(); break;
        case 11: checkEnumerator(); break;
        case 12: checkChildren(); break;
        case 13: checkDispatchAndParent(); break;
        case 14: checkChild(id); break;
        case 15: checkUnsupported(id); break;
        case 16: select(id); break;
        case 17: doDefaultAction(id); break;
        }
    }

    // A control of the wide classes takes and gives UTF-16 texts.
    bool wide() const { return IsWindowUnicode(tree) != FALSE; }

    // Reads one cell through the control's current text column, a setting shared with every other
    // user of the window. It is saved first and put back at the end, so the checks leave it as
    // they found it.
    std::string itemText(int index, int column)
    {
        int saved = (int)send(BRXM_GETTEXTCOLUMN);
        send(BRXM_SETTEXTCOLUMN, (WPARAM)column);
        // The length leaves out the terminator, so the buffers below get one character more.
        size_t length = (size_t)send(BRXM_GETTEXTLEN, (WPARAM)index);
        std::string out;
        if (wide()) {
            std::wstring text(length + 1, L'\0');
            send(BRXM_GETTEXT, (WPARAM)index, (LPARAM)&text[0]);
            // Cutting at the first null drops the unused end of the buffer, which would otherwise
            // make equal texts compare as different.
            out = utf8Of(text.c_str(), (int)wcslen(text.c_str()));
        } else {
            std::string text(length + 1, '\0');
            send(BRXM_GETTEXT, (WPARAM)index, (LPARAM)&text[0]);
            // The same cut as in the wide branch, made before conversion so that the padding is
            // not converted too.
            text.resize(strlen(text.c_str()));
            out = ansiAsUtf8(text);
        }
        send(BRXM_SETTEXTCOLUMN, (WPARAM)saved);
        return out;
    }

    // The array comes untyped from BRXM_GETCOLUMNS, and its element type depends on the window's
    // class, so the cast has to follow wide(). A null title counts as empty.
    std::string columnTitle(const void *columns, int column)
    {
        if (wide()) {
            const WCHAR *title = static_cast<const TreeColumnW *>(columns)[column].title;
            return title ? utf8Of(title, (int)wcslen(title)) : std::string();
        }
        const char *title = static_cast<const TreeColumn *>(columns)[column].title;
        return title ? ansiAsUtf8(title) : std::string();
    }

    // What a text property must be: S_FALSE with no string when empty.
    void checkText(const std::string &got, HRESULT result, const std::string &wanted, const std::string &what)
    {
        // An empty property must be a null BSTR: a non-null empty string reads as "" rather than
        // "<null>" and fails here.
        if (wanted.empty())
            checkResult(result, S_FALSE, what) && check(got == "<null>", what + " gave \"" + got + "\"");
        else
            checkResult(result, S_OK, what) &&
                check(got == wanted, what + " gave \"" + got + "\", expected \"" + wanted + "\"");
    }

    void checkCount()
    {
        // Starts at a value that no count can have, so an object that reports success without
        // writing the number is caught.
        LONG n = -1;
        checkResult(object->get_accChildCount(&n), S_OK, "get_accChildCount") &&
            check(n == count(), "get_accChildCount gave " + std::to_string(n));
    }

    // An item's name is its text in column 0. For the control itself only success is required,
    // because no message used here gives the expected name.
    void checkName(LONG id)
    {
        HRESULT result;
        std::string got = nameOf(object, id, &result);
        std::string what = "get_accName(" + std::to_string(id) + ")";
        if (!validChild(id))
            checkResult(result, E_INVALIDARG, what);
        else if (id != CHILDID_SELF)
            checkText(got, result, itemText(id - 1, 0), what);
        else
            check(SUCCEEDED(result), what + " failed");
    }

    // Rebuilds the description from the cells after column 0. With columns Name, Size and Date,
    // sorted ascending by Size, an item with "12 KB" and "May" gives "Size (sorted ascending): 12
    // KB, Date: May". The control itself gives "Sorted by Size, ascending", or "Sorted by column
    // 2, ascending" if that column has no title.
    void checkDescription(LONG id)
    {
        HRESULT result;
        std::string got = descriptionOf(object, id, &result);
        std::string what = "get_accDescription(" + std::to_string(id) + ")";
        if (!validChild(id)) {
            checkResult(result, E_INVALIDARG, what);
            return;
        }
        std::string wanted;
        void *columns = nullptr;
        int columnCount = (int)send(BRXM_GETCOLUMNS, 0, (LPARAM)&columns);
        // The sort mark: the control names the sorted column, the items'
        // descriptions follow its title with the direction.
        DWORD mark = (DWORD)send(BRXM_GETSORTMARK);
        // A negative column means that no sort mark is set. It matches no column in the loop
        // below, so the direction computed next then goes unused.
        int sorted = BRXSORTMARK_COLUMN(mark);
        std::string direction = BRXSORTMARK_DIRECTION(mark) == BRXSORTMARK_ASCENDING ? "ascending" : "descending";
        if (id == CHILDID_SELF && sorted >= 0) {
            std::string title = columnTitle(columns, sorted);
            wanted = "Sorted by " + (title.empty() ? "column " + std::to_string(sorted + 1) : title) + ", " + direction;
        }
        // Column 0 is left out because it is already the name. For the control the loop does not
        // run, and only the sort sentence remains.
        for (int c = 1; id != CHILDID_SELF && c < columnCount; ++c) {
            std::string cell = itemText(id - 1, c);
            // Skipped before the separator is added, so empty cells leave no stray commas. If all
            // are empty, the description is empty and must come back as null.
            if (cell.empty())
                continue;
            if (!wanted.empty())
                wanted += ", ";
            std::string title = columnTitle(columns, c);
            // Only a titled column shows the direction; an untitled sorted column contributes its
            // bare cell text.
            if (!title.empty() && c == sorted)
                title += " (sorted " + direction + ")";
            wanted += title.empty() ? cell : title + ": " + cell;
        }
        checkText(got, result, wanted, what);
    }

    // The value of an item is its level as a decimal number, so a root gives "0", which is not
    // empty. The control has no value and must answer S_FALSE.
    void checkValue(LONG id)
    {
        HRESULT result;
        std::string got = valueOf(object, id, &result);
        std::string what = "get_accValue(" + std::to_string(id) + ")";
        if (!validChild(id))
            checkResult(result, E_INVALIDARG, what);
        else
            checkText(got, result,
                      id == CHILDID_SELF ? std::string() : std::to_string(send(BRXM_GETLEVEL, (WPARAM)(id - 1))),
                      what);
    }

    // Calls the getter directly rather than through roleOf, which would hide the error code behind
    // -1.
    void checkRole(LONG id)
    {
        VARIANT role;
        VariantInit(&role);
        HRESULT result = object->get_accRole(childVariant(id), &role);
        std::string what = "get_accRole(" + std::to_string(id) + ")";
        if (!validChild(id)) {
            checkResult(result, E_INVALIDARG, what);
            return;
        }
        LONG wanted = id == CHILDID_SELF ? ROLE_SYSTEM_OUTLINE : ROLE_SYSTEM_OUTLINEITEM;
        checkResult(result, S_OK, what) && check(role.vt == VT_I4 && role.lVal == wanted, what + " gave a wrong role");
    }

    // Builds the exact set of bits, as the caller compares for equality: a bit too many fails just
    // as a missing one does.
    LONG expectedItemState(int index)
    {
        LONG state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (send(BRXM_GETSEL, (WPARAM)index) == 1)
            state |= STATE_SYSTEM_SELECTED;
        // The caret item is focused only while the window has the keyboard focus; otherwise the
        // caret alone sets no bit.
        if (index == (int)send(BRXM_GETCARETINDEX) && focused())
            state |= STATE_SYSTEM_FOCUSED;
        // Asks for a first child to tell a parent from a leaf. A leaf gets neither the expanded
        // nor the collapsed bit.
        if (send(BRXM_GETCHILD, (WPARAM)index, 1) >= 0)
            state |= send(BRXM_ISEXPANDED, (WPARAM)index) ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
        // Disabling the control makes all its items unavailable, whatever their own setting.
        if (!send(BRXM_ISITEMENABLED, (WPARAM)index) || !IsWindowEnabled(tree))
            state |= STATE_SYSTEM_UNAVAILABLE;
        // Without check boxes the check value is not asked for. With them, an unchecked item adds
        // no bit.
        if (send(BRXM_GETEXTENDEDSTYLE) & BRXTREE_EX_CHECKBOXES) {
            LRESULT check = send(BRXM_GETCHECK, (WPARAM)index);
            state |= check == BRXCHECK_CHECKED ? STATE_SYSTEM_CHECKED : check == BRXCHECK_MIXED ? STATE_SYSTEM_MIXED : 0;
        }
        RECT row;
        // The two bits exclude each other: an item that is not shown is invisible, while a shown
        // item with no row in view is only offscreen.
        if (!send(BRXM_ISITEMSHOWN, (WPARAM)index))
            state |= STATE_SYSTEM_INVISIBLE;
        else if (send(BRXM_GETITEMRECT, (WPARAM)index, (LPARAM)&row) != 0)
            state |= STATE_SYSTEM_OFFSCREEN;
        return state;
    }

    // Unlike an item, the control is not selectable; a list with multiple selection says so with
    // its own bit.
    LONG expectedControlState()
    {
        LONG state = STATE_SYSTEM_FOCUSABLE;
        if (focused())
            state |= STATE_SYSTEM_FOCUSED;
        if (!IsWindowEnabled(tree))
            state |= STATE_SYSTEM_UNAVAILABLE;
        if (!IsWindowVisible(tree))
            state |= STATE_SYSTEM_INVISIBLE;
        if (multiple())
            state |= STATE_SYSTEM_MULTISELECTABLE;
        return state;
    }

    void checkState(LONG id)
    {
        VARIANT state;
        VariantInit(&state);
        HRESULT result = object->get_accState(childVariant(id), &state);
        std::string what = "get_accState(" + std::to_string(id) + ")";
        if (!validChild(id)) {
            checkResult(result, E_INVALIDARG, what);
            return;
        }
        // The id becomes an index only after validChild has passed, so no message is sent for an
        // item that does not exist.
        LONG wanted = id == CHILDID_SELF ? expectedControlState() : expectedItemState(id - 1);
        checkResult(result, S_OK, what) &&
            check(state.vt == VT_I4 && state.lVal == wanted,
                  what + " gave " + hex(state.lVal) + ", expected " + hex(wanted));
    }

    // The row of an item in view, in screen coordinates; false when out
    // of view or not shown.
    bool screenRowRect(int index, RECT *rect)
    {
        // A result of 0 is the one that means the rectangle was filled. On failure the caller must
        // not read it.
        if (send(BRXM_GETITEMRECT, (WPARAM)index, (LPARAM)rect) != 0)
            return false;
        // A RECT is two POINTs in a row, so both corners are converted in one call.
        MapWindowPoints(tree, nullptr, (POINT *)rect, 2);
        return true;
    }

    // A shown item out of view lies in a row of the list continued above
    // or below the rows in view: as wide as the client area, one row high,
    // a whole number of rows from the top row.
    static std::string rectText(const RECT &r)
    {
        // Four numbers of at most 11 characters and 8 of punctuation make 52, so the text fits
        // with its terminator.
        char text[80];
        snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
        return text;
    }

    bool rowOutOfView(const RECT &got)
    {
        RECT client, top;
        GetClientRect(tree, &client);
        MapWindowPoints(tree, nullptr, (POINT *)&client, 2);
        // The search leaves out its starting index, so starting one before the top index lets the
        // top item itself be found.
        int first = shownNeighbour((int)send(BRXM_GETTOPINDEX) - 1, 1);
        LONG height = (LONG)send(BRXM_GETITEMHEIGHT);
        // The height is tested first because it is the divisor below.
        if (height <= 0 || got.left != client.left || got.right != client.right || got.bottom - got.top != height)
            return false;
        if (first < 0) {
            // A top index on a hidden item with no shown item after it: the
            // list area shows no row, and the rows of all the shown items
            // stack up from its top edge, the last shown item's row ending
            // there, inside the client area.
            RECT last = locationOf(object, shownNeighbour(count(), -1) + 1);
            // The item asked about may be the last one, at distance 0. Otherwise its bottom is a
            // whole number of rows higher: with rows of 16 and a last bottom at 100, a bottom at
            // 68 is two rows up.
            return last.bottom >= client.top && last.bottom <= client.bottom && got.bottom <= last.bottom &&
                   (last.bottom - got.bottom) % height == 0;
        }
        if (!screenRowRect(first, &top))
            return false;
        // With the top row at 100 and a height of 16, a row at 68 is two rows above and passes,
        // while one at 70 is off the grid. A negative distance also leaves remainder 0. A row that
        // is only partly visible counts as in view and is refused here.
        return (got.top - top.top) % height == 0 && (got.bottom <= top.top || got.top >= client.bottom);
    }

    // Distinguishes the control, a hidden item, a shown item out of view and an item in view. The
    // order matters: screenRowRect also fails for hidden items, so they must be sorted out first.
    void checkLocation(LONG id)
    {
        HRESULT result;
        RECT got = locationOf(object, id, &result);
        std::string what = "accLocation(" + std::to_string(id) + ")";
        if (!validChild(id)) {
            checkResult(result, E_INVALIDARG, what);
            return;
        }
        RECT wanted;
        if (id == CHILDID_SELF) {
            // The control's own location is its whole window with the frame, whereas the rows lie
            // in the client area.
            GetWindowRect(tree, &wanted);
        } else if (!send(BRXM_ISITEMSHOWN, (WPARAM)(id - 1))) {
            // The outputs begin at -1 in locationOf, so this passes only if the object really
            // writes zeros for the position.
            checkResult(result, S_FALSE, what) && check(IsRectEmpty(&got) && got.left == 0 && got.top == 0,
                                                        what + " of a hidden item is not zero");
            return;
        } else if (!screenRowRect(id - 1, &wanted)) {
            checkResult(result, S_OK, what) && check(rowOutOfView(got), what + " is not a row outside the view: " + rectText(got));
            return;
        }
        checkResult(result, S_OK, what) && check(EqualRect(&got, &wanted) != 0, what + " differs from the row");
    }

    void checkHitTest()
    {
        RECT window;
        GetWindowRect(tree, &window);
        // Draws points up to five pixels beyond each edge. For a window from 100 to 300 the x
        // values run from 95 to 304, so the outside is tried as well.
        POINT point = {window.left - 5 + (LONG)next((unsigned)(window.right - window.left + 10)),
                       window.top - 5 + (LONG)next((unsigned)(window.bottom - window.top + 10))};
        VARIANT hit;
        VariantInit(&hit);
        HRESULT result = object->accHitTest(point.x, point.y, &hit);
        std::string what = "accHitTest(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
        POINT local = point;
        ScreenToClient(tree, &local);
        RECT client;
        GetClientRect(tree, &client);
        // The test uses the client area, so a point on the frame counts as outside although it
        // lies in the window.
        if (!PtInRect(&client, local)) {
            checkResult(result, S_FALSE, what) && check(hit.vt == VT_EMPTY, what + " outside is not VT_EMPTY");
            return;
        }
        if (!checkResult(result, S_OK, what) || !check(hit.vt == VT_I4, what + " is not VT_I4"))
            return;
        if (hit.lVal != CHILDID_SELF) {
            RECT row;
            // PtInRect is reached only when screenRowRect has filled the row.
            check(screenRowRect(hit.lVal - 1, &row) && PtInRect(&row, point), what + " is outside its item");
            return;
        }
        // The control itself: no row in view holds the point.
        int n = count();
        // Rows run downwards from the top index. Hidden items take no row and are skipped, and the
        // first shown item without a row in view ends the search, as those after it lie lower
        // still.
        for (int i = (int)send(BRXM_GETTOPINDEX); i < n; ++i) {
            RECT row;
            if (!send(BRXM_ISITEMSHOWN, (WPARAM)i))
                continue;
            if (!screenRowRect(i, &row))
                break;
            if (!check(!PtInRect(&row, point), what + " missed item " + std::to_string(i)))
                return;
        }
    }

    // Finds the nearest shown item, leaving out the starting index. Starts of -1 with direction 1
    // and count() with -1 give the first and last shown items; the result is -1 if there is none.
    // Each step sends a message, so long hidden stretches cost time.
    int shownNeighbour(int index, int direction)
    {
        int n = count();
        for (int i = index + direction; i >= 0 && i < n; i += direction)
            if (send(BRXM_ISITEMSHOWN, (WPARAM)i))
                return i;
        return -1;
    }

    void checkNavigate(LONG id)
    {
        LONG direction = (LONG)next(10);   // 0 and 9 name no direction
        VARIANT end;
        VariantInit(&end);
        HRESULT result = object->accNavigate(direction, childVariant(id), &end);
        std::string what = "accNavigate(" + std::to_string(direction) + ", " + std::to_string(id) + ")";
        // The valid directions are the consecutive values 1 to 8. An invalid id or direction is
        // refused before any search for a target.
        if (!validChild(id) || direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) {
            checkResult(result, E_INVALIDARG, what);
            VariantClear(&end);
            return;
        }
        int target = -1;
        bool self = id == CHILDID_SELF;
        // Items form one flat list in which levels play no part: next and down agree, as do
        // previous and up, and hidden items are passed over. Only the control has first and last
        // children, and only items have neighbours.
        switch (direction) {
        case NAVDIR_NEXT: case NAVDIR_DOWN:     target = self ? -1 : shownNeighbour(id - 1, 1); break;
        case NAVDIR_PREVIOUS: case NAVDIR_UP:   target = self ? -1 : shownNeighbour(id - 1, -1); break;
        case NAVDIR_FIRSTCHILD:                 target = self ? shownNeighbour(-1, 1) : -1; break;
        case NAVDIR_LASTCHILD:                  target = self ? shownNeighbour(count(), -1) : -1; break;
        }
        if (target < 0)
            checkResult(result, S_FALSE, what) && check(end.vt == VT_EMPTY, what + " is not VT_EMPTY");
        else
            checkResult(result, S_OK, what) && check(end.vt == VT_I4 && end.lVal == target + 1,
                                                     what + " reached the wrong item");
        VariantClear(&end);
    }

    void checkFocus()
    {
        VARIANT focus;
        VariantInit(&focus);
        HRESULT result = object->get_accFocus(&focus);
        if (!focused()) {
            checkResult(result, S_FALSE, "get_accFocus") && check(focus.vt == VT_EMPTY, "get_accFocus without focus");
        } else {
            // With the focus in an empty list the control itself is named, since there is no caret
            // item.
            LONG wanted = count() > 0 ? (LONG)send(BRXM_GETCARETINDEX) + 1 : CHILDID_SELF;
            checkResult(result, S_OK, "get_accFocus") &&
                check(focus.vt == VT_I4 && focus.lVal == wanted, "get_accFocus is not the caret item");
        }
        VariantClear(&focus);
    }

    // The ids keep the order of selectedItems, and the enumerator's ids are compared in that same
    // order.
    std::vector<LONG> selectedIds()
    {
        std::vector<LONG> ids;
        for (int i : selectedItems(tree))
            ids.push_back(i + 1);
        return ids;
    }

    // Every id an enumerator gives from its present position.
    std::vector<LONG> drain(IEnumVARIANT *enumerator)
    {
        std::vector<LONG> ids;
        for (;;) {
            VARIANT v[7];
            ULONG fetched = 0;
            // Asks for seven at a time, so longer lists also test a continued position and a short
            // last batch: ten ids come as 7 and then 3. Only the first fetched elements of the
            // array are set and may be read.
            HRESULT result = enumerator->Next(7, v, &fetched);
            for (ULONG k = 0; k < fetched; ++k) {
                // A value that is no child id marks an answer of the wrong type, so the comparison
                // with the wanted list fails.
                ids.push_back(v[k].vt == VT_I4 ? v[k].lVal : -1000);
                VariantClear(&v[k]);
            }
            // S_OK promises a full batch. Stopping when it is short also keeps an enumerator that
            // answers S_OK with nothing from looping forever.
            if (result != S_OK || !check(fetched == 7, "Next gave S_OK with too few ids"))
                return ids;
        }
    }

    // The answer takes three forms by size: empty with S_FALSE, a plain id for one item, and an
    // enumerator for several.
    void checkSelection()
    {
        VARIANT selection;
        VariantInit(&selection);
        HRESULT result = object->get_accSelection(&selection);
        std::vector<LONG> wanted = selectedIds();
        if (wanted.empty()) {
            checkResult(result, S_FALSE, "get_accSelection") && check(selection.vt == VT_EMPTY, "selection not empty");
        } else if (wanted.size() == 1) {
            checkResult(result, S_OK, "get_accSelection") &&
                check(selection.vt == VT_I4 && selection.lVal == wanted[0], "selection of one is not its id");
        } else if (checkResult(result, S_OK, "get_accSelection") &&
                   check(selection.vt == VT_UNKNOWN, "selection of several is not an enumerator")) {
            ComRef<IEnumVARIANT> enumerator;
            if (check(SUCCEEDED(selection.punkVal->QueryInterface(__uuidof(IEnumVARIANT), (void **)enumerator.out())),
                      "selection enumerator lacks IEnumVARIANT"))
                check(drain(enumerator.get()) == wanted, "selection enumerator gave other ids");
        }
        // Releases the reference that the variant holds when the selection is an enumerator.
        VariantClear(&selection);
    }

    // The object's own enumerator: every child id in order; Skip and
    // Clone keep the position.
    void checkEnumerator()
    {
        ComRef<IEnumVARIANT> enumerator;
        if (!check(SUCCEEDED(object->QueryInterface(__uuidof(IEnumVARIANT), (void **)enumerator.out())),
                   "no IEnumVARIANT"))
            return;
        int n = count();
        // Draws 0 to n + 1. Skipping exactly n still succeeds, and n + 1 is the one draw that runs
        // past the end and must give S_FALSE.
        ULONG skip = (ULONG)next((unsigned)n + 2);
        // The enumerator is asked from the object itself, so its position may be left over from an
        // earlier check; the expected ids count from the start.
        enumerator->Reset();
        HRESULT skipped = enumerator->Skip(skip);
        if (!checkResult(skipped, skip <= (ULONG)n ? S_OK : S_FALSE, "Skip(" + std::to_string(skip) + ")"))
            return;
        // Cloned after the skip and before either is drained, so both must give the same remaining
        // ids and draining one must not move the other.
        ComRef<IEnumVARIANT> clone;
        if (!checkResult(enumerator->Clone(clone.out()), S_OK, "Clone"))
            return;
        std::vector<LONG> wanted;
        // With 5 items and a skip of 2 this expects 3, 4 and 5. A skip of 6 is limited to 5, which
        // leaves nothing.
        for (LONG id = (LONG)(skip < (ULONG)n ? skip : (ULONG)n) + 1; id <= n; ++id)
            wanted.push_back(id);
        check(drain(enumerator.get()) == wanted, "enumerator gave other ids after Skip");
        check(drain(clone.get()) == wanted, "clone gave other ids");
    }

    void checkChildren()
    {
        int n = count();
        LONG start = (LONG)next((unsigned)n + 1);
        LONG asked = 1 + (LONG)next(20);
        // The smaller of what remains and what was asked: with 5 items, start 3 and 20 asked, the
        // answer is 2 children, with ids 4 and 5. A start at the end expects none.
        LONG wanted = n - start < asked ? n - start : asked;
        std::vector<VARIANT> children((size_t)asked);
        LONG got = -1;
        HRESULT result = AccessibleChildren(object, start, asked, children.data(), &got);
        bool ok = check(SUCCEEDED(result), "AccessibleChildren failed: " + hex(result)) &&
                  check(got == wanted, "AccessibleChildren gave " + std::to_string(got) + " children");
        // Goes on after a wrong id so that every returned variant is cleared, while only the first
        // error is reported. If the call fails without writing the count, it is still -1 and the
        // loop does not run.
        for (LONG k = 0; k < got; ++k) {
            if (ok)
                ok = check(children[(size_t)k].vt == VT_I4 && children[(size_t)k].lVal == start + k + 1,
                           "AccessibleChildren gave a wrong id");
            VariantClear(&children[(size_t)k]);
        }
    }

    void checkDispatchAndParent()
    {
        // A start other than 0 shows that the method really writes its answer.
        UINT infos = 99;
        ITypeInfo *info = nullptr;
        checkResult(object->GetTypeInfoCount(&infos), S_OK, "GetTypeInfoCount") &&
            check(infos == 0, "type information counted");
        checkResult(object->GetTypeInfo(0, 0, &info), E_NOTIMPL, "GetTypeInfo");
        ComRef<IDispatch> parent;
        if (!checkResult(object->get_accParent(parent.out()), S_OK, "get_accParent"))
            return;
        // The system's object of the control's window.
        ComRef<IAccessible> window;
        HWND hwnd = nullptr;
        // Asks which window the parent belongs to. It must be the control's own window, not the
        // window that contains it.
        if (check(SUCCEEDED(parent->QueryInterface(__uuidof(IAccessible), (void **)window.out())), "parent lacks IAccessible"))
            check(SUCCEEDED(WindowFromAccessibleObject(window.get(), &hwnd)) && hwnd == tree,
                  "parent is not the object of the control's window");
    }

    void checkChild(LONG id)
    {
        // A deliberately non-null value, never dereferenced, shows whether the method sets the
        // pointer to null as it must for items without an object of their own.
        IDispatch *child = (IDispatch *)1;
        HRESULT result = object->get_accChild(childVariant(id), &child);
        std::string what = "get_accChild(" + std::to_string(id) + ")";
        if (!validChild(id) || id == CHILDID_SELF)
            checkResult(result, E_INVALIDARG, what);
        else
            checkResult(result, S_FALSE, what) && check(child == nullptr, what + " gave an object");
    }

    // Help, shortcut, help topic and the obsolete setters; and the
    // default action.
    void checkUnsupported(LONG id)
    {
        HRESULT result;
        std::string what = "(" + std::to_string(id) + ")";
        BSTR text = nullptr;
        LONG topic = 0;
        // These texts are absent for every valid id, including the control's, so only the validity
        // of the id decides the result.
        HRESULT wantedText = validChild(id) ? S_FALSE : E_INVALIDARG;
        checkResult(object->get_accHelp(childVariant(id), &text), wantedText, "get_accHelp" + what);
        takeString(text);
        // takeString has freed the string but cannot reset this pointer, so it is set to null
        // before each reuse to avoid a second free.
        text = nullptr;
        checkResult(object->get_accKeyboardShortcut(childVariant(id), &text), wantedText,
                    "get_accKeyboardShortcut" + what);
        takeString(text);
        text = nullptr;
        checkResult(object->get_accHelpTopic(&text, childVariant(id), &topic), wantedText, "get_accHelpTopic" + what);
        takeString(text);
        // The setters answer E_NOTIMPL whatever the id, so validity is not considered here.
        checkResult(object->put_accName(childVariant(id), nullptr), E_NOTIMPL, "put_accName" + what);
        checkResult(object->put_accValue(childVariant(id), nullptr), E_NOTIMPL, "put_accValue" + what);
        text = nullptr;
        result = object->get_accDefaultAction(childVariant(id), &text);
        std::string action = takeString(text);
        if (!validChild(id))
            checkResult(result, E_INVALIDARG, "get_accDefaultAction" + what);
        else
            checkText(action, result, id == CHILDID_SELF ? std::string() : "Double Click", "get_accDefaultAction" + what);
    }

    // The order of tests is part of the expectation: a bad id or flag combination gives
    // E_INVALIDARG even when the control is disabled.
    HRESULT expectedSelectResult(LONG flags, LONG id)
    {
        if (!validChild(id))
            return E_INVALIDARG;
        const LONG changing = SELFLAG_EXTENDSELECTION | SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION;
        // Add and remove exclude each other, and taking the selection excludes all three changing
        // flags. Those three need a list with multiple selection, where extend with add, for
        // example, is allowed. The control itself accepts only the focus flag or 0.
        bool combine = !((flags & SELFLAG_ADDSELECTION) && (flags & SELFLAG_REMOVESELECTION)) &&
                       !((flags & SELFLAG_TAKESELECTION) && (flags & changing)) &&
                       (multiple() || !(flags & changing)) &&
                       (id != CHILDID_SELF || !(flags & ~SELFLAG_TAKEFOCUS));
        if (!combine || (flags & ~ALL_SELECT_FLAGS))
            return E_INVALIDARG;
        // Flags of 0 ask for no change, so they succeed even on a disabled control.
        if (flags && !IsWindowEnabled(tree))
            return E_FAIL;
        return S_OK;
    }

    void select(LONG id)
    {
        LONG flags = (LONG)next(34);   // 32 and 33 carry bits that name nothing
        // Worked out before the call, because the call may lead the parent to disable the control
        // or change its items.
        HRESULT wanted = expectedSelectResult(flags, id);
        int before = count();
        HRESULT result = object->accSelect(flags, childVariant(id));
        std::string what = "accSelect(" + hex(flags) + ", " + std::to_string(id) + ")";
        if (!checkResult(result, wanted, what) || result != S_OK || !IsWindow(tree) || count() != before ||
            id == CHILDID_SELF)
            return;
        // The parent may react to the notifications; the effect is checked
        // only on an unchanged item list.
        int index = id - 1;
        if (flags & SELFLAG_TAKEFOCUS)
            check(send(BRXM_GETCARETINDEX) == index, what + " did not move the caret");
        // Single and multiple selection are read back by different messages, so each has its own
        // test.
        if ((flags & SELFLAG_TAKESELECTION) && !multiple())
            check(send(BRXM_GETCURSEL) == index, what + " did not select the item");
        if ((flags & SELFLAG_TAKESELECTION) && multiple())
            check(selectedIds() == std::vector<LONG>{id}, what + " did not make the item the only selection");
        // Add and remove are checked on the one item only without the extend flag, which makes the
        // call act on a range.
        if (!(flags & SELFLAG_EXTENDSELECTION) && (flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION)))
            check(send(BRXM_GETSEL, (WPARAM)index) == ((flags & SELFLAG_ADDSELECTION) ? 1 : 0),
                  what + " left the item's selection wrong");
    }

    void doDefaultAction(LONG id)
    {
        // The id is judged first, then the control, which has no default action, and only then
        // whether the window is enabled. As with selecting, this is settled before the call can
        // change anything.
        HRESULT wanted = !validChild(id) ? E_INVALIDARG
                         : id == CHILDID_SELF ? DISP_E_MEMBERNOTFOUND
                         : !IsWindowEnabled(tree) ? E_FAIL : S_OK;
        int before = count();
        HRESULT result = object->accDoDefaultAction(childVariant(id));
        std::string what = "accDoDefaultAction(" + std::to_string(id) + ")";
        // The action's notifications may destroy the window or change the list, and the index
        // would then prove nothing.
        if (checkResult(result, wanted, what) && result == S_OK && IsWindow(tree) && count() == before)
            check(send(BRXM_GETCARETINDEX) == id - 1, what + " did not move the caret");
    }

    // Once the control is gone, every method answers RPC_E_DISCONNECTED.
    void checkDisconnected() override
    {
        // The check covers methods that answer E_NOTIMPL while the control lives, such as
        // GetTypeInfo and put_accName: the lost connection takes precedence. No item count can be
        // asked for any more, so fixed ids are used.
        const HRESULT gone = RPC_E_DISCONNECTED;
        VARIANT self = childVariant(CHILDID_SELF), item = childVariant(1), out;
        VariantInit(&out);
        BSTR text = nullptr;
        LONG number = 0, x = 0, y = 0, w = 0, h = 0;
        UINT infos = 0;
        ITypeInfo *info = nullptr;
        IDispatch *dispatch = nullptr;
        DISPID dispid = 0;
        LPOLESTR names[1] = {nullptr};
        DISPPARAMS params = {};
        checkResult(object->GetTypeInfoCount(&infos), gone, "GetTypeInfoCount");
        checkResult(object->GetTypeInfo(0, 0, &info), gone, "GetTypeInfo");
        checkResult(object->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid), gone, "GetIDsOfNames");
        checkResult(object->Invoke(DISPID_ACC_NAME, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &out, nullptr, nullptr),
                    gone, "Invoke");
        checkResult(object->get_accParent(&dispatch), gone, "get_accParent");
        checkResult(object->get_accChildCount(&number), gone, "get_accChildCount");
        checkResult(object->get_accChild(item, &dispatch), gone, "get_accChild");
        checkResult(object->get_accName(item, &text), gone, "get_accName");
        checkResult(object->get_accValue(item, &text), gone, "get_accValue");
        checkResult(object->get_accDescription(item, &text), gone, "get_accDescription");
        checkResult(object->get_accRole(self, &out), gone, "get_accRole");
        checkResult(object->get_accState(self, &out), gone, "get_accState");
        checkResult(object->get_accHelp(self, &text), gone, "get_accHelp");
        checkResult(object->get_accHelpTopic(&text, self, &number), gone, "get_accHelpTopic");
        checkResult(object->get_accKeyboardShortcut(self, &text), gone, "get_accKeyboardShortcut");
        checkResult(object->get_accFocus(&out), gone, "get_accFocus");
        checkResult(object->get_accSelection(&out), gone, "get_accSelection");
        checkResult(object->get_accDefaultAction(item, &text), gone, "get_accDefaultAction");
        checkResult(object->accSelect(SELFLAG_TAKESELECTION, item), gone, "accSelect");
        checkResult(object->accLocation(&x, &y, &w, &h, item), gone, "accLocation");
        checkResult(object->accNavigate(NAVDIR_FIRSTCHILD, self, &out), gone, "accNavigate");
        checkResult(object->accHitTest(x, y, &out), gone, "accHitTest");
        checkResult(object->accDoDefaultAction(item), gone, "accDoDefaultAction");
        checkResult(object->put_accName(item, nullptr), gone, "put_accName");
        checkResult(object->put_accValue(item, nullptr), gone, "put_accValue");
        ComRef<IEnumVARIANT> enumerator;
        // QueryInterface is the exception and must still succeed; the enumerator it gives then
        // reports the disconnection from each of its methods.
        if (!check(SUCCEEDED(object->QueryInterface(__uuidof(IEnumVARIANT), (void **)enumerator.out())),
                   "QueryInterface fails after the control is gone"))
            return;
        ULONG fetched = 0;
        IEnumVARIANT *clone = nullptr;
        checkResult(enumerator->Next(1, &out, &fetched), gone, "Next");
        checkResult(enumerator->Skip(1), gone, "Skip");
        checkResult(enumerator->Reset(), gone, "Reset");
        checkResult(enumerator->Clone(&clone), gone, "Clone");
    }

    // Held without a reference of its own.
    IAccessible *object;
    // Whether the calls that select items or run the default action are drawn as well.
    bool mutate;
};

}  // namespace

// The driver lives for this one call and takes no reference, so the caller must hold the object
// until it returns. The object and the window must belong together, since one is judged by the
// other.
std::string exerciseAccessible(IAccessible *object, HWND tree, unsigned seed, int calls, bool mutate)
{
    return Driver(object, tree, seed, mutate).run(calls);
}
