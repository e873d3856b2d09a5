// The start of either program: --help, --version and a refused command line
// are answered before the toolkit starts, so that they need no display. The
// toolkit's own options (such as --display) are passed over then and left to
// the toolkit, which takes them out of the arguments the program sees.
#pragma once

#include "CommandLine.h"

#include <wx/app.h>

// The program's main(), for an application made known with
// wxIMPLEMENT_APP_NO_MAIN: answers --help and --version or refuses the
// command line (status 2), or runs the toolkit and returns its exit status,
// 2 when TakeCommandLine refused the arguments.
int RunProgram(int argc, char** argv, const ProgramUsage& usage);

// For the application's OnInit, first thing: reads the arguments the toolkit
// left, for the operands' places among them. False when they are refused (the
// refusal is said on standard error); OnInit returns false then.
bool TakeCommandLine(const wxApp& app, const ProgramUsage& usage, CommandLine& line);
