// The connection dialog as a user meets it from a program's window: each
// Config > Connection opens a new one, where a name is typed and OK pressed.
#pragma once

#include <wx/dialog.h>
#include <wx/frame.h>

#include <string>

// The connection dialog opened last that is still open, or null.
wxDialog* NewestConnectionDialog();

// Opens a dialog from `frame`'s menu, types `name` (UTF-8) into its field
// and presses OK. Returns whether the dialog went away.
bool NamePortInNewDialog(wxFrame* frame, const std::string& name);

// The name (UTF-8) that a dialog opened from `frame`'s menu shows; cancels
// that dialog.
std::string PortNameInNewDialog(wxFrame* frame);
