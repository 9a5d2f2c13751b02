// What the random clients of the accessibility server and of the
// automation provider share: the calls made one after another until the
// first disagreement, a small generator of their choices, the control's
// messages, and the report of a check that failed.
#ifndef BRXTREE_TEST_RANDOM_CLIENT_H
#define BRXTREE_TEST_RANDOM_CLIENT_H

#include <windows.h>

#include <stdio.h>

#include <string>

#include "brxtree.h"

inline std::string hex(HRESULT value)
{
    char buffer[16];
    snprintf(buffer, sizeof(buffer), "0x%08lx", (unsigned long)value);
    return buffer;
}

class RandomClient {
public:
    // Makes calls until one disagrees; the calls of a control that is gone
    // check that it answers nothing. Returns the first disagreement, or an
    // empty string.
    std::string run(int calls)
    {
        for (step = 0; step < calls && problem.empty(); ++step) {
            if (!tree || !IsWindow(tree))
                checkDisconnected();
            else
                callOne();
        }
        return problem;
    }

protected:
    RandomClient(HWND control, unsigned seed) : tree(control), random(seed ? seed : 1) {}
    virtual ~RandomClient() = default;

    virtual void callOne() = 0;
    virtual void checkDisconnected() = 0;

    unsigned next(unsigned bound)
    {
        random = random * 1103515245u + 12345u;
        return bound ? (random >> 8) % bound : 0;
    }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return SendMessageA(tree, message, wParam, lParam);
    }

    int count() const { return (int)send(BRXM_GETCOUNT); }
    bool multiple() const { return (GetWindowLongA(tree, GWL_STYLE) & BRXTREESTYLE_MULTIPLESEL) != 0; }

    bool check(bool ok, const std::string &what)
    {
        if (!ok && problem.empty())
            problem = "call " + std::to_string(step) + ": " + what;
        return ok;
    }

    bool checkResult(HRESULT got, HRESULT wanted, const std::string &what)
    {
        return check(got == wanted, what + " returned " + hex(got) + ", expected " + hex(wanted));
    }

    HWND tree;

private:
    unsigned random;
    int step = 0;   // the call being made, for the report
    std::string problem;
};

#endif
