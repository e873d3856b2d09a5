/*
 * Types keys through XTestFakeKeyEvent, found with dlopen and dlsym at run time, on a display
 * connection of its own. Usable() needs both the connection and that function; FocusWindow and
 * Press use them unchecked. FocusWindow finds the window with FindViewableTitled from the root and
 * focuses it, so the Press calls that follow reach it.
 */
#include "x_keyboard.h"

#include "x_window_search.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

// The XTest library comes with the toolkit; its header need not be installed.
using FakeKeyEvent = int (*)(Display*, unsigned int keycode, Bool press, unsigned long delay);

struct XKeyboard::Impl {
    Display* display = nullptr;
    void* xtest = nullptr;
    FakeKeyEvent fakeKey = nullptr;
};

XKeyboard::XKeyboard(const std::string& display) : m_impl(new Impl)
{
    m_impl->display = XOpenDisplay(display.c_str());
    m_impl->xtest = dlopen("libXtst.so.6", RTLD_NOW);
    if (m_impl->xtest)
        m_impl->fakeKey = reinterpret_cast<FakeKeyEvent>(dlsym(m_impl->xtest, "XTestFakeKeyEvent"));
}

XKeyboard::~XKeyboard()
{
    if (m_impl->display)
        XCloseDisplay(m_impl->display);
    if (m_impl->xtest)
        dlclose(m_impl->xtest);
    delete m_impl;
}

bool XKeyboard::Usable() const { return m_impl->display && m_impl->fakeKey; }

bool XKeyboard::FocusWindow(const std::string& title)
{
    Display* display = m_impl->display;
    Window window = FindViewableTitled(display, DefaultRootWindow(display), title);
    if (!window)
        return false;
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    // XSync makes the server apply the focus before any key is sent.
    XSync(display, False);
    return true;
}

void XKeyboard::Press(const std::string& keysymName, unsigned modifiers)
{
    Display* display = m_impl->display;
    auto key = [&](KeySym sym, bool down) {
        m_impl->fakeKey(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
        XSync(display, False);
        // Each event is synced and followed by 30 ms, so the program handles it before the next
        // one comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    const KeySym held[] = {
        static_cast<KeySym>((modifiers & kControl) ? XK_Control_L : NoSymbol),
        static_cast<KeySym>((modifiers & kShift) ? XK_Shift_L : NoSymbol),
        static_cast<KeySym>((modifiers & kAlt) ? XK_Alt_L : NoSymbol),
    };
    // Modifiers go down as Control, Shift, Alt, then the key: Press("c", kControl) sends Control_L
    // down, c down, c up, Control_L up.
    for (KeySym modifier : held)
        if (modifier != NoSymbol)
            key(modifier, true);
    const KeySym sym = XStringToKeysym(keysymName.c_str());
    key(sym, true);
    key(sym, false);
    for (KeySym modifier : held)
        if (modifier != NoSymbol)
            key(modifier, false);
}
