// The three windows that peer_bench drives with the same work: the tree
// control, the system's tree view and the system's list box. Each turns the
// benchmark's steps (append an item at a level, put the caret on a row,
// scroll a row to the top, ...) into its own messages.
//
// Items are numbered in load order. Trees are loaded fully expanded, so
// item r is also row r, in the tree control (whose new items are shown),
// in the tree view (whose items are inserted expanded) and in the list
// box, which holds the same items as a flat list.
#ifndef BRXTREE_BENCH_PEER_SUBJECTS_H
#define BRXTREE_BENCH_PEER_SUBJECTS_H

#include <windows.h>
#include <commctrl.h>

#include <string.h>

#include <vector>

#include "brxtree.h"

const int SUBJECT_WIDTH = 400;
const int SUBJECT_HEIGHT = 600;
const int SUBJECT_LEVELS = 3;   // levels 0..2 are enough for every shape

// "Item 000123": eleven characters; the number is taken modulo 10^6.
inline void formatItemText(char text[12], int number)
{
    memcpy(text, "Item ", 5);
    for (int digit = 10; digit >= 5; --digit) {
        text[digit] = (char)('0' + number % 10);
        number /= 10;
    }
    text[11] = 0;
}

class Subject {
public:
    virtual ~Subject() { destroy(); }

    virtual const char *name() const = 0;
    virtual bool holdsTrees() const = 0;

    // A shown child window of the benchmark's size with the given font and
    // redraw state, ready to take `capacity` items without the benchmark
    // allocating during a load.
    bool create(HWND parent, HFONT font, bool redraw, int capacity)
    {
        hwnd = CreateWindowExA(0, className(), "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style(), 0, 0, SUBJECT_WIDTH,
                               SUBJECT_HEIGHT, parent, (HMENU)1, GetModuleHandleA(nullptr), nullptr);
        if (!hwnd)
            return false;
        send(WM_SETFONT, (WPARAM)font, 0);
        setRedraw(redraw);
        reserve(capacity);
        return true;
    }

    void destroy()
    {
        if (hwnd)
            DestroyWindow(hwnd);
        hwnd = nullptr;
        forget();
    }

    void setRedraw(bool on)
    {
        send(WM_SETREDRAW, on, 0);
        if (on)
            InvalidateRect(hwnd, nullptr, TRUE);
    }

    void pressKey(UINT key) { send(WM_KEYDOWN, key, 1); }

    // The background too: the system's windows paint it on WM_ERASEBKGND.
    void print(HDC dc) { send(WM_PRINT, (WPARAM)dc, PRF_CLIENT | PRF_ERASEBKGND); }

    // Appends the item `row` at the given level (the last item before it
    // at the level above is its parent); false when the window refused it.
    virtual bool append(int level, const char *text, int row) = 0;
    virtual int count() = 0;
    // Collapses a top-level item, or expands it with every level below.
    virtual bool collapse(int item) = 0;
    virtual bool expandAll(int item) = 0;
    // Caret and single selection on a row.
    virtual void placeCaret(int row) = 0;
    virtual int caretRow() = 0;
    virtual void setTopRow(int row) = 0;
    virtual int topRow() = 0;
    virtual bool itemRect(int row, RECT *rect) = 0;
    // Sorts the children of item 0 by their texts; the text of its first
    // child afterwards.
    virtual bool sortChildrenOfFirst() = 0;
    virtual void firstChildText(char *buffer, int size) = 0;
    virtual bool deleteFirst() = 0;
    virtual void reset() = 0;

    HWND hwnd = nullptr;

protected:
    virtual const char *className() const = 0;
    virtual DWORD style() const = 0;
    virtual void reserve(int) {}
    virtual void forget() {}

    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) { return SendMessageA(hwnd, message, wParam, lParam); }
};

class ControlSubject : public Subject {
public:
    const char *name() const override { return "tree control"; }
    bool holdsTrees() const override { return true; }

    bool append(int level, const char *text, int) override
    {
        LRESULT index = send(BRXM_ADDITEM, 0, (LPARAM)text);
        if (index < 0)
            return false;
        return level == 0 || send(BRXM_SETLEVEL, index, level) == 1;
    }
    int count() override { return (int)send(BRXM_GETCOUNT, 0, 0); }
    bool collapse(int item) override { return send(BRXM_EXPAND, item, MAKELPARAM(0, 0)) == 1; }
    bool expandAll(int item) override { return send(BRXM_EXPAND, item, MAKELPARAM(1, 1)) == 1; }
    void placeCaret(int row) override
    {
        send(BRXM_SETCARETINDEX, row, 0);
        send(BRXM_SETCURSEL, row, 0);
    }
    int caretRow() override { return (int)send(BRXM_GETCARETINDEX, 0, 0); }
    void setTopRow(int row) override { send(BRXM_SETTOPINDEX, row, 0); }
    int topRow() override { return (int)send(BRXM_GETTOPINDEX, 0, 0); }
    bool itemRect(int row, RECT *rect) override { return send(BRXM_GETITEMRECT, row, (LPARAM)rect) == 0; }
    bool sortChildrenOfFirst() override { return send(BRXM_SORTCHILDREN, 0, 0) == 1; }
    void firstChildText(char *buffer, int size) override
    {
        if (send(BRXM_GETTEXTLEN, 1, 0) < size)
            send(BRXM_GETTEXT, 1, (LPARAM)buffer);
        else
            buffer[0] = 0;
    }
    bool deleteFirst() override { return send(BRXM_DELETEITEM, 0, 0) >= 0; }
    void reset() override { send(BRXM_RESETCONTENT, 0, 0); }

protected:
    const char *className() const override { return BRXTREE_CLASSNAME; }
    DWORD style() const override { return BRXTREESTYLE_NOTIFY; }
};

