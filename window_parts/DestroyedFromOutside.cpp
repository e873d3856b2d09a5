#include "DestroyedFromOutside.h"

#include <wx/timer.h>

#include <dlfcn.h>

#include <memory>

namespace {

#ifdef __WXGTK__
// wxWidgets offers no event for the loss of a window's X window, nor a way to
// tell whether an event handler waits in a box of its own: the toolkit's
// calls are looked up in the running program, so that the build needs no
// toolkit headers.
template <typename Function>
Function ToolkitCall(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// How many event loops run one inside the other: 1 while the program's main
// loop runs a handler, more while a handler waits in a box (a question, a
// notice) or a dialog of its own.
int EventLoopDepth()
{
    static const auto depth = ToolkitCall<int (*)()>("g_main_depth");
    return depth ? depth() : 1;
}

// Closes `frame` as its close box would, but only once no handler waits in a
// box: the close destroys the frame, and such a handler goes on with the
// frame when its box has been answered.
void CloseOnceNoHandlerWaits(wxTopLevelWindow& frame)
{
    if (EventLoopDepth() <= 1) {
        frame.Close(true);
        return;
    }
    // The timer goes with the frame's handlers, so with the frame.
    auto timer = std::make_shared<wxTimer>(&frame);
    frame.Bind(
        wxEVT_TIMER,
        [&frame, timer](wxTimerEvent&) {
            if (EventLoopDepth() > 1)
                return;
            timer->Stop();
            frame.Close(true);
        },
        timer->GetId());
    timer->Start(100);
}

// The toplevel widget's "destroy-event" handler, run when the toolkit has
// found the widget's X window gone, with those of all its children.
int CloseOnWindowGone(void* widget, void* /*event*/, void* window)
{
    auto& frame = *static_cast<wxTopLevelWindow*>(window);
    // The widgets go back to the state of a window never shown, so that
    // nothing of theirs uses the windows that are gone (a widget taken down
    // later would make new windows inside them).
    frame.Hide();
    static const auto unrealize = ToolkitCall<void (*)(void*)>("gtk_widget_unrealize");
    if (unrealize)
        unrealize(widget);
    CloseOnceNoHandlerWaits(frame);
    return 1;  // handled: the toolkit keeps the widgets for the close
}
#endif

}  // namespace

void CloseWhenDestroyedFromOutside(wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    using ConnectData = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                          void* destroyData, int flags);
    static const auto connect = ToolkitCall<ConnectData>("g_signal_connect_data");
    if (connect && window.GetHandle())
        connect(window.GetHandle(), "destroy-event", reinterpret_cast<void (*)()>(CloseOnWindowGone), &window,
                nullptr, 0);
#else
    (void)window;
#endif
}
