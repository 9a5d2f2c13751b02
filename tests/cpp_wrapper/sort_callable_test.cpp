// SortChildren with a C++ callable where the comparison callback has to
// find its callable without help from the control: a comparison that sorts
// another control, a control destroyed by its parent during the sort, two
// threads sorting at the same time, and a control that another thread owns.
#include <stdlib.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "brxtree.hpp"
#include "support/control_helpers.h"
#include "support/tree_fixture.h"

namespace {

int numeric(const char *first, const char *second)
{
    return atoi(first) - atoi(second);
}

class SortCallableTest : public TreeTest {
protected:
    void SetUp() override { create(); }

    // A second control on the same parent.
    brxtree::Tree createOther()
    {
        other = brxtree::Tree::Create(parent.hwnd(), TREE_ID + 1, {0, 0, 100, 100});
        EXPECT_TRUE(other);
        return other;
    }
    void TearDown() override
    {
        if (other && IsWindow(other))
            DestroyWindow(other);
        TreeTest::TearDown();
    }

    brxtree::Tree other;
};

// Each callable sees only the texts of its own control, and the sort of the
// other control, started inside a comparison, ends before the outer sort
// compares again.
TEST_F(SortCallableTest, AComparisonThatSortsAnotherControl)
{
    brxtree::Tree t(tree);
    for (const char *text : {"30", "4", "100", "7"})
        t.AddItem(text);
    brxtree::Tree o = createOther();
    for (const char *text : {"b", "d", "a", "c"})
        o.AddItem(text);

    int outerCalls = 0, innerCalls = 0, foreignTexts = 0;
    bool innerSorted = false;
    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel, [&](const char *a, const char *b) {
        ++outerCalls;
        foreignTexts += (atoi(a) == 0) + (atoi(b) == 0);
        if (!innerSorted) {
            innerSorted = true;
            EXPECT_TRUE(o.SortChildren(brxtree::TopLevel, [&](const char *x, const char *y) {
                ++innerCalls;
                foreignTexts += (atoi(x) != 0) + (atoi(y) != 0);
                return lstrcmpA(y, x);
            }));
        }
        return numeric(a, b);
    }));
    EXPECT_GT(outerCalls, 1);
    EXPECT_GT(innerCalls, 0);
    EXPECT_EQ(foreignTexts, 0);
    EXPECT_EQ(itemTexts(tree), "4 7 30 100");
    EXPECT_EQ(itemTexts(other), "d c b a");
    EXPECT_EQ(brxtree::detail::SortSlot<char>::instance().innermost(), nullptr);
}

// The parent destroys the control when the sort moves the caret, after
// every comparison: the wrapper returns without touching the window again
// and leaves no sort behind on the thread, so the next control sorts with
// its own callable.
TEST_F(SortCallableTest, ControlDestroyedInsideTheSortsNotification)
{
    brxtree::Tree t(tree);
    // "b" with a hidden child, then "a" as the caret in row 1: after the
    // sort row 1 holds item 1, so the caret changes.
    t.AddItem("b");
    t.AddItem("x");
    t.SetLevel(1, 1);
    t.AddItem("a");
    ASSERT_TRUE(t.Expand(0, false));
    ASSERT_FALSE(t.IsItemShown(1));
    t.SetCaretIndex(2);
    bool destroyed = false;
    parent.onNotification = [&](const Notification &n) {
        if (n.code == BRXN_CARETCHANGE && !destroyed) {
            destroyed = true;
            DestroyWindow(n.control);
        }
    };
    int calls = 0;
    t.SortChildren(brxtree::TopLevel, [&](const char *a, const char *b) {
        ++calls;
        return lstrcmpA(a, b);
    });
    parent.onNotification = nullptr;
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(t));
    EXPECT_GT(calls, 0);
    EXPECT_EQ(brxtree::detail::SortSlot<char>::instance().innermost(), nullptr);

    brxtree::Tree o = createOther();
    for (const char *text : {"2", "10", "1"})
        o.AddItem(text);
    int later = calls;
    EXPECT_TRUE(o.SortChildren(brxtree::TopLevel, numeric));
    EXPECT_EQ(calls, later);
    EXPECT_EQ(itemTexts(other), "1 2 10");
}

// A thread of its own: a parent, a control of many items and repeated
// sorts in both directions, while another thread does the same. Counts the
// comparisons that saw a text of the other thread's control.
struct SortingThread {
    char prefix;
    std::atomic<int> *ready;
    int foreignTexts = 0;
    int comparisons = 0;
    bool ordered = false;

