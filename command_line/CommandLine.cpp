/*
 * Turns a program's arguments into one action (help, version, a refusal, or a run with the
 * operands' positions), then answers that action by printing and giving an exit status.
 * ReadCommandLine walks the arguments once, stops at the first help or version option, steps over
 * the toolkit's options, and keeps only the first refusal it meets. AnswerCommandLine then prints
 * what that action needs.
 */
#include "CommandLine.h"

#include "ToolkitOptions.h"

#include <cstdio>

const char* ProgramVersion()
{
    return ESCDESK_VERSION;
}

CommandLine ReadCommandLine(const std::vector<std::string>& args, const ProgramUsage& usage)
{
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "-" and an empty argument count as operands; once "--" is seen every later argument
        // does, so a "--help" after it is an operand.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            line.operands.push_back(i);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (const ToolkitOptionUse toolkit = ToolkitOptionAt(args, i); toolkit.arguments > 0) {
            if (toolkit.missingValue && line.refusal.empty())
                line.refusal = "option '" + arg + "' needs a value";
            i += toolkit.arguments - 1;
        } else if (line.refusal.empty()) {
            line.refusal = "unknown option '" + arg + "'";
        }
    }
    // With maxOperands 1 and operands at positions 0 and 2, args[2] is the one named.
    if (line.refusal.empty() && line.operands.size() > usage.maxOperands) {
        const std::string& extra = args[line.operands[usage.maxOperands]];
        line.refusal = "unexpected argument '" + extra + "'";
    }
    if (!line.refusal.empty())
        line.action = CommandLine::Action::Refuse;
    return line;
}

CommandLine ReadCommandLine(int argc, char** argv, const ProgramUsage& usage)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ReadCommandLine(args, usage);
}

int AnswerCommandLine(const CommandLine& line, const ProgramUsage& usage)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(usage.help, stdout);
        std::fputs("\n"
                   "  -h, --help     show this text and exit\n"
                   "      --version  show the program's name and version and exit\n"
                   "\n"
                   "The toolkit's own options are taken as well: --display=DISPLAY, --class=CLASS,\n"
                   "--name=NAME, --gtk-module=MODULES and --g-fatal-warnings.\n",
                   stdout);
        std::fflush(stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("%s %s\n", usage.name, ProgramVersion());
        std::fflush(stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", usage.name, line.refusal.c_str(),
                     usage.name);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return 0;
}
