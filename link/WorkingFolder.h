// The working folder as the boxes name it (where "comm.cfg" and the parameter
// backups live), and other folders named from it.
#pragma once

#include <string>

// Its path, or "the current folder" when the system cannot tell it (the
// folder was removed while the program ran in it).
std::string WorkingFolderForMessages();

// A folder as a path names it ("" for the working folder, a relative one
// from there) as the boxes name it: its path without links in it where the
// system can tell it, else the working folder's path joined with it.
std::string FolderForMessages(const std::string& folder);
