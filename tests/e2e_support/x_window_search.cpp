/*
 * Searches the window tree depth first from a given window for a viewable one whose WM_NAME equals
 * the title exactly, going into children until the first match.
 */
#include "x_window_search.h"

#include <X11/Xutil.h>

Window FindViewableTitled(Display* display, Window window, const std::string& title)
{
    XTextProperty name;
    if (XGetWMName(display, window, &name) && name.value) {
        bool match = title == reinterpret_cast<const char*>(name.value);
        XFree(name.value);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window whose children cannot be read ends its branch with 0.
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindViewableTitled(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}
