// Creation, the record's start values, destruction and release.
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

#include <functional>

#include "frame/memory.h"
#include "frame/window_proc.h"

namespace {

// Follows the control's record from creation to release. Its address sits in word 0 of the window,
// which windowWord reads: 0 while there is no record, -1 after the release. TreeMessageWatch hooks
// the thread's messages, so a test can inspect that word and the number of live memory blocks at
// the very message that makes, empties or frees the record. The remaining tests check the start
// values and the sample items a control shows inside a dialog editor.
class LifecycleTest : public TreeTest {};

// The hooks see messages for all windows of the thread, so the watch filters by class. The name
// starts out empty, so a failed GetClassNameA counts as no match.
bool isTreeWindow(HWND hwnd)
{
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof(name));
    return lstrcmpA(name, BRXTREE_CLASSNAME) == 0;
}

// Watches the messages that tree control windows of this thread handle:
// `before` runs as a message is about to reach the window procedure,
// `after` once it has returned.
class TreeMessageWatch {
public:
    // Installs both hooks for the current thread only, so messages of other threads do not reach
    // the callbacks.
    TreeMessageWatch()
    {
        active = this;
        beforeHook = SetWindowsHookExA(WH_CALLWNDPROC, beforeProc, nullptr, GetCurrentThreadId());
        afterHook = SetWindowsHookExA(WH_CALLWNDPROCRET, afterProc, nullptr, GetCurrentThreadId());
    }
    // Removes the hooks before clearing active, so the callbacks are out of reach when the object
    // goes away.
    ~TreeMessageWatch()
    {
        UnhookWindowsHookEx(beforeHook);
        UnhookWindowsHookEx(afterHook);
        active = nullptr;
    }
    // A copy would remove the same hooks a second time and clear active while the first object
    // still needs it.
    TreeMessageWatch(const TreeMessageWatch &) = delete;
    TreeMessageWatch &operator=(const TreeMessageWatch &) = delete;

    // Either callback may stay empty; the hook procedures test for that before they call it.
    std::function<void(HWND, UINT)> before;
    std::function<void(HWND, UINT, LRESULT)> after;

private:
    static LRESULT CALLBACK beforeProc(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT *m = (const CWPSTRUCT *)lParam;
        if (code == HC_ACTION && active && active->before && isTreeWindow(m->hwnd))
            active->before(m->hwnd, m->message);
        // Passed on in every case, so other hooks of the thread keep working.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK afterProc(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT *m = (const CWPRETSTRUCT *)lParam;
        // At this point the window procedure has returned, which is why the result is known here
        // and not in beforeProc.
        if (code == HC_ACTION && active && active->after && isTreeWindow(m->hwnd))
            active->after(m->hwnd, m->message, m->lResult);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Hook procedures receive no context pointer, so they find the watch through this. It holds
    // one object, hence only one watch may exist at a time.
    static TreeMessageWatch *active;
    HHOOK beforeHook = nullptr;
    HHOOK afterHook = nullptr;
};

TreeMessageWatch *TreeMessageWatch::active = nullptr;

// Reads the first pointer of the window's extra bytes. GetWindowLongPtrA also returns 0 on
// failure, so 0 alone does not prove that the window has such a word.
LONG_PTR windowWord(HWND hwnd)
{
    return GetWindowLongPtrA(hwnd, 0);
}

// A message with the window word as it was just before and just after its handling.
struct WordTrace {
    UINT message;
    LONG_PTR before;
    LONG_PTR after;
};

// The window word around each of the first messages and the last one.
std::vector<WordTrace> traceWindowWord(const std::function<HWND()> &createWindow)
{
    std::vector<WordTrace> trace;
    TreeMessageWatch watch;
    LONG_PTR pending = 0;
    watch.before = [&](HWND hwnd, UINT) { pending = windowWord(hwnd); };
    // An entry is added when its message returns, so a message sent from inside another one is
    // listed ahead of it.
    watch.after = [&](HWND hwnd, UINT message, LRESULT) {
        trace.push_back({message, pending, windowWord(hwnd)});
    };
    HWND hwnd = createWindow();
    EXPECT_NE(hwnd, nullptr);
    // Destroyed while the watch is still active, so the trace runs through to WM_NCDESTROY.
    DestroyWindow(hwnd);
    return trace;
}

TEST_F(LifecycleTest, ChildControlGetsItsRecordAtNcCreateAndLosesItAtNcDestroy)
{
    std::vector<WordTrace> trace = traceWindowWord([&] {
        return CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent.hwnd(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    });
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace.front().message, (UINT)WM_NCCREATE);
    EXPECT_EQ(trace.front().before, 0);
    EXPECT_NE(trace.front().after, 0);
    EXPECT_EQ(trace.back().message, (UINT)WM_NCDESTROY);
    // The address seen at the end is the one stored at the start: the record is never replaced or
    // moved in between.
    EXPECT_EQ(trace.back().before, trace.front().after);
    // -1 and not 0, since 0 stands for a window that has no record yet. Late messages can so be
    // told from early ones, and the two are handled differently.
    EXPECT_EQ(trace.back().after, -1);
}

// Windows sends an overlapped window WM_GETMINMAXINFO ahead of WM_NCCREATE, so the record has to
// be made at whichever of the two comes first.
TEST_F(LifecycleTest, TopLevelControlGetsItsRecordAtGetMinMaxInfo)
{
    std::vector<WordTrace> trace = traceWindowWord([&] {
        return CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    });
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0].message, (UINT)WM_GETMINMAXINFO);
    EXPECT_EQ(trace[0].before, 0);
    EXPECT_NE(trace[0].after, 0);
    EXPECT_EQ(trace[1].message, (UINT)WM_NCCREATE);
    EXPECT_EQ(trace[1].before, trace[0].after) << "the record made at WM_GETMINMAXINFO is kept";
    EXPECT_EQ(trace.back().after, -1);
}

