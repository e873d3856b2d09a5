// A click on a window's close box, as the window manager passes it on: a
// WM_DELETE_WINDOW request to the program, which may ask before it closes.
// The test displays run no window manager, so the test sends the request.
#pragma once

#include <string>

// Sends the close request to the mapped top-level window titled `title` on
// `display` (such as ":5"); false when there is no such window or no display.
bool ClickCloseBox(const std::string& display, const std::string& title);
