// Entry of the program that uses BRXTR32.DLL as an application does: the
// library registers its class when it loads.
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
