// The text of an "Error opening interface" box: the program's own words, then
// the link's lines on the failure (OpenFailureLines.h).
#pragma once

#include <wx/string.h>

// The lines on why the calling thread's latest port open failed, as the
// toolkit's text: what a worker sends its window for the box.
wxString LatestOpenFailureLines();

// `text`, then a blank line and `lines` when there are any.
wxString WithOpenFailureLines(const wxString& text, const wxString& lines);
