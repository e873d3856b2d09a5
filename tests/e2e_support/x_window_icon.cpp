/*
 * Reads a window's _NET_WM_ICON over a connection opened for this call and splits it into
 * pictures, each a width, a height and width times height pixels.
 */
#include "x_window_icon.h"

#include "x_titled_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

std::vector<WindowIconPicture> ReadWindowIcon(const std::string& displayName, const std::string& title)
{
    std::vector<WindowIconPicture> pictures;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return pictures;
    const Window window = FindTitledWindow(display, DefaultRootWindow(display), title);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (window &&
        XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 0x7fffffff, False,
                           XA_CARDINAL, &type, &format, &count, &left, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs: width, height, then the
        // pixels, for each picture in turn.
        const long* items = reinterpret_cast<const long*>(data);
        unsigned long at = 0;
        // A 16 x 16 then a 32 x 32 picture give count 2 + 256 + 2 + 1024 = 1284: the first ends at
        // 258, the second at 1284, and the loop stops.
        while (at + 2 <= count) {
            WindowIconPicture picture;
            picture.width = static_cast<int>(items[at]);
            picture.height = static_cast<int>(items[at + 1]);
            const unsigned long pixels = static_cast<unsigned long>(picture.width) * picture.height;
            at += 2;
            // at + 2 <= count keeps count - at from wrapping; a bad size or too few items ends the
            // reading and keeps the pictures already read.
            if (picture.width <= 0 || picture.height <= 0 || pixels > count - at)
                break;
            for (unsigned long i = 0; i < pixels; ++i)
                picture.argb.push_back(static_cast<uint32_t>(items[at + i]));
            at += pixels;
            pictures.push_back(std::move(picture));
        }
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return pictures;
}
