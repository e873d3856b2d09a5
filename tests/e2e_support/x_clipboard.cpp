/*
 * Reads the CLIPBOARD selection as an X client of its own: Clear drops the owner, a program's copy
 * makes it owner again, and CopiedText asks that owner to convert the selection to UTF-8 into a
 * property of an unmapped 1 x 1 window, then reads and deletes it. The constructor leaves display
 * null when it cannot be opened; Clear and CopiedText use it unchecked, so they need Usable().
 */
#include "x_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <thread>

struct XClipboard::Impl {
    Display* display = nullptr;
    Window window = 0;  // receives the pasted text in its property `pasted`
    Atom clipboard = 0;
    Atom utf8 = 0;
    Atom incremental = 0;
    Atom pasted = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

// The next SelectionNotify for `window` before `end`.
bool WaitForSelectionNotify(Display* display, Window window, Clock::time_point end, XEvent& event)
{
    for (;;) {
        // XPending also flushes queued requests; any event but this window's SelectionNotify is
        // dropped.
        while (XPending(display) > 0) {
            XNextEvent(display, &event);
            if (event.type == SelectionNotify && event.xselection.requestor == window)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // Sleeps on the connection's socket until the server sends something or the time left runs
        // out.
        poll(&connection, 1, static_cast<int>(left));
    }
}

}  // namespace

XClipboard::XClipboard(const std::string& display) : m_impl(new Impl)
{
    Display* x = XOpenDisplay(display.c_str());
    m_impl->display = x;
    if (!x)
        return;
    m_impl->window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    m_impl->clipboard = XInternAtom(x, "CLIPBOARD", False);
    m_impl->utf8 = XInternAtom(x, "UTF8_STRING", False);
    m_impl->incremental = XInternAtom(x, "INCR", False);
    m_impl->pasted = XInternAtom(x, "PASTED_TEXT", False);
}

XClipboard::~XClipboard()
{
    if (m_impl->display) {
        XDestroyWindow(m_impl->display, m_impl->window);
        XCloseDisplay(m_impl->display);
    }
    delete m_impl;
}

bool XClipboard::Usable() const { return m_impl->display != nullptr; }

void XClipboard::Clear()
{
    XSetSelectionOwner(m_impl->display, m_impl->clipboard, None, CurrentTime);
    // XSync waits until the server has applied the change, so a copy typed afterwards comes after
    // it.
    XSync(m_impl->display, False);
}

std::optional<std::string> XClipboard::CopiedText(std::chrono::milliseconds timeout)
{
    Display* display = m_impl->display;
    const auto end = Clock::now() + timeout;
    // Waits in 20 ms steps for a new owner, within the same deadline as the transfer.
    while (XGetSelectionOwner(display, m_impl->clipboard) == None) {
        if (Clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // Removes text left by an earlier read, so only this conversion's result is found.
    XDeleteProperty(display, m_impl->window, m_impl->pasted);
    XConvertSelection(display, m_impl->clipboard, m_impl->utf8, m_impl->pasted, m_impl->window, CurrentTime);
    XFlush(display);
    XEvent event;
    if (!WaitForSelectionNotify(display, m_impl->window, end, event) || event.xselection.property == None)
        return std::nullopt;

    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // 0x7FFFFFFF four-byte units read the whole property at once and True deletes it; an INCR type
    // means parts, and only 8-bit data gives count bytes.
    const int status = XGetWindowProperty(display, m_impl->window, m_impl->pasted, 0, 0x7FFFFFFF, True,
                                          AnyPropertyType, &type, &format, &count, &after, &data);
    std::optional<std::string> text;
    if (status == Success && type != m_impl->incremental && format == 8)
        text = std::string(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return text;
}
