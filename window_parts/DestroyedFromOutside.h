// A main window whose X window another program destroys (as `xdotool
// windowclose` does) closes as its close box would.
#pragma once

#include <wx/toplevel.h>

// From now on, when the toolkit reports that `window`'s own X window is gone,
// `window` is closed (forced, as a close box does). Left to itself the
// toolkit would destroy the window's widgets there and then, under the window
// objects that still point at them: the next log line or progress step would
// use a freed widget. Instead the widgets stay, unseen, until the close
// destroys the window. A handler of the window that waits in a box (a
// question, a notice) when the window goes is let to end first: the close
// comes once it has returned.
void CloseWhenDestroyedFromOutside(wxTopLevelWindow& window);
