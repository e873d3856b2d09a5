// How a command line is read: --help and --version win wherever they stand
// before "--", options are refused once unknown, and operands beyond what a
// program takes too; "--" lets a name beginning with '-' through; the
// toolkit's own options pass with their values.
#include "CommandLine.h"
#include "case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// One command line to read: the arguments, how many operands the program takes, and the expected
// action. The expected operands apply only to Run and the expected refusal text only to Refuse.
struct ReadCase {
    const char* name;
    std::vector<std::string> args;
    std::size_t maxOperands;
    Action action;
    // Operands are positions in `args`, not texts. For example, {"--", "-update.vkf"} gives {1},
    // because "--" itself is at 0 and is no operand.
    std::vector<std::size_t> operands;  // for Run
    std::string refusal;                // for Refuse
};

// Prints only the case name, so gtest names the failing case instead of dumping the struct's
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadCommandLineTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCommandLineTest, FindsWhatTheProgramIsAskedToDo)
{
    const ReadCase& c = GetParam();
    // Only the operand limit differs from case to case; the program name and the empty second
    // field stay the same for all of them.
    const ProgramUsage usage{"program", "", c.maxOperands};
    const CommandLine line = ReadCommandLine(c.args, usage);
    EXPECT_EQ(line.action, c.action);
    // Help and Version cases check the action alone; operands and refusal text are compared only
    // for the action they belong to.
    if (c.action == Action::Run) {
        EXPECT_EQ(line.operands, c.operands);
    }
    if (c.action == Action::Refuse) {
        EXPECT_EQ(line.refusal, c.refusal);
    }
}

// Toolkit options consume their values. In "ToolkitOptions", "Tunedesk" and "m" belong to --class
// and --gtk-module, so only "a.vkf" at position 7 is an operand. In "HelpAsAToolkitValue",
// "--help" is the value of --class, so the line runs with no operands. The fourth argument of
// INSTANTIATE_TEST_SUITE_P supplies the names of the instances.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadCommandLineTest,
    testing::Values(ReadCase{"Nothing", {}, 0, Action::Run, {}, ""},
                    ReadCase{"Help", {"--help"}, 0, Action::Help, {}, ""},
                    ReadCase{"ShortHelp", {"-h"}, 0, Action::Help, {}, ""},
                    ReadCase{"Version", {"--version"}, 0, Action::Version, {}, ""},
                    ReadCase{"HelpAfterTheFile", {"update.vkf", "--help"}, 1, Action::Help, {}, ""},
                    ReadCase{"FirstOfHelpAndVersion", {"--version", "--help"}, 0, Action::Version, {}, ""},
                    ReadCase{"HelpOverAnUnknownOption", {"--bogus", "--help"}, 0, Action::Help, {}, ""},
                    ReadCase{"TheFile", {"update.vkf"}, 1, Action::Run, {0}, ""},
                    ReadCase{"DashAloneIsAFile", {"-"}, 1, Action::Run, {0}, ""},
                    ReadCase{"FileWithADashAfterTheEnd", {"--", "-update.vkf"}, 1, Action::Run, {1}, ""},
                    ReadCase{"HelpAfterTheEndIsAFile", {"--", "--help"}, 1, Action::Run, {1}, ""},
                    ReadCase{"FileWithADashBeforeTheEnd", {"-update.vkf"}, 1, Action::Refuse, {},
                             "unknown option '-update.vkf'"},
                    ReadCase{"UnknownOption", {"--bogus"}, 0, Action::Refuse, {}, "unknown option '--bogus'"},
                    ReadCase{"OneFileTooMany", {"a.vkf", "--", "b.vkf"}, 1, Action::Refuse, {},
                             "unexpected argument 'b.vkf'"},
                    ReadCase{"NoFileTaken", {"a.vkf"}, 0, Action::Refuse, {}, "unexpected argument 'a.vkf'"},
                    // The toolkit's own options, as GTK takes them: passed over with their values.
                    ReadCase{"ToolkitOptions",
                             {"--display=:1", "--class", "Tunedesk", "--name=t", "--gtk-module", "m",
                              "--g-fatal-warnings", "a.vkf"},
                             1, Action::Run, {7}, ""},
                    ReadCase{"ToolkitValueBeginningWithADash", {"--display", "-x", "a.vkf"}, 1, Action::Run, {2}, ""},
                    ReadCase{"HelpAsAToolkitValue", {"--class", "--help"}, 0, Action::Run, {}, ""},
                    ReadCase{"ToolkitOptionAfterTheEndIsAFile", {"--", "--display=:1"}, 1, Action::Run, {1}, ""},
                    ReadCase{"ToolkitOptionWithoutItsValue", {"--display"}, 0, Action::Refuse, {},
                             "option '--display' needs a value"},
                    ReadCase{"UnknownOptionAfterToolkitOptions", {"--display", ":1", "--name=t", "--bogus"}, 0,
                             Action::Refuse, {}, "unknown option '--bogus'"},
                    ReadCase{"ArgumentAfterAToolkitOption", {"--class", "Tunedesk", "a.vkf"}, 0, Action::Refuse,
                             {}, "unexpected argument 'a.vkf'"},
                    ReadCase{"ToolkitNameInAnotherOption", {"--displays=:1"}, 0, Action::Refuse, {},
                             "unknown option '--displays=:1'"},
                    ReadCase{"DebugOptionOfADebugToolkitOnly", {"--gtk-debug=all"}, 0, Action::Refuse, {},
                             "unknown option '--gtk-debug=all'"}),
    CaseName());

}  // namespace
