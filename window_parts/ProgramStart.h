// The start of either program: --help and --version are answered before the
// toolkit starts, so that they need no display; any other argument is judged
// once the toolkit has taken its own options (such as --display).
#pragma once

#include "CommandLine.h"

#include <wx/app.h>

// The program's main(), for an application made known with
// wxIMPLEMENT_APP_NO_MAIN: answers --help and --version, or runs the toolkit
// and returns its exit status, 2 when TakeCommandLine refused the arguments.
int RunProgram(int argc, char** argv, const ProgramUsage& usage);

// For the application's OnInit, first thing: reads the arguments the toolkit
// left. False when they are refused (the refusal is said on standard error);
// OnInit returns false then.
bool TakeCommandLine(const wxApp& app, const ProgramUsage& usage, CommandLine& line);
