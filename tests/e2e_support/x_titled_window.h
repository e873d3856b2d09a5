// Finding a program's window on the X display by its title; for the sources
// of e2e_support only, which see the X11 headers.
#pragma once

#include <X11/Xlib.h>

#include <string>

// The mapped window titled `title` at or below `window`; 0 when there is none.
Window FindTitledWindow(Display* display, Window window, const std::string& title);