    void run()
    {
        HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        brxtree::Tree t = brxtree::Tree::Create(parent, 1, {0, 0, 200, 200});
        const int count = 2000;
        for (int i = 0; i < count; ++i) {
            char text[16];
            wsprintfA(text, "%c%d", prefix, (i * 7919) % count);
            t.AddItem(text);
        }
        ready->fetch_add(1);
        while (ready->load() < 2)
            Sleep(0);
        auto compare = [this](const char *a, const char *b) {
            ++comparisons;
            foreignTexts += (a[0] != prefix) + (b[0] != prefix);
            return atoi(a + 1) - atoi(b + 1);
        };
        for (int round = 0; round < 6; ++round) {
            bool up = round % 2 == 0;
            t.SortChildren(brxtree::TopLevel,
                           [&](const char *a, const char *b) { return up ? compare(a, b) : compare(b, a); });
        }
        // The last round sorted downwards.
        ordered = true;
        for (int i = 0; i < count; ++i)
            ordered = ordered && atoi(t.GetText(i).value_or("?0").c_str() + 1) == count - 1 - i;
        DestroyWindow(parent);
    }
};

TEST(SortCallableThreads, TwoThreadsSortAtTheSameTime)
{
    std::atomic<int> ready{0};
    SortingThread first{'a', &ready};
    SortingThread second{'b', &ready};
    std::thread one([&] { first.run(); });
    std::thread two([&] { second.run(); });
    one.join();
    two.join();
    for (const SortingThread *thread : {&first, &second}) {
        EXPECT_GT(thread->comparisons, 0) << thread->prefix;
        EXPECT_EQ(thread->foreignTexts, 0) << thread->prefix;
        EXPECT_TRUE(thread->ordered) << thread->prefix;
    }
}

// A control whose window another thread owns: the thread creates a parent
// and the control, then serves its messages until it is told to stop.
class ForeignTree {
public:
    ForeignTree()
    {
        created_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this] { run(); });
        WaitForSingleObject(created_, INFINITE);
    }
    ~ForeignTree()
    {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(created_);
    }
    brxtree::Tree tree;

private:
    void run()
    {
        threadId_ = GetCurrentThreadId();
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
        HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        tree = brxtree::Tree::Create(parent, 1, {0, 0, 200, 200});
        SetEvent(created_);
        while (GetMessageA(&msg, nullptr, 0, 0) > 0)
            DispatchMessageA(&msg);
        DestroyWindow(parent);
    }
    HANDLE created_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

// The control compares on its own thread, which finds the sort of the
// calling thread; the property that carried it is gone afterwards. A third
// thread that sorts the same control meanwhile is refused, sending nothing,
// rather than have its callable's order taken for the running sort's.
TEST(SortCallableThreads, AControlOfAnotherThread)
{
    ForeignTree foreign;
    brxtree::Tree t = foreign.tree;
    ASSERT_TRUE(t);
    ASSERT_NE(GetWindowThreadProcessId(t, nullptr), GetCurrentThreadId());
    for (const char *text : {"30", "4", "100", "7"})
        t.AddItem(text);

    DWORD comparingThread = 0;
    int calls = 0;
    std::optional<bool> thirdSorted;
    DWORD thirdWait = WAIT_FAILED;
    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel, [&](const char *a, const char *b) {
        comparingThread = GetCurrentThreadId();
        if (calls++ == 0) {
            HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
            std::thread third([&] {
                thirdSorted = t.SortChildren(brxtree::TopLevel, numeric);
                SetEvent(done);
            });
            // A third thread that were let through would wait for this one.
            thirdWait = WaitForSingleObject(done, 5000);
            if (thirdWait != WAIT_OBJECT_0)
                third.detach();  // its message waits for this thread; the test has failed
            else
                third.join();
            CloseHandle(done);
        }
        return numeric(a, b);
    }));
    EXPECT_EQ(comparingThread, GetWindowThreadProcessId(t, nullptr));
    EXPECT_EQ(itemTexts(t), "4 7 30 100");
    EXPECT_EQ(thirdWait, WAIT_OBJECT_0);
    EXPECT_EQ(thirdSorted, std::optional<bool>(false));
    EXPECT_EQ(GetPropA(t, brxtree::detail::SharedSort<char>::property), nullptr);
    EXPECT_EQ(brxtree::detail::SortSlot<char>::instance().innermost(), nullptr);

    // Once the sort has ended another thread sorts the control again.
    EXPECT_TRUE(t.SortChildren(brxtree::TopLevel, [](const char *a, const char *b) { return numeric(b, a); }));
    EXPECT_EQ(itemTexts(t), "100 30 7 4");
}

}  // namespace
