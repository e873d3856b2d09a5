// Why a test program cannot open its X display: the toolkit only tells that
// it could not start.
#pragma once

#include <string>

// "" when a connection to the display DISPLAY names opens; otherwise what
// went wrong, with the system's error where there is one. The reason a server
// gives for turning the connection away (such as "Maximum number of clients
// reached") the X library writes to standard error itself.
std::string DisplayTrouble();
