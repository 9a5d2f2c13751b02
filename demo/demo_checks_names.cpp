/*
 * Turns a tree's check and label-edit notifications into changes of the tree and texts describing
 * them. reactToItemNotification picks the case. A changed check box is first carried down to the
 * items inside, then updateFolderChecks derives the folders' states from their children.
 */
#include "demo_checks_names.h"

#include "demo_tree_queries.h"

namespace {

int levelOf(brxtree::Tree tree, int index)
{
    return tree.GetLevel(index).value_or(0);
}

int checkedCount(brxtree::Tree tree)
{
    int count = 0;
    for (int i = 0; i < tree.GetCount(); ++i)
        count += tree.GetCheck(i) == BRXCHECK_CHECKED ? 1 : 0;
    return count;
}

Reaction onCheckChanged(brxtree::Tree tree, int item, int state)
{
    // For an item with nothing inside, last equals item and the loop does nothing. Item 4 with
    // last 7 has three items inside.
    int last = subtreeEnd(tree, item);
    for (int i = item + 1; i <= last; ++i)
        tree.SetCheck(i, state);
    // Has to follow the loop, since folder states are computed from the states just set.
    updateFolderChecks(tree);
    std::string what = (state == BRXCHECK_CHECKED ? "checked " : "unchecked ") + quotedText(tree, item);
    if (last > item)
        what += " and the " + std::to_string(last - item) + " items inside it";
    return {what, std::to_string(checkedCount(tree)) + " items checked"};
}

bool acceptableName(const std::string &name)
{
    return !name.empty() && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

void updateFolderChecks(brxtree::Tree tree)
{
    // From the bottom up, so that a folder's items have their states first.
    for (int i = tree.GetCount() - 1; i >= 0; --i) {
        int level = levelOf(tree, i);
        bool any = false, all = true, mixed = false;
        for (int j = i + 1; j < tree.GetCount() && levelOf(tree, j) > level; ++j) {
            // Deeper items are skipped because their folder, handled earlier, already sums them
            // up.
            if (levelOf(tree, j) != level + 1)
                continue;
            int state = tree.GetCheck(j).value_or(BRXCHECK_UNCHECKED);
            any = any || state != BRXCHECK_UNCHECKED;
            all = all && state == BRXCHECK_CHECKED;
            mixed = mixed || state == BRXCHECK_MIXED;
        }
        // Items without children keep their own state; without this test, all would still be true
        // and check them. One checked and one unchecked child make the folder mixed, as does a
        // single mixed child.
        if (i + 1 < tree.GetCount() && levelOf(tree, i + 1) > level)
            tree.SetCheck(i, all && !mixed ? BRXCHECK_CHECKED : any ? BRXCHECK_MIXED : BRXCHECK_UNCHECKED);
    }
}

ItemAnswer reactToItemNotification(const brxtree::ItemNotification &notification)
{
    brxtree::Tree tree = notification.control;
    int item = notification.Item();
    ItemAnswer answer;
    switch (notification.code) {
    case BRXN_CHECKCHANGED:
        answer.reaction = onCheckChanged(tree, item, notification.record->newState);
        break;
    case BRXN_BEGINLABELEDIT:
        answer.reaction = {"renaming " + quotedText(tree, item),
                           "Renaming " + quotedText(tree, item) + ": Enter keeps the new name, Escape the old one"};
        break;
    case BRXN_ENDLABELEDIT: {
        std::optional<std::string> name = notification.Text();
        // No text at all means a cancelled edit, whereas an empty text is a name and gets refused
        // below.
        if (!name) {
            answer.reaction = {"renaming cancelled", "The name stays " + quotedText(tree, item)};
        } else if (!acceptableName(*name)) {
            answer.reaction = {"refused the name '" + *name + "'", "A name can be neither empty nor hold / or \\"};
        } else {
            // Set for an acceptable name alone; the other branches leave the default result.
            answer.result = 1;
            answer.reaction = {"renamed " + quotedText(tree, item) + " to '" + *name + "'", "Renamed to '" + *name + "'"};
        }
        break;
    }
    default:
        break;
    }
    return answer;
}
