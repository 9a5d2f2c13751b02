// Entry of the DPI tests: started by CTest once per DPI with the prefix
// set to it (--expect-dpi=N). A run at another DPI than the expected one
// would pass without testing anything new, so it fails at once.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include "frame/library.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char *option = "--expect-dpi=";
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], option, strlen(option)) != 0)
            continue;
        int expected = atoi(argv[i] + strlen(option));
        HDC screen = GetDC(nullptr);
        int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi != expected) {
            fprintf(stderr, "the screen is at %d DPI, not %d: the prefix setting did not take effect\n", dpi, expected);
            return 2;
        }
    }
    if (!libraryProcessAttach(GetModuleHandleA(nullptr))) {
        fprintf(stderr, "the tree control class could not be registered\n");
        return 2;
    }
    int result = RUN_ALL_TESTS();
    libraryProcessDetach();
    return result;
}
