// The usual fix when a serial device refuses the user: membership in the
// group that owns it.
#pragma once

#include <string>

// For an open of `device` that failed with `error`: when the system refused
// the permission on a character device that its group may read and write,
// the advice naming that group and how to join it ("the device belongs to
// group ..."), otherwise "".
std::string PortPermissionAdvice(const char* device, int error);

// The same advice as a note for a console line (" (...)"), or "".
std::string PortPermissionHint(const char* device, int error);