class TreeViewSubject : public Subject {
public:
    const char *name() const override { return "tree view"; }
    bool holdsTrees() const override { return true; }

    bool append(int level, const char *text, int row) override
    {
        TVINSERTSTRUCTA insert = {};
        insert.hParent = level ? lastAtLevel[level - 1] : TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
        insert.item.state = TVIS_EXPANDED;
        insert.item.stateMask = TVIS_EXPANDED;
        insert.item.pszText = (char *)text;
        insert.item.lParam = row;
        HTREEITEM item = (HTREEITEM)send(TVM_INSERTITEMA, 0, (LPARAM)&insert);
        if (!item)
            return false;
        lastAtLevel[level] = item;
        items.push_back(item);
        return true;
    }
    int count() override { return (int)send(TVM_GETCOUNT, 0, 0); }
    bool collapse(int item) override { return send(TVM_EXPAND, TVE_COLLAPSE, (LPARAM)items[item]) != 0; }
    // The items below keep their expanded state, so expanding the
    // top-level item shows its whole subtree again.
    bool expandAll(int item) override { return send(TVM_EXPAND, TVE_EXPAND, (LPARAM)items[item]) != 0; }
    void placeCaret(int row) override { send(TVM_SELECTITEM, TVGN_CARET, (LPARAM)items[row]); }
    int caretRow() override { return rowOf((HTREEITEM)send(TVM_GETNEXTITEM, TVGN_CARET, 0)); }
    void setTopRow(int row) override { send(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, (LPARAM)items[row]); }
    int topRow() override { return rowOf((HTREEITEM)send(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0)); }
    bool itemRect(int row, RECT *rect) override
    {
        memcpy(rect, &items[row], sizeof(HTREEITEM));   // the message's way of naming the item
        return send(TVM_GETITEMRECT, FALSE, (LPARAM)rect) != 0;
    }
    bool sortChildrenOfFirst() override { return send(TVM_SORTCHILDREN, FALSE, (LPARAM)items[0]) != 0; }
    void firstChildText(char *buffer, int size) override
    {
        TVITEMA item = {};
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = (HTREEITEM)send(TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)items[0]);
        item.pszText = buffer;
        item.cchTextMax = size;
        buffer[0] = 0;
        if (item.hItem)
            send(TVM_GETITEMA, 0, (LPARAM)&item);
    }
    bool deleteFirst() override { return send(TVM_DELETEITEM, 0, (LPARAM)items[deleted++]) != 0; }
    void reset() override
    {
        send(TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
        forget();
    }

protected:
    const char *className() const override { return WC_TREEVIEWA; }
    DWORD style() const override { return TVS_HASLINES | TVS_LINESATROOT; }
    void reserve(int capacity) override { items.reserve(capacity); }
    void forget() override
    {
        items.clear();
        deleted = 0;
    }

private:
    int rowOf(HTREEITEM handle)
    {
        if (!handle)
            return -1;
        TVITEMA item = {};
        item.mask = TVIF_PARAM | TVIF_HANDLE;
        item.hItem = handle;
        return send(TVM_GETITEMA, 0, (LPARAM)&item) ? (int)item.lParam : -1;
    }

    std::vector<HTREEITEM> items;   // in load order
    HTREEITEM lastAtLevel[SUBJECT_LEVELS] = {};
    int deleted = 0;
};

class ListBoxSubject : public Subject {
public:
    const char *name() const override { return "list box"; }
    bool holdsTrees() const override { return false; }

    bool append(int, const char *text, int) override { return send(LB_ADDSTRING, 0, (LPARAM)text) >= 0; }
    int count() override { return (int)send(LB_GETCOUNT, 0, 0); }
    bool collapse(int) override { return false; }
    bool expandAll(int) override { return false; }
    void placeCaret(int row) override { send(LB_SETCURSEL, row, 0); }
    int caretRow() override { return (int)send(LB_GETCARETINDEX, 0, 0); }
    void setTopRow(int row) override { send(LB_SETTOPINDEX, row, 0); }
    int topRow() override { return (int)send(LB_GETTOPINDEX, 0, 0); }
    bool itemRect(int row, RECT *rect) override { return send(LB_GETITEMRECT, row, (LPARAM)rect) != LB_ERR; }
    bool sortChildrenOfFirst() override { return false; }
    void firstChildText(char *buffer, int) override { buffer[0] = 0; }
    bool deleteFirst() override { return send(LB_DELETESTRING, 0, 0) != LB_ERR; }
    void reset() override { send(LB_RESETCONTENT, 0, 0); }

protected:
    const char *className() const override { return "LISTBOX"; }
    DWORD style() const override { return LBS_NOTIFY | LBS_NOINTEGRALHEIGHT; }
};

#endif
