#include "demo_reactions.h"

#include "brxtree.h"
#include "demo_columns.h"
#include "demo_drag_move.h"
#include "demo_scenes.h"
#include "demo_tree_queries.h"

namespace {

TreeDragInfo *dragInfo(HWND tree)
{
    return (TreeDragInfo *)send(tree, BRXM_GETDRAGINFO);
}

// The item the pointer is over during a drag, -1 outside the tree.
int dragTarget(HWND tree)
{
    const TreeDragInfo *info = dragInfo(tree);
    return info->dragTargetWindow == tree ? (int)info->dragTargetItem : -1;
}

// The last target reported, so that the console shows each new target once.
int reportedTarget = -1;

Reaction onDragging(HWND tree)
{
    int source = (int)send(tree, BRXM_GETCURSEL);
    int target = dragTarget(tree);
    std::string refusal = dropRefusal(tree, source, target);
    if (!refusal.empty())
        dragInfo(tree)->dragCursor = LoadCursorA(nullptr, (LPCSTR)IDC_NO);
    if (target == reportedTarget)
        return {};
    reportedTarget = target;
    std::string name = quotedText(tree, source);
    std::string status = refusal.empty() ? "Drop " + name + " to move it under " + quotedText(tree, target)
                                         : "Cannot drop here: " + refusal;
    return {target < 0 ? "outside the tree" : "over " + quotedText(tree, target), status};
}

Reaction onDragNotification(HWND tree, int code)
{
    switch (code) {
    case BRXN_BEGINDRAG: {
        reportedTarget = -2;
        std::string name = quotedText(tree, (int)send(tree, BRXM_GETCURSEL));
        return {"dragging " + name, "Dragging " + name};
    }
    case BRXN_DRAGGING:
        return onDragging(tree);
    case BRXN_DROP: {
        std::string result = moveSubtree(tree, (int)send(tree, BRXM_GETCURSEL), dragTarget(tree));
        return {result, result};
    }
    case BRXN_DRAGCANCEL:
        return {"drag cancelled", "Drag cancelled"};
    default:
        return {};
    }
}

Reaction onTitleNotification(int scene, HWND tree, int code)
{
    if (code == BRXN_COLUMNRESIZED) {
        std::string widths = describeColumnWidths(tree);
        return {widths, "Column widths: " + widths};
    }
    if (code == BRXN_LCLICKTITLE) {
        int column = (int)send(tree, BRXM_GETPRESSEDCOLUMN);
        const std::vector<SceneColumn> &columns = sceneColumns(scene);
        TreeCompareProc compare = column >= 0 && column < (int)columns.size() ? columns[column].compare : nullptr;
        std::string done = sortByPressedTitle(tree, compare);
        return {done, done};
    }
    return {};
}

// "Selected: 'paint.cpp'", or in multiple-selection mode "3 items selected".
std::string describeSelection(HWND tree)
{
    LRESULT count = send(tree, BRXM_GETSELCOUNT);
    if (count >= 0)
        return count == 1 ? "1 item selected" : std::to_string(count) + " items selected";
    LRESULT selected = send(tree, BRXM_GETCURSEL);
    return selected < 0 ? "Nothing selected" : "Selected: " + quotedText(tree, (int)selected);
}

}  // namespace

std::string initialStatus(int scene, HWND tree)
{
    if (scene == SCENE_TREE)
        return "Drag an item onto another to move it there with everything inside it";
    if (scene == SCENE_MULTIPLE)
        return describeSelection(tree);
    int pressed = (int)send(tree, BRXM_GETPRESSEDCOLUMN);
    std::string widths = "Column widths: " + describeColumnWidths(tree);
    return pressed < 0 ? widths : "Sorted by " + columnTitle(tree, pressed) + ". " + widths;
}

std::string expandOrCollapseCaret(HWND tree)
{
    int item = (int)send(tree, BRXM_GETCARETINDEX);
    if (send(tree, BRXM_GETCHILDCOUNT, item, 0) <= 0)
        return std::string();
    bool expanded = send(tree, BRXM_ISEXPANDED, item) != 0;
    send(tree, BRXM_EXPAND, item, BRXEXPAND_PARAM(!expanded, 0));
    return (expanded ? "collapsed " : "expanded ") + quotedText(tree, item);
}

Reaction reactToNotification(int scene, HWND tree, int code)
{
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
