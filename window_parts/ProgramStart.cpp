/*
 * Help, version and refusal are answered before wxEntry. A refusal found later, inside OnInit, is
 * kept in gRefusedStatus and returned in place of the toolkit's status.
 */
#include "ProgramStart.h"

namespace {

// The exit status of a command line refused inside the toolkit's start.
int gRefusedStatus = 0;

}  // namespace

int RunProgram(int argc, char** argv, const ProgramUsage& usage)
{
    const CommandLine line = ReadCommandLine(argc, argv, usage);
    if (line.action != CommandLine::Action::Run)
        return AnswerCommandLine(line, usage);
    const int status = wxEntry(argc, argv);
    // A refusal's status wins over whatever status the toolkit returns after OnInit has failed.
    return gRefusedStatus != 0 ? gRefusedStatus : status;
}

bool TakeCommandLine(const wxApp& app, const ProgramUsage& usage, CommandLine& line)
{
    std::vector<std::string> args;
    // Starts at 1 so that the program's own name is left out.
    for (int i = 1; i < app.argc; ++i)
        args.push_back(app.argv[i].utf8_string());
    line = ReadCommandLine(args, usage);
    if (line.action != CommandLine::Action::Refuse)
        return true;
    gRefusedStatus = AnswerCommandLine(line, usage);
    return false;
}
