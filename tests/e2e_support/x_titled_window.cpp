/*
 * Finds a window by its exact WM_NAME in a depth-first walk of the window tree, and runs an action
 * on it over a connection opened and closed for that one call.
 */
#include "x_titled_window.h"

#include <X11/Xutil.h>

Window FindTitledWindow(Display* display, Window window, const std::string& title)
{
    XTextProperty name;
    if (XGetWMName(display, window, &name) && name.value) {
        bool match = title == reinterpret_cast<const char*>(name.value);
        XFree(name.value);
        XWindowAttributes attributes;
        // A matching title on a window that is not viewable is passed over, and its children are
        // still searched.
        if (match && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    // Stops at the first match; children come in XQueryTree's stacking order, bottom first.
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindTitledWindow(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

bool ActOnWindowTitled(const std::string& display, const std::string& title,
                       const std::function<void(Display*, Window)>& act)
{
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return false;
    const Window window = FindTitledWindow(connection, DefaultRootWindow(connection), title);
    if (window) {
        act(connection, window);
        // XSync lets the server finish the action before the connection closes, so it has taken
        // effect on return.
        XSync(connection, False);
    }
    XCloseDisplay(connection);
    return window != 0;
}
