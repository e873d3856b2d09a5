// The toolkit's own options pass the programs' reading of their command line
// and reach the toolkit: given the display only by --display, with --class
// and --name, each program opens its window there.
#include "case_name.h"
#include "child_process.h"
#include "private_display.h"
#include "temp_folder.h"
#include "x_keyboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

struct StartCase {
    const char* name;
    const char* binary;
    const char* title;  // of its main window
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class ToolkitOptionsTest : public testing::TestWithParam<StartCase> {};

TEST_P(ToolkitOptionsTest, ProgramStartsOnTheDisplayTheyName)
{
    TempWorkingFolder folder;
    PrivateDisplay display(folder);
    if (display.Name().empty())
        GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
    XKeyboard windows(display.Name());
    if (!windows.Usable())
        GTEST_SKIP() << "no XTest extension on " << display.Name();

    ChildProcess program({GetParam().binary, "--display", display.Name(), "--class", "Escdesk", "--name=escdesk"},
                         {"DISPLAY=", "WAYLAND_DISPLAY="}, folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(WaitUntil([&] { return windows.FocusWindow(GetParam().title) || program.WaitForExit(0ms) != -1; },
                          30s));
    EXPECT_EQ(program.WaitForExit(0ms), -1) << "it ended: " << ReadWholeFile(folder.File("err.txt"));
    EXPECT_TRUE(windows.FocusWindow(GetParam().title)) << "no window";
}

INSTANTIATE_TEST_SUITE_P(Programs, ToolkitOptionsTest,
                         testing::Values(StartCase{"Tunedesk", TUNEDESK_BINARY, "Velkor Tunedesk"},
                                         StartCase{"Flashpad", FLASHPAD_BINARY, "FW-Updater"}),
                         CaseName());

}  // namespace
