// GoogleTest main for test programs that create windows: the toolkit is set up
// once (under Xvfb in CI) and stays up for every test of the process.
#include "toolkit_test_run.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // test discovery needs no display
    return RunTestsWithToolkit(argc, argv);
}
