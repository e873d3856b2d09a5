/*
 * Measures a native GTK message box while it is on the screen, then closes it with OK. A 20 ms
 * timer, run by the box's own modal loop while show() blocks, finds the mapped message dialog
 * among GTK's top-level windows and reads its position and size. It answers the box once two looks
 * agree or the deadline has passed.
 */
#include "message_box_size.h"

#include "wait_bounds.h"

#include <wx/timer.h>

#include <chrono>
#include <dlfcn.h>

namespace {

// The GTK calls needed, looked up in the toolkit already loaded (the tests
// need no GTK development files).
struct GtkWindowCalls {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    List* (*listToplevels)() = nullptr;
    void (*freeList)(List*) = nullptr;
    unsigned long (*messageDialogType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    int (*mapped)(void*) = nullptr;
    void (*size)(void*, int*, int*) = nullptr;
    void (*position)(void*, int*, int*) = nullptr;
    void (*respond)(void*, int) = nullptr;

    GtkWindowCalls()
    {
        Look(listToplevels, "gtk_window_list_toplevels");
        Look(freeList, "g_list_free");
        Look(messageDialogType, "gtk_message_dialog_get_type");
        Look(isA, "g_type_check_instance_is_a");
        Look(mapped, "gtk_widget_get_mapped");
        Look(size, "gtk_window_get_size");
        Look(position, "gtk_window_get_position");
        Look(respond, "gtk_dialog_response");
    }
    bool Usable() const
    {
        return listToplevels && freeList && messageDialogType && isA && mapped && size && position && respond;
    }

private:
    template <typename Call>
    static void Look(Call& call, const char* name)
    {
        // RTLD_DEFAULT searches the symbols already loaded into the process; a name that is not
        // found leaves its pointer null, which Usable reports.
        call = reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, name));
    }
};

constexpr int kGtkResponseOk = -5;

// The message box on the screen, or null.
void* ShownMessageBox(const GtkWindowCalls& gtk)
{
    void* found = nullptr;
    GtkWindowCalls::List* windows = gtk.listToplevels();
    // When several mapped message boxes are listed, the last one found is returned.
    for (GtkWindowCalls::List* w = windows; w; w = w->next) {
        if (gtk.isA(w->data, gtk.messageDialogType()) && gtk.mapped(w->data))
            found = w->data;
    }
    // Only the list nodes are freed, not the windows they point to.
    gtk.freeList(windows);
    return found;
}

}  // namespace

wxRect MeasuredMessageBox(const std::function<void()>& show)
{
    static const GtkWindowCalls gtk;
    if (!gtk.Usable())
        return wxRect();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMustHappenWithinMs);
    wxRect measured;
    wxRect seen;
    wxTimer timer;
    // The box's modal loop runs the timer: the place is taken once it has
    // held for two looks, and OK ends the loop.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        void* box = ShownMessageBox(gtk);
        if (!box) {
            if (std::chrono::steady_clock::now() > deadline)
                timer.Stop();
            return;
        }
        wxRect now;
        gtk.position(box, &now.x, &now.y);
        gtk.size(box, &now.width, &now.height);
        // Example: a first look at 100,80 300x120 differs from the empty `seen`; a second look
        // with the same rectangle counts as settled, so it is measured and answered.
        if (now == seen || std::chrono::steady_clock::now() > deadline) {
            measured = now;
            timer.Stop();
            gtk.respond(box, kGtkResponseOk);
        }
        seen = now;
    });
    // Started before show(), which does not return until the box is closed, so the ticks come from
    // inside its modal loop.
    timer.Start(20);
    show();
    timer.Stop();
    return measured;
}
