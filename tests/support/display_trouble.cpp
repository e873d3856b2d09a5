/*
 * Explains why an X display will not open by loading the X protocol library at run time,
 * connecting to the display DISPLAY names, and turning the connection's error code into a short
 * message. Loading by name needs no header and no link-time dependency. If the library or one of
 * its three functions is missing, the message says the reason cannot be told.
 */
#include "display_trouble.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The X protocol library comes with the toolkit; its header need not be
// installed. Its connection errors, as xcb.h numbers them:
struct XcbConnection;
using XcbConnect = XcbConnection* (*)(const char* display, int* screen);
using XcbConnectionHasError = int (*)(XcbConnection*);
using XcbDisconnect = void (*)(XcbConnection*);
constexpr int kXcbConnError = 1;
constexpr int kXcbConnClosedMemInsufficient = 3;
constexpr int kXcbConnClosedParseErr = 5;
constexpr int kXcbConnClosedInvalidScreen = 6;

}  // namespace

std::string DisplayTrouble()
{
    const char* name = std::getenv("DISPLAY");
    const std::string display = std::string("display \"") + (name ? name : "") + "\"";
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return display + ": cannot tell why (" + dlerror() + ")";
    const auto connect = reinterpret_cast<XcbConnect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<XcbConnectionHasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<XcbDisconnect>(dlsym(xcb, "xcb_disconnect"));
    if (!connect || !hasError || !disconnect) {
        dlclose(xcb);
        return display + ": cannot tell why (the X protocol library lacks a function)";
    }
    // errno is cleared so that any value afterwards comes from the connection attempt and not from
    // earlier calls.
    errno = 0;
    XcbConnection* connection = connect(nullptr, nullptr);
    // The error is read and the connection disconnected whatever the result, because xcb_connect
    // returns a connection object even when it fails.
    const int error = hasError(connection);
    const int systemError = errno;
    disconnect(connection);
    dlclose(xcb);
    // Code 0 means the display opened, so the empty string signals no trouble; codes not listed
    // are reported by number.
    switch (error) {
    case 0:
        return "";
    case kXcbConnError:
        // A server that turns a client away says why itself, on the line before.
        if (systemError != 0)
            return display + ": no connection (" + std::strerror(systemError) + ")";
        return display + ": the server closed the connection";
    case kXcbConnClosedParseErr:
        return display + ": not a display name";
    case kXcbConnClosedInvalidScreen:
        return display + ": no such screen";
    case kXcbConnClosedMemInsufficient:
        return display + ": out of memory";
    default:
        return display + ": connection error " + std::to_string(error);
    }
}
