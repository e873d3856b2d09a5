// The "Error opening interface" box: the program's own words, then the link's
// lines on the failure (OpenFailureLines.h).
#pragma once

#include <wx/string.h>

class wxWindow;

// The lines on why the calling thread's latest port open failed, as the
// toolkit's text: what a worker sends its window for the box.
wxString LatestOpenFailureLines();

// `text`, then a blank line and `lines` when there are any.
wxString WithOpenFailureLines(const wxString& text, const wxString& lines);

// `lines` as the box over `window` shows them: a line too wide for that
// window's screen (a port name of a few thousand bytes) wraps, so that the
// box fits the screen; the others stay as they are.
wxString LinesThatFitTheScreen(const wxString& lines, wxWindow* window);

// Shows the box over `parent`: `text`, then `lines` fitted to the screen.
void ShowOpenFailureBox(wxWindow* parent, const wxString& text, const wxString& lines);
