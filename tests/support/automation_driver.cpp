// exerciseAutomation: a client that calls the provider at random and
// checks every answer against the control's messages and against the
// accessibility server, which the issue asks the provider to agree with
// (and which its own driver checks against the messages).
#include "support/automation_client.h"

#include <math.h>

#include "automation/automation_root.h"
#include "automation/automation_tree.h"
#include "brxtree.h"
#include "support/control_helpers.h"
#include "support/random_client.h"

namespace {

// The buffer holds four LONGs at their widest: 11 characters each plus 8 of punctuation and the
// terminator make 53, under 80.
std::string rectText(const RECT &r)
{
    char text[80];
    snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

// The server's helpers write "<null>" for a missing text, while the provider's texts are compared
// as plain strings. Folding it into an empty string lets a missing and an empty text count as
// equal.
std::string serverText(const std::string &text)
{
    return text == "<null>" ? std::string() : text;
}

// Each call draws a node and one check. A check reads the provider's answer, works out the
// expected one from the control's messages or from the accessibility server, and reports through
// the base's check and checkResult. Nodes are TreeNode values, turned into elements on demand by
// elementOf and compared by runtime id, not by pointer. Actions are bracketed by two snapshots of
// the control.
class Driver : public RandomClient {
public:
    Driver(IRawElementProviderFragmentRoot *provider, HWND control, unsigned seed, bool mutating)
        : RandomClient(control, seed), root(provider), mutate(mutating)
    {
        // With a null tree there is no control to ask, so server stays empty. The checks made by
        // callOne need it, and only checkDisconnected does without it.
        if (tree)
            server = clientObjectOf(tree);
    }

private:
    int columns() const { return (int)send(BRXM_GETCOLUMNS); }
    // Decides whether items have cells at all. A single column without the title row is a plain
    // tree, where an item's first child is an item; two columns, or one under a title row, put
    // cells in between.
    bool table() const { return send(BRXM_GETSHOWHEADER) || columns() > 1; }
    bool shown(int i) const { return send(BRXM_ISITEMSHOWN, (WPARAM)i) != 0; }
    bool checkBoxes() const { return (send(BRXM_GETEXTENDEDSTYLE) & BRXTREE_EX_CHECKBOXES) != 0; }

    // The root is the object under test itself, asked for its fragment interface; the other nodes
    // come from the control's window. The result is empty when no element could be made, which
    // checkProperties reports.
    Element elementOf(const TreeNode &node)
    {
        Element made;
        if (node.kind == NodeKind::ROOT)
            root->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)made.out());
        else
            automationElementOfWindow(tree, node, made.out());
        return made;
    }

    std::vector<int> idOf(const TreeNode &node)
    {
        Element made = elementOf(node);
        // The -1 stands for an element that was not made, so that it does not compare equal to the
        // empty id checkRoot uses for a missing element.
        return made ? elementRuntimeId(made.get()) : std::vector<int>{-1};
    }

    std::string name(const TreeNode &node)
    {
        switch (node.kind) {
        case NodeKind::ROOT: return "root";
        case NodeKind::ITEM: return "item " + std::to_string(node.index);
        case NodeKind::CELL: return "cell " + std::to_string(node.index) + "." + std::to_string(node.column);
        default:             return "header " + std::to_string(node.column);
        }
    }

    // The items whose parent is p (-1: none), in order.
    std::vector<int> childrenOf(int p)
    {
        std::vector<int> out;
        // For p = -1 this starts at item 0 and looks at all the items, since the level test below
        // applies only to a real parent.
        for (int i = p + 1; i < count(); ++i) {
            // Items are numbered parents first, so a subtree ends at the first item that is not
            // deeper than p. With levels 0, 1, 2, 1, 0 and p = 0 the loop looks at items 1 to 3,
            // stops at 4 and returns 1 and 3; item 2 is skipped as a grandchild.
            if (p >= 0 && (int)send(BRXM_GETLEVEL, (WPARAM)i) <= (int)send(BRXM_GETLEVEL, (WPARAM)p))
                break;
            if ((int)send(BRXM_GETPARENT, (WPARAM)i) == p)
                out.push_back(i);
        }
        return out;
    }

