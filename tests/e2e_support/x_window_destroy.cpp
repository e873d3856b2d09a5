#include "x_window_destroy.h"

#include "x_titled_window.h"

bool DestroyWindowTitled(const std::string& display, const std::string& title)
{
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return false;
    const Window window = FindTitledWindow(connection, DefaultRootWindow(connection), title);
    if (window) {
        XDestroyWindow(connection, window);
        XSync(connection, False);
    }
    XCloseDisplay(connection);
    return window != 0;
}
