/*
 * Prints what a screen reader would get from two of the demo's trees, using only their IAccessible
 * objects. Items are reached by child id: nextShown steps from one id to the next, and text and
 * state query the object with that id. One tree also has a folder opened and closed through its
 * default action, with the new state checked each time. COM has to be initialized before the
 * objects are fetched, and the objects released before it is closed.
 */
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include "demo_screen_reader.h"

#include <stdio.h>

#include <string>

#include "demo_scenes.h"
#include "demo_window.h"

namespace {

// Packs an id as the VT_I4 variant that the IAccessible calls take. CHILDID_SELF (0) means the
// control itself. The variant owns no memory, so nobody has to clear it.
VARIANT child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Takes ownership of text and frees it, so a caller must not use the BSTR afterwards. Null gives
// an empty string.
std::string utf8(BSTR text)
{
    std::string out;
    if (text) {
        int length = (int)SysStringLen(text);
        // The first call only measures. The length is passed explicitly, so no terminator is
        // counted, and bytes can exceed length: one accented letter takes two bytes.
        int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
        out.resize((size_t)bytes);
        WideCharToMultiByte(CP_UTF8, 0, text, length, &out[0], bytes, nullptr, nullptr);
        SysFreeString(text);
    }
    return out;
}

typedef HRESULT (STDMETHODCALLTYPE IAccessible::*TextProperty)(VARIANT, BSTR *);

std::string text(IAccessible *object, TextProperty property, LONG id)
{
    // The call's result is not looked at: a getter that fails and leaves this null yields an empty
    // string.
    BSTR value = nullptr;
    (object->*property)(child(id), &value);
    return utf8(value);
}

LONG state(IAccessible *object, LONG id)
{
    VARIANT value;
    VariantInit(&value);
    object->get_accState(child(id), &value);
    return value.vt == VT_I4 ? value.lVal : 0;
}

LONG nextShown(IAccessible *object, LONG direction, LONG from)
{
    VARIANT next;
    VariantInit(&next);
    // Any answer but S_OK with a plain id ends the walk as 0. That cannot be mistaken for an item,
    // since 0 is CHILDID_SELF.
    if (object->accNavigate(direction, child(from), &next) != S_OK || next.vt != VT_I4)
        return 0;
    return next.lVal;
}

// The state words a screen reader says after an item's name.
std::string stateWords(LONG bits)
{
    // The table's order is the order of the words. Each word brings its own comma, so collapsed
    // and focused give ", collapsed, focused", ready to follow a name or level.
    static const struct {
        LONG bit;
        const char *word;
    } WORDS[] = {
        {STATE_SYSTEM_EXPANDED, "expanded"},     {STATE_SYSTEM_COLLAPSED, "collapsed"},
        {STATE_SYSTEM_SELECTED, "selected"},     {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_OFFSCREEN, "off screen"},
        {STATE_SYSTEM_CHECKED, "checked"},       {STATE_SYSTEM_MIXED, "partly checked"},
    };
    std::string words;
    for (const auto &w : WORDS)
        if (bits & w.bit)
            words += std::string(", ") + w.word;
    return words;
}

void readItem(IAccessible *object, LONG id)
{
    std::string description = text(object, &IAccessible::get_accDescription, id);
    std::string level = text(object, &IAccessible::get_accValue, id);
    // The item's value is its level as text and sets the indent: level "2" pads 4 spaces after the
    // fixed 4. An empty value counts as 0 for the indent.
    printf("    %*s%s%s%s, level %s%s\n", 2 * atoi(level.c_str()), "",
           text(object, &IAccessible::get_accName, id).c_str(), description.empty() ? "" : " - ",
           description.c_str(), level.c_str(), stateWords(state(object, id)).c_str());
}

// The control, then every shown item from the first, as reading the tree
// from top to bottom would; at most limit items.
void readTree(IAccessible *object, int limit)
{
    LONG count = 0;
    object->get_accChildCount(&count);
    std::string description = text(object, &IAccessible::get_accDescription, CHILDID_SELF);
    printf("  \"%s\", outline, %ld items%s%s%s\n", text(object, &IAccessible::get_accName, CHILDID_SELF).c_str(),
           count, stateWords(state(object, CHILDID_SELF)).c_str(), description.empty() ? "" : " - ",
           description.c_str());
    int read = 0;
    for (LONG id = nextShown(object, NAVDIR_FIRSTCHILD, CHILDID_SELF); id && read < limit;
         id = nextShown(object, NAVDIR_NEXT, id), ++read)
        readItem(object, id);
}

IAccessible *objectOf(HWND tree)
{
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(tree, OBJID_CLIENT, __uuidof(IAccessible), (void **)&object)))
        return nullptr;
    return object;
}

// The default action on the first collapsed folder in view: the demo opens
// it as it does on a double click, and closes it again the same way.
int openAndCloseFolder(IAccessible *object)
{
    LONG folder = nextShown(object, NAVDIR_FIRSTCHILD, CHILDID_SELF);
    // Both bits are masked but only the collapsed one may remain, so a collapsed folder that is
    // off screen is passed over, as is an item without either bit.
    while (folder && (state(object, folder) & (STATE_SYSTEM_COLLAPSED | STATE_SYSTEM_OFFSCREEN)) !=
                         STATE_SYSTEM_COLLAPSED)
        folder = nextShown(object, NAVDIR_NEXT, folder);
    if (!folder) {
        printf("  !! unexpected: no collapsed folder in view\n");
        return 1;
    }
    std::string name = text(object, &IAccessible::get_accName, folder);
    std::string action = text(object, &IAccessible::get_accDefaultAction, folder);
    int problems = 0;
    // The same action runs twice and must first expand, then collapse, which leaves the folder as
    // it was found. S_OK alone is not enough: the state bit must show the effect, so up to two
    // problems are counted.
    for (LONG wanted : {STATE_SYSTEM_EXPANDED, STATE_SYSTEM_COLLAPSED}) {
        HRESULT result = object->accDoDefaultAction(child(folder));
        bool done = result == S_OK && (state(object, folder) & wanted);
        printf("  default action \"%s\" on \"%s\": %s\n", action.c_str(), name.c_str(),
               !done ? "!! unexpected: nothing happened"
                     : wanted == STATE_SYSTEM_EXPANDED ? "the demo expanded it" : "the demo collapsed it");
        problems += done ? 0 : 1;
    }
    return problems;
}

}  // namespace

int printScreenReaderView()
{
    printf("What a screen reader reads from the trees (through their accessibility objects):\n");
    HRESULT com = CoInitialize(nullptr);
    // The application names its trees, as a label in a dialog would.
    HWND folders = sceneTree(SCENE_TREE);
    HWND files = sceneTree(SCENE_COLUMNS);
    SetWindowTextA(folders, "Project folders");
    SetWindowTextA(files, "Source files");
    SetFocus(folders);

    int problems = 0;
    IAccessible *tree = objectOf(folders);
    IAccessible *columns = objectOf(files);
    if (!tree || !columns) {
        printf("  !! unexpected: the trees give no accessibility object\n");
        problems = 1;
    } else {
        readTree(tree, 12);
        problems += openAndCloseFolder(tree);
        readTree(columns, 4);
    }
    // Either object may be missing when the other was obtained, so each is released on its own.
    if (tree)
        tree->Release();
    if (columns)
        columns->Release();
    // Only a successful CoInitialize is balanced. S_FALSE, for a thread already initialized,
    // counts as success and needs its CoUninitialize too.
    if (SUCCEEDED(com))
        CoUninitialize();
    fflush(stdout);
    return problems;
}
