// GoogleTest main for test programs that press keys at windows of their own:
// the toolkit starts on a private X server, since the keyboard focus of a
// shared display goes to whichever window of the tests running beside it asks
// for it.
#include "private_display.h"
#include "temp_folder.h"
#include "toolkit_test_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // test discovery needs no display

    TempWorkingFolder folder;
    PrivateDisplay display(folder);
    if (display.Name().empty()) {
        fprintf(stderr, "Xvfb could not start: %s\n", ReadWholeFile(folder.File("xvfb.err")).c_str());
        return 2;
    }
    setenv("DISPLAY", display.Name().c_str(), 1);
    return RunTestsWithToolkit(argc, argv);
}
