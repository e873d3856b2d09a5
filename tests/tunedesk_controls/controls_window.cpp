#include "controls_window.h"

WindowPtr MakeWindow()
{
    WindowPtr window(new TunedeskProbe);
    window->EnableAllPanels(true);
    // Message boxes take the window as their parent only when it is shown.
    window->Show();
    return window;
}
