// The real programs on their command line: --help and --version answer on
// standard output and end at once, without a display; an unknown option or
// an argument too many is refused with status 2, also without a display; the
// toolkit's own options still reach the toolkit; flashpad takes a file whose
// name begins with '-' after "--" and connects.
#include "CommandLine.h"
#include "case_name.h"
#include "child_process.h"
#include "open_watch.h"
#include "poll_wait.h"
#include "private_display.h"
#include "sim_controller.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct ProgramRun {
    const char* name;
    std::vector<std::string> args;  // the program first
    bool display;                   // whether the run gets one
    int status;
    std::string out;  // what standard output begins with
    std::string err;  // what standard error holds, "" for nothing
};

void PrintTo(const ProgramRun& c, std::ostream* os) { *os << c.name; }

std::string Version(const char* program) { return std::string(program) + " " + ProgramVersion() + "\n"; }

class ProgramRunTest : public testing::TestWithParam<ProgramRun> {};

TEST_P(ProgramRunTest, AnswersAndEnds)
{
    const ProgramRun& c = GetParam();
    TempWorkingFolder folder;
    std::unique_ptr<PrivateDisplay> display;
    std::string displayName;
    if (c.display) {
        display = std::make_unique<PrivateDisplay>(folder);
        if (display->Name().empty())
            GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
        displayName = display->Name();
    }
    ChildProcess program(c.args, {"DISPLAY=" + displayName, "WAYLAND_DISPLAY="}, folder.File("out.txt"),
                         folder.File("err.txt"));
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(program.WaitForExit(30s), c.status);
    const std::string out = ReadWholeFile(folder.File("out.txt"));
    const std::string err = ReadWholeFile(folder.File("err.txt"));
    EXPECT_EQ(out.substr(0, c.out.size()), c.out) << out;
    if (c.err.empty()) {
        EXPECT_EQ(err, "");
    } else {
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
    }
}

const char kTunedesk[] = TUNEDESK_BINARY;
const char kFlashpad[] = FLASHPAD_BINARY;
const char kEscSim[] = ESC_SIM_BINARY;

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramRunTest,
    testing::Values(
        // Without a display: answered before the toolkit starts.
        ProgramRun{"TunedeskHelp", {kTunedesk, "--help"}, false, 0, "Usage: tunedesk", ""},
        ProgramRun{"TunedeskVersion", {kTunedesk, "--version"}, false, 0, Version("tunedesk"), ""},
        ProgramRun{"FlashpadHelp", {kFlashpad, "--help"}, false, 0, "Usage: flashpad", ""},
        ProgramRun{"FlashpadHelpAfterAFile", {kFlashpad, "update.vkf", "--help"}, false, 0, "Usage: flashpad", ""},
        ProgramRun{"FlashpadVersion", {kFlashpad, "--version"}, false, 0, Version("flashpad"), ""},
        ProgramRun{"EscSimHelp", {kEscSim, "--help"}, false, 0, "Usage: esc-sim", ""},
        ProgramRun{"EscSimVersion", {kEscSim, "--version"}, false, 0, Version("esc-sim"), ""},
        // Refused before the toolkit starts, past the toolkit's own options:
        // no display is needed (:4095 has no server either).
        ProgramRun{"TunedeskUnknownOption", {kTunedesk, "--class=Tunedesk", "--bogus"}, false, 2, "",
                   "tunedesk: unknown option '--bogus'"},
        ProgramRun{"TunedeskUnknownOptionAfterADisplay", {kTunedesk, "--display", ":4095", "--bogus"}, false, 2, "",
                   "tunedesk: unknown option '--bogus'"},
        ProgramRun{"TunedeskArgument", {kTunedesk, "update.vkf"}, false, 2, "",
                   "tunedesk: unexpected argument 'update.vkf'"},
        ProgramRun{"TunedeskDisplayWithoutItsName", {kTunedesk, "--display"}, false, 2, "",
                   "tunedesk: option '--display' needs a value"},
        ProgramRun{"FlashpadFileWithADashWithoutTheEnd", {kFlashpad, "-update.vkf"}, false, 2, "",
                   "flashpad: unknown option '-update.vkf'"},
        ProgramRun{"FlashpadSecondFile", {kFlashpad, "--name", "flashpad", "a.vkf", "b.vkf"}, false, 2, "",
                   "flashpad: unexpected argument 'b.vkf'"},
        // With a display, refused all the same.
        ProgramRun{"TunedeskUnknownOptionWithADisplay", {kTunedesk, "--bogus"}, true, 2, "",
                   "tunedesk: unknown option '--bogus'"},
        ProgramRun{"EscSimUnknownOption", {kEscSim, "--bogus"}, false, 2, "", "esc-sim: unknown option '--bogus'"},
        ProgramRun{"EscSimMissingValue", {kEscSim, "--map"}, false, 2, "", "esc-sim: option '--map' needs a value"}),
    CaseName());

// After "--", a file whose name begins with '-' is the update file: flashpad
// reads it and connects at once. The toolkit's own options still pass.
TEST(FlashpadCommandLine, TakesAFileBeginningWithADashAfterTheEndOfOptions)
{
    TempWorkingFolder folder;
    PrivateDisplay display(folder);
    if (display.Name().empty())
        GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
    escsim::SimController sim;
    WriteWholeFile(folder.File("comm.cfg"), sim.PortPath());
    OpenWatch updateFile(folder.File("-update.vkf"));
    ASSERT_TRUE(updateFile.Ok());

    ChildProcess flashpad({kFlashpad, "--class=Flashpad", "--", "-update.vkf"}, {"DISPLAY=" + display.Name()},
                          folder.File("out.txt"), folder.File("err.txt"));
    ASSERT_TRUE(flashpad.Started());
    EXPECT_TRUE(sim.WaitForByte(escsim::kLogin, 1, 30000)) << ReadWholeFile(folder.File("err.txt"));
    EXPECT_TRUE(WaitUntil([&] { return updateFile.Opened(); }, 10s)) << "another file was taken";
    EXPECT_EQ(flashpad.WaitForExit(0ms), -1) << "flashpad ended";
}

}  // namespace
