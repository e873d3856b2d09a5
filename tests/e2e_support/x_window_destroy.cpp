/*
 * Destroys a window found by title from a separate connection, synced before ActOnWindowTitled
 * returns.
 */
#include "x_window_destroy.h"

#include "x_titled_window.h"

bool DestroyWindowTitled(const std::string& display, const std::string& title)
{
    return ActOnWindowTitled(display, title,
                             [](Display* connection, Window window) { XDestroyWindow(connection, window); });
}
