// The parent window of the fuzzed control. It answers notifications the
// way a careless application might: by changing the control from inside
// them (inserting, deleting, emptying, sorting, selecting, expanding,
// setting levels and columns, sending any message of the table, opening
// and ending label edits, taking the focus or the capture) or by
// destroying it; and it answers WM_VKEYTOITEM, WM_CTLCOLORLISTBOX and the
// WM_NOTIFY records (refusals, accepted and rewritten texts) at random.
#ifndef BRXTREE_FUZZ_HOSTILE_PARENT_H
#define BRXTREE_FUZZ_HOSTILE_PARENT_H

#include <windows.h>

#include <string>
#include <vector>

#include "fuzz_random.h"
#include "fuzz_resources.h"
#include "message_generator.h"

class HostileParent {
public:
    HostileParent(FuzzRandom &random, const FuzzResources &resources, MessageGenerator &generator);
    ~HostileParent();
    HostileParent(const HostileParent &) = delete;
    HostileParent &operator=(const HostileParent &) = delete;

    HWND hwnd() const { return window; }

    // The control it watches and acts on.
    void watch(HWND control) { tree = control; }

    // Before each step: forget the step's notifications and give the
    // parent a fresh budget of reactions.
    void beginStep();

    // What happened during the step: the parent changed the control, or
    // accepted an edited text.
    bool acted() const { return reactionsThisStep > 0 || answeredWithChange; }
    const std::vector<int> &codes() const { return stepCodes; }

    // Figures of the whole run.
    long notifications = 0;
    long reactions = 0;
    long destructions = 0;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification code, or -1 for WM_VKEYTOITEM.
    void onNotification(int code);
    // WM_NOTIFY of the control: the code as above, and an answer.
    LRESULT itemNotification(BRXNMITEM *record);
    void react();
    LRESULT keyAnswer();

    FuzzRandom &rng;
    const FuzzResources &objects;
    MessageGenerator &messages;
    HWND window = nullptr;
    HWND tree = nullptr;
    int depth = 0;
    int reactionsThisStep = 0;
    bool answeredWithChange = false;
    std::vector<int> stepCodes;
};

#endif
