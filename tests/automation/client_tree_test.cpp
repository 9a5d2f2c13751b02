// The tree and its properties as a UI Automation client reads them
// through the system's flat client functions: in this process, from
// another thread, and from a second process.
#include "automation/automation_fixture.h"

#include <stdlib.h>

#include <set>

namespace {

// Compares the control's element tree, as UI Automation client functions report it, with the
// answers of the control's own messages. A test builds a control from a list of levels, takes the
// root node from the window, then steps through it with navigateNode or collects it with findAll.
// walkLines turns a walk into plain text, so that a walk made here can be compared with one
// printed by a second run of this same program. The test thread owns the control, so it must keep
// pumping messages while another thread or process asks.
class ClientTreeTest : public AutomationTest {
protected:
    void buildLevels(std::initializer_list<int> levels, bool table = false)
    {
        create(TREE_STYLE | WS_VSCROLL, 200, 120);
        if (table)
            useColumns();
        build(levels);
    }

    // Every element in walking order: depth, type, name and, for items,
    // level and place.
    static std::vector<std::string> walkLines(const UiaNode &node, int depth = 0)
    {
        // The node passed in is not listed, just what lies below it. A node without children gives
        // an empty list.
        std::vector<std::string> lines;
        for (UiaNode child = navigateNode(node, NavigateDirection_FirstChild); child;
             child = navigateNode(child, NavigateDirection_NextSibling)) {
            std::string line = std::to_string(depth) + " " + std::to_string(nodeNumber(child, UIA_ControlTypePropertyId)) +
                               " \"" + nodeText(child, UIA_NamePropertyId) + "\"";
            if (nodeNumber(child, UIA_ControlTypePropertyId) == UIA_TREE_ITEM_CONTROL_TYPE)
                line += " level " + std::to_string(nodeNumber(child, UIA_LevelPropertyId)) + ", " +
                        std::to_string(nodeNumber(child, UIA_PositionInSetPropertyId)) + " of " +
                        std::to_string(nodeNumber(child, UIA_SizeOfSetPropertyId));
            // An item's line goes in before those of its descendants: without columns, levels {0,
            // 1, 0} give the depths 0, 1, 0.
            lines.push_back(line);
            std::vector<std::string> below = walkLines(child, depth + 1);
            lines.insert(lines.end(), below.begin(), below.end());
        }
        return lines;
    }
};

// With level gaps every deeper item hangs under the item BRXM_GETPARENT
// names, hidden items are in the tree, and a table's cells come first
// under their item; the client's walk and the providers' agree with the
// messages.
TEST_F(ClientTreeTest, TheWalkReadsTheTreeTheMessagesGive)
{
    const std::initializer_list<int> trees[] = {
        {0, 1, 2, 2, 1, 0, 1}, {0, 3, 2, 1}, {1, 0, 2}, {0, 2, 3, 1, 0}, {0},
    };
    for (const auto &levels : trees) {
        buildLevels(levels);
        // Collapses item 0, so that deeper items right after it lose their rows but must still be
        // walked. In {1, 0, 2} and {0} nothing deeper follows it, so nothing is hidden.
        send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
        EXPECT_EQ(checkTreeWalk(tree, true), "");
        EXPECT_EQ(checkTreeWalk(tree, false), "");
    }
    create();
    EXPECT_EQ(checkTreeWalk(tree, true), "") << "an empty control";

    buildLevels({0, 1, 1, 0}, true);
    setCell(1, 1, "12 KB");
    setCell(2, 2, "note");
    EXPECT_EQ(checkTreeWalk(tree, true), "");
    EXPECT_EQ(checkTreeWalk(tree, false), "");
}

TEST_F(ClientTreeTest, FindMeetsEveryElementOnceWithItsOwnRuntimeId)
{
    for (bool table : {false, true}) {
        buildLevels({0, 1, 2, 0, 1}, table);
        UiaNode rootNode = nodeOfWindow(tree);
        std::vector<UiaNode> all = findAll(rootNode);
        int columns = table ? 3 : 0;
        // The root, five items and, in a table, three cells under each: 6 elements without
        // columns, 21 with them. No cell was given text, so empty cells count too.
        EXPECT_EQ(all.size(), (size_t)(1 + 5 + 5 * columns));
        std::set<std::vector<int>> ids;
        for (size_t k = 1; k < all.size(); ++k)
            ids.insert(nodeRuntimeId(all[k]));
        EXPECT_EQ(ids.size(), all.size() - 1);
        // One empty id would pass the count above as a distinct value, hence the separate check.
        EXPECT_EQ(ids.count(std::vector<int>()), 0u) << "every element below the root has a runtime id";
    }
}

TEST_F(ClientTreeTest, PropertiesOfTheRootAndTheItems)
{
    buildLevels({0, 1, 1, 0});
    SetWindowTextA(tree, "Folders");
    // These steps mark different items: 2 is disabled, 1 and 2 lose their rows under the collapsed
    // item 0, and the caret sits on 3. One pass over the items can then tell the properties apart.
    send(BRXM_ENABLEITEM, 2, 0);
    send(BRXM_EXPAND, 0, BRXEXPAND_PARAM(0, 0));
    send(BRXM_SETCARETINDEX, 3);
    UiaNode rootNode = nodeOfWindow(tree);
    ASSERT_TRUE(rootNode);
    EXPECT_EQ(nodeNumber(rootNode, UIA_ControlTypePropertyId), UIA_TREE_CONTROL_TYPE);
    EXPECT_EQ(nodeText(rootNode, UIA_NamePropertyId), "Folders");
    EXPECT_EQ(nodeFlag(rootNode, UIA_IsKeyboardFocusablePropertyId), 1);

    std::vector<UiaNode> all = findAll(rootNode);
    ASSERT_EQ(all.size(), 5u);
    for (bool focused : {false, true}) {
        SetFocus(focused ? tree : parent.hwnd());
        for (int i = 0; i < 4; ++i) {
            const UiaNode &node = all[(size_t)i + 1];
            EXPECT_EQ(nodeNumber(node, UIA_ControlTypePropertyId), UIA_TREE_ITEM_CONTROL_TYPE);
            EXPECT_EQ(nodeFlag(node, UIA_HasKeyboardFocusPropertyId), focused && i == 3 ? 1 : 0) << i;
            EXPECT_EQ(nodeFlag(node, UIA_IsKeyboardFocusablePropertyId), 1);
            EXPECT_EQ(nodeFlag(node, UIA_IsEnabledPropertyId), i != 2 ? 1 : 0) << i;
            // The collapsed folder's children have no row.
            EXPECT_EQ(nodeFlag(node, UIA_IsOffscreenPropertyId), i == 1 || i == 2 ? 1 : 0) << i;
        }
    }
    EnableWindow(tree, FALSE);
    EXPECT_EQ(nodeFlag(all[1], UIA_IsEnabledPropertyId), 0) << "a disabled control greys every item";
    EnableWindow(tree, TRUE);

    // Automation ids are the items' own while they exist.
    std::string first = nodeText(all[1], UIA_AutomationIdPropertyId);
    std::string last = nodeText(all[4], UIA_AutomationIdPropertyId);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, last);
    // Inserting at the top moves item 0 to index 1 and item 3 to index 4. The nodes fetched before
    // must still give the old ids and names, so neither may depend on an earlier index.
    send(BRXM_INSERTITEM, 0, (LPARAM)"new");
    EXPECT_EQ(nodeText(all[1], UIA_AutomationIdPropertyId), first);
    EXPECT_EQ(nodeText(all[4], UIA_NamePropertyId), "3") << "the node follows its item";
}

