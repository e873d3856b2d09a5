// The lines an "Error opening interface" box adds below its own text: the
// port it tried and why it did not open, so that a user without a console
// learns what to fix.
#pragma once

#include "ser_posix.h"

#include <wx/string.h>

// "Port: <name> (<device>)", "Reason: <reason>" and, for a refused
// permission, the advice as a sentence; "" when nothing was recorded (an open
// through a substituted table).
wxString OpenFailureLines(const SerOpenFailure& failure);

// `text`, then a blank line and `lines` when there are any.
wxString WithOpenFailureLines(const wxString& text, const wxString& lines);
