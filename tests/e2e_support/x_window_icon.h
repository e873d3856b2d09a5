// The icon a program gives its window, as the desktop reads it from the X
// display (the window's _NET_WM_ICON: one picture per size).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WindowIconPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // rows from the top, 0xAARRGGBB, not premultiplied
};

// The pictures of the mapped window titled `title` on `display` (such as
// ":5"); empty while there is no such window or it has no icon.
std::vector<WindowIconPicture> ReadWindowIcon(const std::string& display, const std::string& title);
