// Fixture of the UI Automation tests: a tree control on a recording
// parent, read through the system's client functions or its provider
// objects, and the events the control raises, as the control's test
// switch hands them over.
#ifndef BRXTREE_TEST_AUTOMATION_FIXTURE_H
#define BRXTREE_TEST_AUTOMATION_FIXTURE_H

#include "automation/automation_tree.h"
#include "support/automation_client.h"
#include "support/tree_fixture.h"

#include <string>
#include <vector>

class AutomationTest : public TreeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The root provider of the current control.
    Element root();
    // The element of an item, a cell or a header, made by the control.
    Element element(const TreeNode &node);
    Element item(int index) { return element(itemNode(index)); }

    // Three columns after the tree column's own: titles "Size" and "" and
    // none, cells set with setCell.
    void useColumns();
    void setCell(int index, int column, const char *text);
};

// BRXM_SORTCHILDREN's comparison of the reversed order of the texts.
LONG CALLBACK descendingOrder(HWND, LPCSTR first, LPCSTR second);

// The events the control raises while the object lives, as
// "EVENT:element name" (the root is "tree"); property changes add
// "=value", structure changes the change's name.
class AutomationEvents {
public:
    AutomationEvents();
    ~AutomationEvents();
    AutomationEvents(const AutomationEvents &) = delete;
    AutomationEvents &operator=(const AutomationEvents &) = delete;

    std::vector<std::string> take();

    // The runtime id that the last structure change carried.
    std::vector<int> lastRuntimeId;

private:
    static void sink(IRawElementProviderSimple *element, const struct AutomationEventRecord &record);
    std::vector<std::string> events;
};

std::string describe(const std::vector<std::string> &events);

#endif
