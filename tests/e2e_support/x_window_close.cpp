/*
 * Sends a window the WM_DELETE_WINDOW client message that a window manager sends for a click on
 * its close box.
 */
#include "x_window_close.h"

#include "x_titled_window.h"

bool ClickCloseBox(const std::string& display, const std::string& title)
{
    return ActOnWindowTitled(display, title, [](Display* connection, Window window) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
        request.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the event goes to the client that created the window, the
        // program itself.
        XSendEvent(connection, window, False, NoEventMask, &request);
    });
}
