/*
 * Passes each notification code to the code that changes the tree and returns what to print and
 * show. A drag is a sequence: its begin code resets reportedTarget, each dragging code tests the
 * target and sets the cursor, and the drop moves the subtree and refreshes the folder checks.
 * Title codes go to the column functions, with the text order taken from the scene's column table.
 * All trees share reportedTarget, so it serves one drag at a time.
 */
#include "demo_reactions.h"

#include "demo_checks_names.h"
#include "demo_columns.h"
#include "demo_drag_move.h"
#include "demo_scenes.h"
#include "demo_tree_queries.h"

namespace {

// The item the pointer is over during a drag, -1 outside the tree.
int dragTarget(brxtree::Tree tree)
{
    const TreeDragInfo *info = tree.GetDragInfo();
    return info->dragTargetWindow == tree.hwnd() ? (int)info->dragTargetItem : -1;
}

// The dragged item: the selection, which the drag leaves alone.
int dragSource(brxtree::Tree tree)
{
    return tree.GetCurSel().value_or(-1);
}

// The last target reported, so that the console shows each new target once.
int reportedTarget = -1;

Reaction onDragging(brxtree::Tree tree)
{
    int source = dragSource(tree);
    int target = dragTarget(tree);
    // The refusal and cursor are worked out before the test for a repeated target, so that the
    // cursor is set on every dragging code over a forbidden place and not just on the first.
    std::string refusal = dropRefusal(tree, source, target);
    if (!refusal.empty())
        tree.GetDragInfo()->dragCursor = LoadCursorA(nullptr, (LPCSTR)IDC_NO);
    if (target == reportedTarget)
        return {};
    reportedTarget = target;
    std::string name = quotedText(tree, source);
    std::string status = refusal.empty() ? "Drop " + name + " to move it under " + quotedText(tree, target)
                                         : "Cannot drop here: " + refusal;
    return {target < 0 ? "outside the tree" : "over " + quotedText(tree, target), status};
}

Reaction onDragNotification(brxtree::Tree tree, int code)
{
    switch (code) {
    case BRXN_BEGINDRAG: {
        // -2 is neither an item nor the -1 for outside the tree, so the first target is reported
        // even if the drag starts outside.
        reportedTarget = -2;
        std::string name = quotedText(tree, dragSource(tree));
        return {"dragging " + name, "Dragging " + name};
    }
    case BRXN_DRAGGING:
        return onDragging(tree);
    case BRXN_DROP: {
        // moveSubtree tests the target again, so a drop on a forbidden one moves nothing and the
        // result gives the reason.
        std::string result = moveSubtree(tree, dragSource(tree), dragTarget(tree));
        // The folders the items left and joined show their new contents.
        updateFolderChecks(tree);
        return {result, result};
    }
    case BRXN_DRAGCANCEL:
        return {"drag cancelled", "Drag cancelled"};
    default:
        return {};
    }
}

Reaction onTitleNotification(int scene, brxtree::Tree tree, int code)
{
    if (code == BRXN_COLUMNRESIZED) {
        std::string widths = describeColumnWidths(tree);
        return {widths, "Column widths: " + widths};
    }
    if (code == BRXN_LCLICKTITLE) {
        int column = tree.GetPressedColumn().value_or(-1);
        const std::vector<SceneColumn> &columns = sceneColumns(scene);
        // The order is null for a scene without columns, a column with no order of its own, or no
        // pressed column; in the last case sortByPressedTitle returns an empty string before using
        // it.
        TextOrder order = column >= 0 && column < (int)columns.size() ? columns[column].order : nullptr;
        std::string done = sortByPressedTitle(tree, order);
        return {done, done};
    }
    return {};
}

// "Selected: 'paint.cpp'", or in multiple-selection mode "3 items selected".
std::string describeSelection(brxtree::Tree tree)
{
    // Having a count at all, even 0, is taken as multiple-selection mode; without one the single
    // selection is described.
    if (std::optional<int> count = tree.GetSelCount())
        return *count == 1 ? "1 item selected" : std::to_string(*count) + " items selected";
    std::optional<int> selected = tree.GetCurSel();
    return selected ? "Selected: " + quotedText(tree, *selected) : "Nothing selected";
}

}  // namespace

std::string initialStatus(int scene, brxtree::Tree tree)
{
    if (scene == SCENE_TREE)
        return "Drag an item onto another to move it; F2 or a slow second click renames it";
    if (scene == SCENE_MULTIPLE)
        return describeSelection(tree);
    std::optional<int> pressed = tree.GetPressedColumn();
    std::string widths = "Column widths: " + describeColumnWidths(tree);
    return pressed ? "Sorted by " + columnTitle(tree, *pressed) + ". " + widths : widths;
}

std::string expandOrCollapseCaret(brxtree::Tree tree)
{
    // The caret stands for the item clicked, which relies on the control having moved it there
    // before sending the code.
    int item = tree.GetCaretIndex();
    if (tree.GetChildCount(item).value_or(0) <= 0)
        return std::string();
    // Read before the change, because both the new state and the returned wording follow from the
    // old one.
    bool expanded = tree.IsExpanded(item);
    tree.Expand(item, !expanded);
    return (expanded ? "collapsed " : "expanded ") + quotedText(tree, item);
}

Reaction reactToNotification(int scene, const brxtree::Notification &notification)
{
    brxtree::Tree tree = notification.control;
    int code = notification.code;
    switch (code) {
    case BRXN_LCLICKBUTTON:
    case BRXN_LDBLCLKTEXT: {
        std::string done = expandOrCollapseCaret(tree);
        return {done, std::string()};
    }
    case BRXN_BEGINDRAG:
    case BRXN_DRAGGING:
    case BRXN_DROP:
    case BRXN_DRAGCANCEL:
        return onDragNotification(tree, code);
    case BRXN_COLUMNRESIZED:
    case BRXN_LCLICKTITLE:
        return onTitleNotification(scene, tree, code);
    case BRXN_SELCHANGE:
        return {std::string(), describeSelection(tree)};
    default:
        return {};
    }
}
