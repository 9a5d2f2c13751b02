// A top-level window that plays the parent of tree controls in tests: it
// records every WM_COMMAND notification in order and every other message
// a control hands to it, and answers WM_CTLCOLORLISTBOX, WM_VKEYTOITEM and
// WM_CHARTOITEM as a test scripts it.
#ifndef BRXTREE_TEST_RECORDING_PARENT_H
#define BRXTREE_TEST_RECORDING_PARENT_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "brxtree.h"

struct Notification {
    int  id;
    int  code;
    HWND control;
};

// A WM_NOTIFY record of a tree control (BRXNMITEM), copied when it came.
// Its code is also recorded among the notification codes, in order.
struct ItemNotification {
    UINT code;
    HWND from;
    UINT_PTR id;
    int item;
    int column;
    int oldState;
    int newState;
    LPARAM itemData;
    bool hasText;
    std::string text;      // an ANSI control's text
    std::wstring wideText; // a wide control's text
    int textMax;
};

struct ReceivedMessage {
    UINT   message;
    WPARAM wParam;
    LPARAM lParam;
    // WM_NOTIFY with recordNotifyHeaders: the header as it arrived (the
    // address in lParam does not outlive the message).
    NMHDR  header;
};

class RecordingParent {
public:
    RecordingParent(int width = 400, int height = 400);
    ~RecordingParent();
    RecordingParent(const RecordingParent &) = delete;
    RecordingParent &operator=(const RecordingParent &) = delete;

    HWND hwnd() const { return window; }

    // Notification codes received so far, in order.
    std::vector<int> codes() const;
    const std::vector<Notification> &notifications() const { return received; }
    // Messages other than WM_COMMAND notifications that controls passed on.
    const std::vector<ReceivedMessage> &messages() const { return other; }
    void clear();

    // Runs inside WM_COMMAND for each notification, after it was recorded.
    std::function<void(const Notification &)> onNotification;

    // The WM_NOTIFY records of tree controls, in order, and the answer to
    // each: itemAnswer, or what onItemNotification returns when it is set
    // (it may change the record's text in place).
    const std::vector<ItemNotification> &itemNotifications() const { return items; }
    // The check box records among them as "CHANGING item old>new" and
    // "CHANGED item old>new", in order.
    std::vector<std::string> checkToggles() const;
    LRESULT itemAnswer = 0;
    std::function<LRESULT(const ItemNotification &, BRXNMITEM *)> onItemNotification;

    // WM_CTLCOLORLISTBOX: when set, the answer brush, after setting the
    // device context's text and background colours.
    HBRUSH   ctlColorBrush = nullptr;
    COLORREF ctlColorText = 0;
    COLORREF ctlColorBack = 0xFFFFFF;
    int      ctlColorRequests = 0;

    // WM_VKEYTOITEM: the answer, and the wParams received; onVKey runs
    // before the answer is given.
    LRESULT vkeyAnswer = -1;
    std::vector<WPARAM> vkeyRequests;
    std::function<void()> onVKey;

    // WM_CHARTOITEM: the answer, and the wParams received.
    LRESULT charAnswer = -1;
    std::vector<WPARAM> charRequests;

    // Answer to any other passed-on message (WM_CTLCOLOREDIT and the like).
    LRESULT passedOnAnswer = 0;

    // Copies the header of every WM_NOTIFY, for tests whose notifications
    // all come from real senders (others pass any value in lParam).
    bool recordNotifyHeaders = false;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window = nullptr;
    LRESULT itemNotification(BRXNMITEM *record);

    std::vector<Notification> received;
    std::vector<ItemNotification> items;
    std::vector<ReceivedMessage> other;
};

// Dispatches every message waiting for this thread.
void pumpMessages();

// Dispatches messages for about the given time.
void pumpMessagesFor(DWORD milliseconds);

#endif