TEST_F(ClientTreeTest, AnItemsStatusIsTheOtherColumns)
{
    buildLevels({0, 0}, true);
    setCell(0, 1, "12 KB");
    setCell(0, 2, "C++ source");
    std::vector<UiaNode> all = findAll(nodeOfWindow(tree));
    // The root, then each item with its three cells.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(nodeText(all[1], UIA_ItemStatusPropertyId), "Size: 12 KB, C++ source");
    // Index 5 is the second item: the root, the first item and its three cells take 0 to 4.
    EXPECT_EQ(nodeText(all[5], UIA_ItemStatusPropertyId), "") << "no other columns";
    EXPECT_EQ(nodeNumber(all[3], UIA_ControlTypePropertyId), UIA_TEXT_CONTROL_TYPE);
    EXPECT_EQ(nodeText(all[3], UIA_NamePropertyId), "12 KB");
}

// Wine's client side calls the provider on the client's thread; the
// control answers on its own.
TEST_F(ClientTreeTest, ACallFromAnotherThreadIsAnsweredOnTheControlsThread)
{
    buildLevels({0, 1});
    // The thread's work lives on the heap: a thread that never ends keeps
    // it, and the provider's reference, when the test gives up on it.
    struct Work {
        HWND tree;
        std::string rootName, childName;
        HRESULT direct;
        IRawElementProviderFragmentRoot *provider;
    };
    SetWindowTextA(tree, "Folders");
    ComRef<IRawElementProviderFragmentRoot> provider = rootProviderOf(tree);
    ASSERT_TRUE(provider);
    // This reference belongs to the thread's work and not to the local ComRef, which lets go when
    // the test returns early on a failed assertion.
    provider->AddRef();
    Work *shared = new Work{tree, "", "", E_FAIL, provider.get()};
    struct Client {
        static DWORD WINAPI run(void *context)
        {
            Work *w = (Work *)context;
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            {
                // The inner block releases the node and the interface before CoUninitialize runs.
                UiaNode node = nodeOfWindow(w->tree);
                w->rootName = nodeText(node, UIA_NamePropertyId);
                w->childName = nodeText(navigateNode(node, NavigateDirection_FirstChild), UIA_NamePropertyId);
                ComRef<IRawElementProviderSimple> simple = simpleOf(w->provider);
                VARIANT value;
                VariantInit(&value);
                w->direct = simple->GetPropertyValue(UIA_ControlTypePropertyId, &value);
                // A wrong type or value is folded into the one result the test checks, even when
                // the call itself returned S_OK.
                if (value.vt != VT_I4 || value.lVal != UIA_TREE_CONTROL_TYPE)
                    w->direct = E_UNEXPECTED;
            }
            CoUninitialize();
            return 0;
        }
    };
    HANDLE thread = CreateThread(nullptr, 0, Client::run, shared, 0, nullptr);
    ASSERT_TRUE(thread);
    DWORD waited;
    // WAIT_OBJECT_0 is the end of the thread and WAIT_OBJECT_0 + 1 is waiting input. A plain wait
    // would block the thread that has to answer the client. The 10 seconds start anew after each
    // batch of messages.
    while ((waited = MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT)) == WAIT_OBJECT_0 + 1)
        pumpMessages();
    // After a timeout the test must leave here: the thread may still write to the shared work,
    // which is freed below.
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "the client's thread did not end";
    CloseHandle(thread);
    Work work = *shared;
    shared->provider->Release();
    delete shared;
    EXPECT_EQ(work.rootName, "Folders");
    EXPECT_EQ(work.childName, "0");
    EXPECT_EQ(work.direct, S_OK);
}

