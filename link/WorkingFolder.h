// The working folder as the boxes name it (where "comm.cfg" and the parameter
// backups live).
#pragma once

#include <string>

// Its path, or "the current folder" when the system cannot tell it (the
// folder was removed while the program ran in it).
std::string WorkingFolderForMessages();
