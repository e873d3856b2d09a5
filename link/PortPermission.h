// The usual fix when a serial device refuses the user: membership in the
// group that owns it.
#pragma once

#include <string>

// For an open of `device` that failed with `error`: when the system refused
// the permission on a character device that its group may read and write,
// a note naming that group and how to join it (" (...)"), otherwise "".
std::string PortPermissionHint(const char* device, int error);