// The second process's side of the next test.
TEST_F(ClientTreeTest, DISABLED_SecondProcess)
{
    // The DISABLED_ prefix keeps a normal run from starting this without a window. The handle
    // arrives as hexadecimal text.
    const char *window = getenv("BRXTREE_AUTOMATION_WINDOW");
    ASSERT_NE(window, nullptr);
    HWND target = (HWND)(INT_PTR)strtoll(window, nullptr, 16);
    for (const std::string &line : walkLines(nodeOfWindow(target)))
        printf("ELEMENT %s\n", line.c_str());
    fflush(stdout);
}

TEST_F(ClientTreeTest, ASecondProcessReadsTheSameTree)
{
    buildLevels({0, 1, 2, 1, 0, 3, 1}, true);
    setCell(1, 1, "4 KB");
    send(BRXM_EXPAND, 4, BRXEXPAND_PARAM(0, 0));
    ASSERT_EQ(checkTreeWalk(tree, true), "");
    std::vector<std::string> here = walkLines(nodeOfWindow(tree));

    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    char window[32];
    snprintf(window, sizeof(window), "%llx", (unsigned long long)(INT_PTR)tree);
    // Must be set before CreateProcessA, since the child gets a copy of the environment as it is
    // then.
    SetEnvironmentVariableA("BRXTREE_AUTOMATION_WINDOW", window);
    std::string command = std::string("\"") + program +
                          "\" --gtest_also_run_disabled_tests --gtest_filter=ClientTreeTest.DISABLED_SecondProcess";
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 1 << 16));
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
    // The child holds its own inherited copy. With this one closed, the pipe has no writer left
    // once the child has ended.
    CloseHandle(writeEnd);
    CloseHandle(process.hThread);
    // The second process's calls reach this thread as sent messages.
    std::string output;
    for (;;) {
        // The wait comes before the drain, so when it reports the child's end the loop below still
        // collects the last output.
        DWORD waited = MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 30000, QS_ALLINPUT);
        DWORD available = 0;
        // PeekNamedPipe returns at once, while ReadFile on an empty pipe would block and stop this
        // thread from answering the child.
        while (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available) {
            char buffer[4096];
            DWORD got = 0;
            if (!ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) || !got)
                break;
            output.append(buffer, got);
        }
        if (waited != WAIT_OBJECT_0 + 1)
            break;
        pumpMessages();
    }
    CloseHandle(process.hProcess);
    CloseHandle(readEnd);

    std::vector<std::string> there;
    for (size_t at = output.find("ELEMENT "); at != std::string::npos; at = output.find("ELEMENT ", at + 1)) {
        size_t end = output.find_first_of("\r\n", at);
        // Cuts off the 8 characters of the prefix: with at 10 and end 30, the 12 characters from
        // 18 on are kept.
        there.push_back(output.substr(at + 8, end - at - 8));
    }
    EXPECT_EQ(there, here) << output;
    // 7 items and 21 cells make 28, so two walks that both stop early cannot pass by being equal.
    EXPECT_EQ(there.size(), (size_t)(7 + 7 * 3));
}

}  // namespace
