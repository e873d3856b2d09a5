// The lines an "Error opening interface" box adds below its own text: the
// port it tried and why it did not open, so that a user without a console
// learns what to fix.
#pragma once

#include "ser_posix.h"

#include <string>

// "Port: "<name>" ("<device>")", "Reason: <reason>" and, for a refused
// permission, the advice as a sentence, in UTF-8; for a name that names no
// port, that none has been chosen and where to choose one; "" when nothing
// was recorded (an open through a substituted table).
std::string OpenFailureLines(const SerOpenFailure& failure);
