// The command line of a program, read before the toolkit starts: --help and
// --version, the arguments that are no option (operands), and what it
// refuses. An argument beginning with '-' is an option, except "-" itself;
// after "--" every argument is an operand.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The version of the programs.
const char* ProgramVersion();

struct ProgramUsage {
    const char* name;         // as the program calls itself: "tunedesk"
    const char* help;         // what --help prints before the options both programs take
    std::size_t maxOperands;  // how many operands it takes
};

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // Positions in the arguments read of the operands, in order.
    std::vector<std::size_t> operands;
    // For Refuse: what is wrong, such as "unknown option '--x'".
    std::string refusal;
};

// Reads `args`, the arguments after the program's name. --help (or -h) and
// --version before "--" win over everything else, the first of them given;
// the toolkit's own options (ToolkitOptions.h) are passed over, and refused
// only when the value they need is missing; then an unknown option or more
// operands than `usage` takes are refused.
CommandLine ReadCommandLine(const std::vector<std::string>& args, const ProgramUsage& usage);

// The same for a main()'s arguments.
CommandLine ReadCommandLine(int argc, char** argv, const ProgramUsage& usage);

// Answers Help (the usage on standard output), Version ("NAME VERSION" on
// standard output) and Refuse (the refusal and a pointer to --help on
// standard error), and returns the exit status for it: 0, 0, 2. Run prints
// nothing and returns 0.
int AnswerCommandLine(const CommandLine& line, const ProgramUsage& usage);
