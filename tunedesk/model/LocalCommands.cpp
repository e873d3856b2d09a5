/*
 * Decides by file name whether a load or a save triggers a local command file, and runs that file
 * with std::system.
 */
#include "LocalCommands.h"

#include "PathParts.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

bool TriggersReadCommand(const std::string& path)
{
    return FileNameOf(path) == kReadCommandTriggerName;
}

bool TriggersWriteCommand(const std::string& path)
{
    return FileNameOf(path) == kWriteCommandTriggerName;
}

void RunLocalCommandFile(const char* commandFile)
{
    if (access(commandFile, F_OK) != 0)
        return;
    // The command's own output follows ours on the console.
    std::fflush(stdout);
    std::fflush(stderr);
    // A file without execute permission is handed to /bin/sh as a script argument.
    const std::string command =
        access(commandFile, X_OK) == 0 ? std::string(commandFile) : "/bin/sh " + std::string(commandFile);
    const int ignored = std::system(command.c_str());
    (void)ignored;
}