TEST_F(LifecycleTest, RecordAllocationFailureMakesCreationFail)
{
    long live = memoryLiveBlocks();
    // With 1 the next allocation fails, and just that one: the top-level case below needs its
    // second attempt to succeed. The 0 afterwards switches the failure off.
    memoryFailAllocation(1);
    HWND hwnd = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent.hwnd(),
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    memoryFailAllocation(0);
    EXPECT_EQ(hwnd, nullptr);
    // A failed creation must leave no block behind.
    EXPECT_EQ(memoryLiveBlocks(), live);

    // A top-level window retries at WM_NCCREATE after a failed WM_GETMINMAXINFO.
    memoryFailAllocation(1);
    hwnd = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    memoryFailAllocation(0);
    EXPECT_NE(hwnd, nullptr);
    DestroyWindow(hwnd);
    EXPECT_EQ(memoryLiveBlocks(), live);
}

// A window whose word 0 is still 0 gets no default processing: the
// message returns 0 and no record is made for it.
TEST_F(LifecycleTest, MessagesBeforeTheRecordReturnZero)
{
    HWND other = CreateWindowExA(0, "STATIC", "abc", WS_CHILD, 0, 0, 10, 10, parent.hwnd(), nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_EQ(windowWord(other), 0);
    // The baseline: default processing answers 3, the length of "abc". The 0 that treeWindowProc
    // gives for the same message therefore shows that it did not pass it on.
    ASSERT_EQ(DefWindowProcA(other, WM_GETTEXTLENGTH, 0, 0), 3);
    long live = memoryLiveBlocks();
    EXPECT_EQ(treeWindowProc(other, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(treeWindowProc(other, BRXM_ADDITEM, 0, (LPARAM) "x"), 0);
    EXPECT_EQ(memoryLiveBlocks(), live);
    EXPECT_EQ(windowWord(other), 0);
    DestroyWindow(other);
}

TEST_F(LifecycleTest, StartValuesAfterCreation)
{
    create();
    TreeControl *tc = record();
    ASSERT_NE(tc, nullptr);
    EXPECT_EQ(tc->hwnd, tree);
    // The caret and the top row start at 0 although there are no items, while the fields below
    // that can mean "none", such as the selection, start at -1.
    EXPECT_EQ(tc->caretIndex, 0);
    EXPECT_EQ(tc->curSel, -1);
    EXPECT_EQ(tc->anchorIndex, -1);
    EXPECT_EQ(tc->topIndex, 0);
    EXPECT_EQ(tc->treeWidth, 0);
    EXPECT_EQ(tc->hitColumn, 0);
    EXPECT_EQ(tc->showButtons, 1);
    EXPECT_EQ(tc->showLines, 1);
    EXPECT_EQ(tc->isVisible, 1);
    EXPECT_EQ(tc->redrawEnabled, 1);
    EXPECT_EQ(tc->linesPerItem, 1);
    EXPECT_EQ(tc->columnResizing, 1);
    EXPECT_EQ(tc->pressedButtonItem, -1);
    EXPECT_EQ(tc->titleClickColumn, -1);
    EXPECT_EQ(tc->pressedColumn, -1);
    EXPECT_EQ(tc->resizeColumn, -1);
    EXPECT_EQ(tc->downItem, -1);
    EXPECT_EQ(tc->win16Indexes, 0);
    EXPECT_EQ(tc->items, nullptr);
    EXPECT_EQ(tc->spareSlots, 0);
    EXPECT_EQ(tc->hExtent, 0);
    EXPECT_EQ(tc->hScrollPos, 0);

    // A new control already has one column. The ASSERT guards the access to columns[0].
    ASSERT_EQ(tc->columnCount, 1);
    EXPECT_EQ(tc->columns[0].width, -1);
    EXPECT_EQ(tc->columns[0].cellFormat, 0x800u);
    EXPECT_EQ(tc->columns[0].titleFormat, 0u);
    EXPECT_EQ(tc->columns[0].title, nullptr);

    // No font has been set, so items and titles both report the system font.
    HFONT system = (HFONT)GetStockObject(SYSTEM_FONT);
    EXPECT_EQ((HFONT)send(WM_GETFONT), system);
    EXPECT_EQ((HFONT)send(BRXM_GETHEADERFONT), system);
    // Measured here from the same font, so the expected sizes follow the machine's font and are
    // not fixed numbers.
    TEXTMETRICA metrics = textMetricsOf(tree, system);
    EXPECT_EQ(tc->fontMetrics.tmHeight, metrics.tmHeight);
    EXPECT_EQ(tc->headerMetrics.tmHeight, metrics.tmHeight);
    EXPECT_EQ(tc->indentWidth, metrics.tmMaxCharWidth);
    // Integer division: an average width of 7 gives a gap of 3.
    EXPECT_EQ(tc->gap, metrics.tmAveCharWidth / 2);

    ASSERT_NE(tc->defaultButtonBitmap, nullptr);
    // Both fields hold the same handle; until another bitmap is set, the default strip is the one
    // in use.
    EXPECT_EQ(tc->buttonBitmap, tc->defaultButtonBitmap);
    EXPECT_EQ(tc->buttonBitmapInfo.bmWidth, 48);
    EXPECT_EQ(tc->buttonBitmapInfo.bmHeight, 11);
    // A row has to hold the text as well as the 11-pixel buttons: a text height of 16 gives 16,
    // one of 8 gives 11.
    EXPECT_EQ(tc->rowHeight, metrics.tmHeight > 11 ? metrics.tmHeight : 11);
    EXPECT_NE(tc->resizeCursor, nullptr);

    EXPECT_EQ(GetPropA(tree, BRXTREE_PROPERTY), (HANDLE)1);
    EXPECT_EQ(send(BRXM_GETCOUNT), 0);
}

TEST_F(LifecycleTest, HiddenControlStartsInvisible)
{
    // The style lacks WS_VISIBLE, and isVisible follows it from the start.
    create(WS_CHILD | BRXTREESTYLE_NOTIFY);
    EXPECT_EQ(record()->isVisible, 0);
}

// WM_DESTROY empties the control without a gated notification (here the
// BRXN_ENDCHILD that a child window would cause), WM_NCDESTROY frees the
// record: nothing of the control stays allocated.
TEST_F(LifecycleTest, DestructionFreesEverything)
{
    // Counted before create(), so the final comparison covers everything the control allocates
    // during its life.
    long live = memoryLiveBlocks();
    create();
    TreeColumn columns[2] = {{50, 0, 0, nullptr}, {-1, 0, 0, nullptr}};
    // Comes before the items are added, because the column count cannot change once there are any.
    // The title, the items and the text in the second column then give the clean-up different
    // kinds of data to free.
    ASSERT_EQ(send(BRXM_SETCOLUMNS, 2, (LPARAM)columns), 1);
    send(BRXM_SETCOLUMNTITLE, 0, (LPARAM) "title");
    build({0, 1, 1, 2});
    send(BRXM_SETTEXTCOLUMN, 1);
    send(BRXM_SETTEXT, 2, (LPARAM) "second column");
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, tree, nullptr, GetModuleHandleA(nullptr),
                    nullptr);
    // Kept in a local, as the record is gone by the time the handle is checked.
    HBITMAP strip = record()->defaultButtonBitmap;
    clearCodes();

    bool checkedAtDestroy = false;
    std::vector<int> codesOfCleanUp;
    {
        // The inner block ends the watch, and with it the hooks, before the final checks.
        TreeMessageWatch watch;
        // Wine hides a visible child with WM_SHOWWINDOW before destroying it
        // (which asks to end the child window); the clean-up itself is
        // watched here, with the control taken as still visible.
        watch.before = [&](HWND hwnd, UINT message) {
            if (message != WM_DESTROY)
                return;
            ((TreeControl *)windowWord(hwnd))->isVisible = 1;
            // Drops the codes sent while the window was being hidden, so what is recorded next
            // belongs to WM_DESTROY alone.
            clearCodes();
        };
        watch.after = [&](HWND hwnd, UINT message, LRESULT result) {
            if (message != WM_DESTROY)
                return;
            // Copied as soon as WM_DESTROY has returned, so later notifications cannot mix in.
            codesOfCleanUp = codes();
            TreeControl *tc = (TreeControl *)windowWord(hwnd);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(tc->itemCount, 0);
            EXPECT_EQ(tc->items, nullptr);
            EXPECT_EQ(tc->columns, nullptr);
            EXPECT_EQ(tc->defaultButtonBitmap, nullptr);
            EXPECT_EQ(GetPropA(hwnd, BRXTREE_PROPERTY), nullptr);
            // The clean-up removes the notify style from the window, in keeping with the empty
            // list of codes checked at the end.
            EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & BRXTREESTYLE_NOTIFY, 0);
            EXPECT_EQ(memoryLiveBlocks(), live + 1) << "only the record is left";
            // Proves that the callback ran; without it the expectations inside could be skipped
            // unnoticed.
            checkedAtDestroy = true;
        };
        DestroyWindow(tree);
    }
    // The fixture's handle is cleared because the window no longer exists.
    tree = nullptr;
    EXPECT_TRUE(checkedAtDestroy);
    EXPECT_EQ(memoryLiveBlocks(), live);
    // GetObjectType returns 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(GetObjectType(strip), 0u) << "the library's button strip is deleted";
    EXPECT_TRUE(codesOfCleanUp.empty()) << describeCodes(codesOfCleanUp);
}

// The control deletes the background brush it made, never the one the
// parent lent it in answer to WM_CTLCOLORLISTBOX.
TEST_F(LifecycleTest, DestructionDeletesOnlyTheControlsOwnBrush)
{
    // Without a parent there is nobody to lend one.
    HWND alone = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(alone, nullptr);
    TreeControl *tc = (TreeControl *)windowWord(alone);
    // The handle is copied first, because the record that holds it is freed with the window.
    HBRUSH own = tc->backBrush;
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(tc->backBrushBorrowed, 0);
    DestroyWindow(alone);
    EXPECT_EQ(GetObjectType(own), 0u);

    HBRUSH lent = CreateSolidBrush(RGB(10, 20, 30));
    // The fixture's parent has to have the brush and colour before create(), so that the new
    // control is offered them when it asks.
    parent.ctlColorBrush = lent;
    parent.ctlColorBack = RGB(10, 20, 30);
    create();
    ASSERT_EQ(record()->backBrush, lent);
    ASSERT_EQ(record()->backBrushBorrowed, 1);
    DestroyWindow(tree);
    tree = nullptr;
    // Still a valid brush after the control is gone: backBrushBorrowed was 1, so deleting it is
    // left to the lender, here the test.
    EXPECT_EQ(GetObjectType(lent), (DWORD)OBJ_BRUSH);
    // Taken back from the parent before it is deleted, so the parent does not hand out a dead
    // handle.
    parent.ctlColorBrush = nullptr;
    DeleteObject(lent);
}

// Between WM_DESTROY and the end of the window, and after the release,
// messages get default processing and touch neither the record nor memory.
TEST_F(LifecycleTest, MessagesAfterDestructionTouchNothing)
{
    create();
    build({0, 0});
    std::vector<LRESULT> results;
    // Both start at -1, a count that cannot occur. If neither message were seen, the comparison
    // below would fail, as -1 is not -1 - 1.
    long liveAfterDestroy = -1;
    long liveAfterRelease = -1;
    {
        TreeMessageWatch watch;
        watch.after = [&](HWND hwnd, UINT message, LRESULT) {
            if (message == WM_DESTROY) {
                liveAfterDestroy = memoryLiveBlocks();
                // Calls the procedure directly. That is no sent message, so the hooks do not fire
                // and the callback is not entered again.
                results.push_back(treeWindowProc(hwnd, BRXM_ADDITEM, 0, (LPARAM) "late"));
                results.push_back(treeWindowProc(hwnd, BRXM_GETCOUNT, 0, 0));
                EXPECT_EQ(memoryLiveBlocks(), liveAfterDestroy);
            } else if (message == WM_NCDESTROY) {
                // By now the record itself is freed, so anything the procedure read from it would
                // be dead memory.
                liveAfterRelease = memoryLiveBlocks();
                EXPECT_EQ(windowWord(hwnd), -1);
                results.push_back(treeWindowProc(hwnd, BRXM_ADDITEM, 0, (LPARAM) "later"));
                results.push_back(treeWindowProc(hwnd, BRXM_SETCOLUMNTITLE, 0, (LPARAM) "title"));
                EXPECT_EQ(memoryLiveBlocks(), liveAfterRelease);
                EXPECT_EQ(windowWord(hwnd), -1);
            }
        };
        DestroyWindow(tree);
    }
    tree = nullptr;
    // Exactly one block goes between the two messages: the record.
    EXPECT_EQ(liveAfterRelease, liveAfterDestroy - 1);
    EXPECT_EQ(results, (std::vector<LRESULT>{0, 0, 0, 0}));
}

// A class name for the windows around the control, and whether it should count as a dialog editor.
struct HostCase {
    const char *className;
    bool host;
};

class DialogEditorHostTest : public LifecycleTest, public ::testing::WithParamInterface<HostCase> {};

LRESULT CALLBACK plainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Inside a dialog editor (judged by the class of the top-level ancestor)
// the control shows ten sample items without buttons.
TEST_P(DialogEditorHostTest, SampleTreeOnlyInsideADialogEditor)
{
    const HostCase &c = GetParam();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = plainWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = c.className;
    RegisterClassA(&wc);
    HWND top = CreateWindowExA(0, c.className, "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    // Puts a level between the control and the top-level window, so looking at the direct parent
    // alone is not enough to reach the latter.
    HWND middle = CreateWindowExA(0, c.className, "", WS_CHILD | WS_VISIBLE, 0, 0, 250, 250, top, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND control = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, middle,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    if (!c.host) {
        EXPECT_EQ(SendMessageA(control, BRXM_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(SendMessageA(control, BRXM_GETSHOWBUTTONS, 0, 0), 1);
    } else {
        static const char *const texts[] = {"Item One", "Item Two",   "Item Three", "Item Four", "Item Five",
                                            "Item Six", "Item Seven", "Item Eight", "Item Nine", "Item Ten"};
        // The depth rises to 4 at "Item Five" and then falls step by step, so the sample shows
        // both nested and closing branches.
        static const int levels[] = {0, 1, 2, 3, 4, 3, 2, 2, 1, 1};
        // Stops the test unless all ten items exist, as the loop reads indexes 0 to 9.
        ASSERT_EQ(SendMessageA(control, BRXM_GETCOUNT, 0, 0), 10);
        EXPECT_EQ(SendMessageA(control, BRXM_GETSHOWBUTTONS, 0, 0), 0);
        for (int i = 0; i < 10; ++i) {
            char buffer[32];
            SendMessageA(control, BRXM_GETTEXT, i, (LPARAM)buffer);
            EXPECT_STREQ(buffer, texts[i]);
            EXPECT_EQ(SendMessageA(control, BRXM_GETLEVEL, i, 0), levels[i]) << i;
        }
    }
    // Takes the middle window and the control with it.
    DestroyWindow(top);
}

// "DlgEditor" begins with "DlgEdit" but is no host, so the whole class name has to match and not
// just its beginning.
INSTANTIATE_TEST_SUITE_P(HostClasses, DialogEditorHostTest,
                         ::testing::Values(HostCase{"DlgEdit", true}, HostCase{"BrixamDlgEdit", true},
                                           HostCase{"RWSWnd", true}, HostCase{"DlgEditor", false},
                                           HostCase{"SomeApplication", false}));

// Without any ancestor there is no host class to find, so the control stays empty and keeps its
// buttons.
TEST_F(LifecycleTest, TopLevelControlIsNoDialogEditor)
{
    HWND control = CreateWindowExA(0, BRXTREE_CLASSNAME, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(SendMessageA(control, BRXM_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(control, BRXM_GETSHOWBUTTONS, 0, 0), 1);
    DestroyWindow(control);
}

}  // namespace
