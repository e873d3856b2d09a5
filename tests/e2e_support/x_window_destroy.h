// Another X client destroying a program's window, as `xdotool windowclose`
// does: the program gets no request to close, only the news that its window
// is gone.
#pragma once

#include <string>

// Destroys the mapped top-level window titled `title` on `display` (such as
// ":5"); false when there is no such window or no display.
bool DestroyWindowTitled(const std::string& display, const std::string& title);
