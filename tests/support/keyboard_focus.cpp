/*
 * Tells which control of a top-level window holds GTK's keyboard focus, and sends keys on the
 * display. FocusedWindow takes GTK's focus widget for the top window and walks the child tree down
 * to the deepest window that holds it. PressKey compares that answer before and after a key to
 * know when the focus has moved.
 */
#include "keyboard_focus.h"

#include "event_pump.h"

#include <wx/uiaction.h>

#include <dlfcn.h>

namespace {

// The two GTK calls that tell where the focus is. The test programs do not
// build against GTK's headers; the library is loaded with the toolkit.
struct GtkFocusCalls {
    void* (*windowGetFocus)(void* window) = nullptr;
    int (*widgetIsAncestor)(void* widget, void* ancestor) = nullptr;

    GtkFocusCalls()
    {
        // RTLD_NOLOAD only finds a library that is already loaded, so without the toolkit's GTK
        // both calls stay null and FocusedWindow returns nullptr.
        void* gtk = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!gtk)
            return;
        windowGetFocus = reinterpret_cast<decltype(windowGetFocus)>(dlsym(gtk, "gtk_window_get_focus"));
        widgetIsAncestor = reinterpret_cast<decltype(widgetIsAncestor)>(dlsym(gtk, "gtk_widget_is_ancestor"));
    }
    bool Usable() const { return windowGetFocus && widgetIsAncestor; }
};

const GtkFocusCalls& Gtk()
{
    static const GtkFocusCalls calls;
    return calls;
}

bool Holds(wxWindow* window, void* focus)
{
    void* widget = window->GetHandle();
    // The focus widget counts when it is this window's own widget or lies anywhere inside it.
    return widget && (widget == focus || Gtk().widgetIsAncestor(focus, widget));
}

wxWindow* InnermostHolding(wxWindow* parent, void* focus)
{
    // Depth first: the first child that holds the focus is followed down, and that child is the
    // answer when none of its own children holds it.
    for (wxWindow* child : parent->GetChildren()) {
        if (Holds(child, focus)) {
            wxWindow* inner = InnermostHolding(child, focus);
            return inner ? inner : child;
        }
    }
    return nullptr;
}

}  // namespace

wxWindow* FocusedWindow(wxTopLevelWindow* top)
{
    if (!Gtk().Usable())
        return nullptr;
    void* focus = Gtk().windowGetFocus(top->GetHandle());
    return focus ? InnermostHolding(top, focus) : nullptr;
}

bool TakeKeyboardFocus(wxTopLevelWindow* top)
{
    top->Raise();
    return PumpUntil([top] { return top->IsActive(); }, std::chrono::seconds(10));
}

wxWindow* PressKey(wxTopLevelWindow* top, int key, int modifiers)
{
    wxWindow* before = FocusedWindow(top);
    wxUIActionSimulator keys;
    keys.Char(key, modifiers);
    PumpUntil([&] { return FocusedWindow(top) != before; });
    return FocusedWindow(top);
}

wxWindow* PressTab(wxTopLevelWindow* top, bool backward)
{
    return PressKey(top, WXK_TAB, backward ? wxMOD_SHIFT : wxMOD_NONE);
}
