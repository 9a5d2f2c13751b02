/*
 * Keeps one running problem count for the scripted sessions, raised by expect and report and never
 * reset.
 */
#include "demo_session.h"

#include <stdio.h>

namespace {

int problems;

}  // namespace

void pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void settle(HWND window)
{
    // UpdateWindow has a pending paint done at once, ahead of the messages pump then handles.
    UpdateWindow(window);
    pump();
}

void expect(bool condition, const std::string &what)
{
    if (!condition) {
        printf("  !! unexpected: %s\n", what.c_str());
        ++problems;
    }
}

void report(bool ok, const std::string &file)
{
    printf("  %s %s\n", ok ? "wrote" : "could not write", file.c_str());
    fflush(stdout);
    if (!ok)
        ++problems;
}

int problemCount()
{
    return problems;
}
