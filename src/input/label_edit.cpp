#include "input/label_edit.h"

#include "frame/callouts.h"
#include "frame/item_notify.h"
#include "frame/memory.h"
#include "input/label_edit_click.h"
#include "input/label_editor_window.h"
#include "items/contents.h"
#include "items/held_index.h"
#include "items/item_array.h"
#include "items/navigation.h"
#include "items/selection.h"
#include "items/text_encoding.h"
#include "paint/geometry.h"

namespace {

bool editableCell(const TreeControl *tc, int index, int column)
{
    return validIndex(tc, index) && isShown(tc, index) && column >= 0 && column < tc->columnCount;
}

// A copy of the cell's text, empty when it has none, and its size in units.
char *copyCellText(const TreeControl *tc, int index, int column, int *units)
{
    static const wchar_t EMPTY[1] = {L'\0'};
    bool wide = tc->wide != 0;
    const char *text = tc->items[index]->texts[column];
    char *copy = heapCopyTextAs(wide, text ? text : (const char *)EMPTY);
    if (copy)
        *units = (int)textLength(wide, copy) + 1;
    return copy;
}

LRESULT notifyLabelEdit(TreeControl *tc, UINT code, int item, int column, char *text, int units)
{
    ItemNotice notice;
    notice.item = item;
    notice.column = column;
    notice.text = text;
    notice.textMax = units;
    return sendItemNotification(tc, code, notice);
}

// The cell's rectangle in client coordinates; false when its row is not
// in view. BRXM_GETCELLRECT's rectangle, which the application may hold,
// is left as it was.
bool cellRectangle(TreeControl *tc, int index, int column, RECT *rect)
{
    RECT held = tc->cellRect;
    int asked = column;
    const RECT *cell = getCellRect(tc, index, &asked);
    if (cell)
        *rect = *cell;
    tc->cellRect = held;
    return cell != nullptr;
}

void clearSession(LabelEditState *state)
{
    state->phase = LABEL_EDIT_NONE;
    state->window = nullptr;
    state->item = -1;
    state->itemGoing = 0;
    state->windowGoing = 0;
}

// The edit window goes, unless someone else is destroying it already. The
// focus comes back to the control when the window had it and is not
// giving it to another window anyway.
void closeEditorWindow(TreeControl *tc, HWND window, bool windowGoing, bool focusLeaving)
{
    if (windowGoing)
        return;
    HWND previousClosing = tc->labelEdit.closingWindow;
    tc->labelEdit.closingWindow = window;
    HWND focus = GetFocus();
    if (!focusLeaving && focus && (focus == window || IsChild(window, focus)))
        SetFocus(tc->hwnd);
    DestroyWindow(window);
    noteCallout();
    tc->labelEdit.closingWindow = previousClosing;
}

// An edit that the parent agreed to but that cannot open after all: the
// parent hears of its end all the same.
HWND abandonBegun(TreeControl *tc, int item, int column)
{
    notifyLabelEdit(tc, BRXN_ENDLABELEDIT, validIndex(tc, item) ? item : -1, column, nullptr, 0);
    return nullptr;
}

}  // namespace

HWND beginLabelEdit(TreeControl *tc, int index, int column)
{
    LabelEditState &state = tc->labelEdit;
    if (state.shutDown || tc->destroyed || state.phase == LABEL_EDIT_BEGINNING || !editableCell(tc, index, column))
        return nullptr;
    cancelSecondClick(tc);
    // The edit that is open gives the parent the word.
    if (state.phase == LABEL_EDIT_OPEN) {
        HeldIndex item(tc, index);
        endLabelEdit(tc, EditEnd::COMMIT);
        if (item.gone || state.phase != LABEL_EDIT_NONE || !editableCell(tc, item.index, column))
            return nullptr;
        index = item.index;
    }
    int units = 0;
    char *text = copyCellText(tc, index, column, &units);
    if (!text)
        return nullptr;
    // From here on the item array keeps state.item on its item, and no
    // other edit begins.
    state.phase = LABEL_EDIT_BEGINNING;
    state.item = index;
    state.column = column;
    state.itemGoing = 0;
    state.windowGoing = 0;
    LRESULT refused = notifyLabelEdit(tc, BRXN_BEGINLABELEDIT, index, column, text, units);
    heapFree(text);
    if (tc->destroyed || state.shutDown || refused) {
        clearSession(&state);
        return nullptr;
    }
    // Only an edit the parent agreed to scrolls its cell into view, which
    // gives the parent the word again.
    if (editableCell(tc, state.item, column))
        scrollItemIntoView(tc, state.item);
    int at = state.item;
    clearSession(&state);
    if (tc->destroyed || state.shutDown)
        return nullptr;
    RECT cell;
    if (!editableCell(tc, at, column) || !cellRectangle(tc, at, column, &cell))
        return abandonBegun(tc, at, column);
    HWND window = createEditorWindow(tc, cell, tc->items[at]->texts[column]);
    if (!window)
        return abandonBegun(tc, at, column);
    state.phase = LABEL_EDIT_OPEN;
    state.item = at;
    state.column = column;
    state.window = window;
    // Taking the focus tells the parent that the control lost it, and the
    // parent may end the edit at once.
    showEditorWindow(window);
    return state.phase == LABEL_EDIT_OPEN && state.window == window ? window : nullptr;
}