    // Where a navigation from a node must end, by the messages.
    bool expectedNeighbour(const TreeNode &from, NavigateDirection direction, TreeNode *to)
    {
        // Zero cells stands for a plain tree, so the cases below need only test this number to
        // know whether cells lie between an item and its child items.
        int cells = table() ? columns() : 0;
        // Takes positions outside the list on purpose: at + 1 past the last sibling, or -1 for the
        // last of an empty list, means there is no neighbour, and *to is left alone.
        auto itemOr = [&](const std::vector<int> &items, int at) {
            if (at < 0 || at >= (int)items.size())
                return false;
            *to = itemNode(items[(size_t)at]);
            return true;
        };
        switch (from.kind) {
        // The root's children are the top-level items only. Headers name the root as their parent,
        // but stepping down from the root does not lead to them.
        case NodeKind::ROOT: {
            std::vector<int> top = childrenOf(-1);
            if (direction == NavigateDirection_FirstChild)
                return itemOr(top, 0);
            if (direction == NavigateDirection_LastChild)
                return itemOr(top, (int)top.size() - 1);
            return false;
        }
        case NodeKind::ITEM: {
            int p = (int)send(BRXM_GETPARENT, (WPARAM)from.index);
            std::vector<int> siblings = childrenOf(p), mine = childrenOf(from.index);
            int at = 0;
            // Needs the item to be in the list, which holds because childrenOf selects by the same
            // BRXM_GETPARENT answer that gave p.
            while (siblings[(size_t)at] != from.index)
                ++at;
            switch (direction) {
            case NavigateDirection_Parent:
                *to = parentNode(p);
                return true;
            case NavigateDirection_NextSibling:
                return itemOr(siblings, at + 1);
            case NavigateDirection_PreviousSibling:
                // Under an item the cells come before the child items, so the sibling before the
                // first child is the parent's last cell. With 3 columns, going back from the first
                // child of item 4 gives cell 4.2. A top-level item has no parent with cells, and
                // so nothing before the first.
                if (at > 0)
                    return itemOr(siblings, at - 1);
                if (p < 0 || !cells)
                    return false;
                *to = cellNode(p, cells - 1);
                return true;
            case NavigateDirection_FirstChild:
                if (cells) {
                    *to = cellNode(from.index, 0);
                    return true;
                }
                return itemOr(mine, 0);
            // Only LastChild is left here, as directions are drawn from the five valid ones. Child
            // items follow the cells, so the last cell is the answer only for an item without
            // children.
            default:
                if (!mine.empty())
                    return itemOr(mine, (int)mine.size() - 1);
                if (!cells)
                    return false;
                *to = cellNode(from.index, cells - 1);
                return true;
            }
        }
        case NodeKind::CELL:
            switch (direction) {
            case NavigateDirection_Parent:
                *to = itemNode(from.index);
                return true;
            case NavigateDirection_NextSibling:
                if (from.column + 1 < cells) {
                    *to = cellNode(from.index, from.column + 1);
                    return true;
                }
                // The mirror of PreviousSibling on an item: after the last cell comes the item's
                // first child item, if it has one.
                return itemOr(childrenOf(from.index), 0);
            case NavigateDirection_PreviousSibling:
                if (from.column == 0)
                    return false;
                *to = cellNode(from.index, from.column - 1);
                return true;
            default:
                return false;
            }
        // Headers can only be left towards the root; they have no siblings or children to step to.
        default:
            if (direction != NavigateDirection_Parent)
                return false;
            *to = rootNode();
            return true;
        }
    }

    // In a table one draw in ten gives the root, two a cell, one a header and six an item. Without
    // cells the last three groups all give items. An empty tree leaves only the root, which also
    // keeps next from being asked for an index out of none.
    TreeNode anyNode()
    {
        int n = count();
        unsigned kind = next(10);
        if (n == 0 || kind == 0)
            return rootNode();
        int index = (int)next((unsigned)n);
        if (table() && kind <= 2)
            return cellNode(index, (int)next((unsigned)columns()));
        if (table() && kind == 3)
            return headerNode((int)next((unsigned)columns()));
        return itemNode(index);
    }

    void callOne() override
    {
        TreeNode node = anyNode();
        // Cases 7 and 8 both fall to act, so two calls in nine change the control when mutate is
        // set. Without it the draw stops at 6 and act is not reached.
        switch (next(mutate ? 9 : 7)) {
        case 0: checkProperties(node); break;
        case 1: checkNavigation(node); break;
        case 2: checkRect(node); break;
        case 3: checkPoint(); break;
        case 4: checkRoot(); break;
        case 5: checkPatterns(node); break;
        case 6: checkBadArguments(node); break;
        default: act(node); break;
        }
    }

