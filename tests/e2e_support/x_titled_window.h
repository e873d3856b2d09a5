// Finding a program's window on the X display by its title; for the sources
// of e2e_support only, which see the X11 headers.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>

// The mapped window titled `title` at or below `window`; 0 when there is none.
Window FindTitledWindow(Display* display, Window window, const std::string& title);

// Opens `display` (such as ":5"), does `act` to the mapped window titled
// `title` there and waits until the server has done it; false when there is
// no such window or no display.
bool ActOnWindowTitled(const std::string& display, const std::string& title,
                       const std::function<void(Display*, Window)>& act);
