// The text of an "Error opening interface" box: the program's own words, then
// the link's lines on the failure (OpenFailureLines.h).
#pragma once

#include <wx/string.h>

// `text`, then a blank line and `lines` when there are any.
wxString WithOpenFailureLines(const wxString& text, const wxString& lines);