bool endLabelEdit(TreeControl *tc, EditEnd how, bool focusLeaving)
{
    LabelEditState &state = tc->labelEdit;
    if (state.phase != LABEL_EDIT_OPEN)
        return false;
    bool cancel = how == EditEnd::CANCEL || (how == EditEnd::COMMIT && state.itemGoing) || state.item < 0;
    char *text = nullptr;
    int units = 0;
    if (!cancel) {
        text = readEditorText(tc, state.window, &units);
        if (!text && how == EditEnd::ASKED_COMMIT)
            return false;
        cancel = !text;
    }
    HWND window = state.window;
    int column = state.column;
    bool windowGoing = state.windowGoing != 0;
    // The window goes before the parent hears of the end, so that it may
    // open the next edit from inside the notification.
    HeldIndex item(tc, state.item);
    const TreeItem *record = validIndex(tc, state.item) ? tc->items[state.item] : nullptr;
    clearSession(&state);
    closeEditorWindow(tc, window, windowGoing, focusLeaving);
    int index = item.gone ? -1 : item.index;
    if (validIndex(tc, index))
        invalidateRows(tc, index, 0);
    LRESULT accepted = notifyLabelEdit(tc, BRXN_ENDLABELEDIT, validIndex(tc, index) ? index : -1, column, text,
                                       units);
    if (accepted && text && record && !tc->destroyed && findHeldItem(tc, &item, record) &&
        column < tc->columnCount) {
        // The parent may have changed the text in its buffer.
        if (tc->wide)
            ((wchar_t *)(void *)text)[units - 1] = L'\0';
        else
            text[units - 1] = '\0';
        setCellText(tc, item.index, column, text);
    }
    heapFree(text);
    return true;
}

int endEditLabelMessage(TreeControl *tc, WPARAM cancel)
{
    return endLabelEdit(tc, cancel ? EditEnd::CANCEL : EditEnd::ASKED_COMMIT) ? 1 : 0;
}

HWND editControl(const TreeControl *tc)
{
    return tc->labelEdit.phase == LABEL_EDIT_OPEN ? tc->labelEdit.window : nullptr;
}

void endLabelEditBeforeChange(TreeControl *tc)
{
    if (tc->labelEdit.phase == LABEL_EDIT_OPEN)
        endLabelEdit(tc, EditEnd::COMMIT);
}

void labelEditItemGoing(TreeControl *tc, int index, bool withSubtree)
{
    LabelEditState &state = tc->labelEdit;
    if (state.phase != LABEL_EDIT_OPEN || state.item < index)
        return;
    if (state.item == index || (withSubtree && findLastDescendant(tc, index) >= state.item))
        state.itemGoing = 1;
}

void labelEditAllItemsGoing(TreeControl *tc)
{
    if (tc->labelEdit.phase == LABEL_EDIT_OPEN)
        tc->labelEdit.itemGoing = 1;
}

bool endLabelEditOfItem(TreeControl *tc, int *index)
{
    if (tc->labelEdit.phase != LABEL_EDIT_OPEN || tc->labelEdit.item != *index)
        return true;
    HeldIndex item(tc, *index);
    endLabelEdit(tc, EditEnd::COMMIT);
    *index = item.index;
    return !item.gone;
}

void closeLabelEditForDestroy(TreeControl *tc)
{
    tc->labelEdit.shutDown = 1;
    cancelSecondClick(tc);
    endLabelEdit(tc, EditEnd::CANCEL);
}

HWND childTakingFocus(const TreeControl *tc)
{
    const LabelEditState &state = tc->labelEdit;
    HWND child = GetWindow(tc->hwnd, GW_CHILD);
    if (child && (child == state.closingWindow || (child == state.window && !IsWindowVisible(child))))
        child = GetWindow(child, GW_HWNDNEXT);
    return child;
}
