// A control that takes the room a user gives its window beyond the window's
// size at the start, while the layout at the start stays as it is laid out.
// Sizers cannot say this: a growing cell also takes what the window's
// minimum size adds at the start.
#pragma once

#include <wx/toplevel.h>

// `control` grows by as much as `window`'s client area grows beyond its size
// now, and shrinks back with it; the sizers place everything else around it.
void GrowWithWindow(wxTopLevelWindow& window, wxWindow& control);
