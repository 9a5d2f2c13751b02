// Entry of every test program: the program itself plays the library's
// module (its resources are linked in) and registers the control's class
// the way process attach of the DLL does.
#include <gtest/gtest.h>

#include "frame/library.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!libraryProcessAttach(GetModuleHandleA(nullptr))) {
        fprintf(stderr, "the tree control class could not be registered\n");
        return 2;
    }
    int result = RUN_ALL_TESTS();
    libraryProcessDetach();
    return result;
}