    void checkProperties(const TreeNode &node)
    {
        Element e = elementOf(node);
        std::string what = name(node);
        if (!check(bool(e), what + " was not made"))
            return;
        long type = elementNumber(e.get(), UIA_ControlTypePropertyId);
        std::string text = elementText(e.get(), UIA_NamePropertyId);
        std::string id = elementText(e.get(), UIA_AutomationIdPropertyId);
        switch (node.kind) {
        case NodeKind::ROOT:
            check(type == UIA_TREE_CONTROL_TYPE, "the root's type");
            check(text == serverText(nameOf(server.get(), CHILDID_SELF)), "the root's name \"" + text + "\"");
            // GetFocus sees only the calling thread's focus, so the driver has to run on the
            // thread that owns the tree.
            check(elementFlag(e.get(), UIA_HasKeyboardFocusPropertyId) == (GetFocus() == tree), "the root's focus");
            return;
        case NodeKind::CELL:
            check(type == UIA_TEXT_CONTROL_TYPE, what + "'s type");
            check(text == itemCellText(tree, node.index, node.column), what + " is named \"" + text + "\"");
            check(!id.empty(), what + " has no automation id");
            return;
        case NodeKind::HEADER:
            check(type == UIA_HEADER_ITEM_CONTROL_TYPE, what + "'s type");
            check(text == columnTitle(tree, node.column), what + " is named \"" + text + "\"");
            return;
        case NodeKind::ITEM:
            break;
        }
        // Accessibility child ids count from 1, as CHILDID_SELF is 0: item 0 is child 1.
        LONG id1 = node.index + 1;
        LONG state = stateOf(server.get(), id1);
        int p = (int)send(BRXM_GETPARENT, (WPARAM)node.index);
        std::vector<int> siblings = childrenOf(p);
        // The place in the set counts from 1 among the children of the same parent. For siblings
        // 1, 3 and 7, item 3 has position 2 in a set of 3.
        int position = 1;
        while (siblings[(size_t)position - 1] != node.index)
            ++position;
        check(type == UIA_TREE_ITEM_CONTROL_TYPE, what + "'s type");
        check(text == serverText(nameOf(server.get(), id1)), what + " is named \"" + text + "\"");
        check(elementText(e.get(), UIA_ItemStatusPropertyId) == serverText(descriptionOf(server.get(), id1)),
              what + "'s status differs from the description");
        // UI Automation counts levels from 1 and BRXM_GETLEVEL from 0, so a top-level item must
        // answer 1.
        check(elementNumber(e.get(), UIA_LevelPropertyId) == send(BRXM_GETLEVEL, (WPARAM)node.index) + 1,
              what + "'s level");
        check(elementNumber(e.get(), UIA_PositionInSetPropertyId) == position &&
                  elementNumber(e.get(), UIA_SizeOfSetPropertyId) == (long)siblings.size(),
              what + "'s place in the set");
        check(elementFlag(e.get(), UIA_IsEnabledPropertyId) == !(state & STATE_SYSTEM_UNAVAILABLE), what + " enabled");
        // A masked state bit is a large number when set; !! brings it to 0 or 1 to match what
        // elementFlag returns.
        check(elementFlag(e.get(), UIA_HasKeyboardFocusPropertyId) == !!(state & STATE_SYSTEM_FOCUSED), what + " focus");
        // UI Automation has one flag where the server has two states: an item hidden under a
        // collapsed parent and one merely scrolled away both count as off screen.
        check(elementFlag(e.get(), UIA_IsOffscreenPropertyId) ==
                  !!(state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)),
              what + " off screen");
        check(elementFlag(e.get(), UIA_IsKeyboardFocusablePropertyId) == 1, what + " focusable");
        // The id is read again from an element obtained anew, because it has to belong to the item
        // and not to one provider object.
        check(!id.empty() && elementText(elementOf(node).get(), UIA_AutomationIdPropertyId) == id,
              what + "'s automation id is not its own");
    }

    void checkNavigation(const TreeNode &node)
    {
        NavigateDirection direction = (NavigateDirection)next(5);
        Element from = elementOf(node);
        HRESULT result;
        Element to = navigateElement(from.get(), direction, &result);
        std::string what = name(node) + " navigating " + std::to_string(direction);
        // Having no neighbour is not a failure: the call must still return S_OK, with an empty
        // element.
        if (!checkResult(result, S_OK, what))
            return;
        TreeNode wanted;
        if (!expectedNeighbour(node, direction, &wanted)) {
            check(!to, what + " found an element where there is none");
            return;
        }
        if (!check(bool(to), what + " found nothing, expected " + name(wanted)))
            return;
        // The root is recognised by its control type, the other nodes by their runtime ids.
        if (wanted.kind == NodeKind::ROOT)
            check(elementNumber(to.get(), UIA_ControlTypePropertyId) == UIA_TREE_CONTROL_TYPE, what + " missed the root");
        else
            check(elementRuntimeId(to.get()) == idOf(wanted), what + " reached " +
                                                                   describeRuntimeId(elementRuntimeId(to.get())) +
                                                                   ", expected " + name(wanted));
    }

    void checkRect(const TreeNode &node)
    {
        Element e = elementOf(node);
        HRESULT result;
        RECT got = elementRect(e.get(), &result);
        std::string what = name(node) + "'s rectangle";
        if (!checkResult(result, S_OK, what))
            return;
        if (node.kind == NodeKind::ITEM) {
            HRESULT served;
            RECT wanted = locationOf(server.get(), node.index + 1, &served);
            // For an item without a place on the screen the server returns S_FALSE, and the
            // provider must then give an empty rectangle whatever the server left in its own.
            check(EqualRect(&got, &wanted) || (served == S_FALSE && IsRectEmpty(&got)),
                  what + " " + rectText(got) + " differs from the server's " + rectText(wanted));
        } else if (node.kind == NodeKind::CELL) {
            // The message takes the column through a pointer in lParam, so it needs a variable to
            // point at.
            int c = node.column;
            const RECT *cell = (const RECT *)send(BRXM_GETCELLRECT, (WPARAM)node.index, (LPARAM)&c);
            // Column widths and extents near the end of the int range make
            // BRXM_GETCELLRECT's sums wrap; those rectangles say nothing.
            const LONG SANE = 1 << 29;
            if (cell && cell->left > -SANE && cell->right < SANE) {
                // Copied first because the mapping writes in place and the message's answer is
                // const. Two points mapped to a null window turn the client rectangle into screen
                // coordinates, which the provider uses.
                RECT wanted = *cell;
                MapWindowPoints(tree, nullptr, (POINT *)&wanted, 2);
                check(EqualRect(&got, &wanted) != 0,
                      what + " " + rectText(got) + " differs from BRXM_GETCELLRECT's " + rectText(wanted));
            } else if (!shown(node.index)) {
                check(IsRectEmpty(&got) != 0, what + " of a hidden item is not empty");
            }
        } else if (node.kind == NodeKind::ROOT) {
            // UI Automation takes the rectangle of a fragment root from its host window, so the
            // provider leaves its own empty.
            check(IsRectEmpty(&got) != 0, "the root gives a rectangle of its own");
        }
    }

    void checkPoint()
    {
        RECT window;
        GetWindowRect(tree, &window);
        // Points reach three pixels beyond each edge, so misses are tried too. For a window from
        // 100 to 300 the draw is below 206 and x runs from 97 to 302.
        LONG x = window.left - 3 + (LONG)next((unsigned)(window.right - window.left + 6));
        LONG y = window.top - 3 + (LONG)next((unsigned)(window.bottom - window.top + 6));
        Element found;
        std::string what = "the element at " + std::to_string(x) + ", " + std::to_string(y);
        if (!checkResult(root->ElementProviderFromPoint(x, y, found.out()), S_OK, what))
            return;
        VARIANT hit;
        VariantInit(&hit);
        HRESULT served = server->accHitTest(x, y, &hit);
        // The server knows only items, so where it reports the tree itself or nothing, the
        // provider may still find a column header, but no item or cell.
        if (served != S_OK || hit.vt != VT_I4 || hit.lVal == CHILDID_SELF) {
            check(!found || elementNumber(found.get(), UIA_ControlTypePropertyId) == UIA_HEADER_ITEM_CONTROL_TYPE,
                  what + " is an element where the server finds no item");
            return;
        }
        if (!check(bool(found), what + " is none, the server finds item " + std::to_string(hit.lVal - 1)))
            return;
        std::vector<int> id = elementRuntimeId(found.get());
        // The provider may answer with a cell where the server names the whole item. A cell's id
        // begins with the three parts of its item's id, so cutting to three makes a hit on either
        // one match.
        id.resize(3);
        check(id == idOf(itemNode(hit.lVal - 1)), what + " is not of item " + std::to_string(hit.lVal - 1));
    }

    int shownCount()
    {
        int shownItems = 0;
        for (int i = 0; i < count(); ++i)
            shownItems += shown(i) ? 1 : 0;
        return shownItems;
    }

    void checkRoot()
    {
        Element top = elementOf(rootNode());
        ComRef<ISelectionProvider> selection = patternOf<ISelectionProvider>(top.get(), UIA_SelectionPatternId);
        ComRef<IScrollProvider> scroll = patternOf<IScrollProvider>(top.get(), UIA_ScrollPatternId);
        ComRef<IGridProvider> grid = patternOf<IGridProvider>(top.get(), UIA_GridPatternId);
        ComRef<ITableProvider> tableOf = patternOf<ITableProvider>(top.get(), UIA_TablePatternId);
        if (!check(selection && scroll, "the root lacks a pattern"))
            return;
        // The grid and table patterns must be there exactly when items have cells, so a missing
        // pattern and a surplus one both fail.
        check(bool(grid) == table() && bool(tableOf) == table(), "the table patterns follow the title row and columns");
        BOOL flag = -1;
        selection->get_CanSelectMultiple(&flag);
        check((flag != FALSE) == multiple(), "CanSelectMultiple");
        SAFEARRAY *array = nullptr;
        if (!checkResult(selection->GetSelection(&array), S_OK, "GetSelection"))
            return;
        std::vector<Element> selected = takeElements(array);
        std::vector<std::vector<int>> wanted, got;
        for (int i : selectedItems(tree))
            wanted.push_back(idOf(itemNode(i)));
        for (const Element &e : selected)
            got.push_back(e ? elementRuntimeId(e.get()) : std::vector<int>());
        // The lists are compared in order as well as in content: the selection must come in the
        // order selectedItems gives.
        check(got == wanted, "GetSelection gave " + std::to_string(got.size()) + " items, " +
                                 std::to_string(wanted.size()) + " are selected");
        checkScroll(scroll.get());
        if (grid) {
            int rows = -1, cols = -1;
            grid->get_RowCount(&rows);
            grid->get_ColumnCount(&cols);
            int shownItems = shownCount();
            check(rows == shownItems && cols == columns(), "the grid's size");
            if (shownItems > 0) {
                int row = (int)next((unsigned)shownItems), column = (int)next((unsigned)cols);
                int index = -1;
                // Grid rows count only shown items, so the row has to be turned into an item
                // index. With items 2 and 3 of five hidden, the shown ones are 0, 1 and 4, and row
                // 2 is item 4. The counter moves only on shown items because && skips it for the
                // others.
                for (int i = 0, seen = 0; i < count() && index < 0; ++i)
                    if (shown(i) && seen++ == row)
                        index = i;
                ComRef<IRawElementProviderSimple> cell;
                grid->GetItem(row, column, cell.out());
                Element fragment;
                if (cell)
                    cell->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)fragment.out());
                check(fragment && elementRuntimeId(fragment.get()) == idOf(cellNode(index, column)),
                      "GetItem(" + std::to_string(row) + ", " + std::to_string(column) + ")");
            }
        }
    }

    // The figures the scroll bars give: rows vertically, pixels across.
    void checkScroll(IScrollProvider *scroll)
    {
        double percent[2], view[2];
        BOOL scrollable[2];
        scroll->get_HorizontalScrollPercent(&percent[0]);
        scroll->get_VerticalScrollPercent(&percent[1]);
        scroll->get_HorizontalViewSize(&view[0]);
        scroll->get_VerticalViewSize(&view[1]);
        scroll->get_HorizontallyScrollable(&scrollable[0]);
        scroll->get_VerticallyScrollable(&scrollable[1]);
        RECT client;
        GetClientRect(tree, &client);
        int extent = (int)send(BRXM_GETHORIZONTALEXTENT), width = client.right;
        int across = extent - width;
        // For an extent of 800 in a width of 200, 600 pixels can be scrolled: position 150 is 25
        // percent, and the view is 25 percent of the whole. When everything fits, the percent is
        // -1, the value of UIA_SCROLL_NO_SCROLL, and the view is 100.
        checkAxis("horizontal", across > 0, across > 0 ? 100.0 * (double)send(BRXM_GETHORIZONTALPOS) / across : -1,
                  across > 0 ? 100.0 * width / extent : 100, scrollable[0], percent[0], view[0]);
        int top = (int)send(BRXM_GETTOPINDEX);
        RECT row;
        // The vertical figures need the top row's rectangle to know where the rows begin. Without
        // one, as in an empty tree, they are not checked.
        if (!shown(top) || send(BRXM_GETITEMRECT, (WPARAM)top, (LPARAM)&row) != 0)
            return;
        int height = (int)send(BRXM_GETITEMHEIGHT);
        // Whole rows only, measured from the first row down, so that a title row above is not
        // counted. With the bottom at 215, the first row at 20 and rows 18 high, 195 / 18 gives a
        // page of 10.
        int page = (client.bottom - row.top) / height;
        // A window lower than one row still counts as showing one, which keeps the view size above
        // zero.
        page = page > 0 ? page : 1;
        int shownItems = shownCount(), before = 0;
        for (int i = 0; i < top; ++i)
            before += shown(i) ? 1 : 0;
        // With 50 shown items and a page of 10, the top can move by 40 rows; 10 shown items above
        // it make 25 percent, and the view is 20 percent.
        int down = shownItems - page;
        checkAxis("vertical", down > 0, down > 0 ? 100.0 * before / down : -1, down > 0 ? 100.0 * page / shownItems : 100,
                  scrollable[1], percent[1], view[1]);
    }

    void checkAxis(const char *axis, bool canScroll, double wantedPercent, double wantedView, BOOL scrollable,
                   double percent, double view)
    {
        // The tolerance allows for rounding when the provider does the same division in another
        // order.
        check((scrollable != FALSE) == canScroll && fabs(percent - wantedPercent) < 1e-9 && fabs(view - wantedView) < 1e-9,
              std::string(axis) + " scroll: " + std::to_string(percent) + "% of view " + std::to_string(view) +
                  "%, expected " + std::to_string(wantedPercent) + "% of " + std::to_string(wantedView) + "%");
    }

    void checkPatterns(const TreeNode &node)
    {
        Element e = elementOf(node);
        std::string what = name(node);
        if (node.kind == NodeKind::CELL) {
            ComRef<IGridItemProvider> gridItem = patternOf<IGridItemProvider>(e.get(), UIA_GridItemPatternId);
            // A hidden item has no row number, so its cells must not offer the pattern. Both sides
            // being false is a pass, which is why the next test leaves quietly.
            if (!check(bool(gridItem) == shown(node.index), what + ": a grid item while its item has a row"))
                return;
            if (!gridItem)
                return;
            int row = -1, column = -1, rows = 0, cols = 0;
            gridItem->get_Row(&row);
            gridItem->get_Column(&column);
            gridItem->get_RowSpan(&rows);
            gridItem->get_ColumnSpan(&cols);
            int before = 0;
            for (int i = 0; i < node.index; ++i)
                before += shown(i) ? 1 : 0;
            // The row is the number of shown items above this one, the same numbering GetItem is
            // checked with in checkRoot.
            check(row == before && column == node.column && rows == 1 && cols == 1, what + "'s grid place");
            ComRef<ITableItemProvider> tableItem = patternOf<ITableItemProvider>(e.get(), UIA_TableItemPatternId);
            SAFEARRAY *headers = nullptr;
            if (check(tableItem && tableItem->GetColumnHeaderItems(&headers) == S_OK, what + "'s headers")) {
                std::vector<Element> list = takeElements(headers);
                check(list.size() == 1 && list[0] && elementRuntimeId(list[0].get()) == idOf(headerNode(node.column)),
                      what + "'s header is not its column's");
            }
            return;
        }
        // The root's patterns are checked by checkRoot; headers have no pattern checks.
        if (node.kind != NodeKind::ITEM)
            return;
        LONG state = stateOf(server.get(), node.index + 1);
        ComRef<IExpandCollapseProvider> expander = patternOf<IExpandCollapseProvider>(e.get(), UIA_ExpandCollapsePatternId);
        ComRef<ISelectionItemProvider> selectable = patternOf<ISelectionItemProvider>(e.get(), UIA_SelectionItemPatternId);
        if (!check(expander && selectable && patternOf<IInvokeProvider>(e.get(), UIA_InvokePatternId) &&
                       patternOf<IScrollItemProvider>(e.get(), UIA_ScrollItemPatternId),
                   what + " lacks an item pattern"))
            return;
        // Starts as a state that is not among the expected ones, so a getter that succeeds without
        // writing anything fails the comparison.
        ExpandCollapseState expandState = ExpandCollapseState_PartiallyExpanded;
        expander->get_ExpandCollapseState(&expandState);
        // An item that is neither expanded nor collapsed for the server has no children, which UI
        // Automation calls a leaf.
        ExpandCollapseState wanted = (state & STATE_SYSTEM_EXPANDED)    ? ExpandCollapseState_Expanded
                                     : (state & STATE_SYSTEM_COLLAPSED) ? ExpandCollapseState_Collapsed
                                                                        : ExpandCollapseState_LeafNode;
        check(expandState == wanted, what + "'s expand state " + std::to_string(expandState));
        BOOL isSelected = -1;
        selectable->get_IsSelected(&isSelected);
        check((isSelected != FALSE) == !!(state & STATE_SYSTEM_SELECTED), what + "'s selection");
        ComRef<IToggleProvider> toggle = patternOf<IToggleProvider>(e.get(), UIA_TogglePatternId);
        // Without check boxes the missing pattern is the right answer and there is no state left
        // to read.
        if (!check(bool(toggle) == checkBoxes(), what + ": a Toggle pattern while the boxes are shown") || !toggle)
            return;
        ToggleState toggleState = (ToggleState)-1;
        toggle->get_ToggleState(&toggleState);
        ToggleState served = (state & STATE_SYSTEM_CHECKED) ? ToggleState_On
                             : (state & STATE_SYSTEM_MIXED) ? ToggleState_Indeterminate
                                                            : ToggleState_Off;
        // The cast relies on the control numbering its check states like ToggleState: 0 for off, 1
        // for on, 2 for indeterminate.
        check(toggleState == served && (int)toggleState == (int)send(BRXM_GETCHECK, (WPARAM)node.index),
              what + "'s toggle state " + std::to_string(toggleState));
    }

    // What an action may change, to see that a refused one changed nothing.
    struct Snapshot {
        int count, caret, top, curSel;
        std::vector<int> selected, shownItems, checks;
        bool operator==(const Snapshot &o) const
        {
            return count == o.count && caret == o.caret && top == o.top && curSel == o.curSel &&
                   selected == o.selected && shownItems == o.shownItems && checks == o.checks;
        }
    };

    Snapshot snapshot()
    {
        Snapshot s = {count(), (int)send(BRXM_GETCARETINDEX), (int)send(BRXM_GETTOPINDEX), (int)send(BRXM_GETCURSEL),
                      {}, {}, {}};
        for (int i = 0; i < s.count; ++i) {
            // act edits a copy of this list with 1 for selected and 0 for not, so the message's
            // values have to keep that form.
            s.selected.push_back((int)send(BRXM_GETSEL, (WPARAM)i));
            s.shownItems.push_back(shown(i) ? 1 : 0);
            s.checks.push_back((int)send(BRXM_GETCHECK, (WPARAM)i));
        }
        return s;
    }

    void checkBadArguments(const TreeNode &node)
    {
        Snapshot before = snapshot();
        Element e = elementOf(node);
        ComRef<IRawElementProviderSimple> simple = simpleOf(e.get());
        Element none;
        // A braced list is evaluated from left to right, so all six calls are made before the
        // first result is looked at. Valid directions are 0 to 4; the drawn ones are 5 to 104.
        HRESULT results[] = {
            simple->GetPropertyValue(UIA_NamePropertyId, nullptr),
            simple->GetPatternProvider(UIA_SelectionPatternId, nullptr),
            e->Navigate((NavigateDirection)(5 + next(100)), none.out()),
            e->GetRuntimeId(nullptr),
            e->get_BoundingRectangle(nullptr),
            e->get_FragmentRoot(nullptr),
        };
        for (HRESULT result : results)
            if (!checkResult(result, E_INVALIDARG, name(node) + ": a bad argument"))
                return;
        check(!none, "a bad direction found an element");
        ComRef<IScrollProvider> scroll = patternOf<IScrollProvider>(elementOf(rootNode()).get(), UIA_ScrollPatternId);
        // ScrollAmount also ends at 4, so 5 to 13 are refused. The percentages below run from
        // 100.5 to 149.5, just over the limit of 100.
        checkResult(scroll->Scroll((ScrollAmount)(5 + next(9)), ScrollAmount_NoAmount), E_INVALIDARG, "Scroll");
        checkResult(scroll->SetScrollPercent(UIA_SCROLL_NO_SCROLL, 100.5 + next(50)), E_INVALIDARG, "SetScrollPercent");
        // This check also runs when mutate is false, so it depends on refused calls leaving the
        // control as it was.
        check(snapshot() == before, "a refused call changed the control");
    }

    // Toggle comes last: it is drawn only while the boxes are shown.
    enum Action { SELECT, ADD, REMOVE, EXPAND, COLLAPSE, INVOKE, SCROLL_INTO_VIEW, FOCUS, TOGGLE, ACTIONS };

    // The element must be an item's, since the pattern objects are used without a test. TOGGLE
    // further needs the check boxes to be shown, which act sees to when it draws the action.
    HRESULT perform(Action action, IRawElementProviderFragment *e)
    {
        ComRef<ISelectionItemProvider> selectable = patternOf<ISelectionItemProvider>(e, UIA_SelectionItemPatternId);
        ComRef<IExpandCollapseProvider> expander = patternOf<IExpandCollapseProvider>(e, UIA_ExpandCollapsePatternId);
        switch (action) {
        case SELECT:   return selectable->Select();
        case ADD:      return selectable->AddToSelection();
        case REMOVE:   return selectable->RemoveFromSelection();
        case EXPAND:   return expander->Expand();
        case COLLAPSE: return expander->Collapse();
        case INVOKE:   return patternOf<IInvokeProvider>(e, UIA_InvokePatternId)->Invoke();
        case SCROLL_INTO_VIEW: return patternOf<IScrollItemProvider>(e, UIA_ScrollItemPatternId)->ScrollIntoView();
        case TOGGLE:   return patternOf<IToggleProvider>(e, UIA_TogglePatternId)->Toggle();
        default:       return e->SetFocus();
        }
    }

    void act(const TreeNode &node)
    {
        // Any other node scrolls the whole tree instead, moving the top item for later checks. The
        // amounts and percentages are all valid ones, and the horizontal position is left as it
        // is.
        if (node.kind != NodeKind::ITEM) {
            ComRef<IScrollProvider> scroll = patternOf<IScrollProvider>(elementOf(rootNode()).get(), UIA_ScrollPatternId);
            if (next(2))
                scroll->Scroll(ScrollAmount_NoAmount, (ScrollAmount)next(5));
            else
                scroll->SetScrollPercent(UIA_SCROLL_NO_SCROLL, next(101));
            return;
        }
        // Indexed by Action, so the names must stay in the order of the enum.
        static const char *const NAMES[] = {"Select", "AddToSelection", "RemoveFromSelection", "Expand",
                                            "Collapse", "Invoke", "ScrollIntoView", "SetFocus", "Toggle"};
        int i = node.index;
        // The bound is exclusive: drawing below TOGGLE leaves it out when no boxes are shown.
        Action action = (Action)next(checkBoxes() ? ACTIONS : TOGGLE);
        std::string what = std::string(NAMES[action]) + " on item " + std::to_string(i);
        // Read before the action, which may itself expand or collapse the item.
        bool leaf = send(BRXM_GETCHILD, (WPARAM)i, BRXCHILD_FIRST) < 0;
        bool expanded = send(BRXM_ISEXPANDED, (WPARAM)i) != 0;
        Snapshot before = snapshot();
        HRESULT result = perform(action, elementOf(node).get());
        HRESULT wanted = S_OK;
        bool unchanged = false;
        // The order of these cases is the order in which refusals win: expanding a leaf is an
        // invalid operation even in a disabled control. ScrollIntoView is the one action that
        // still works there.
        if ((action == EXPAND || action == COLLAPSE) && leaf) {
            wanted = UIA_INVALID_OPERATION;
            unchanged = true;
        } else if (action != SCROLL_INTO_VIEW && !IsWindowEnabled(tree)) {
            wanted = UIA_ELEMENT_NOT_ENABLED;
            unchanged = true;
        } else if (!multiple() && ((action == ADD && before.curSel >= 0 && before.curSel != i) ||
                                   (action == REMOVE && before.curSel == i))) {
            wanted = UIA_INVALID_OPERATION;
            unchanged = true;
        } else if ((action == EXPAND && expanded) || (action == COLLAPSE && !expanded)) {
            unchanged = true;
        }
        // If the number of items changed, the indexes in the two snapshots no longer name the same
        // items, so nothing further is compared.
        if (!checkResult(result, wanted, what) || count() != before.count)
            return;
        Snapshot after = snapshot();
        if (unchanged) {
            check(after == before, what + " changed the control");
            return;
        }
        std::vector<int> selection = before.selected;
        switch (action) {
        case SELECT:
            selection.assign(selection.size(), 0);
            selection[(size_t)i] = 1;
            // With multiple selection the caret is left unchecked; with single selection it must
            // have moved to the item.
            check(after.selected == selection && (multiple() || after.caret == i), what + ": not the one selection");
            break;
        case ADD:
        case REMOVE:
            // With single selection a REMOVE gets this far only for an item that is not selected,
            // as the other case was refused above, so the expected value is the old one.
            selection[(size_t)i] = action == ADD ? 1 : multiple() ? 0 : selection[(size_t)i];
            check(after.selected == selection, what + ": the wrong items are selected");
            break;
        case SCROLL_INTO_VIEW: {
            RECT row;
            // BRXM_GETITEMRECT returns 0 when it has given a rectangle, so success here means the
            // item has a row in view.
            check(send(BRXM_GETITEMRECT, (WPARAM)i, (LPARAM)&row) == 0, what + " left it out of view");
            break;
        }
        case FOCUS:
            check(GetFocus() == tree && after.caret == i, what + ": no focus on the item");
            break;
        case TOGGLE: {
            // The user's toggle: checked becomes unchecked, the others checked.
            std::vector<int> checks = before.checks;
            // A mixed box becomes checked, not unchecked: only CHECKED leads to UNCHECKED.
            checks[(size_t)i] = checks[(size_t)i] == BRXCHECK_CHECKED ? BRXCHECK_UNCHECKED : BRXCHECK_CHECKED;
            // The whole snapshot is compared, so a toggle that moves the caret, the selection or
            // the scroll position also fails.
            Snapshot wantedAfter = before;
            wantedAfter.checks = checks;
            check(after == wantedAfter, what + ": not the one item toggled, or more changed");
            break;
        }
        default:
            // Expand, Collapse and Invoke act on the caret item.
            check(after.caret == i, what + ": the caret is on " + std::to_string(after.caret));
            break;
        }
    }

    void checkDisconnected() override
    {
        ComRef<IRawElementProviderSimple> simple = simpleOf(root);
        Element fragment, none;
        root->QueryInterface(__uuidof(IRawElementProviderFragment), (void **)fragment.out());
        VARIANT value;
        VariantInit(&value);
        IUnknown *provider = nullptr;
        SAFEARRAY *array = nullptr;
        UiaRect rect;
        ProviderOptions options;
        ComRef<ISelectionProvider> selection;
        ComRef<IScrollProvider> scroll;
        // The pattern interfaces are asked of the root directly, since GetPatternProvider must
        // itself fail by now. QueryInterface has to go on working without the control.
        root->QueryInterface(__uuidof(ISelectionProvider), (void **)selection.out());
        root->QueryInterface(__uuidof(IScrollProvider), (void **)scroll.out());
        double percent;
        // One call or more on each interface the root offers here. As each is expected to fail,
        // calls can share their output variables.
        HRESULT results[] = {
            simple->get_ProviderOptions(&options),
            simple->GetPatternProvider(UIA_SelectionPatternId, &provider),
            simple->GetPropertyValue(UIA_NamePropertyId, &value),
            fragment->Navigate(NavigateDirection_FirstChild, none.out()),
            fragment->GetRuntimeId(&array),
            fragment->get_BoundingRectangle(&rect),
            fragment->SetFocus(),
            root->ElementProviderFromPoint(1, 1, none.out()),
            root->GetFocus(none.out()),
            selection->GetSelection(&array),
            scroll->get_VerticalScrollPercent(&percent),
            scroll->Scroll(ScrollAmount_NoAmount, ScrollAmount_SmallIncrement),
        };
        for (HRESULT result : results)
            if (!checkResult(result, UIA_ELEMENT_NOT_AVAILABLE, "a call once the control is gone"))
                return;
    }

    // Borrowed: the driver takes no reference of its own, so the caller must hold one for the
    // whole run.
    IRawElementProviderFragmentRoot *root;
    ComRef<IAccessible> server;
    bool mutate;
};

}  // namespace

// The driver lives for this one run, and with it the reference it holds to the accessibility
// server.
std::string exerciseAutomation(IRawElementProviderFragmentRoot *root, HWND tree, unsigned seed, int calls, bool mutate)
{
    return Driver(root, tree, seed, mutate).run(calls);
}
