/* An application in C89 that uses the control only through the message
 * macros of brxtree.h: it builds a small tree, reads it back, sorts it,
 * clicks an item and decodes the notifications its window receives.
 * Exit code 0 when every answer is the expected one. */
#include <stdio.h>
#include <string.h>

#include "brxtree.h"

/* main passes this number as the child window's identifier and parentProc compares it with the
   identifier in WM_COMMAND, so both have to use the same constant. */
#define TREE_ID 100
/* Codes after the 64th are dropped, so lastCode would then return the 64th and not the newest.
   Each step that reads a code sets codeCount back to 0 first. */
#define MAX_CODES 64

static int failures = 0;
static int codes[MAX_CODES];
static int codeCount = 0;

static void expectInt(const char *what, int actual, int expected)
{
    if (actual != expected) {
        printf("%s: %d, expected %d\n", what, actual, expected);
        ++failures;
    }
}

static void expectText(const char *what, const char *actual, const char *expected)
{
    if (strcmp(actual, expected) != 0) {
        printf("%s: '%s', expected '%s'\n", what, actual, expected);
        ++failures;
    }
}

/* Returns -1 when nothing has been recorded since codeCount was last reset, so a missing
   notification shows up as a wrong code in the failure text. */
static int lastCode(void)
{
    return codeCount > 0 ? codes[codeCount - 1] : -1;
}

/* Windows puts the control's handle in lParam of WM_COMMAND and 0 there for menus and
   accelerators, hence the NULL test. A notification counts as handled even when the array is full;
   other messages go to the default procedure. */
static LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && BRXTREE_NOTIFYHWND(lParam) != NULL && BRXTREE_NOTIFYID(wParam) == TREE_ID) {
        if (codeCount < MAX_CODES)
            codes[codeCount++] = BRXTREE_NOTIFYCODE(wParam);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

/* A negative result puts the first text before the second: for "a" and "mid" it is 1 - 3 = -2, so
   the shorter text comes first. */
static LONG CALLBACK byLength(HWND hwnd, LPCSTR first, LPCSTR second)
{
    (void)hwnd;
    return lstrlenA(first) - lstrlenA(second);
}

static void checkStructure(HWND tree)
{
    /* BrxTree_GetText is given no buffer size here, so the array has to hold the longest text:
       "longest name" needs 12 characters and a terminator. */
    char text[32];
    int i;
    static const char *const names[] = {"folder", "longest name", "mid", "a"};

    expectInt("count of an empty tree", BrxTree_GetCount(tree), 0);
    expectInt("selection of an empty tree", BrxTree_GetCurSel(tree), -1);
    /* text is still uninitialised at this call, so the next check passes only if the failing call
       stores an empty string. */
    expectInt("text of a bad index", BrxTree_GetText(tree, 0, text), -1);
    expectText("buffer of a bad index", text, "");

    for (i = 0; i < 4; ++i)
        expectInt("new index", BrxTree_AddItem(tree, names[i]), i);
    /* Items 1 to 3 go one level below item 0, which gives the tree one parent with three children
       and no deeper levels. */
    for (i = 1; i < 4; ++i)
        expectInt("level set", BrxTree_SetLevel(tree, i, 1), TRUE);
    expectInt("parent of a child", BrxTree_GetParent(tree, 2), 0);
    expectInt("parent of a top-level item", BrxTree_GetParent(tree, 0), -1);
    expectInt("children", BrxTree_GetChildCount(tree, 0, FALSE), 3);
    /* With no grandchildren the last descendant is also the last child, item 3. */
    expectInt("last descendant", BrxTree_GetChild(tree, 0, BRXCHILD_LASTDESCENDANT), 3);
    expectInt("next sibling of the last child", BrxTree_GetSibling(tree, 3, BRXSIBLING_NEXT), -1);
    expectInt("expanded", BrxTree_IsExpanded(tree, 0), TRUE);
    expectInt("collapse", BrxTree_Expand(tree, 0, FALSE, FALSE), TRUE);
    expectInt("child shown after collapsing", BrxTree_IsItemShown(tree, 1), FALSE);
    expectInt("expand", BrxTree_Expand(tree, 0, TRUE, FALSE), TRUE);
    expectInt("child shown after expanding", BrxTree_IsItemShown(tree, 1), TRUE);

    /* The lengths 12, 3 and 1 become 1, 3 and 12, so the children now read "a", "mid", "longest
       name". Item 3, whose text length is checked below, is the longest one. */
    expectInt("sort", BrxTree_SortChildren(tree, 0, byLength), TRUE);
    expectInt("length of the first child", BrxTree_GetText(tree, 1, text), 1);
    expectText("first child after sorting", text, "a");
    expectInt("length of the last child", BrxTree_GetTextLen(tree, 3), 12);

    expectInt("data stored", BrxTree_SetItemData(tree, 2, 1234), 0);
    expectInt("data read", (int)BrxTree_GetItemData(tree, 2), 1234);
    /* The last valid index is 3, so 9 lies outside the tree and has to answer -1. */
    expectInt("data of a bad index", (int)BrxTree_GetItemData(tree, 9), -1);
}

static void checkColumns(HWND tree)
{
    char title[8];
    /* The second column has width -1, the same value that the default column is expected to report
       further down. */
    TreeColumn columns[2] = {{60, BRXFORMAT_LEFT, BRXFORMAT_LEFT, 0}, {-1, BRXFORMAT_RIGHT, BRXFORMAT_LEFT, 0}};
    TreeColumn *installed = 0;

    /* The tree still holds the four items from checkStructure, and a change from one column to two
       is expected to be refused while items exist. The next check therefore still finds one
       column. */
    expectInt("new column count with items", BrxTree_SetColumns(tree, 2, columns), FALSE);
    expectInt("columns", BrxTree_GetColumns(tree, &installed), 1);
    if (!installed || installed[0].width != -1) {
        printf("the default column is not handed out\n");
        ++failures;
    }
    expectInt("title stored", BrxTree_SetColumnTitle(tree, "Name"), TRUE);
    expectInt("title length", BrxTree_GetColumnTitleLen(tree), 4);
    /* The size 3 includes the terminator, so "Name" is cut to the two characters "Na" and the
       answer is 2. */
    expectInt("title cut to the buffer", BrxTree_GetColumnTitle(tree, 3, title), 2);
    expectText("title cut to the buffer", title, "Na");
}

/* The last code the parent receives for a press of the left button (down
 * is WM_LBUTTONDOWN or WM_LBUTTONDBLCLK) and its release at point. */
static int pressCode(HWND tree, UINT down, LPARAM point)
{
    /* Forgetting earlier codes makes lastCode return -1 if this press sends nothing, rather than
       an old code that might look right. */
    codeCount = 0;
    SendMessageA(tree, down, 0, point);
    SendMessageA(tree, WM_LBUTTONUP, 0, point);
    return lastCode();
}

/* A left click on the text of the last item, a double click on it and
 * Enter, decoded as the parent receives them. */
static void checkClicks(HWND tree)
{
    RECT row;
    LPARAM point;
    int code;

    /* Selecting item 2 first means that finding item 3 selected after the click proves the click
       moved the selection. */
    expectInt("selection", BrxTree_SetCurSel(tree, 2), 0);
    expectInt("row of the last item", BrxTree_GetItemRect(tree, 3, &row), 0);
    expectInt("item height", row.bottom - row.top, BrxTree_GetItemHeight(tree));
    /* The point lies 4 pixels inside the row's right edge and 1 below its top. The checks expect
       the control to treat that place as the text region. */
    point = MAKELPARAM(row.right - 4, row.top + 1);
    code = pressCode(tree, WM_LBUTTONDOWN, point);
    expectInt("click code", code, BRXN_LCLICKTEXT);
    /* The macro may give any nonzero value for true, so the comparison reduces it to 0 or 1 first. */
    expectInt("a click", BRXTREE_ISCLICKCODE(code) != 0, 1);
    expectInt("button", BRXTREE_CLICKBUTTON(code), BRXBUTTON_LEFT);
    expectInt("double", BRXTREE_CLICKISDOUBLE(code), FALSE);
    expectInt("region", BRXTREE_CLICKREGION(code), BRXREGION_TEXT);
    expectInt("selection after the click", BrxTree_GetCurSel(tree), 3);
    expectInt("caret after the click", BrxTree_GetCaretIndex(tree), 3);

    code = pressCode(tree, WM_LBUTTONDBLCLK, point);
    expectInt("double click code", code, BRXN_LDBLCLKTEXT);
    expectInt("double", BRXTREE_CLICKISDOUBLE(code) != 0, 1);

    codeCount = 0;
    /* A key press does not go through pressCode, so codeCount is reset by hand above. Enter is
       expected to report the code composed from the left button, 1 and the text region. */
    SendMessageA(tree, WM_KEYDOWN, VK_RETURN, 0);
    expectInt("Enter", lastCode(), BRXTREE_CLICKCODE(BRXBUTTON_LEFT, 1, BRXREGION_TEXT));

    if (!BrxTree_GetDragInfo(tree)) {
        printf("no drag information\n");
        ++failures;
    }
}

int main(void)
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA windowClass;
    HWND parent;
    HWND tree;

    /* The program calls no function of the library, so the linker keeps
     * no import of it: loading it registers the control's class. */
    if (!LoadLibraryA("BRXTR32.dll")) {
        printf("BRXTR32.dll not found\n");
        return 1;
    }
    memset(&windowClass, 0, sizeof(windowClass));
    windowClass.lpfnWndProc = parentProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "MacroConsumerParent";
    if (!RegisterClassA(&windowClass)) {
        printf("no parent class\n");
        return 1;
    }
    parent = CreateWindowA("MacroConsumerParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, NULL, NULL, instance,
                           NULL);
    /* For a WS_CHILD window the menu argument carries the child's identifier; the cast through
       INT_PTR widens the number to pointer size first. */
    tree = CreateWindowA(BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE | BRXTREESTYLE_NOTIFY, 0, 0, 200, 200, parent,
                         (HMENU)(INT_PTR)TREE_ID, instance, NULL);
    if (!tree) {
        printf("no control\n");
        return 1;
    }
    /* The three checks share one tree and depend on this order: checkColumns needs the items to be
       there already, and checkClicks needs item 3 and its expanded parent. */
    checkStructure(tree);
    checkColumns(tree);
    checkClicks(tree);
    /* Destroying the parent also destroys the control, its child window. */
    DestroyWindow(parent);
    if (failures) {
        printf("macro consumer: %d answers differ\n", failures);
        return 1;
    }
    printf("macro consumer: every answer as expected\n");
    return 0;
}
