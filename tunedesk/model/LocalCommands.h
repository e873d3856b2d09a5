// The two local command files of the working folder: "./read.ini" runs when a
// raw configuration named exactly "conf_in.vkp" is loaded (after the file is
// opened, before it is read), "./write.ini" after a configuration named exactly
// "conf_out.vkp" was saved. Both names are compared case-sensitively, without
// the folder.
#pragma once

#include <string>

constexpr const char* kReadCommandTriggerName = "conf_in.vkp";
constexpr const char* kWriteCommandTriggerName = "conf_out.vkp";
constexpr const char* kReadCommandFile = "./read.ini";
constexpr const char* kWriteCommandFile = "./write.ini";

bool TriggersReadCommand(const std::string& path);
bool TriggersWriteCommand(const std::string& path);

// Runs the command file through /bin/sh and waits for it; its exit status is
// ignored. An executable file runs as a program (so a "#!" line picks its
// interpreter); a plain text file runs as a shell script. A missing file runs
// nothing.
void RunLocalCommandFile(const char* commandFile);
