// Finding a program's window on an X display by its title, as the X helpers
// of the end-to-end tests do.
#pragma once

#include <X11/Xlib.h>

#include <string>

// The first mapped and viewable window titled `title` in the tree below
// `window`, searched depth first; 0 when there is none.
Window FindViewableTitled(Display* display, Window window, const std::string& title);
